// What the commands that write files say when the disk is full or read-only, and that the file
// they would have replaced is still whole. The small disks are tmpfs mounts, which need root (CI
// runs as root); elsewhere these tests skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/FileSystemPiccolo.h"
#include "comune/LeggiFile.h"
#include "core/project/Progetto.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EsitoCli;
using test::FileSystemPiccolo;
using test::LeggiFile;

// A gripper project that sizes (2 kg held by friction), in a folder of its own.
struct Progetto {
  test::CartellaTemporanea cartella{"sizerion_scrittura_cli"};
  fs::path file = cartella.Percorso() / "presa.pnz";
  Progetto() {
    core::StatoApplicazione s;
    auto& p = s.Pinza;
    p.Orientamento = 4;
    p.Segno = true;
    p.Massa = 2;
    p.ParL = 40;
    p.ParAttr = 0.2f;
    p.Statico = true;
    p.Pressione = 6;
    p.FamiglieTesto = "PGN";
    p.FamiglieSpunte = "1";
    p.CodiciTesto = "QGPA016N004,QGPA020N006";
    p.CodiciSpunte = "11";
    core::ScriviProgetto(file.string(), s);
  }
};

// Fills the disk but for `liberi` KiB: 64 KiB, less the old file's page, less what stays free. With
// nothing free the file grows until a write is refused.
void Riempi(const fs::path& p, int liberi) {
  std::ofstream f(p, std::ios::binary);
  const std::string blocco(1024, 'x');
  const int n = liberi > 0 ? 64 - 4 - liberi : 1024;
  for (int i = 0; i < n && f; ++i) f.write(blocco.data(), static_cast<std::streamsize>(blocco.size()));
}

std::vector<std::string> Nomi(const fs::path& cartella) {
  std::vector<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(cartella)) nomi.push_back(voce.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

struct CasoDiscoPieno {
  const char* nome;
  const char* verbo;
  const char* file;
  int liberi;  // KiB left free on the disk
};

const CasoDiscoPieno kDiscoPieno[] = {
    // The picture (7 KB) used to be replaced by an empty file, with exit code 0.
    {"view_png", "view", "vista.png", 0},
    // Room for a third of the report (90 KB): it said "Unknown error".
    {"report_pdf", "report", "default.pdf", 32},
    {"report_pdf_no_room", "report", "default.pdf", 0},
};

void PrintTo(const CasoDiscoPieno& c, std::ostream* os) { *os << c.nome; }

class DiscoPieno : public ::testing::TestWithParam<CasoDiscoPieno> {};

TEST_P(DiscoPieno, FailsNamingTheFileAndTheReasonAndKeepsTheOldFile) {
  const CasoDiscoPieno& c = GetParam();
  const Progetto progetto;
  const FileSystemPiccolo disco("size=64k");
  if (!disco.Montato()) GTEST_SKIP() << disco.Motivo();
  const fs::path uscita = disco.Percorso() / c.file;
  std::ofstream(uscita, std::ios::binary) << "il vecchio file";
  Riempi(disco.Percorso() / "riempitivo", c.liberi);

  const EsitoCli e = EseguiCli({c.verbo, progetto.file.string(), "-o", uscita.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err, "error: " + uscita.string() + ": cannot be written: No space left on device\n");
  EXPECT_EQ(LeggiFile(uscita), "il vecchio file");
  std::vector<std::string> attesi{c.file, "riempitivo"};
  std::sort(attesi.begin(), attesi.end());
  EXPECT_EQ(Nomi(disco.Percorso()), attesi);
}

INSTANTIATE_TEST_SUITE_P(Comandi, DiscoPieno, ::testing::ValuesIn(kDiscoPieno),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(SolaLettura, ModelGenerateSaysTheFolderCannotBeMade) {
  const FileSystemPiccolo disco("size=64k", true);
  if (!disco.Montato()) GTEST_SKIP() << disco.Motivo();
  // It used to report the first model file's "No such file or directory".
  const fs::path cartella = disco.Percorso() / "modelli";
  EsitoCli e = EseguiCli({"model", "generate", cartella.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, "error: " + cartella.string() + ": cannot create the folder: Read-only file system\n");

  // A folder that is there but cannot be written: the first file is named, with the reason.
  e = EseguiCli({"model", "generate", disco.Percorso().string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_NE(e.err.find("error: " + disco.Percorso().string() + "/"), std::string::npos) << e.err;
  EXPECT_NE(e.err.find(".stl: cannot be written: Read-only file system\n"), std::string::npos) << e.err;
}

}  // namespace
}  // namespace sizerion
