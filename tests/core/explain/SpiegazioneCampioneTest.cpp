// The one-source-of-truth test: every item of the sample catalogue, through every route and family,
// under many random applications (fixed starting value, plausible ranges, edge values on purpose):
// an item the selection lists is exactly an item whose every explained check passed (or, for a
// rodless size, one of whose code kinds passed), and the
// utilisation column of each listed row is the highest ratio of that item's explanation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/explain/CatalogoCampione.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/gripper/VerificaPinza.h"
#include "core/linear/SpiegazioneLineare.h"
#include "core/rotary/SpiegazioneAR.h"
#include "core/rotary/VerificaAR.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/RicercheDecel.h"
#include "core/shock/SpiegazioneDecel.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

using test::CatalogoCampione;

class Casuale {
 public:
  float Uniforme(double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(gen_));
  }
  float LogUniforme(double a, double b) {
    return static_cast<float>(std::exp(Uniforme(std::log(a), std::log(b))));
  }
  bool Moneta(double p) { return std::bernoulli_distribution(p)(gen_); }
  int Intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
  template <class T>
  T Uno(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Intero(0, static_cast<int>(v.size()) - 1))];
  }
  // An edge value now and then (a catalogue figure, a limit of a range), else the ordinary value.
  float ConBordi(float ordinario, std::vector<float> bordi, double p = 0.15) {
    return !bordi.empty() && Moneta(p) ? Uno(bordi) : ordinario;
  }
  // Zero now and then: the forces of most applications are zero or small.
  float ForseZero(float v, double p = 0.4) { return Moneta(p) ? 0.0f : v; }

 private:
  std::mt19937 gen_{20261214};
};

// The highest finite ratio of a trace, worked out here rather than through the engine's helper.
std::string UtilizzoAtteso(const Traccia& t, bool inglese) {
  double massimo = 0;
  const Controllo* nome = nullptr;
  for (const Controllo& c : t.Controlli) {
    // Range checks (stroke, pressure range, ...) decide pass or fail only.
    if (!MisuraMargine(c)) continue;
    double r = std::nan("");
    switch (c.Tipo) {
      case Confronto::Minore:
      case Confronto::MinoreUguale:
        r = c.Valore / c.Limite;
        break;
      case Confronto::Maggiore:
      case Confronto::MaggioreUguale:
        r = c.Limite / c.Valore;
        break;
      case Confronto::Regola:
        break;
    }
    if (!std::isfinite(r)) continue;
    if (nome == nullptr || r > massimo) {
      massimo = r;
      nome = &c;
    }
  }
  if (nome == nullptr) return "\u2014";
  return FormatoFisso(massimo * 100, 1) + " % (" + (inglese ? nome->NomeEn : nome->NomeIt) + ")";
}

// Counts of what the walk met, so that a route whose random applications never admit (or never
// refuse) anything shows up instead of passing unseen.
struct Conteggio {
  int Ammessi = 0;
  int Rifiutati = 0;
  void Conta(const Spiegazione& s) { ++(s.Ammesso ? Ammessi : Rifiutati); }
};

// The equality for one explanation: listed exactly when every check passed, or, for a rodless size
// whose code kinds are decided apart, when one code kind passed (its cushioned code may still be
// refused, and the explanation names that check); a refused item names the check it stopped at.
void ControllaSpiegazione(const Spiegazione& s, const std::string& dove) {
  const bool tipoElencato =
      std::any_of(s.Controlli.Controlli.begin(), s.Controlli.Controlli.end(), [](const Controllo& c) {
        return c.Superato &&
               (c.NomeEn.starts_with("cushioned code") || c.NomeEn.starts_with("code with shock absorber"));
      });
  EXPECT_EQ(s.Ammesso, s.Controlli.Superata() || tipoElencato) << dove << " item " << s.Codice;
  EXPECT_EQ(s.Controlli.Superata(), !s.Fermata().has_value()) << dove << " item " << s.Codice;
  if (!s.Ammesso) {
    EXPECT_TRUE(s.Fermata().has_value()) << dove << " item " << s.Codice;
  }
}

// Every candidate explained: each names its item and passes the equality. Returns the items whose
// explanation says the selection lists them.
template <class Spiega>
std::set<std::size_t> ControllaCandidati(const std::vector<CandidatoSpiegazione>& candidati, Spiega&& spiega,
                                         const std::string& dove, Conteggio& n) {
  std::set<std::size_t> ammessi;
  for (const auto& candidato : candidati) {
    const auto s = spiega(candidato.Codice);
    EXPECT_TRUE(s.has_value()) << dove << " " << candidato.Codice;
    if (!s) continue;
    EXPECT_EQ(s->Indice, candidato.Indice) << dove << " " << candidato.Codice;
    ControllaSpiegazione(*s, dove);
    if (s->Ammesso) ammessi.insert(s->Indice);
    n.Conta(*s);
  }
  return ammessi;
}

// The items behind the rows of a list.
std::set<std::size_t> Elencati(const std::vector<RigaSpiegata>& righe) {
  std::set<std::size_t> elencati;
  for (const auto& r : righe) {
    if (r.Indice) elencati.insert(*r.Indice);
  }
  return elencati;
}

// The rows of a list against the explanations of their items: each row's item is listed, its
// explanation passes, and the row's utilisation is the explanation's highest ratio.
template <class Spiega>
void ControllaRighe(const std::vector<RigaSpiegata>& righe, const std::vector<std::string>& utilizzo,
                    std::size_t primaRiga, const std::set<std::size_t>& elencati, Spiega&& spiega,
                    const std::string& dove) {
  ASSERT_EQ(utilizzo.size(), righe.size() + primaRiga) << dove;
  for (std::size_t r = 0; r < righe.size(); ++r) {
    const RigaSpiegata& riga = righe[r];
    if (!riga.Indice) {
      EXPECT_EQ(utilizzo[r + primaRiga], "") << dove << " message line " << riga.Testo;
      continue;
    }
    EXPECT_TRUE(elencati.contains(*riga.Indice)) << dove << " row " << riga.Testo;
    const auto s = spiega(riga.Elemento);
    ASSERT_TRUE(s.has_value()) << dove << " row item " << riga.Elemento;
    EXPECT_EQ(s->Indice, *riga.Indice) << dove << " row " << riga.Testo;
    EXPECT_TRUE(s->Ammesso) << dove << " row " << riga.Testo;
    EXPECT_EQ(utilizzo[r + primaRiga], UtilizzoAtteso(s->Controlli, true)) << dove << " row " << riga.Testo;
    // The row's own code names the same item.
    const auto perCodice = spiega(riga.Codice);
    ASSERT_TRUE(perCodice.has_value()) << dove << " row code " << riga.Codice;
    EXPECT_EQ(perCodice->Indice, *riga.Indice) << dove << " row code " << riga.Codice;
  }
}

constexpr int kApplicazioni = 120;

TEST(SpiegazioneCampione, GripperListedExactlyWhenEveryCheckPasses) {
  const Catalogo& c = CatalogoCampione();
  Casuale rnd;
  Conteggio n;
  std::vector<std::string> codici;
  for (const auto& d : c.DatiPinze) codici.push_back(d.Codice);
  std::vector<std::string> famiglie;
  for (const auto& d : c.DatiPinze) famiglie.push_back(d.Famiglia);
  const std::vector<CandidatoSpiegazione> tutti = CandidatiPinze(c, famiglie);
  ASSERT_EQ(tutti.size(), c.DatiPinze.size());
  for (int k = 0; k < kApplicazioni; ++k) {
    const TDatiPinza& tipo =
        c.DatiPinze[static_cast<std::size_t>(rnd.Intero(0, static_cast<int>(c.DatiPinze.size()) - 1))];
    IngressiSelezionePinze in;
    for (const auto& codice : codici) {
      if (rnd.Moneta(0.8)) in.CodiciSpuntati.push_back(codice);
    }
    if (rnd.Moneta(0.2)) in.CodiciSpuntati.push_back(rnd.Uno(codici));  // checked twice
    if (rnd.Moneta(0.1)) in.CodiciSpuntati.emplace_back("NOPE");
    in.Corsa = rnd.ConBordi(rnd.Uniforme(0, 30), {0, tipo.Corsa});
    std::vector<float> pressioni(tipo.Pressioni.begin(), tipo.Pressioni.end());
    pressioni.push_back(tipo.PressMin);
    pressioni.push_back(tipo.PressMax);
    in.Pressione = rnd.ConBordi(rnd.Uniforme(1, 10), pressioni, 0.3);
    in.L = rnd.ConBordi(rnd.Uniforme(0, 150),
                        std::vector<float>(tipo.DistanzeL.begin(), tipo.DistanzeL.end()), 0.3);
    // Fs exactly a gripper's force now and then: equal is not enough.
    in.Fs = rnd.Moneta(0.2) ? ForzaPinza(tipo, in.Pressione, in.L) : rnd.LogUniforme(1, 3000);
    const std::string dove = "gripper application " + std::to_string(k);

    const auto spiega = [&](std::string_view codice) { return SpiegaPinza(c, in, codice); };
    const std::vector<RigaSpiegata> righe = SelezioneSpiegataPinze(c, in, true);
    const std::set<std::size_t> elencati = Elencati(righe);
    EXPECT_EQ(ControllaCandidati(tutti, spiega, dove, n), elencati) << dove;
    ControllaRighe(righe, UtilizzoPinze(c, in, true), 1, elencati, spiega, dove);
  }
  EXPECT_GT(n.Ammessi, 200);
  EXPECT_GT(n.Rifiutati, 200);
}

TEST(SpiegazioneCampione, ShockAbsorberListedExactlyWhenEveryCheckPasses) {
  const Catalogo& c = CatalogoCampione();
  Casuale rnd;
  Conteggio n;
  const std::vector<std::string> famiglie(FamiglieDecel.begin(), FamiglieDecel.end());
  const std::vector<std::string> modelli = ElencoModelliDecel(c.DatiDecel, famiglie);
  const std::vector<CandidatoSpiegazione> tutti = CandidatiDecel(c, famiglie);
  ASSERT_EQ(tutti.size(), c.DatiDecel.size());
  for (int k = 0; k < kApplicazioni * 3; ++k) {
    TDecel d;
    d.Lineare = rnd.Moneta(0.6);
    d.Orientamento = static_cast<std::uint8_t>(rnd.Intero(0, 5));
    d.Segno = static_cast<std::uint8_t>(rnd.Intero(0, 1));
    d.Massa = rnd.LogUniforme(0.05, 100);
    d.VImp = rnd.ConBordi(rnd.LogUniforme(0.05, 4), {0});
    d.Frequenza = rnd.LogUniforme(10, 5000);
    d.Spinta = rnd.ForseZero(rnd.Uniforme(0, 1500));
    d.Inerzia = rnd.LogUniforme(1e-4, 1);
    d.VAngImp = rnd.LogUniforme(0.1, 20);
    d.Coppia = rnd.ForseZero(rnd.Uniforme(0, 50));
    d.Distanza = rnd.ConBordi(rnd.LogUniforme(0.02, 0.5), {0});
    std::vector<std::string> spuntati;
    for (const auto& m : modelli) {
      if (rnd.Moneta(0.85)) spuntati.push_back(m);
    }
    const std::string dove = "shock absorber application " + std::to_string(k);

    const auto spiega = [&](std::string_view codice) { return SpiegaDecel(c, d, spuntati, codice); };
    const std::vector<RigaSpiegata> righe = SelezioneSpiegataDecel(c, d, spuntati, true);
    const std::set<std::size_t> elencati = Elencati(righe);
    EXPECT_EQ(ControllaCandidati(tutti, spiega, dove, n), elencati) << dove;
    ControllaRighe(righe, UtilizzoDecel(c, d, spuntati, true), 1, elencati, spiega, dove);
  }
  EXPECT_GT(n.Ammessi, 100);
  EXPECT_GT(n.Rifiutati, 200);
}

// A random application of a linear family, in ranges where the sample catalogue admits some items.
void ApplicazioneLineare(Casuale& rnd, const Catalogo& c, int famiglia, StatoApplicazione& s) {
  s.FamigliaLineare = famiglia;
  const auto orientamento = static_cast<std::uint8_t>(rnd.Intero(0, 5));
  const auto segno = static_cast<std::uint8_t>(rnd.Intero(0, 1));
  switch (famiglia) {
    case 0:
    case 1: {
      TDatiGuidaxISO& a = famiglia == 0 ? s.DatiGuida6432 : s.DatiGuida15552;
      a = {};
      a.Tipo = static_cast<std::uint8_t>(famiglia);
      a.Orientamento = orientamento;
      a.Segno = segno;
      a.Corsa = static_cast<std::int32_t>(rnd.ConBordi(rnd.Uniforme(5, 500), {0, 10, 25, 50, 100, 500}));
      a.Massa = rnd.LogUniforme(0.05, 40);
      a.Tempo = rnd.ConBordi(rnd.LogUniforme(0.1, 5), {0}, 0.05);
      a.Press = rnd.Uniforme(3, 8);
      a.QuotaS = rnd.ForseZero(rnd.Uniforme(0, 200));
      a.QuotaT = rnd.ForseZero(rnd.Uniforme(0, 200));
      a.ForzaF = rnd.ForseZero(rnd.Uniforme(-100, 100));
      a.ForzaG = rnd.ForseZero(rnd.Uniforme(-100, 100));
      a.ForzaL = rnd.ForseZero(rnd.Uniforme(-100, 100));
      break;
    }
    case 2: {
      TDatiALSS& a = s.DatiALSS;
      a = {};
      a.Tipo = 2;
      a.Orientamento = orientamento;
      a.Segno = segno != 0;
      a.Variante = static_cast<std::uint8_t>(rnd.Intero(0, 6));
      a.Corsa = static_cast<std::int32_t>(rnd.ConBordi(rnd.Uniforme(50, 2500), {0, 2000, 3000}));
      a.Tempo = rnd.ConBordi(rnd.LogUniforme(0.5, 8), {1}, 0.1);
      a.Massa = rnd.LogUniforme(0.1, 60);
      a.Press = rnd.Uniforme(3, 8);
      a.ForzaL = rnd.ForseZero(rnd.Uniforme(-200, 200));
      a.ForzaG = rnd.ForseZero(rnd.Uniforme(-200, 200));
      a.ForzaF = rnd.ForseZero(rnd.Uniforme(-200, 200));
      a.hr = rnd.ForseZero(rnd.Uniforme(0, 100));
      a.hv = rnd.ForseZero(rnd.Uniforme(0, 100));
      break;
    }
    case 3: {
      TALT27& a = s.DatiSlittaT27;
      a = {};
      a.Tipo = 3;
      a.Orientamento = orientamento;
      a.Segno = segno;
      a.Corsa = static_cast<std::int32_t>(rnd.ConBordi(rnd.Uniforme(0, 60), {10, 25, 50}, 0.6));
      a.Massa = rnd.LogUniforme(0.01, 4);
      a.Tempo = rnd.LogUniforme(0.05, 1.5);
      a.Press = rnd.ConBordi(rnd.Uniforme(1.5, 9), {2, 8});
      a.QuotaL = rnd.Uniforme(0, 80);
      a.ForzaF = rnd.ForseZero(rnd.Uniforme(-20, 20));
      break;
    }
    case 4: {
      TALT28& a = s.DatiSlittaT28;
      a = {};
      a.Tipo = 4;
      a.Orientamento = orientamento;
      a.Segno = segno;
      a.Corsa = static_cast<std::int32_t>(rnd.ConBordi(rnd.Uniforme(0, 160), {10, 20, 50, 100, 150}));
      a.Massa = rnd.LogUniforme(0.01, 8);
      a.Tempo = rnd.LogUniforme(0.05, 3);
      a.Press = rnd.ConBordi(rnd.Uniforme(1, 9), {2, 4, 6, 8});
      a.ForzaL = rnd.ForseZero(rnd.Uniforme(-20, 20), 0.6);
      a.ForzaG = rnd.ForseZero(rnd.Uniforme(-20, 20), 0.6);
      a.ForzaF = rnd.ForseZero(rnd.Uniforme(-20, 20), 0.6);
      a.hr = rnd.ForseZero(rnd.Uniforme(0, 50));
      a.hv = rnd.ForseZero(rnd.Uniforme(0, 50));
      a.ha = rnd.ForseZero(rnd.Uniforme(0, 50));
      break;
    }
    case 5: {
      TALCG& a = s.DatiCilindroCG;
      a = {};
      a.Tipo = 5;
      a.Orientamento = orientamento;
      a.Segno = segno;
      std::vector<float> corse(c.CorseCG.begin(), c.CorseCG.end());
      a.Corsa = static_cast<std::int32_t>(rnd.ConBordi(rnd.Uniforme(0, 200), corse, 0.7));
      a.Massa = rnd.LogUniforme(0.01, 20);
      a.Tempo = rnd.LogUniforme(0.05, 2);
      a.Press = rnd.Uniforme(3, 8);
      a.Mr = rnd.ForseZero(rnd.Uniforme(-2, 10));
      a.ForzaF = rnd.ForseZero(rnd.Uniforme(-50, 50));
      a.ForzaG = rnd.ForseZero(rnd.Uniforme(-100, 100));
      a.ForzaL = rnd.ForseZero(rnd.Uniforme(-100, 100));
      break;
    }
    case 6: {
      TALNORV& a = s.DatiUnitaNORV;
      a = {};
      a.Tipo = 6;
      a.Orientamento = orientamento;
      a.Segno = segno;
      a.Corsa = static_cast<std::int32_t>(rnd.Uniforme(0, 1500));
      a.Massa = rnd.LogUniforme(0.1, 30);
      a.Tempo = rnd.LogUniforme(0.3, 6);
      a.Press = rnd.ConBordi(rnd.Uniforme(2.5, 7.5), {3, 7});
      a.Fx = rnd.ForseZero(rnd.Uniforme(-50, 50));
      a.Fy = rnd.ForseZero(rnd.Uniforme(-50, 50));
      a.Fz = rnd.ForseZero(rnd.Uniforme(-50, 50));
      a.Lx = rnd.ForseZero(rnd.Uniforme(0, 100));
      a.Ly = rnd.ForseZero(rnd.Uniforme(0, 100));
      a.Lz = rnd.ForseZero(rnd.Uniforme(0, 100));
      break;
    }
    default:
      break;
  }
}

class SpiegazioneLineareCampione : public ::testing::TestWithParam<int> {};

TEST_P(SpiegazioneLineareCampione, ListedExactlyWhenEveryCheckPasses) {
  const int famiglia = GetParam();
  const Catalogo& c = CatalogoCampione();
  Casuale rnd;
  Conteggio n;
  for (int k = 0; k < kApplicazioni; ++k) {
    StatoApplicazione s;
    s.Inglese = true;
    ApplicazioneLineare(rnd, c, famiglia, s);
    const std::string dove =
        "linear family " + std::to_string(famiglia) + " application " + std::to_string(k);
    const std::vector<CandidatoSpiegazione> candidati = CandidatiLineari(c, s);
    ASSERT_FALSE(candidati.empty()) << dove;

    const auto spiega = [&](std::string_view codice) { return SpiegaLineare(c, s, codice); };
    const std::vector<RigaSpiegata> righe = SelezioneSpiegataLineare(c, s);
    const std::set<std::size_t> elencati = Elencati(righe);
    EXPECT_EQ(ControllaCandidati(candidati, spiega, dove, n), elencati) << dove;
    ControllaRighe(righe, UtilizzoLineare(c, s, true), 0, elencati, spiega, dove);
  }
  EXPECT_GT(n.Ammessi, 20) << "family " << famiglia;
  EXPECT_GT(n.Rifiutati, 20) << "family " << famiglia;
}

INSTANTIATE_TEST_SUITE_P(SetteFamiglie, SpiegazioneLineareCampione, ::testing::Range(0, 7));

// Every code the T28 list shows is found by the dialog's search and names the item behind its row:
// the slides list two codes per record (variants D and F).
TEST(SpiegazioneCampione, EveryListedT28CodeIsFoundBySearch) {
  const Catalogo& c = CatalogoCampione();
  Casuale rnd;
  int varianteF = 0;
  for (const int famiglia : {4}) {
    for (int k = 0; k < 80; ++k) {
      StatoApplicazione s;
      s.Inglese = true;
      ApplicazioneLineare(rnd, c, famiglia, s);
      const std::vector<CandidatoSpiegazione> candidati = CandidatiLineari(c, s);
      for (const RigaSpiegata& r : SelezioneSpiegataLineare(c, s)) {
        if (!r.Indice) continue;
        const auto trovati = FiltraCandidati(candidati, r.Codice);
        EXPECT_TRUE(std::any_of(trovati.begin(), trovati.end(),
                                [&](const CandidatoSpiegazione& t) { return t.Indice == *r.Indice; }))
            << "family " << famiglia << " code " << r.Codice;
        const auto spiegato = SpiegaLineare(c, s, r.Codice);
        ASSERT_TRUE(spiegato.has_value()) << r.Codice;
        EXPECT_EQ(spiegato->Indice, *r.Indice) << r.Codice;
        if (famiglia == 4 && r.Codice.size() > 7 && r.Codice[7] == 'F') ++varianteF;
      }
    }
  }
  EXPECT_GT(varianteF, 0) << "the sample lists some T28 codes of variant F";
}

TEST(SpiegazioneCampione, RotaryListedExactlyWhenEveryCheckPasses) {
  const Catalogo& c = CatalogoCampione();
  Casuale rnd;
  Conteggio n[kNumeroSerieAR];
  for (int k = 0; k < kApplicazioni * 4; ++k) {
    TDatiAR d;
    d.Serie = static_cast<std::uint8_t>(k % kNumeroSerieAR);
    d.CorsaAng =
        rnd.ConBordi(rnd.Uniforme(0, 380), {0, 65, 87, 90, 93, 100, 155, 177, 180, 183, 190, 270, 360}, 0.4);
    d.Inerzia = rnd.LogUniforme(1e-5, 0.2);
    d.Tempo = rnd.ConBordi(rnd.LogUniforme(0.1, 3), {0}, 0.05);
    d.Press = rnd.Uniforme(2, 8);
    d.ParA = rnd.ForseZero(rnd.Uniforme(0, 80));
    d.ParB = rnd.ForseZero(rnd.Uniforme(0, 80));
    d.Fa = rnd.ForseZero(rnd.Uniforme(-200, 200));
    d.Fr = rnd.ForseZero(rnd.Uniforme(-200, 200));
    d.MApp = rnd.ForseZero(rnd.Uniforme(-3, 3), 0.6);
    d.Cr = rnd.ForseZero(rnd.Uniforme(0, 2), 0.6);
    const std::string dove = "rotary series " + std::to_string(d.Serie) + " application " + std::to_string(k);

    const auto spiega = [&](std::string_view codice) { return SpiegaAR(c, d, codice); };
    const std::vector<RigaSpiegata> righe = SelezioneSpiegataAR(c, d, true);
    // Records behind a listed row: in series KC several may stand behind one, so the rows name
    // some of them (each at most once); in the other series one row each.
    const std::set<std::size_t> dietro =
        ControllaCandidati(CandidatiAR(c, d.Serie, true), spiega, dove, n[d.Serie]);
    ControllaRighe(righe, UtilizzoAR(c, d, true), 0, dietro, spiega, dove);
    if (d.Serie != kSerieKC) {
      EXPECT_EQ(Elencati(righe), dietro) << dove;
      EXPECT_EQ(righe.size(), dietro.size()) << dove;
    }
  }
  for (int serie = 0; serie < kNumeroSerieAR; ++serie) {
    EXPECT_GT(n[serie].Ammessi, 10) << "series " << serie;
    EXPECT_GT(n[serie].Rifiutati, 10) << "series " << serie;
  }
}

}  // namespace
}  // namespace sizerion::core
