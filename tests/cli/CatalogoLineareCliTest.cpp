// End-to-end checks of the linear actuator catalogue files through sizerion-cli: every built sample
// file survives dump and build byte for byte, `catalog check` loads them in start-up order, and a
// damaged file is refused by name.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFileLineari = {
    "DatiALSSStdQD.atl",   "DatiALSSGdVQD.atl",   "DatiALSSRicQD.atl",   "DatiALSSGmrQD.atl",
    "DatiALSSLXStdQD.atl", "DatiALSSLXGdVQD.atl", "DatiALSSLXRcSQD.atl", "DatiCGQD.atl",
    "DatiISO6432QD.atl",   "DatiISO15552QD.atl",  "DatiALT28QD.atl",     "CurveHFQD.T28",
    "CurveHDQD.T28",       "CurveVFQD.T28",       "CurveVDQD.T28",       "DatiALT27QD.atl",
    "CurveVM.T27",         "DatiALNORVQD.atl"};

struct Esito {
  int codice = -1;
  std::string out;
  std::string err;
};

std::string Leggi(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs sizerion-cli with an argument vector (no shell) in the folder given.
Esito Esegui(const std::vector<std::string>& argomenti, const fs::path& cartella, const fs::path& tmp) {
  const fs::path out = tmp / "stdout.txt", err = tmp / "stderr.txt";
  std::vector<std::string> a = {SIZERION_CLI_PATH};
  a.insert(a.end(), argomenti.begin(), argomenti.end());
  std::vector<char*> argv;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fo < 0 || fe < 0 || dup2(fo, 1) < 0 || dup2(fe, 2) < 0 || chdir(cartella.c_str()) != 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Esito e;
  int stato = 0;
  if (pid > 0 && waitpid(pid, &stato, 0) == pid && WIFEXITED(stato)) e.codice = WEXITSTATUS(stato);
  e.out = Leggi(out);
  e.err = Leggi(err);
  return e;
}

class CatalogoLineareCli : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_ = fs::temp_directory_path() / ("sizerion-lin-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(tmp_);
    fs::create_directories(tmp_);
  }
  void TearDown() override { fs::remove_all(tmp_); }
  fs::path tmp_;
  const fs::path bin_ = SIZERION_BIN_DIR;
};

TEST_F(CatalogoLineareCli, EverySampleFileRoundTripsByteForByte) {
  for (const auto& nome : kFileLineari) {
    const std::string originale = Leggi(bin_ / nome);
    ASSERT_FALSE(originale.empty()) << nome << " was not built";
    const Esito dump = Esegui({"catalog", "dump", (bin_ / nome).string()}, tmp_, tmp_);
    ASSERT_EQ(dump.codice, 0) << nome << ": " << dump.err;
    const fs::path json = tmp_ / (nome + ".json");
    std::ofstream(json, std::ios::binary) << dump.out;
    const fs::path rifatto = tmp_ / nome;
    const Esito build = Esegui({"catalog", "build", json.string(), rifatto.string()}, tmp_, tmp_);
    ASSERT_EQ(build.codice, 0) << nome << ": " << build.err;
    EXPECT_TRUE(Leggi(rifatto) == originale) << nome << " changed in the round trip";
  }
}

TEST_F(CatalogoLineareCli, CheckListsTheLinearFilesInStartUpOrder) {
  const Esito e = Esegui({"catalog", "check"}, bin_, tmp_);
  EXPECT_EQ(e.codice, 0) << e.err;
  std::size_t dopo = 0;
  for (const auto& nome : kFileLineari) {
    const std::size_t p = e.out.find(nome + ": ");
    ASSERT_NE(p, std::string::npos) << nome << " not listed:\n" << e.out;
    EXPECT_GE(p, dopo) << nome << " out of order";
    dopo = p;
    EXPECT_EQ(e.out.compare(e.out.find('\n', p) - 8, 8, " records"), 0) << nome;
  }
}

TEST_F(CatalogoLineareCli, DamagedFileIsRefusedByName) {
  // The catalogue of the build, with one linear file cut short.
  for (const auto& f : sizerion::core::ElencoFileCatalogo()) fs::copy_file(bin_ / f.Nome, tmp_ / f.Nome);
  const std::string t28 = Leggi(bin_ / "DatiALT28QD.atl");
  std::ofstream(tmp_ / "DatiALT28QD.atl", std::ios::binary | std::ios::trunc)
      << t28.substr(0, t28.size() - 3);

  const Esito check = Esegui({"catalog", "check"}, tmp_, tmp_);
  EXPECT_EQ(check.codice, 1);
  EXPECT_NE(check.err.find("DatiALT28QD.atl"), std::string::npos) << check.err;
  EXPECT_EQ(check.out.find("CurveHFQD.T28"), std::string::npos) << "loading went on past the damaged file";

  const Esito dump = Esegui({"catalog", "dump", "DatiALT28QD.atl"}, tmp_, tmp_);
  EXPECT_EQ(dump.codice, 1);
  EXPECT_NE(dump.err.find("DatiALT28QD.atl"), std::string::npos) << dump.err;
}

}  // namespace
