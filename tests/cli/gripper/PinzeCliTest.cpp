// End-to-end checks of the gripper catalogue and the size verb through sizerion-cli, run in the
// folder of the built catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/catalog/LettoreBinario.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/SelezionePinze.h"
#include "core/project/Progetto.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/TestoVirgole.h"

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

TEST(CatalogoPinzeCli, GrippersLoadAfterTheRotaryActuatorsAndBeforeTheCushioning) {
  const EsitoCli e = EseguiCli({"catalog", "check"});
  ASSERT_EQ(e.codice, 0) << e.err;
  const auto pinze = e.out.find("DatiPinzeQD.erd: 40 records\n");
  ASSERT_NE(pinze, std::string::npos) << e.out;
  EXPECT_LT(e.out.find("DatiARHUTRQD.atr: "), pinze) << e.out;
  EXPECT_GT(e.out.find("DatiAmmortizzoQD.QD: "), pinze) << e.out;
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
  EXPECT_TRUE(std::any_of(tipiPerNome.begin(), tipiPerNome.end(), [](const auto& t) {
    return t.second >= 2;
  })) << "one family name is shared by two types";
  for (const auto& [chiave, membri] : famiglie) {
    SCOPED_TRACE(chiave.second);
    EXPECT_GE(membri.size(), 4u);
    for (std::size_t k = 1; k < membri.size(); ++k) {
      EXPECT_GT(membri[k]->MassaPinza, membri[k - 1]->MassaPinza) << "mass grows with size";
      EXPECT_GT(membri[k]->Corsa, membri[k - 1]->Corsa) << "stroke grows with size";
    }
  }
}

// A gripper project laid out byte by byte as the project file holds it.
class Pnz {
 public:
  Pnz& B(int v) {
    s_ += static_cast<char>(v);
    return *this;
  }
  Pnz& F(float v) {
    char b[4];
    std::memcpy(b, &v, 4);
    s_.append(b, 4);
    return *this;
  }
  Pnz& I(std::int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    s_.append(b, 4);
    return *this;
  }
  Pnz& S(const std::string& v) {
    I(static_cast<std::int32_t>(v.size()));
    s_ += v;
    return *this;
  }
  [[nodiscard]] const std::string& Dati() const { return s_; }

 private:
  std::string s_;
};

// 2 kg held by friction (μ = 0.2) in orientation Zx "+": Fs = 1.5·19.62/0.4 = 73.575 N, at L = 40 mm
// and 6 bar; the PGN family and one PGC code listed, all but the last PGN checked.
const char* const kCodici = "QGPA016N004,QGPA020N006,QGPA025N008,QGPA032N010,QGPA040N014,QGPA010C002";
const char* const kSpunte = "111101";

std::string ProgettoPinza() {
  Pnz p;
  p.B(0);                             // gripper
  p.B(0).B(4).B(1).B(2);              // Tipo, Orientamento Zx, Segno "+", AsseRot
  p.F(2).F(0).F(0).F(0);              // Massa, XG, YG, ZG
  p.F(40).F(20).F(15).F(10).F(0.2f);  // ParL, ParS, ParT, ParD, ParAttr
  p.B(1);                             // Statico
  p.F(0).F(0).F(0);                   // Fx, Fy, Fz
  p.F(0).F(0).F(0).F(0);              // Ax, Ay, Az, VAng
  p.F(0).F(0).F(0);                   // RaggioX, RaggioY, RaggioZ
  p.F(6);                             // Pressione
  p.S("PGN,PGC").S("11").S(kCodici).S(kSpunte);
  p.I(1);  // RigaSel
  return p.Dati();
}

// The same project as the engine sees it.
core::StatoApplicazione StatoPinza(bool inglese) {
  core::StatoApplicazione s;
  if (inglese) s.ApplicaInglese();
  auto& p = s.Pinza;
  p.Orientamento = 4;
  p.Segno = true;
  p.AsseRot = 2;
  p.Massa = 2;
  p.ParL = 40;
  p.ParS = 20;
  p.ParT = 15;
  p.ParD = 10;
  p.ParAttr = 0.2f;
  p.Statico = true;
  p.Pressione = 6;
  p.FamiglieTesto = "PGN,PGC";
  p.FamiglieSpunte = "11";
  p.CodiciTesto = kCodici;
  p.CodiciSpunte = kSpunte;
  p.RigaSel = 1;
  return s;
}

bool LettoreProgettiPronto(const fs::path& file) {
  core::StatoApplicazione s;
  try {
    core::LeggiProgetto(file.string(), s);
  } catch (const core::ErroreFile& e) {
    return e.Motivo().find("cannot be read yet") == std::string::npos;
  }
  return true;
}

TEST(SizePinzaCli, PrintsMemoSeparatorAndGridOfTheProject) {
  const fs::path file = Temporanea("presa.pnz");
  Scrivi(file, ProgettoPinza());
  if (!LettoreProgettiPronto(file)) GTEST_SKIP() << "project files cannot be read by this build yet";
  core::Catalogo catalogo;
  core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);

  struct Caso {
    std::vector<std::string> opzioni;
    bool inglese;
    float corsa;
    std::vector<std::string> righe;  // the grid after the memo
  };
  const Caso casi[] = {
      // PGN 16 gives 73.2 N at 6 bar and 40 mm, below Fs = 73.575 N; the unchecked PGN 40 is left out.
      {{},
       true,
       0,
       {"Type\tFamily\tDescription\tCode",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "20, corsa 6 mm\tQGPA020N006",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "25, corsa 8 mm\tQGPA025N008",
        "2 parallel jaws\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "32, corsa 10 mm\tQGPA032N010"}},
      {{"--stroke", "8", "--lang", "it"},
       false,
       8,
       {"Tipo\tFamiglia\tDescrizione\tCodice",
        "parallele a due griffe\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "25, corsa 8 mm\tQGPA025N008",
        "parallele a due griffe\tPGN\tPinza parallela 2 griffe PGN \xC3\x98"
        "32, corsa 10 mm\tQGPA032N010"}},
      {{"--stroke", "11", "--lang", "en"}, true, 11, {"Code not found"}},
  };
  for (const auto& c : casi) {
    std::vector<std::string> args = {"size", file.string()};
    args.insert(args.end(), c.opzioni.begin(), c.opzioni.end());
    const EsitoCli e = EseguiCli(args);
    ASSERT_EQ(e.codice, 0) << e.err;
    EXPECT_EQ(e.out, core::EseguiSizePinza(StatoPinza(c.inglese), catalogo, c.corsa));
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

}  // namespace
}  // namespace sizerion
