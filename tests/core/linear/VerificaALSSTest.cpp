#include <gtest/gtest.h>

#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/linear/VerificaALSS.h"
#include "core/shock/IndiceDecel.h"

namespace sizerion::core {
namespace {

// Size 25 has two cushion lengths (8 and 16 mm), size 32 one (10 mm); size 40 has none.
TArrDatiLunghAmmortizzo Lunghezze() { return {{2, 25, 8, 16}, {2, 32, 10, 0}}; }

TDatiALSSStandard RecordStandard(std::int32_t taglia = 25) {
  TDatiALSSStandard r;
  r.Ammortizzatore = "QDD1";
  r.Taglia = taglia;
  r.CorsaMax = 200;
  r.DistA = 10;
  r.LMax = 100;
  r.MaMax = 10;
  r.MrMax = 10;
  r.MvMax = 10;
  // Cushioning: up to 10 kg at 1 m/s, then down to 0.5 m/s at 20 kg.
  r.VelAmmessa1 = 1;
  r.Massa1 = 10;
  r.VelAmmessa2 = 0.5f;
  r.Massa2 = 20;
  return r;
}

TDatiALSSRicircolo RecordRicircolo(std::uint8_t lettera, std::int32_t taglia = 25) {
  TDatiALSSRicircolo r;
  r.Ammortizzatore = "QDD1";
  r.Lettera = lettera;
  r.Taglia = taglia;
  r.CorsaMax = 200;
  r.DistV = 7;
  r.DistVL = 3;
  r.DistA = 10;
  r.DistAG = 5;
  r.LMax = 100;
  r.GMax = 100;
  r.MaMax = 1;
  r.MrMax = 1;
  r.MvMax = 2;
  r.VelAmmessa1 = 1;
  r.Massa1 = 10;
  r.VelAmmessa2 = 0.5f;
  r.Massa2 = 20;
  return r;
}

TDatiALSSLX RecordLX() {
  TDatiALSSLX r;
  r.Ammortizzatore = "QDD1";
  r.Taglia = 25;
  r.CorsaMax = 200;
  r.LMaxPos = 100;
  r.LMaxNeg = 10;
  r.MaMax = 10;
  r.MrMax = 10;
  r.MvMax = 10;
  r.VelAmmessa1 = 1;
  r.Massa1 = 10;
  r.VelAmmessa2 = 0.5f;
  r.Massa2 = 20;
  return r;
}

// The shock absorber the records name: 10 mm of stroke, 10 J per cycle.
TDatiDecel Decel(const char* codice, float eMaxCiclo) {
  TDatiDecel d;
  d.Codice = codice;
  d.Corsa = 10;
  d.EMaxCiclo = eMaxCiclo;
  d.EMaxOra = 1e9f;
  d.FUrtoMax = 1e9f;
  d.SpintaMax = 1e9f;
  return d;
}

Catalogo CatalogoALSS() {
  Catalogo c;
  c.DatiLunghAmmortizzo = Lunghezze();
  c.DatiALSSStd = {RecordStandard()};
  c.DatiALSSGdV = {RecordStandard()};
  c.DatiALSSGmr = {RecordStandard()};
  c.DatiALSSRic = {RecordRicircolo('A')};
  c.DatiALSSLXRcS = {RecordRicircolo('A')};
  c.DatiALSSLXStd = {RecordLX()};
  c.DatiALSSLXGdV = {RecordLX()};
  ImpostaDatiDecel(c, {Decel("QDD1", 10)});
  return c;
}

// 125 mm in 0.5 s: 0.25 m/s mean, 0.375 m/s at impact (vu² = 0.140625). With 4 kg: 9 N to accelerate,
// cushioning forces ±0.03515625 N on the 8 mm length and ±0.017578125 N on the 16 mm one.
StatoApplicazione Stato(std::uint8_t variante = 0) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 2;
  TDatiALSS& a = s.DatiALSS;
  a.Tipo = 2;
  a.Variante = variante;
  a.Corsa = 125;
  a.Tempo = 0.5f;
  a.Massa = 4;
  a.Press = 6;
  a.ForzaF = 10;
  a.hv = 20;
  a.hr = 30;
  a.ForzaL = 5;
  a.ForzaG = 2;
  return s;
}

const std::string kFigure = " (Fu=  0.04N, Ma= 0.40Nm, Mr= 0.16Nm, Mv= 0.20Nm)";

TEST(VerificaALSS, FiguresAreTheLargestMagnitudesOverTheFourCases) {
  const Catalogo c = CatalogoALSS();
  for (const float forzaF : {10.0f, -10.0f}) {
    StatoApplicazione s = Stato();
    s.DatiALSS.ForzaF = forzaF;
    FigureALSS f;
    ASSERT_TRUE(VerificaALSSStandard(c, s.DatiALSS, 0, 1.5f, 0.9f, f));
    // The largest axial force is 10 + 0.03515625 N: in the first case for a positive F, in the third
    // (not the last) for a negative one.
    EXPECT_EQ(f.Fu, 0.03515625f) << forzaF;
    EXPECT_EQ(f.Ma, static_cast<float>(10.03515625 * 40 / 1000)) << forzaF;
    EXPECT_EQ(f.Mr, static_cast<float>(5.0 * 20 / 1000 + 2.0 * 30 / 1000)) << forzaF;
    EXPECT_EQ(f.Mv, static_cast<float>(10.03515625 * 20 / 1000)) << forzaF;
  }
  // The second cushion length counts as well: shorter than the first, it gives the largest force.
  Catalogo corta = c;
  corta.DatiLunghAmmortizzo = {{2, 25, 16, 4}};
  FigureALSS f;
  ASSERT_TRUE(VerificaALSSStandard(corta, Stato().DatiALSS, 0, 1.5f, 0.9f, f));
  EXPECT_EQ(f.Fu, 0.0703125f);  // 0.5 · 4 kg / 4 mm · 0.140625
}

TEST(VerificaALSS, LinesOfOneRecord) {
  struct Caso {
    const char* descrizione;
    std::uint8_t variante;
    void (*modifica)(Catalogo&, TDatiALSS&);
    std::vector<std::string> codici;  // the lines without their figures
  };
  const Caso casi[] = {
      // Cushioned: the cushioned code, then the shock absorber code.
      {"cushioned", 0, [](Catalogo&, TDatiALSS&) {}, {"QHA_250125S_", "QHD_250125S_"}},
      {"V guide", 1, [](Catalogo&, TDatiALSS&) {}, {"QHV_250125S_", "QHW_250125S_"}},
      {"ball recirculating: the record's letter",
       2,
       [](Catalogo&, TDatiALSS&) {},
       {"QHRA250125S_", "QHBA250125S_", "QHRA250125S_K", "QHBA250125S_K"}},
      {"Gemra: one code", 3, [](Catalogo&, TDatiALSS&) {}, {"QHG_250125S_"}},
      {"LX standard", 4, [](Catalogo&, TDatiALSS&) {}, {"QHA_250125X_", "QHD_250125X_"}},
      {"LX V guide", 5, [](Catalogo&, TDatiALSS&) {}, {"QHV_250125X_", "QHW_250125X_"}},
      {"LX ball recirculating: no letter", 6, [](Catalogo&, TDatiALSS&) {}, {"QHR_250125X_", "QHB_250125X_"}},
      // 30 kg: above the cushioning's 20 kg. The shock absorber takes 5.15 J per cycle
      // (0.5·30·0.375² + (10 + 294.52) N · 10 mm) of its 10 J.
      {"shock absorber", 0, [](Catalogo&, TDatiALSS& a) { a.Massa = 30; }, {"QHD_250125S_"}},
      {"shock absorber too small",
       0,
       [](Catalogo& c, TDatiALSS& a) {
         a.Massa = 30;
         ImpostaDatiDecel(c, {Decel("QDD1", 5)});
       },
       {}},
      {"shock absorber not in the catalogue",
       0,
       [](Catalogo& c, TDatiALSS& a) {
         a.Massa = 30;
         ImpostaDatiDecel(c, {Decel("QDD2", 10)});
       },
       {}},
      {"Gemra, not cushioned", 3, [](Catalogo&, TDatiALSS& a) { a.Massa = 30; }, {}},
      {"stroke equal to the longest",
       0,
       [](Catalogo& c, TDatiALSS&) { c.DatiALSSStd[0].CorsaMax = 125; },
       {"QHA_250125S_", "QHD_250125S_"}},
      {"stroke 1 mm too long", 0, [](Catalogo& c, TDatiALSS&) { c.DatiALSSStd[0].CorsaMax = 124; }, {}},
      // 206.2 N from one piston, 412.3 N from the Gemra's two, less 300 N of F.
      {"thrust of one piston", 0, [](Catalogo&, TDatiALSS& a) { a.ForzaF = -300; }, {}},
      {"thrust of two pistons", 3, [](Catalogo&, TDatiALSS& a) { a.ForzaF = -300; }, {"QHG_250125S_"}},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoALSS();
    StatoApplicazione s = Stato(k.variante);
    s.DatiALSS.ForzaL = 0;
    s.DatiALSS.ForzaG = 0;
    k.modifica(c, s.DatiALSS);
    const std::vector<std::string> righe = VerificaALSS(c, s, false);
    ASSERT_EQ(righe.size(), k.codici.size()) << k.descrizione;
    for (std::size_t i = 0; i < righe.size(); ++i) {
      EXPECT_EQ(righe[i].substr(0, righe[i].find(' ')), k.codici[i]) << k.descrizione;
      EXPECT_EQ(righe[i].substr(righe[i].find(' ')).substr(0, 5), " (Fu=") << k.descrizione;
    }
  }
}

TEST(VerificaALSS, LineTextWithTheFigures) {
  const Catalogo c = CatalogoALSS();
  StatoApplicazione s = Stato();
  EXPECT_EQ(VerificaALSS(c, s, false),
            (std::vector<std::string>{"QHA_250125S_" + kFigure, "QHD_250125S_" + kFigure}));
  const std::vector<std::string> virgola = VerificaALSS(c, s, false, ',');
  EXPECT_EQ(virgola[0], "QHA_250125S_ (Fu=  0,04N, Ma= 0,40Nm, Mr= 0,16Nm, Mv= 0,20Nm)");
  // Fields wider than their figures are padded; narrower ones grow.
  EXPECT_EQ(TestoFigureALSS({1234.5f, 0, -1.25f, 12345.678f}),
            " (Fu=1234.50N, Ma= 0.00Nm, Mr=-1.25Nm, Mv=12345.68Nm)");
  // Stroke in four digits, longer strokes as "0000".
  s.DatiALSS.Corsa = 10;
  s.DatiALSS.Tempo = 0.04f;
  EXPECT_EQ(VerificaALSS(c, s, false)[0].substr(0, 12), "QHA_250010S_");
}

TEST(VerificaALSS, SpeedAboveTwoMetresPerSecond) {
  const Catalogo c = CatalogoALSS();
  StatoApplicazione s = Stato();
  s.DatiALSS.Corsa = 3000;
  s.DatiALSS.Tempo = 1;
  s.DatiALSS.Valori = "old";
  s.Inglese = true;  // Italian in both languages
  EXPECT_EQ(VerificaALSS(c, s, false, ','),
            (std::vector<std::string>{"Velocità troppo elevata!", "v.media=3,00 > 2m/s"}));
  EXPECT_EQ(s.DatiALSS.Valori, "");
  EXPECT_EQ(s.CoeffM, 0.5f);  // the run stopped before setting it
  // No time: an infinite speed.
  s.DatiALSS.Tempo = 0;
  EXPECT_EQ(VerificaALSS(c, s, false)[1], "v.media=INF > 2m/s");
  // 2 m/s exactly is not refused.
  s.DatiALSS.Corsa = 200;
  s.DatiALSS.Tempo = 0.1f;
  s.DatiALSS.Massa = 0.1f;
  const std::vector<std::string> righe = VerificaALSS(c, s, false);
  ASSERT_FALSE(righe.empty());
  EXPECT_NE(righe[0], "Velocità troppo elevata!");
  // No stroke in no time: no speed at all, and nothing is admissible.
  s.DatiALSS.Corsa = 0;
  s.DatiALSS.Tempo = 0;
  EXPECT_TRUE(VerificaALSS(c, s, false).empty());
}

TEST(VerificaALSS, CombinedRatioLimitByOrientation) {
  const Catalogo c = CatalogoALSS();
  struct Caso {
    std::uint8_t orientamento;
    float coeffM;
  };
  for (const Caso k :
       {Caso{0, 0.9f}, Caso{1, 0.7f}, Caso{2, 0.9f}, Caso{3, 0.7f}, Caso{4, 0.9f}, Caso{5, 0.9f}}) {
    StatoApplicazione s = Stato();
    s.DatiALSS.Orientamento = k.orientamento;
    (void)VerificaALSS(c, s, false);
    EXPECT_EQ(s.CoeffM, k.coeffM) << int(k.orientamento);
  }
}

TEST(VerificaALSS, VGuideIsStrictInTheCasesOfTheSecondLength) {
  // No mass: Fa = F = 900 N in every case. Ma = 900 · 1 / 1000 = 0.9 Nm against MaMax 1: the combined
  // ratio equals the limit 0.9 exactly (both are the float 0.9).
  Catalogo c = CatalogoALSS();
  for (TDatiALSSStandard* r : {&c.DatiALSSStd[0], &c.DatiALSSGdV[0], &c.DatiALSSGmr[0]}) {
    r->DistA = 1;
    r->MaMax = 1;
  }
  TDatiALSS a = Stato().DatiALSS;
  a.Massa = 0;
  a.ForzaF = 900;
  a.hr = 0;
  a.hv = 0;
  a.ForzaL = 0;
  a.ForzaG = 0;
  FigureALSS f;
  EXPECT_TRUE(VerificaALSSStandard(c, a, 0, 1.5f, 0.9f, f));
  EXPECT_TRUE(VerificaALSSGemra(c, a, 0, 1.5f, 0.9f, f));
  Traccia t;
  EXPECT_FALSE(VerificaALSSGuidaV(c, a, 0, 1.5f, 0.9f, f, &t));
  std::vector<std::pair<std::string, bool>> somme;
  for (const Controllo& k : t.Controlli)
    if (k.NomeEn.starts_with("sum of ratios")) somme.emplace_back(k.NomeEn, k.Superato);
  EXPECT_EQ(somme, (std::vector<std::pair<std::string, bool>>{{"sum of ratios, case 1", true},
                                                              {"sum of ratios, case 2", false},
                                                              {"sum of ratios, case 3", true},
                                                              {"sum of ratios, case 4", false}}));
  // "Xz": the limit 0.7.
  a.ForzaF = 700;
  EXPECT_TRUE(VerificaALSSStandard(c, a, 0, 1.5f, 0.7f, f));
  EXPECT_FALSE(VerificaALSSGuidaV(c, a, 0, 1.5f, 0.7f, f));
  a.ForzaF = 701;
  EXPECT_FALSE(VerificaALSSStandard(c, a, 0, 1.5f, 0.7f, f));
}

TEST(VerificaALSS, SeparateLimitsOfTheStandardLayout) {
  const Catalogo c = CatalogoALSS();
  struct Caso {
    const char* descrizione;
    float forzaL, hv, hr;
    bool ammesso;
  };
  const Caso casi[] = {
      {"L at its limit", 100, 0, 0, true},  // 0.01 + 0.4 · 1 in the combined ratio
      {"L over its limit", 100.5f, 0, 0, false},
      {"negative L enters with its sign", -150, 0, 0, true},
      // Mv = 10.035 · hv / 1000 against 10 Nm.
      {"Mv at half its limit", 0, 500, 0, true},
      {"Mv over its limit", 0, 1000, 0, false},
      // Ma = 10.035 · 1010 / 1000 against 10 Nm: only the combined ratio fails.
      {"Ma", 0, 0, 1000, false},
  };
  for (const Caso& k : casi) {
    TDatiALSS a = Stato().DatiALSS;
    a.ForzaL = k.forzaL;
    a.ForzaG = 0;
    a.hv = k.hv;
    a.hr = k.hr;
    FigureALSS f;
    Traccia t;
    EXPECT_EQ(VerificaALSSStandard(c, a, 0, 1.5f, 0.9f, f, &t), k.ammesso) << k.descrizione;
    // Every case is computed, also after a refused one: three comparisons per case.
    EXPECT_EQ(t.Controlli.size(), 12u) << k.descrizione;
  }
}

TEST(VerificaALSS, BallRecirculatingLayout) {
  const Catalogo c = CatalogoALSS();
  TDatiALSS a = Stato(2).DatiALSS;
  a.Massa = 0;
  a.ForzaL = 4;
  // Ma = 10·40/1000, Mr = 35·2/1000 + 23·4/1000, Mv = 10·27/1000: 0.4 + 0.162 + 0.135 + 0.04 + 0.02.
  FigureALSS f;
  Traccia t;
  EXPECT_TRUE(VerificaALSSRicircolo(c, c.DatiALSSRic, a, 0, 1.5f, 0.9f, f, &t));
  EXPECT_NEAR(t.Controlli[0].Valore, 0.757, 1e-6);
  EXPECT_EQ(TestoFigureALSS(f), " (Fu=  0.00N, Ma= 0.40Nm, Mr= 0.16Nm, Mv= 0.27Nm)");
  // No separate limits: the sum alone decides, with 0.9.
  a.ForzaG = 31;  // Mr = 1.177 Nm and G/GMax = 0.31: 2.06 in all
  EXPECT_FALSE(VerificaALSSRicircolo(c, c.DatiALSSRic, a, 0, 1.5f, 0.9f, f));
  EXPECT_FALSE(VerificaALSSRicircolo(c, c.DatiALSSRic, a, 1, 1.5f, 0.9f, f));  // no such record
}

TEST(VerificaALSS, LXLimitOfLByItsSign) {
  const Catalogo c = CatalogoALSS();
  struct Caso {
    float forzaL;
    bool ammesso;
  };
  // LMaxPos 100 for a positive L, LMaxNeg 10 for zero or negative.
  for (const Caso k :
       {Caso{50, true}, Caso{-50, false}, Caso{-10, true}, Caso{-10.01f, false}, Caso{0, true}}) {
    TDatiALSS a = Stato(4).DatiALSS;
    a.Massa = 0;
    a.ForzaF = 0;
    a.ForzaL = k.forzaL;
    a.ForzaG = 0;
    a.hv = 0;
    FigureALSS f;
    // A limit of 2 for the combined ratio leaves the decision to |L| / Llim.
    EXPECT_EQ(VerificaALSSLX(c, c.DatiALSSLXStd, a, 0, 1.5f, 2.0f, f), k.ammesso) << k.forzaL;
  }
}

TEST(VerificaALSS, ItemsThatCannotBeEvaluatedAreNotAdmitted) {
  struct Caso {
    const char* descrizione;
    void (*modifica)(Catalogo&, TDatiALSS&);
  };
  const Caso casi[] = {
      {"size without cushion length", [](Catalogo& c, TDatiALSS&) { c.DatiALSSStd[0].Taglia = 40; }},
      {"size without cushion length, no mass",
       [](Catalogo& c, TDatiALSS& a) {
         c.DatiALSSStd[0].Taglia = 40;
         a.Massa = 0;
       }},
      // A negative F makes every Ma negative: over a zero limit that would be -infinity, and the
      // combined ratio would pass.
      {"zero Ma limit",
       [](Catalogo& c, TDatiALSS& a) {
         c.DatiALSSStd[0].MaMax = 0;
         a.ForzaF = -10;
       }},
      {"zero Mv limit",
       [](Catalogo& c, TDatiALSS& a) {
         c.DatiALSSStd[0].MvMax = 0;
         a.ForzaF = -10;
       }},
      {"zero L limit with no L",
       [](Catalogo& c, TDatiALSS& a) {
         c.DatiALSSStd[0].LMax = 0;
         a.ForzaL = 0;
       }},
      {"variant outside the list", [](Catalogo&, TDatiALSS& a) { a.Variante = 7; }},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoALSS();
    StatoApplicazione s = Stato();
    k.modifica(c, s.DatiALSS);
    EXPECT_TRUE(VerificaALSS(c, s, false).empty()) << k.descrizione;
  }
  FigureALSS f;
  EXPECT_FALSE(VerificaALSSStandard(CatalogoALSS(), Stato().DatiALSS, 1, 1.5f, 0.9f, f));
  EXPECT_FALSE(
      VerificaALSSLX(CatalogoALSS(), CatalogoALSS().DatiALSSLXStd, Stato().DatiALSS, 5, 1.5f, 0.9f, f));
}

TEST(VerificaALSS, ExtraPassOfTheBallRecirculatingVariant) {
  Catalogo c = CatalogoALSS();
  c.DatiALSSRic = {RecordRicircolo('A'), RecordRicircolo('N'), RecordRicircolo('B', 32),
                   RecordRicircolo('C', 32)};
  StatoApplicazione s = Stato(2);
  s.DatiALSS.Massa = 0;
  s.DatiALSS.ForzaL = 4;
  std::vector<std::string> codici;
  for (const std::string& r : VerificaALSS(c, s, false)) codici.push_back(r.substr(0, r.find(' ')));
  EXPECT_EQ(codici, (std::vector<std::string>{"QHRA250125S_", "QHBA250125S_", "QHRN250125S_", "QHBN250125S_",
                                              "QHRB320125S_", "QHBB320125S_", "QHRC320125S_", "QHBC320125S_",
                                              // Records 0 to 2 once more, in the "K" execution.
                                              "QHRA250125S_K", "QHBA250125S_K", "QHRN250125S_K",
                                              "QHBN250125S_K", "QHRB320125S_K", "QHBB320125S_K"}));
  // The same tests: a record refused in the main pass is refused in the extra one.
  c.DatiALSSRic[1].CorsaMax = 100;
  codici.clear();
  for (const std::string& r : VerificaALSS(c, s, false)) codici.push_back(r.substr(0, r.find(' ')));
  EXPECT_EQ(codici, (std::vector<std::string>{"QHRA250125S_", "QHBA250125S_", "QHRB320125S_", "QHBB320125S_",
                                              "QHRC320125S_", "QHBC320125S_", "QHRA250125S_K",
                                              "QHBA250125S_K", "QHRB320125S_K", "QHBB320125S_K"}));
  // Fewer than three records: as many as there are.
  c.DatiALSSRic.resize(1);
  EXPECT_EQ(VerificaALSS(c, s, false).size(), 4u);
}

TEST(VerificaALSS, CushioningAgainstTheRecordsCurve) {
  // Flat at 1 m/s up to 1 kg, then falling to 0.5 m/s at 4 kg: exponent -0.5, so 1/√2 m/s at 2 kg.
  struct Caso {
    float massa, velocita;
    bool ammesso;
  };
  const Caso casi[] = {
      {1, 1, true},            // both corners' values: admitted
      {0.5f, 1.0001f, false},  // up to Massa1 the speed must not exceed VelAmmessa1
      {2, 0.7071f, true},     {2, 0.7072f, false},   {4, 0.5f, true},  // Massa2 itself
      {4, 0.5001f, false},    {4.001f, 0.1f, false},                   // above Massa2 nothing
  };
  for (const Caso& k : casi)
    EXPECT_EQ(AmmortizzoALSS(k.massa, k.velocita, 1, 1, 0.5f, 4), k.ammesso) << k.massa << " " << k.velocita;
}

TEST(VerificaALSS, ShockAbsorberRecordOfTheCylindersMotion) {
  TDatiALSS a = Stato().DatiALSS;
  a.Segno = true;
  a.Massa = 30;
  const TDecel d = PreparaDecelALSS(a, 304.5f);
  EXPECT_EQ(d.Orientamento, 0);
  EXPECT_EQ(d.Segno, 1);
  EXPECT_TRUE(d.Lineare);
  EXPECT_EQ(d.Massa, 30.0f);
  EXPECT_EQ(d.Frequenza, 3600.0f);  // one stroke out and one back per cycle: 1 / (2 · 0.5 s) · 3600
  EXPECT_EQ(d.VImp, 0.375f);        // 1.5 times the mean speed, whatever CoeffFu
  EXPECT_EQ(d.Spinta, 304.5f);
}

}  // namespace
}  // namespace sizerion::core
