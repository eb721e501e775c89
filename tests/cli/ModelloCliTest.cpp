// `sizerion-cli model ...` and `sizerion-cli view ...`: their output and exit codes are a contract.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Esito {
  int codice = -1;
  std::string out, err;
};

std::string LeggiTutto(int fd) {
  std::string s;
  std::array<char, 4096> b;
  for (ssize_t n; (n = read(fd, b.data(), b.size())) > 0;) s.append(b.data(), static_cast<std::size_t>(n));
  close(fd);
  return s;
}

// Runs the CLI with an argument vector (no shell) and collects its output.
Esito Esegui(std::vector<std::string> args) {
  args.insert(args.begin(), SIZERION_CLI_PATH);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, out[1], 1);
  posix_spawn_file_actions_adddup2(&azioni, err[1], 2);
  posix_spawn_file_actions_addclose(&azioni, out[0]);
  posix_spawn_file_actions_addclose(&azioni, err[0]);
  pid_t pid;
  const int r = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&azioni);
  close(out[1]);
  close(err[1]);
  Esito e;
  std::thread t([&] { e.err = LeggiTutto(err[0]); });
  e.out = LeggiTutto(out[0]);
  t.join();
  if (r != 0) return e;
  int stato = 0;
  waitpid(pid, &stato, 0);
  e.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  return e;
}

std::string Byte(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

fs::path Temporanea(const std::string& nome) {
  const fs::path p = fs::temp_directory_path() / ("sizerion_cli_modello_" + std::to_string(getpid())) / nome;
  fs::create_directories(p.parent_path());
  return p;
}

// A binary STL of two triangles, by hand.
std::string DueTriangoli(std::uint32_t conteggio) {
  std::string b(80, ' ');
  b.append(reinterpret_cast<const char*>(&conteggio), 4);
  const float t[2][9] = {{0, 0, 0, 10, 0, 0, 0, 20, 0}, {-5, 1, 2, 3, -7.5f, 4, 1, 1, 30}};
  for (const auto& v : t) {
    b.append(12, '\0');
    b.append(reinterpret_cast<const char*>(v), 36);
    b.append(2, '\0');
  }
  return b;
}

TEST(CliModello, InfoPrintsCountAndBounds) {
  const fs::path f = Temporanea("due.stl");
  std::ofstream(f, std::ios::binary) << DueTriangoli(2);
  const Esito e = Esegui({"model", "info", f.string()});
  EXPECT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.out, "triangles: 2\nbounds: -5.000 -7.500 0.000 10.000 20.000 30.000\n");
  EXPECT_EQ(e.err, "");
}

TEST(CliModello, MalformedOrMissingFileIsAnErrorNamingIt) {
  const fs::path f = Temporanea("rotto.stl");
  std::ofstream(f, std::ios::binary) << DueTriangoli(3);
  Esito e = Esegui({"model", "info", f.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err.rfind("error: " + f.string() + ": ", 0), 0u) << e.err;
  EXPECT_NE(e.err.find("announces 3 triangles"), std::string::npos) << e.err;

  e = Esegui({"model", "info", (f.parent_path() / "manca.stl").string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_NE(e.err.find("manca.stl: cannot be opened"), std::string::npos) << e.err;

  EXPECT_EQ(Esegui({"model", "info"}).codice, 2);
  EXPECT_EQ(Esegui({"model", "frobnicate", "x"}).codice, 2);
}

TEST(CliModello, CommittedModelsAreTheGeneratedOnes) {
  const fs::path dir = Temporanea("generati");
  const Esito e = Esegui({"model", "generate", dir.string()});
  ASSERT_EQ(e.codice, 0) << e.err;
  int n = 0;
  for (const auto& voce : fs::directory_iterator(dir)) {
    ++n;
    const fs::path consegnato = fs::path(SIZERION_SOURCE_DIR) / "data" / "models" / voce.path().filename();
    EXPECT_TRUE(fs::exists(consegnato)) << consegnato;
    EXPECT_TRUE(Byte(consegnato) == Byte(voce.path()))
        << consegnato << " differs: run `sizerion-cli model generate data/models`";
    // And each one is beside the program, where the view loads it.
    EXPECT_TRUE(fs::exists(fs::path(SIZERION_BIN_DIR) / voce.path().filename())) << voce.path().filename();
  }
  EXPECT_EQ(n, 15);
}

TEST(CliVista, RefusedInputs) {
  // A project that cannot be read: the error names it, and no picture is written.
  const fs::path png = Temporanea("vista.png");
  const fs::path progetto = png.parent_path() / "manca.pnz";
  Esito e = Esegui({"view", progetto.string(), "-o", png.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err.rfind("error: " + progetto.string() + ": ", 0), 0u) << e.err;
  EXPECT_FALSE(fs::exists(png));

  EXPECT_EQ(Esegui({"view", progetto.string()}).codice, 2);  // no -o
  EXPECT_EQ(Esegui({"view", progetto.string(), "-o", png.string(), "--size", "300"}).codice, 2);
  EXPECT_EQ(Esegui({"view", progetto.string(), "-o", png.string(), "--size", "0x10"}).codice, 2);
  EXPECT_EQ(Esegui({"view", progetto.string(), "-o", png.string(), "--size", "5000x300"}).codice, 2);
}

}  // namespace
