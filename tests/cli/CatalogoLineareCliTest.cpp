// End-to-end checks of the linear actuator catalogue files through sizerion-cli: every built sample
// file survives dump and build byte for byte, and a damaged file is refused by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/Catalogo.h"

namespace {

namespace fs = std::filesystem;

// The linear actuator files of the built catalogue; each one must exist in the build folder for
// the round trip.
const std::vector<std::string> kFileLineari = {
    "DatiALSSStdQD.atl",   "DatiALSSGdVQD.atl",   "DatiALSSRicQD.atl",   "DatiALSSGmrQD.atl",
    "DatiALSSLXStdQD.atl", "DatiALSSLXGdVQD.atl", "DatiALSSLXRcSQD.atl", "DatiCGQD.atl",
    "DatiISO6432QD.atl",   "DatiISO15552QD.atl",  "DatiALT28QD.atl",     "CurveHFQD.T28",
    "CurveHDQD.T28",       "CurveVFQD.T28",       "CurveVDQD.T28",       "DatiALT27QD.atl",
    "CurveVM.T27",         "DatiALNORVQD.atl"};

using sizerion::test::CartellaTemporanea;
using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;
using sizerion::test::LeggiFile;

class CatalogoLineareCli : public ::testing::Test {
 protected:
  // cartella_ must stay declared before tmp_: members are initialised in declaration order, and
  // tmp_ is read from it.
  const CartellaTemporanea cartella_{"sizerion-lin"};
  const fs::path tmp_ = cartella_.Percorso();
  const fs::path bin_ = SIZERION_BIN_DIR;
};

// Each file is dumped from the build folder, the JSON is saved in the temporary folder, and it is
// built back under the same name there. The rebuilt bytes must equal the original.
TEST_F(CatalogoLineareCli, EverySampleFileRoundTripsByteForByte) {
  for (const auto& nome : kFileLineari) {
    const std::string originale = LeggiFile(bin_ / nome);
    // An empty read means the build did not produce the file, so the test stops instead of
    // comparing nothing.
    ASSERT_FALSE(originale.empty()) << nome << " was not built";
    const EsitoCli dump = EseguiCli({"catalog", "dump", (bin_ / nome).string()}, tmp_);
    ASSERT_EQ(dump.codice, 0) << nome << ": " << dump.err;
    const fs::path json = tmp_ / (nome + ".json");
    std::ofstream(json, std::ios::binary) << dump.out;
    const fs::path rifatto = tmp_ / nome;
    const EsitoCli build = EseguiCli({"catalog", "build", json.string(), rifatto.string()}, tmp_);
    ASSERT_EQ(build.codice, 0) << nome << ": " << build.err;
    // EXPECT_TRUE on == reports only the file name on a mismatch, without printing both binary
    // contents.
    EXPECT_TRUE(LeggiFile(rifatto) == originale) << nome << " changed in the round trip";
  }
}

// The whole catalogue is copied so that check loads every file. DatiALT28QD.atl then loses its
// last 3 bytes, which leaves its final record incomplete.
TEST_F(CatalogoLineareCli, DamagedFileIsRefusedByName) {
  // The catalogue of the build, with one linear file cut short.
  for (const auto& f : sizerion::core::ElencoFileCatalogo()) fs::copy_file(bin_ / f.Nome, tmp_ / f.Nome);
  const std::string t28 = LeggiFile(bin_ / "DatiALT28QD.atl");
  std::ofstream(tmp_ / "DatiALT28QD.atl", std::ios::binary | std::ios::trunc)
      << t28.substr(0, t28.size() - 3);

  const EsitoCli check = EseguiCli({"catalog", "check"}, tmp_);
  EXPECT_EQ(check.codice, 1);
  EXPECT_NE(check.err.find("DatiALT28QD.atl"), std::string::npos) << check.err;
  // CurveHFQD.T28 is loaded after DatiALT28QD.atl, so finding it in stdout would mean check
  // carried on after the first file that failed.
  EXPECT_EQ(check.out.find("CurveHFQD.T28"), std::string::npos) << "loading went on past the damaged file";

  // The bare file name resolves against the working folder tmp_, so dump reads the truncated copy
  // rather than the built one.
  const EsitoCli dump = EseguiCli({"catalog", "dump", "DatiALT28QD.atl"}, tmp_);
  EXPECT_EQ(dump.codice, 1);
  EXPECT_NE(dump.err.find("DatiALT28QD.atl"), std::string::npos) << dump.err;
}

}  // namespace
