// sizerion-cli loads no Qt for the verbs that draw nothing; `view` and `report` run in the drawing
// module, found beside the executable and never through the working folder or the input.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettoPinzaCampione.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EseguiProgramma;
using test::EsitoCli;

// The libraries the dynamic loader opens while the command runs (LD_DEBUG=files writes a
// "file=NAME" line for each one to stderr), also those opened later with dlopen.
std::string LibrerieCaricate(std::vector<std::string> args, const fs::path& cartella = SIZERION_BIN_DIR) {
  args.insert(args.begin(), {"env", "LD_DEBUG=files", SIZERION_CLI_PATH});
  return EseguiProgramma(std::move(args), cartella).err;
}

void Scrivi(const fs::path& file, const std::string& byte) {
  std::ofstream f(file, std::ios::binary);
  f << byte;
}

TEST(CliSenzaQt, TheExecutableNeedsNoQtLibrary) {
  const EsitoCli ldd = EseguiProgramma({"ldd", SIZERION_CLI_PATH});
  ASSERT_EQ(ldd.codice, 0) << ldd.err;
  EXPECT_NE(ldd.out.find("libc.so"), std::string::npos) << ldd.out;
  EXPECT_EQ(ldd.out.find("Qt"), std::string::npos) << ldd.out;
}

TEST(CliSenzaQt, VerbsThatDrawNothingLoadNoQt) {
  test::CartellaTemporanea cartella("cli-senza-qt");
  const fs::path stl = cartella.Percorso() / "uno.stl";
  // One triangle, binary: 80-byte header, count 1, normal, three vertices, attribute.
  Scrivi(stl, std::string(80, ' ') + std::string("\x01\x00\x00\x00", 4) + std::string(50, '\0'));
  const std::vector<std::vector<std::string>> comandi = {{"--version"},
                                                         {"--help"},
                                                         {"catalog", "check"},
                                                         {"catalog", "constants"},
                                                         {"kavo3d", "A", "QGPA10"},
                                                         {"model", "info", stl.string()},
                                                         {"frob"}};
  for (const auto& comando : comandi) {
    SCOPED_TRACE(comando.front());
    const std::string caricate = LibrerieCaricate(comando);
    // The check sees the loader's trace at all...
    ASSERT_NE(caricate.find("file=libc.so"), std::string::npos) << caricate;
    // ...and no Qt in it.
    EXPECT_EQ(caricate.find("libQt"), std::string::npos) << caricate;
  }
}

TEST(CliSenzaQt, ViewLoadsTheModuleAndQtAndDraws) {
  test::CartellaTemporanea cartella("cli-modulo");
  const fs::path progetto = cartella.Percorso() / "pinza.pnz";
  Scrivi(progetto, test::ByteProgettoPinzaCampione());
  const fs::path png = cartella.Percorso() / "vista.png";
  // From another folder than the program's: the module is found from the executable's place.
  const std::string caricate = LibrerieCaricate(
      {"view", progetto.string(), "-o", png.string(), "--size", "64x48"}, cartella.Percorso());
  EXPECT_NE(caricate.find("libsizerion-cli-draw.so"), std::string::npos) << caricate;
  EXPECT_NE(caricate.find("libQt6Gui"), std::string::npos) << caricate;
  ASSERT_TRUE(fs::exists(png));
  std::ifstream f(png, std::ios::binary);
  std::string firma(8, '\0');
  f.read(firma.data(), 8);
  EXPECT_EQ(firma, std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(CliSenzaQt, TheModuleComesFromTheExecutablesFolderOnly) {
  // A copy of the executable alone in a folder, run from a folder that holds a would-be module:
  // the module is looked for beside the copy, and its absence is a message, not a crash.
  test::CartellaTemporanea programma("cli-solo");
  test::CartellaTemporanea lavoro("cli-lavoro");
  const fs::path copia = programma.Percorso() / "sizerion-cli";
  fs::copy_file(SIZERION_CLI_PATH, copia);
  Scrivi(lavoro.Percorso() / "libsizerion-cli-draw.so", "not a module");
  const fs::path png = lavoro.Percorso() / "vista.png";
  EsitoCli e = EseguiProgramma({copia.string(), "view", "x.pnz", "-o", png.string()}, lavoro.Percorso());
  EXPECT_EQ(e.codice, 1);
  const std::string atteso = (programma.Percorso() / "libsizerion-cli-draw.so").string();
  EXPECT_EQ(e.err.rfind("error: " + atteso + ": the module for 'view' cannot be loaded: ", 0), 0u) << e.err;
  EXPECT_FALSE(fs::exists(png));

  // A file there that is not a module: refused the same way.
  Scrivi(programma.Percorso() / "libsizerion-cli-draw.so", "not a module either");
  e = EseguiProgramma({copia.string(), "report", "x.pnz", "-o", "x.pdf"}, lavoro.Percorso());
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err.rfind("error: " + atteso + ": the module for 'report' cannot be loaded: ", 0), 0u) << e.err;

  // The other verbs do not need it.
  e = EseguiProgramma({copia.string(), "--version"}, lavoro.Percorso());
  EXPECT_EQ(e.codice, 0);
  EXPECT_EQ(e.out, "sizerion " SIZERION_VERSION "\n");
}

}  // namespace
}  // namespace sizerion
