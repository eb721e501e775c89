// End-to-end checks of the gripper catalogue and the size verb through sizerion-cli, run in the
// folder of the built catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/gripper/DatiPinze.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using core::TDatiPinza;

using test::EseguiCli;
using test::EsitoCli;
using test::LeggiFile;

void Scrivi(const fs::path& p, const std::string& dati) {
  std::ofstream f(p, std::ios::binary);
  f << dati;
}

// A path in the scratch folder of this run, which goes when the tests end.
fs::path Temporanea(const std::string& nome) {
  static const test::CartellaTemporanea cartella("sizerion_pinze");
  return cartella.Percorso() / nome;
}

const fs::path kBin = SIZERION_BIN_DIR;
const fs::path kSorgente = fs::path(SIZERION_SOURCE_DIR) / "data/catalog/DatiPinzeQD.erd.json";

TEST(CatalogoPinzeCli, SampleSourceIsExactlyTheDumpOfTheBuiltFile) {
  const EsitoCli dump = EseguiCli({"catalog", "dump", "DatiPinzeQD.erd"});
  ASSERT_EQ(dump.codice, 0) << dump.err;
  EXPECT_EQ(dump.out, LeggiFile(kSorgente)) << "JSON -> binary -> dump must give the source back";

  const fs::path json = Temporanea("dump.json"), bin = Temporanea("DatiPinzeQD.erd");
  Scrivi(json, dump.out);
  const EsitoCli build = EseguiCli({"catalog", "build", json.string(), bin.string()});
  ASSERT_EQ(build.codice, 0) << build.err;
  EXPECT_EQ(LeggiFile(bin), LeggiFile(kBin / "DatiPinzeQD.erd")) << "dump -> build must give the same bytes";
}

TEST(CatalogoPinzeCli, DamagedFileIsRefusedNamingIt) {
  const std::string dati = LeggiFile(kBin / "DatiPinzeQD.erd");
  const fs::path corto = Temporanea("DatiPinzeQD.erd");
  Scrivi(corto, dati.substr(0, dati.size() - 3));
  const EsitoCli e = EseguiCli({"catalog", "dump", corto.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_NE(e.err.find(corto.string()), std::string::npos) << e.err;
  EXPECT_NE(e.err.find("record 39"), std::string::npos) << e.err;
  EXPECT_TRUE(e.out.empty());
}

// The sample catalogue has to exercise every rule of the selection and look like real hardware.
TEST(CatalogoPinzeCli, SampleCatalogueIsCompleteAndPlausible) {
  const auto pinze = core::LeggiDatiPinze(LeggiFile(kBin / "DatiPinzeQD.erd"), "DatiPinzeQD.erd");
  std::map<int, std::set<std::string>> famigliePerTipo;
  std::map<std::pair<int, std::string>, std::vector<const TDatiPinza*>> famiglie;
  bool puntoVuoto = false, curvaCorta = false;
  for (const auto& d : pinze) {
    SCOPED_TRACE(d.Codice);
    ASSERT_LE(d.Tipo, 2);
    famigliePerTipo[d.Tipo].insert(d.Famiglia);
    famiglie[{d.Tipo, d.Famiglia}].push_back(&d);
    if (d.Tipo == 0) {
      EXPECT_TRUE(d.Codice.starts_with(core::CodiciOrdine::F4));
      EXPECT_EQ(d.Codice.size(), 11u);
    } else {
      EXPECT_TRUE(d.Codice.starts_with(core::CodiciOrdine::F2));
      EXPECT_TRUE(d.Codice.size() == 12 || d.Codice.size() == 13);
    }
    EXPECT_GE(d.Pressioni.size(), 3u);
    EXPECT_EQ(d.CurveForza.size(), d.Pressioni.size());
    EXPECT_GE(d.DistanzeL.size(), 4u);
    EXPECT_LT(d.PressMin, d.PressMax);
    EXPECT_GT(d.MassaPinza, 0);
    for (std::size_t j = 0; j < d.CurveForza.size(); ++j) {
      const auto& c = d.CurveForza[j];
      curvaCorta |= c.size() < d.DistanzeL.size();
      float precedente = 1e9f;
      for (const float f : c) {
        if (f == 0) {
          puntoVuoto = true;
          continue;
        }
        EXPECT_LT(f, precedente) << "forces fall with the distance";
        precedente = f;
      }
      // More pressure, more force at the first distance.
      if (j > 0) {
        EXPECT_GT(c[0], d.CurveForza[j - 1][0]);
      }
    }
  }
  EXPECT_TRUE(puntoVuoto);
  EXPECT_TRUE(curvaCorta);
  ASSERT_EQ(famigliePerTipo.size(), 3u);
  for (const auto& [tipo, nomi] : famigliePerTipo) EXPECT_GE(nomi.size(), 3u) << "type " << tipo;
  std::map<std::string, int> tipiPerNome;
  for (const auto& [chiave, _] : famiglie) ++tipiPerNome[chiave.second];
  // As in a maker's catalogue, a family name belongs to one type only.
  for (const auto& [nome, tipi] : tipiPerNome) EXPECT_EQ(tipi, 1) << "family " << nome;
  for (const auto& [chiave, membri] : famiglie) {
    SCOPED_TRACE(chiave.second);
    EXPECT_GE(membri.size(), 4u);
    for (std::size_t k = 1; k < membri.size(); ++k) {
      EXPECT_GT(membri[k]->MassaPinza, membri[k - 1]->MassaPinza) << "mass grows with size";
      EXPECT_GT(membri[k]->Corsa, membri[k - 1]->Corsa) << "stroke grows with size";
    }
  }
}

// The sample project (tests/comune): the grid's rows worked out by hand from the catalogue curves;
// the whole output is kept in tests/cli/golden/size.txt.
TEST(SizePinzaCli, PrintsMemoSeparatorAndGridOfTheProject) {
  const fs::path file = Temporanea("presa.pnz");
  Scrivi(file, test::ByteProgettoPinzaCampione());

  struct Caso {
    std::vector<std::string> opzioni;
    std::vector<std::string> righe;  // the grid after the memo
  };
  const Caso casi[] = {
      // PGN 16 gives 73.2 N at 6 bar and 40 mm, below Fs = 73.575 N; the unchecked PGN 40 is left out.
      {{},
       {"Type\tFamily\tDescription\tCode",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "20, corsa 6 mm\tQGPA020N006",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "25, corsa 8 mm\tQGPA025N008",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "32, corsa 10 mm\tQGPA032N010"}},
      // A stroke of 8 mm leaves out the 6 mm gripper; Italian texts.
      {{"--stroke", "8", "--lang", "it"},
       {"Tipo\tFamiglia\tDescrizione\tCodice",
        "parallele a due griffe\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "25, corsa 8 mm\tQGPA025N008",
        "parallele a due griffe\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "32, corsa 10 mm\tQGPA032N010"}},
      // No listed gripper reaches 11 mm.
      {{"--stroke", "11", "--lang", "en"}, {"Code not found"}},
  };
  for (const auto& c : casi) {
    std::vector<std::string> args = {"size", file.string()};
    args.insert(args.end(), c.opzioni.begin(), c.opzioni.end());
    const EsitoCli e = EseguiCli(args);
    ASSERT_EQ(e.codice, 0) << e.err;
    // Nothing listed: stderr says which grippers came closest and where each stopped.
    if (c.righe.front() == "Code not found") {
      EXPECT_TRUE(e.err.starts_with("Closest items:\n  QGPA032N010  110.0 % (stroke), stopped at: stroke\n"))
          << e.err;
    } else {
      EXPECT_EQ(e.err, "");
    }
    std::string griglia;
    for (const auto& r : c.righe) griglia += r + "\n";
    EXPECT_TRUE(e.out.ends_with("\n---\n" + griglia)) << e.out;
  }
  const EsitoCli e = EseguiCli({"size", file.string()});
  EXPECT_TRUE(e.out.starts_with("\nTotal force in absolute system\nFx=0.00    Fy=0.00    Fz=-19.62\n"))
      << e.out;
  EXPECT_NE(e.out.find("\nFtEq=19.62    FyEq=0.00     Fs=73.58\n"), std::string::npos) << e.out;
}

TEST(SizePinzaCli, RefusedInputsExitWithAMessage) {
  const EsitoCli mancante = EseguiCli({"size", Temporanea("nessuno.pnz").string()});
  EXPECT_EQ(mancante.codice, 1);
  EXPECT_NE(mancante.err.find("nessuno.pnz"), std::string::npos) << mancante.err;
  EXPECT_TRUE(mancante.out.empty());

  EXPECT_EQ(EseguiCli({"size"}).codice, 2);
  EXPECT_EQ(EseguiCli({"size", "x.pnz", "--lang", "fr"}).codice, 2);
  EXPECT_EQ(EseguiCli({"size", "x.pnz", "--stroke", "abc"}).codice, 2);
}

// A minimum stroke of NaN or -Infinity passed every gripper's stroke check (NaN compares false), and
// 1e39 is infinity as a float. Each verb that takes --stroke refuses what is not a finite number of
// 0 or more as a usage error naming the option, before any file is read.
TEST(SizePinzaCli, StrokeIsAFiniteNumberOfZeroOrMore) {
  const struct {
    const char* testo;
    const char* motivo;
  } casi[] = {
      {"nan", "is not a finite number"},
      {"inf", "is not a finite number"},
      {"-inf", "is not a finite number"},
      {"infinity", "is not a finite number"},
      {"1e39", "is beyond the range of a number"},
      {"-1e39", "is beyond the range of a number"},
      {"1e400", "is beyond the range of a number"},
      {"-1", "is below 0: a minimum stroke is 0 or more"},
      {"-0.001", "is below 0: a minimum stroke is 0 or more"},
      {"8mm", "is not a number"},
  };
  const std::string p = Temporanea("nessuno.pnz").string();
  const std::vector<std::vector<std::string>> verbi = {
      {"size", p}, {"size", p, "--json"}, {"explain", p, "QGPA020N006"}, {"report", p, "-o", "x.pdf"}};
  for (const auto& c : casi) {
    for (std::vector<std::string> argomenti : verbi) {
      argomenti.insert(argomenti.end(), {"--stroke", c.testo});
      SCOPED_TRACE(argomenti.front() + " --stroke " + c.testo);
      const EsitoCli e = EseguiCli(argomenti);
      EXPECT_EQ(e.codice, 2);
      EXPECT_EQ(e.out, "");
      EXPECT_TRUE(
          e.err.starts_with("sizerion-cli: --stroke: '" + std::string(c.testo) + "' " + c.motivo + "\n"))
          << e.err;
    }
  }
  // 0 and -0 are a stroke (no minimum): the verb goes on to the missing file.
  for (const char* zero : {"0", "-0"}) EXPECT_EQ(EseguiCli({"size", p, "--stroke", zero}).codice, 1) << zero;
}

}  // namespace
}  // namespace sizerion
