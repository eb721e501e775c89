// The rotary actuator and shock absorber sample catalogues: they survive a dump/build round trip
// through sizerion-cli byte for byte, a damaged file is refused naming it, and the figures hold
// together (bands usable, energies growing with size, KC version masks that the options page knows).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/JsonCampi.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/shock/RicercheDecel.h"
#include "core/shock/TDatiDecel.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

using sizerion::test::CartellaTemporanea;
using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;
using sizerion::test::LeggiFile;

const fs::path kBin = SIZERION_BIN_DIR;
const char* const kFileCampione[] = {"DatiDecelQD.dec", "DatiARS1QD.atr", "DatiARS2QD.atr", "DatiARS3QD.atr",
                                     "DatiARHUTRQD.atr"};

TEST(CatalogoRotShockCli, SampleFilesRoundTripByteIdentically) {
  const CartellaTemporanea t("sizerion-rotshock");
  ASSERT_FALSE(t.Percorso().empty());
  for (const char* nome : kFileCampione) {
    const fs::path originale = kBin / nome;
    ASSERT_TRUE(fs::exists(originale)) << nome;
    const EsitoCli dump = EseguiCli({"catalog", "dump", originale.string()}, t.Percorso());
    ASSERT_EQ(dump.codice, 0) << nome << ": " << dump.err;
    const fs::path json = t.Percorso() / (std::string(nome) + ".json");
    std::ofstream(json, std::ios::binary) << dump.out;
    const fs::path rifatto = t.Percorso() / nome;
    const EsitoCli build = EseguiCli({"catalog", "build", json.string(), rifatto.string()}, t.Percorso());
    ASSERT_EQ(build.codice, 0) << nome << ": " << build.err;
    EXPECT_EQ(LeggiFile(rifatto), LeggiFile(originale)) << nome;
  }
}

TEST(CatalogoRotShockCli, DamagedFilesAreRefusedNamingTheFile) {
  const CartellaTemporanea t("sizerion-rotshock");
  ASSERT_FALSE(t.Percorso().empty());
  for (const char* nome : kFileCampione) {
    const std::string byte = LeggiFile(kBin / nome);
    const fs::path corto = t.Percorso() / nome;
    std::ofstream(corto, std::ios::binary) << byte.substr(0, byte.size() - 3);
    const EsitoCli e = EseguiCli({"catalog", "dump", corto.string()}, t.Percorso());
    EXPECT_EQ(e.codice, 1) << nome;
    EXPECT_NE(e.err.find(nome), std::string::npos) << e.err;
    EXPECT_NE(e.err.find("record "), std::string::npos) << e.err;
    EXPECT_TRUE(e.out.empty()) << nome;
  }
}

// `catalog build` writes only what the program reads as a catalogue of numbers: a value that a
// dump spells "NaN" or "Infinity", or one a float cannot hold, is refused naming the source, the
// record and the field, and nothing is written (NaN compares false, so it would pass the checks).
TEST(CatalogoRotShockCli, BuildRefusesValuesThatAreNotFiniteNamingTheSource) {
  const CartellaTemporanea t("sizerion-rotshock");
  const EsitoCli dump = EseguiCli({"catalog", "dump", (kBin / "DatiDecelQD.dec").string()}, t.Percorso());
  ASSERT_EQ(dump.codice, 0) << dump.err;
  const Json campione = Json::parse(dump.out);
  const fs::path uscita = t.Percorso() / "DatiDecelQD.dec";
  const struct {
    Json valore;
    std::string motivo;
  } casi[] = {
      {"NaN", "not a finite number: \"NaN\""},
      {"Infinity", "not a finite number: \"Infinity\""},
      {"-Infinity", "not a finite number: \"-Infinity\""},
      {1e39, "beyond the range of a stored number: 1e+39 (at most 3.4028235e+38)"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.valore.dump());
    Json j = campione;
    j["records"][1]["Corsa"] = c.valore;
    const fs::path sorgente = t.Percorso() / "guasto.json";
    std::ofstream(sorgente, std::ios::binary) << j.dump(2);
    const EsitoCli e = EseguiCli({"catalog", "build", sorgente.string(), uscita.string()}, t.Percorso());
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.err, "error: " + sorgente.string() + ": record 1: field \"Corsa\": " + c.motivo + "\n");
    EXPECT_FALSE(fs::exists(uscita));
  }
}

// The layout named in a source that has none is the source's fault; a --format that names none is a
// usage error naming the option.
TEST(CatalogoRotShockCli, AnUnknownFormatIsNamedWhereItWasGiven) {
  const CartellaTemporanea t("sizerion-rotshock");
  const fs::path sorgente = t.Percorso() / "sorgente.json";
  std::ofstream(sorgente, std::ios::binary) << R"({"format": "decelerometro", "records": []})";
  const std::string uscita = (t.Percorso() / "uscita.bin").string();
  EsitoCli e = EseguiCli({"catalog", "build", sorgente.string(), uscita}, t.Percorso());
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err, "error: " + sorgente.string() + ": unknown \"format\" \"decelerometro\"\n");
  for (const std::vector<std::string>& argomenti :
       {std::vector<std::string>{"catalog", "build", sorgente.string(), uscita, "--format", "decelerometro"},
        std::vector<std::string>{"catalog", "dump", (kBin / "DatiDecelQD.dec").string(), "--format", "x"}}) {
    e = EseguiCli(argomenti, t.Percorso());
    EXPECT_EQ(e.codice, 2);
    EXPECT_TRUE(e.err.starts_with("sizerion-cli: --format: unknown format '" + argomenti.back() + "'\n"))
        << e.err;
  }
  EXPECT_FALSE(fs::exists(uscita));
}

// Bytes after the last record are not read at start-up; `catalog check` warns about them and so does
// `catalog dump`, whose JSON cannot show them.
TEST(CatalogoRotShockCli, DumpWarnsAboutBytesAfterTheLastRecordAsCheckDoes) {
  const CartellaTemporanea t("sizerion-rotshock");
  const std::string byte = LeggiFile(kBin / "DatiDecelQD.dec");
  const EsitoCli intero = EseguiCli({"catalog", "dump", (kBin / "DatiDecelQD.dec").string()}, t.Percorso());
  ASSERT_EQ(intero.codice, 0) << intero.err;
  EXPECT_EQ(intero.err, "");
  const fs::path lungo = t.Percorso() / "DatiDecelQD.dec";
  for (const auto& [coda, avviso] :
       {std::pair<std::string, std::string>{"x", "1 byte after the last record is not read"},
        {"12345", "5 bytes after the last record are not read"}}) {
    std::ofstream(lungo, std::ios::binary) << byte + coda;
    const EsitoCli e = EseguiCli({"catalog", "dump", lungo.string()}, t.Percorso());
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.out, intero.out);
    EXPECT_EQ(e.err, "warning: " + lungo.string() + ": " + avviso + "\n");
  }
}

TEST(CatalogoCampione, ShockAbsorbersHoldTogether) {
  const auto c = LeggiDatiDecel(LeggiFile(kBin / "DatiDecelQD.dec"), "DatiDecelQD.dec");
  ASSERT_GE(c.size(), 8u);
  std::set<std::string> codici, modelli, famiglieViste;
  std::map<std::string, float> ultimaEnergia;
  for (const auto& d : c) {
    SCOPED_TRACE(d.Modello);
    EXPECT_TRUE(codici.insert(d.Codice).second) << "duplicate code";
    EXPECT_TRUE(modelli.insert(d.Modello).second) << "duplicate model";
    std::string famiglia;
    for (const auto f : FamiglieDecel) {
      if (d.Modello.rfind(f, 0) == 0) famiglia = f;
    }
    ASSERT_FALSE(famiglia.empty()) << "model of no family";
    famiglieViste.insert(famiglia);
    // Within a family the records go up in size, and so does the energy.
    EXPECT_GT(d.EMaxCiclo, ultimaEnergia[famiglia]);
    ultimaEnergia[famiglia] = d.EMaxCiclo;
    EXPECT_GT(d.Corsa, 0);
    EXPECT_GT(d.EMaxOra, d.EMaxCiclo);
    EXPECT_GT(d.SpintaMax, 0);
    EXPECT_GT(d.MassaDec, 0);
    // The full energy must be absorbable without exceeding the impact force.
    EXPECT_GE(d.FUrtoMax, d.EMaxCiclo * 2000 / d.Corsa);
    // A usable band ending at the admissible energy.
    ASSERT_GE(d.EtCurva.size(), 2u);
    ASSERT_EQ(d.VImpMin.size(), d.EtCurva.size());
    ASSERT_EQ(d.VImpMax.size(), d.EtCurva.size());
    EXPECT_EQ(d.EtCurva.back(), d.EMaxCiclo);
    for (std::size_t i = 0; i < d.EtCurva.size(); ++i) {
      if (i > 0) {
        EXPECT_GT(d.EtCurva[i], d.EtCurva[i - 1]);
      }
      EXPECT_LT(d.VImpMin[i], d.VImpMax[i]);
      EXPECT_GT(d.VImpMin[i], 0);
    }
    EXPECT_TRUE(VerificaCurvaDecel(d, d.EMaxCiclo, d.VImpMax.back()));
  }
  EXPECT_EQ(famiglieViste.size(), FamiglieDecel.size()) << "every family has models";
}

TEST(CatalogoCampione, RotaryActuatorsHoldTogether) {
  for (std::size_t serie = 0; serie < FileDatiAR.size(); ++serie) {
    const std::string nome(FileDatiAR[serie]);
    SCOPED_TRACE(nome);
    const auto s = LeggiDatiAR(LeggiFile(kBin / nome), nome);
    ASSERT_GE(s.size(), 4u);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto& d = s[i];
      EXPECT_TRUE(d.FaMax > 0 && d.FrMax > 0 && d.MMax > 0 && d.Coppia6 > 0 && d.EkMax > 0) << i;
      // The torque of a bore D at 6 bar on a lever that grows with D: the figure over D³ stays within
      // a narrow band of the series.
      const double k = d.Coppia6 / std::pow(static_cast<double>(d.Taglia), 3);
      EXPECT_NEAR(k / (s[0].Coppia6 / std::pow(static_cast<double>(s[0].Taglia), 3)), 1.0, 0.05) << i;
      if (i > 0 && d.Taglia > s[i - 1].Taglia) {
        EXPECT_GT(d.Coppia6, s[i - 1].Coppia6) << i;
        EXPECT_GT(d.FaMax, s[i - 1].FaMax) << i;
        EXPECT_GT(d.FrMax, s[i - 1].FrMax) << i;
      }
      EXPECT_GE(d.Taglia, 10) << "a one-digit size would shift the fixed positions of the code";
    }
  }
}

TEST(CatalogoCampione, SeriesKcVersionsMatchTheOptionsPage) {
  const auto s = LeggiDatiAR(LeggiFile(kBin / "DatiARS3QD.atr"), "DatiARS3QD.atr");
  // The mask sums the options page offers versions for.
  const std::set<int> sommeNote = {2, 4, 8, 10, 16, 20, 32, 34, 36, 40, 42, 48, 52};
  std::map<std::pair<int, bool>, std::vector<int>> perCodice;  // (size, suffix) -> masks
  std::set<int> maschere;
  for (const auto& d : s) {
    const int m = d.Varianti % 128;
    EXPECT_TRUE(m == 2 || m == 4 || m == 8 || m == 16 || m == 32) << d.Varianti;
    EXPECT_TRUE(d.Varianti / 128 == 0 || d.Varianti / 128 == 1) << d.Varianti;
    maschere.insert(m);
    perCodice[{d.Taglia, d.Varianti >= 128}].push_back(m);
  }
  EXPECT_EQ(maschere.size(), 5u) << "every version mask is present";
  bool dueRecord = false;
  for (const auto& [codice, m] : perCodice) {
    int somma = 0, sommaSenzaEsterna = 0;
    std::vector<int> senzaEsterna;
    for (const int x : m) {
      somma += x;
      if (x != 32) {
        sommaSenzaEsterna += x;
        senzaEsterna.push_back(x);
      }
    }
    EXPECT_TRUE(sommeNote.count(somma)) << "size " << codice.first << ": sum " << somma;
    // Away from 90 and 180 degrees the external version drops out; what is left must still be known.
    if (sommaSenzaEsterna != 0) {
      EXPECT_TRUE(sommeNote.count(sommaSenzaEsterna)) << "size " << codice.first;
    }
    dueRecord = dueRecord || m.size() >= 2;
    // A code behind one record of size 22 or 40 gets its version without asking: that record's
    // mask has to be the version given (22 with flange, 40 with flange and shock absorber).
    if (senzaEsterna.size() == 1 && codice.first == 22) {
      EXPECT_EQ(senzaEsterna[0], 2);
    }
    if (senzaEsterna.size() == 1 && codice.first == 40) {
      EXPECT_EQ(senzaEsterna[0], 8);
    }
  }
  EXPECT_TRUE(dueRecord) << "some code is behind two records";
  EXPECT_TRUE(perCodice.count({22, false}) && perCodice.count({40, false})) << "sizes 22 and 40";
}

TEST(CatalogoCampione, SeriesHutrHasTheTwoSizesItsCodeTellsApart) {
  // The code's size digit distinguishes 20 from every other size, so one other size at most.
  const auto s = LeggiDatiAR(LeggiFile(kBin / "DatiARHUTRQD.atr"), "DatiARHUTRQD.atr");
  std::set<int> altre;
  bool venti = false, variante2 = false, altraVariante = false;
  for (const auto& d : s) {
    if (d.Taglia == 20) {
      venti = true;
    } else {
      altre.insert(d.Taglia);
    }
    (d.Varianti == 2 ? variante2 : altraVariante) = true;
  }
  EXPECT_TRUE(venti);
  EXPECT_EQ(altre.size(), 1u);
  EXPECT_TRUE(variante2 && altraVariante);
}

}  // namespace
}  // namespace sizerion::core
