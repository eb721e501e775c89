#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/VerificaDecel.h"

namespace sizerion::core {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TDecel Lineare(float massa, float vimp, float spinta, std::uint8_t orientamento, std::uint8_t segno) {
  TDecel d;
  d.Lineare = true;
  d.Massa = massa;
  d.VImp = vimp;
  d.Spinta = spinta;
  d.Orientamento = orientamento;
  d.Segno = segno;
  return d;
}

TDecel Rotativo(float inerzia, float vAngImp, float coppia, float distanza, std::uint8_t orientamento = 0) {
  TDecel d;
  d.Lineare = false;
  d.Inerzia = inerzia;
  d.VAngImp = vAngImp;
  d.Coppia = coppia;
  d.Distanza = distanza;
  d.Orientamento = orientamento;
  d.Segno = 1;
  d.Massa = 50;  // a mass left over from a linear load must not weigh on a rotary one
  return d;
}

TEST(AggiornaEnergieDecel, LinearLoadAndTheWeightOfVerticalMountings) {
  // 3 kg at 0.003 m/s (2 mm in 1 s, coefficient 1.5) pushed by 100 N. Expected figures are the
  // float roundings of the double results: Ek = 1.35e-5 J; the weight 9.81·3 = 29.43 N.
  const struct {
    std::uint8_t orientamento, segno;
    float fprop;
    const char* cosa;
  } casi[] = {
      {0, 1, 100.0f, "Xy: horizontal, thrust only"},
      {1, 0, 100.0f, "Xz, either sign"},
      {2, 1, 100.0f, "Yx"},
      {3, 0, 100.0f, "Yz"},
      {4, 1, 129.42999267578125f, "Zx +: the weight pushes"},
      {4, 0, 70.56999969482422f, "Zx -: the weight holds back"},
      {5, 1, 129.42999267578125f, "Zy +"},
      {5, 0, 70.56999969482422f, "Zy -"},
      {5, 7, 129.42999267578125f, "any sign byte but 0 counts as +"},
  };
  for (const auto& c : casi) {
    TDecel d = Lineare(3, 0.003f, 100, c.orientamento, c.segno);
    AggiornaEnergieDecel(d);
    EXPECT_EQ(d.Ek, 1.3500000022759195e-05f) << c.cosa;
    EXPECT_EQ(d.FProp, c.fprop) << c.cosa;
    EXPECT_EQ(d.Spinta, 100.0f) << c.cosa;
    EXPECT_EQ(d.VImp, 0.003f) << c.cosa;
  }
}

TEST(AggiornaEnergieDecel, RotaryLoadTurnsTorqueAndAngularSpeedIntoLinearFigures) {
  // 1.3 kg·m², 0.5° in 1 s, coefficient 1.5: VAngImp = 0.5·π/180·1.5 rad/s; 5 Nm at 0.75 m.
  const float vAngImp = 0.013089969754219055f;
  for (const std::uint8_t orientamento : {0, 4, 5}) {
    TDecel d = Rotativo(1.3f, vAngImp, 5, 0.75f, orientamento);
    AggiornaEnergieDecel(d);
    EXPECT_EQ(d.Spinta, 6.666666507720947f) << int{orientamento};
    EXPECT_EQ(d.FProp, d.Spinta) << "no weight on a rotary load, orientation " << int{orientamento};
    EXPECT_EQ(d.VImp, 0.009817477315664291f);
    EXPECT_EQ(d.Ek, 0.00011137574620079249f);
  }
}

TEST(AggiornaEnergieDecel, ZeroDistanceGivesAThrustNoModelTakes) {
  TDecel d = Rotativo(1.3f, 0.01f, 5, 0);
  AggiornaEnergieDecel(d);
  EXPECT_EQ(d.Spinta, kInf);
  EXPECT_EQ(d.VImp, 0.0f);
  TDecel z = Rotativo(1.3f, 0.01f, 0, 0);
  AggiornaEnergieDecel(z);
  EXPECT_TRUE(std::isnan(z.FProp));
}

TEST(EnergiaTotaleDecel, WorkPlusKineticEnergyRoundedOnce) {
  // 33.3 N over 10 mm plus 1.1 J: 1.43299997 as one rounding of the double sum; rounding the work
  // to float first would give 1.43300009.
  TDecel d;
  d.FProp = 33.3f;
  d.Ek = 1.1f;
  EXPECT_EQ(EnergiaTotaleDecel(d, 10), 1.4329999685287476f);
  d.FProp = 100;
  d.Ek = 0.5f;
  EXPECT_EQ(EnergiaTotaleDecel(d, 10), 1.5f);
  EXPECT_EQ(EnergiaTotaleDecel(d, 0), 0.5f);
}

// A model with a 10 mm stroke: at 100 N and 0.5 J the application needs Et = 1.5 J, Eh = 900 J/h at
// 600 cycles/h, Fu = 1.5·2000/10 = 300 N; the band at 1.5 J runs from 0.14 to 1.4 m/s.
TDatiDecel Modello() {
  TDatiDecel r;
  r.Codice = "DV-10";
  r.Modello = "DV 10";
  r.Corsa = 10;
  r.EMaxCiclo = 2;
  r.EMaxOra = 1000;
  r.FUrtoMax = 500;
  r.SpintaMax = 150;
  r.EtCurva = {0.5f, 3.0f};
  r.VImpMin = {0.1f, 0.2f};
  r.VImpMax = {1.0f, 2.0f};
  return r;
}

struct Ingressi {
  float v = 0.5f, n = 600, fprop = 100, f = 100, ek = 0.5f;
};

struct CasoRecord {
  const char* cosa;
  std::function<void(TDatiDecel&, Ingressi&)> cambia;
  bool soloEnergia, completa, nessuno;  // expected result in each mode
};

TEST(VerificaRecordDecel, StrictLimitsInEachMode) {
  const CasoRecord casi[] = {
      {"everything within", [](TDatiDecel&, Ingressi&) {}, true, true, true},
      {"Et equal to EMaxCiclo", [](TDatiDecel& r, Ingressi&) { r.EMaxCiclo = 1.5f; }, false, false, false},
      {"Et just below EMaxCiclo", [](TDatiDecel& r, Ingressi&) { r.EMaxCiclo = std::nextafter(1.5f, 2.0f); },
       true, true, true},
      {"Eh equal to EMaxOra", [](TDatiDecel& r, Ingressi&) { r.EMaxOra = 900; }, true, false, false},
      {"thrust equal to SpintaMax", [](TDatiDecel&, Ingressi& in) { in.f = 150; }, true, false, true},
      {"impact force equal to FUrtoMax", [](TDatiDecel& r, Ingressi&) { r.FUrtoMax = 300; }, true, false,
       false},
      {"speed on the band's high edge", [](TDatiDecel&, Ingressi& in) { in.v = 1.4f; }, true, true, true},
      {"speed above the band", [](TDatiDecel&, Ingressi& in) { in.v = std::nextafter(1.4f, 2.0f); }, true,
       false, true},
      {"speed on the band's low edge", [](TDatiDecel&, Ingressi& in) { in.v = 0.14f; }, true, true, true},
      {"speed below the band", [](TDatiDecel&, Ingressi& in) { in.v = std::nextafter(0.14f, 0.0f); }, true,
       false, true},
      {"Et below the band's energies",
       [](TDatiDecel& r, Ingressi&) {
         r.EtCurva = {1.6f, 3.0f};
       },
       true, false, true},
      {"band of one point", [](TDatiDecel& r, Ingressi&) { r.EtCurva = {1.5f}; }, true, false, true},
      // A load stroke of 0 reaches the shock absorber at no speed: below any band that starts above 0.
      {"no impact speed", [](TDatiDecel&, Ingressi& in) { in.v = 0; }, true, false, true},
      // The model's stroke is what W and Fu divide or multiply by: without one, nothing is admitted.
      {"stroke 0", [](TDatiDecel& r, Ingressi&) { r.Corsa = 0; }, false, false, false},
      {"negative stroke", [](TDatiDecel& r, Ingressi&) { r.Corsa = -10; }, false, false, false},
      {"NaN stroke", [](TDatiDecel& r, Ingressi&) { r.Corsa = kNaN; }, false, false, false},
      // Undefined or infinite figures (a time or distance of 0 upstream) admit nothing they reach.
      {"NaN kinetic energy", [](TDatiDecel&, Ingressi& in) { in.ek = kNaN; }, false, false, false},
      {"infinite propelling force", [](TDatiDecel&, Ingressi& in) { in.fprop = kInf; }, false, false, false},
      {"NaN speed", [](TDatiDecel&, Ingressi& in) { in.v = kNaN; }, true, false, true},
      {"NaN frequency", [](TDatiDecel&, Ingressi& in) { in.n = kNaN; }, true, false, false},
      {"NaN thrust", [](TDatiDecel&, Ingressi& in) { in.f = kNaN; }, true, false, true},
  };
  for (const auto& c : casi) {
    TDatiDecel r = Modello();
    Ingressi in;
    c.cambia(r, in);
    const struct {
      bool completa, soloEnergia, atteso;
      const char* modo;
    } modi[] = {
        {true, true, c.soloEnergia, "energy only (full set)"},
        {false, true, c.soloEnergia, "energy only (full clear)"},
        {true, false, c.completa, "full"},
        {false, false, c.nessuno, "neither"},
    };
    for (const auto& m : modi) {
      EXPECT_EQ(VerificaRecordDecel(r, m.completa, m.soloEnergia, in.v, in.n, in.fprop, in.f, in.ek),
                m.atteso)
          << c.cosa << ", " << m.modo;
      // The trace replays the same checks: its verdict is the result.
      Traccia t;
      EXPECT_EQ(VerificaRecordDecel(r, m.completa, m.soloEnergia, in.v, in.n, in.fprop, in.f, in.ek, &t),
                m.atteso)
          << c.cosa << ", " << m.modo;
      EXPECT_EQ(t.Superata(), m.atteso) << c.cosa << ", " << m.modo;
    }
  }
}

TEST(VerificaRecordDecel, TraceNamesTheFailingLimitWithItsFigures) {
  TDatiDecel r = Modello();
  r.EMaxOra = 900;
  Traccia t;
  EXPECT_FALSE(VerificaRecordDecel(r, true, false, 0.5f, 600, 100, 100, 0.5f, &t));
  std::vector<std::string> falliti;
  for (const auto& c : t.Controlli)
    if (!c.Superato) falliti.push_back(c.NomeEn);
  EXPECT_EQ(falliti, std::vector<std::string>{"Et/hour"});
  // Every check is listed, also after the failing one: stroke, Et, Eh, thrust, Fu, band, two speeds.
  ASSERT_EQ(t.Controlli.size(), 8u);
  EXPECT_EQ(t.Controlli[2].Valore, 900.0);
  EXPECT_EQ(t.Controlli[2].Limite, 900.0);
  EXPECT_EQ(t.Controlli[6].Limite, static_cast<double>(0.14f));
  EXPECT_EQ(t.Controlli[7].Limite, static_cast<double>(1.4f));
}

TEST(VerificaRecordDecel, BandIsCheckedAtTheTotalEnergyOfTheChart) {
  // Et = 33.3 N · 10 mm + 1.1 J: 1.43300001 in double, 1.43299997f rounded once (the working point
  // of the chart), 1.43300009f with the work rounded first. A band that ends at 1.433f holds only
  // the figure rounded once.
  TDatiDecel r = Modello();
  r.EtCurva = {0.5f, 1.433f};
  EXPECT_TRUE(VerificaRecordDecel(r, true, false, 0.5f, 10, 33.3f, 100, 1.1f));
  EXPECT_FALSE(VerificaRecordDecel(r, true, false, 0.5f, 10, 33.3f, 100, std::nextafter(1.1f, 2.0f)));
}

TEST(VerificaTuttiDecel, FullOrNeitherOverTheAdmissibleRecordsOnly) {
  TArrDatiDecel c(4, Modello());
  c[1].EMaxOra = 900;           // fails the energy per hour: out in both modes, so energy only is not used
  c[2].VImpMin = {0.6f, 0.6f};  // fails the band only: out when full, in when not
  // c[3] would pass everything but was struck off before.
  const struct {
    bool completa;
    TAmmessiDecel prima, dopo;
    bool esito;
    const char* cosa;
  } casi[] = {
      {true, {true, true, true, false}, {true, false, false, false}, true, "full"},
      {false, {true, true, true, false}, {true, false, true, false}, true, "neither"},
      {true, {false, true, true, false}, {false, false, false, false}, false, "none left"},
      {true, {true}, {true, false, false, false}, true, "short flags: the missing are out"},
  };
  for (const auto& k : casi) {
    TAmmessiDecel a = k.prima;
    std::vector<std::size_t> tracciati;
    std::vector<Traccia> tracce(c.size());
    const TracciaPerElemento per = [&](std::size_t i) {
      tracciati.push_back(i);
      return &tracce[i];
    };
    EXPECT_EQ(VerificaTuttiDecel(c, a, k.completa, 0.5f, 600, 100, 100, 0.5f, per), k.esito) << k.cosa;
    EXPECT_EQ(a, k.dopo) << k.cosa;
    for (const std::size_t i : tracciati) {
      EXPECT_TRUE(k.prima.size() > i && k.prima[i]) << k.cosa << ": traced a record not admissible " << i;
      EXPECT_EQ(tracce[i].Superata(), static_cast<bool>(a[i])) << k.cosa << " " << i;
    }
  }
}

// "DV-10" twice (the first one too weak), "LUX-20" generous with a band of 0.5..2 m/s, and "PNA-30"
// whose EMaxCiclo equals the kinetic energy of the application below.
Catalogo CatalogoCodici(bool conIndice) {
  TArrDatiDecel d(4, Modello());
  d[0].EMaxCiclo = 1.0f;
  d[1].EMaxCiclo = 10;
  d[2].Codice = "LUX-20";
  d[2].EMaxCiclo = 3;
  d[2].EMaxOra = 5000;
  d[2].FUrtoMax = 1000;
  d[2].EtCurva = {0.1f, 4.0f};
  d[2].VImpMin = {0.5f, 0.5f};
  d[2].VImpMax = {2.0f, 2.0f};
  d[3] = d[2];
  d[3].Codice = "PNA-30";
  d[3].EMaxCiclo = 1.0f;
  Catalogo c;
  if (conIndice) {
    ImpostaDatiDecel(c, std::move(d));
  } else {
    c.DatiDecel = std::move(d);
  }
  return c;
}

TEST(VerificaCodiceDecel, LooksTheCodeUpAndChecksWithTheUpdatedEnergies) {
  // What the rodless check fills in: orientation 0, 2 kg at 1 m/s (Ek = 1 J), 600 cycles/h, 100 N.
  // With a 10 mm stroke Et = 2 J, Eh = 1200 J/h, Fu = 400 N.
  const struct {
    const char* codice;
    float spinta;
    bool completa, soloEnergia, atteso;
    const char* cosa;
  } casi[] = {
      {"LUX-20", 100, true, false, true, "found, full check passes"},
      {"LUX-20", 100, true, true, true, "found, energy only"},
      {"DV-10", 100, false, true, false, "the first record of a repeated code decides"},
      {"lux-20", 100, false, true, false, "letter case matters"},
      {"LUX-2", 100, false, true, false, "a prefix is not the code"},
      {"", 100, false, true, false, "empty code"},
      // A pull of 50 N makes W negative: Et = 0.5 J passes EMaxCiclo = 1 J, but Ek = 1 J does not.
      {"PNA-30", -50, false, true, false, "EMaxCiclo must exceed Ek itself"},
  };
  for (const bool conIndice : {true, false}) {
    const Catalogo cat = CatalogoCodici(conIndice);
    for (const auto& k : casi) {
      TDecel d = Lineare(2, 1, k.spinta, 0, 1);
      d.Frequenza = 600;
      d.Ek = 99;  // stale figures are recomputed first
      d.FProp = 99;
      Traccia t;
      EXPECT_EQ(VerificaCodiceDecel(cat, d, k.codice, k.completa, k.soloEnergia, &t), k.atteso)
          << k.cosa << (conIndice ? "" : " (no index)");
      EXPECT_EQ(t.Superata(), k.atteso) << k.cosa;
      EXPECT_EQ(d.Ek, 1.0f) << k.cosa;
      EXPECT_EQ(d.FProp, k.spinta) << k.cosa;
      TDecel senzaTraccia = Lineare(2, 1, k.spinta, 0, 1);
      senzaTraccia.Frequenza = 600;
      EXPECT_EQ(VerificaCodiceDecel(cat, senzaTraccia, k.codice, k.completa, k.soloEnergia), k.atteso)
          << k.cosa;
    }
  }
  // The record alone takes the pull; only the kinetic energy rule of the code check refuses it.
  const Catalogo cat = CatalogoCodici(true);
  EXPECT_TRUE(VerificaRecordDecel(cat.DatiDecel[3], false, true, 1, 600, -50, -50, 1));
}

TEST(VerificaCodiceDecel, VerticalWeightIsAddedByTheUpdate) {
  // The same cylinder mounted vertically with "+" would add 9.81·2 N; the code check runs the update,
  // so the orientation of the record it is given counts.
  const Catalogo cat = CatalogoCodici(true);
  TDecel d = Lineare(2, 1, 100, 4, 1);
  d.Frequenza = 600;
  (void)VerificaCodiceDecel(cat, d, "LUX-20", true, false);
  EXPECT_EQ(d.FProp, 119.62000274658203f);
}

TEST(IndiceDecel, SameAnswersAsTheScan) {
  const Catalogo cat = CatalogoCodici(true);
  EXPECT_EQ(cat.IndiceCodiciDecel.NumeroRecord(), 4u);
  for (const char* codice : {"DV-10", "LUX-20", "PNA-30", "dv-10", "", "X"}) {
    EXPECT_EQ(CercaDecel(cat, codice), CercaDecel(cat.DatiDecel, codice)) << codice;
  }
  EXPECT_EQ(CercaDecel(cat, "DV-10"), 0);
  EXPECT_EQ(CercaDecel(cat, "PNA-30"), 3);
  EXPECT_EQ(CercaDecel(cat, "X"), -1);
}

TEST(IndiceDecel, AnIndexOfAnotherArrayIsNotTrusted) {
  Catalogo cat = CatalogoCodici(true);
  // Replaced without rebuilding the index: same length, codes moved.
  std::swap(cat.DatiDecel[0], cat.DatiDecel[3]);
  EXPECT_EQ(CercaDecel(cat, "PNA-30"), 0);
  EXPECT_EQ(CercaDecel(cat, "DV-10"), 1);
  // Another length: the scan answers.
  cat.DatiDecel.pop_back();
  EXPECT_EQ(CercaDecel(cat, "LUX-20"), 2);
  EXPECT_EQ(CercaDecel(Catalogo{}, "LUX-20"), -1);
}

}  // namespace
}  // namespace sizerion::core
