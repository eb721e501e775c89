// The catalogue diff on small hand-made files: records matched by what names them to a user, every
// field compared (arrays element by element) with its unit, and the refused file named.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/ErroreFile.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/JsonCampi.h"
#include "core/catalogdiff/DiffCatalogo.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// Fixture giving each test a fresh temporary folder with "old" and "new" subfolders for Diff to
// compare. Members initialise in declaration order, so dir_ must stay declared before the two
// paths built from it.
class DiffCatalogoTest : public ::testing::Test {
 protected:
  sizerion::test::CartellaTemporanea dir_{"sizerion_diff"};
  fs::path vecchia_ = dir_.Percorso() / "old";
  fs::path nuova_ = dir_.Percorso() / "new";

  void SetUp() override {
    // Both folders exist before any test writes, since std::ofstream creates no directories and
    // would silently write nothing.
    fs::create_directories(vecchia_);
    fs::create_directories(nuova_);
  }
  // The file `nome` in the folder, built from its readable form.
  static void Scrivi(const fs::path& cartella, const std::string& nome, const std::string& json) {
    // The format is chosen from the file name alone, so a test must use a name the catalogue
    // knows. A failed ASSERT here returns from this helper only, not from the calling test.
    const FormatoCatalogo* f = FormatoPerFile(nome);
    ASSERT_NE(f, nullptr) << nome;
    // The readable JSON, labelled with the file name for its errors, is built into the file's
    // stored form and written in binary mode so no newline translation changes the bytes.
    std::ofstream(cartella / nome, std::ios::binary) << f->Build(JsonDaTesto(json, nome), nome);
  }
  // Old against new: "removed" means only in the old folder, "added" only in the new.
  DiffCatalogo Diff() const { return ConfrontaCataloghi(vecchia_.string(), nuova_.string()); }
};

// Three rotary records keyed by Taglia and Varianti.
constexpr const char* kRotOld = R"({"records": [
  {"Taglia": 12, "Varianti": 0, "FaMax": 43, "FrMax": 72, "MMax": 0.43, "Coppia6": 0.44, "EkMax": 0.026},
  {"Taglia": 16, "Varianti": 0, "FaMax": 90, "FrMax": 120, "MMax": 0.88, "Coppia6": 0.608, "EkMax": 0.082},
  {"Taglia": 20, "Varianti": 0, "FaMax": 150, "FrMax": 200, "MMax": 1.5, "Coppia6": 1.2, "EkMax": 0.15}]})";
// Size 12 gone, size 16's FaMax lowered, size 25 added, size 20 as it was but moved.
constexpr const char* kRotNew = R"({"records": [
  {"Taglia": 20, "Varianti": 0, "FaMax": 150, "FrMax": 200, "MMax": 1.5, "Coppia6": 1.2, "EkMax": 0.15},
  {"Taglia": 16, "Varianti": 0, "FaMax": 80, "FrMax": 120, "MMax": 0.88, "Coppia6": 0.608, "EkMax": 0.082},
  {"Taglia": 25, "Varianti": 0, "FaMax": 240, "FrMax": 300, "MMax": 2.5, "Coppia6": 2.1, "EkMax": 0.3}]})";

// Size 20 is first in the new file and third in the old one. Pairing by key makes it equal, so it
// is not reported, while a pairing by position would show it changed.
TEST_F(DiffCatalogoTest, RecordsMatchedByTheirKeyNotTheirPlace) {
  Scrivi(vecchia_, "DatiARS1QD.atr", kRotOld);
  Scrivi(nuova_, "DatiARS1QD.atr", kRotNew);
  const DiffCatalogo d = Diff();
  ASSERT_EQ(d.File.size(), 1u);
  const FileDiverso& f = d.File[0];
  EXPECT_EQ(f.File, "DatiARS1QD.atr");
  EXPECT_EQ(f.Dove, FileDiverso::Presenza::Entrambe);
  ASSERT_EQ(f.Record.size(), 3u);
  EXPECT_EQ(f.Record[0].Esito, RecordDiverso::Tipo::Tolto);
  EXPECT_EQ(f.Record[0].Chiave, "Taglia 12, Varianti 0");
  EXPECT_EQ(f.Record[1].Esito, RecordDiverso::Tipo::Cambiato);
  EXPECT_EQ(f.Record[1].Chiave, "Taglia 16, Varianti 0");
  // Only FaMax differs in size 16, so one field is listed, with its unit N taken from the unit
  // table.
  ASSERT_EQ(f.Record[1].Campi.size(), 1u);
  EXPECT_EQ(f.Record[1].Campi[0].Campo, "FaMax");
  EXPECT_EQ(f.Record[1].Campi[0].Prima, "90");
  EXPECT_EQ(f.Record[1].Campi[0].Dopo, "80");
  EXPECT_EQ(f.Record[1].Campi[0].Unita, "N");
  EXPECT_EQ(f.Record[2].Esito, RecordDiverso::Tipo::Aggiunto);
  EXPECT_EQ(f.Record[2].Chiave, "Taglia 25, Varianti 0");
  EXPECT_EQ(TestoDiffCatalogo(d),
            "DatiARS1QD.atr: 1 added, 1 removed, 1 changed\n"
            "  removed Taglia 12, Varianti 0\n"
            "  changed Taglia 16, Varianti 0\n"
            "    FaMax: 90 -> 80 N\n"
            "  added Taglia 25, Varianti 0\n"
            "1 file differs\n");
}

TEST_F(DiffCatalogoTest, EqualFoldersAndAFileInOneFolderOnly) {
  Scrivi(vecchia_, "DatiARS1QD.atr", kRotOld);
  Scrivi(nuova_, "DatiARS1QD.atr", kRotOld);
  // Identical files in both folders give no differing file and the text "equal".
  EXPECT_TRUE(Diff().Uguali());
  EXPECT_EQ(TestoDiffCatalogo(Diff()), "equal\n");
  // With no old file to pair against, each of the three records of the new-only file counts as
  // added.
  Scrivi(nuova_, "DatiARS2QD.atr", kRotOld);
  const DiffCatalogo d = Diff();
  ASSERT_EQ(d.File.size(), 1u);
  EXPECT_EQ(d.File[0].Dove, FileDiverso::Presenza::SoloNuova);
  EXPECT_EQ(d.File[0].Record.size(), 3u);
  for (const RecordDiverso& r : d.File[0].Record) EXPECT_EQ(r.Esito, RecordDiverso::Tipo::Aggiunto);
}

// Arrays are compared element by element: one point of a curve shows as that point, a longer array
// as the elements only one side has.
TEST_F(DiffCatalogoTest, ArraysElementByElement) {
  // Shared head of one shock-absorber record, so only the three arrays appended after it differ.
  const std::string testa = R"({"records": [{"Codice": "QDX1", "Taglia": "M8x1", "Modello": "X 1", "Corsa": 6,
    "EMaxCiclo": 3, "EMaxOra": 6000, "FUrtoMax": 1200, "SpintaMax": 40, "MassaDec": 12, "LivelloSmorz": 2,)";
  Scrivi(vecchia_, "DatiDecelQD.dec",
         testa + R"("EtCurva": [1, 2], "VImpMin": [0.1, 0.2], "VImpMax": [1, 2]}]})");
  Scrivi(nuova_, "DatiDecelQD.dec",
         testa + R"("EtCurva": [1, 2.5, 4], "VImpMin": [0.1, 0.2, 0.3], "VImpMax": [1, 2, 3]}]})");
  const DiffCatalogo d = Diff();
  ASSERT_EQ(d.File.size(), 1u);
  ASSERT_EQ(d.File[0].Record.size(), 1u);
  const RecordDiverso& r = d.File[0].Record[0];
  EXPECT_EQ(r.Chiave, "Codice QDX1");
  // The four fields are EtCurva[1] (2 to 2.5), then EtCurva[2], VImpMin[2] and VImpMax[2], which
  // only the new side has. EtCurva[0] is 1 on both sides, so it is not listed.
  ASSERT_EQ(r.Campi.size(), 4u);
  EXPECT_EQ(r.Campi[0].Campo, "EtCurva[1]");
  EXPECT_EQ(r.Campi[0].Prima, "2");
  EXPECT_EQ(r.Campi[0].Dopo, "2.5");
  EXPECT_EQ(r.Campi[0].Unita, "J");
  EXPECT_EQ(r.Campi[1].Campo, "EtCurva[2]");
  // An element missing on one side has an empty text here, printed as "(none)" in the text form
  // and written as null in the JSON form.
  EXPECT_EQ(r.Campi[1].Prima, "");
  EXPECT_EQ(r.Campi[1].Dopo, "4");
  EXPECT_EQ(r.Campi[3].Campo, "VImpMax[2]");
  EXPECT_EQ(r.Campi[3].Unita, "m/s");
  EXPECT_NE(TestoDiffCatalogo(d).find("    EtCurva[2]: (none) -> 4 J\n"), std::string::npos);
  const Json j = JsonDaTesto(JsonDiffCatalogo(d), "diff");
  EXPECT_TRUE(j["files"][0]["changed"][0]["fields"][1]["old"].is_null());
  EXPECT_EQ(j["files"][0]["changed"][0]["fields"][1]["new"], 4);
}

// Records whose key reads alike (the unused slots of the cushion lengths) pair up in their order.
TEST_F(DiffCatalogoTest, RepeatedKeysPairInOrder) {
  // Both records read "Tipo -1, Taglia 0", so they pair first with first and second with second.
  // Only the second differs, and it is named with "#2".
  Scrivi(vecchia_, "DatiLungAmmortQD.QD",
         R"({"records": [{"Tipo": -1, "Taglia": 0, "Lungh1": 0, "Lungh2": 0},
                         {"Tipo": -1, "Taglia": 0, "Lungh1": 0, "Lungh2": 0}]})");
  Scrivi(nuova_, "DatiLungAmmortQD.QD",
         R"({"records": [{"Tipo": -1, "Taglia": 0, "Lungh1": 0, "Lungh2": 0},
                         {"Tipo": -1, "Taglia": 0, "Lungh1": 0.02, "Lungh2": 0}]})");
  const DiffCatalogo d = Diff();
  ASSERT_EQ(d.File.size(), 1u);
  ASSERT_EQ(d.File[0].Record.size(), 1u);
  EXPECT_EQ(d.File[0].Record[0].Chiave, "Tipo -1, Taglia 0 #2");
  // Lungh1, 0 to 0.02, is in metres.
  EXPECT_EQ(d.File[0].Record[0].Campi[0].Unita, "m");
}

TEST_F(DiffCatalogoTest, ARefusedFileIsNamed) {
  Scrivi(vecchia_, "DatiARS1QD.atr", kRotOld);
  // The new file holds only four bytes. The diff must throw ErroreFile naming that file's full
  // path, not just its name.
  std::ofstream(nuova_ / "DatiARS1QD.atr", std::ios::binary) << std::string("\x05\x00\x00\x00", 4);
  try {
    (void)Diff();
    // Reached only if Diff returned without throwing.
    FAIL() << "a cut file was accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), (nuova_ / "DatiARS1QD.atr").string());
  }
}

// Every field of every layout has a unit in the table (maybe none): a field added to a record's list
// without a unit fails here, as the sample catalogue holds every layout with every field.
TEST(UnitaCampiCatalogo, EveryFieldOfTheSampleHasAnEntry) {
  // Reads the JSON sources of every fixed file name of every format, so a format without its
  // source fails the ASSERT below.
  const fs::path cartella = fs::path(SIZERION_SOURCE_DIR) / "data" / "catalog";
  std::size_t campi = 0;
  for (const FormatoCatalogo& f : ElencoFormatiCatalogo()) {
    for (const std::string& nome : f.FileFissi) {
      const fs::path sorgente = cartella / (nome + ".json");
      ASSERT_TRUE(fs::exists(sorgente)) << sorgente;
      const Json j = JsonDaTesto(sizerion::test::LeggiFile(sorgente), nome);
      // Counts and checks each key of an object except "format" and "records", which hold the
      // file's structure rather than fields.
      const auto guarda = [&](const Json& oggetto) {
        for (const auto& [k, v] : oggetto.items()) {
          if (k == "format" || k == "records") continue;
          ++campi;
          EXPECT_NE(UnitaCampoCatalogo(f.Nome, k), nullptr) << f.Nome << " " << k;
        }
      };
      guarda(j);
      // A record that is itself an array is a list of points, each an object whose keys are
      // checked.
      for (const Json& r : j["records"]) {
        if (r.is_array()) {
          for (const Json& punto : r) guarda(punto);
        } else {
          guarda(r);
        }
      }
    }
  }
  // More than 1000 fields checked guards against the loops passing while looking at almost
  // nothing, such as sources whose records came out empty.
  EXPECT_GT(campi, 1000u);
}

}  // namespace
}  // namespace sizerion::core
