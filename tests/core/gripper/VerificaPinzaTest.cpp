#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/VerificaPinza.h"

namespace sizerion::core {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

float Esponenziale(double a, double b, double x) { return static_cast<float>(a * std::exp(b * x)); }

// Curves that are exact exponentials in L (100·e^(−0.01·L) at 6 bar, 60·e^(−0.01·L) at 4 bar), so a
// fit over any two or more of their points must give the curve back.
TDatiPinza Pinza(std::string codice = "G1") {
  TDatiPinza d;
  d.Famiglia = std::string("Fam");
  d.Codice = std::move(codice);
  d.DistanzeL = {20, 40, 60, 80};
  d.Pressioni = {4, 6};
  // At 4 bar only the first two distances have a value (a curve shorter than DistanzeL).
  d.CurveForza = {
      {Esponenziale(60, -0.01, 20), Esponenziale(60, -0.01, 40)},
      {Esponenziale(100, -0.01, 20), 0, Esponenziale(100, -0.01, 60), Esponenziale(100, -0.01, 80)}};
  d.PressMin = 3;
  d.PressMax = 7;
  d.Corsa = 10;
  return d;
}

Catalogo CatalogoDi(TArrDatiPinze pinze) {
  Catalogo c;
  ImpostaDatiPinze(c, std::move(pinze));
  return c;
}

TEST(FitEsponenziale, RecoversAnExponentialAndItsSign) {
  const std::vector<double> x = {1, 2, 3, 5};
  std::vector<double> y;
  for (const double v : x) y.push_back(-3.0 * std::exp(0.2 * v));
  const auto [a, b] = FitEsponenziale(x, y);
  EXPECT_NEAR(a, -3.0, 1e-12) << "A takes the sign of the first point";
  EXPECT_NEAR(b, 0.2, 1e-12);
}

TEST(FitEsponenziale, DegenerateInputsAreUndefinedNotErrors) {
  // One point, or all points at one abscissa, leave B as 0/0 or x/0.
  using V = std::vector<double>;
  EXPECT_FALSE(std::isfinite(FitEsponenziale(V{2}, V{5}).B));
  EXPECT_FALSE(std::isfinite(FitEsponenziale(V{2, 2}, V{5, 6}).B));
  EXPECT_TRUE(std::isnan(FitEsponenziale(V{}, V{}).A));
}

TEST(ForzaCurva, TabulatedPointOrFitOverThePointsWithAValue) {
  const TDatiPinza d = Pinza();
  struct Caso {
    const char* nota;
    std::size_t curva;
    float L;
    double atteso;  // NaN: undefined
  };
  const Caso casi[] = {
      {"exact distance gives the table value", 1, 60, d.CurveForza[1][2]},
      {"within 0.0001 mm is exact", 1, 60.00005f, d.CurveForza[1][2]},
      // The 0 at L = 40 is skipped: the fit of the other three points is the curve itself.
      {"a zero point is no value", 1, 40, Esponenziale(100, -0.01, 40)},
      {"between points", 1, 50, Esponenziale(100, -0.01, 50)},
      {"beyond the last distance", 1, 120, Esponenziale(100, -0.01, 120)},
      {"short curve: missing tail has no value", 0, 80, Esponenziale(60, -0.01, 80)},
      {"a curve the record does not hold", 2, 40, kNaN},
  };
  for (const auto& c : casi) {
    const float f = ForzaCurva(d, c.curva, c.L);
    if (std::isnan(c.atteso)) {
      EXPECT_TRUE(std::isnan(f)) << c.nota;
    } else {
      EXPECT_NEAR(f, c.atteso, 1e-4 * std::fabs(c.atteso)) << c.nota;
    }
  }
  // An exact point is returned unchanged, however far it lies from the other points.
  TDatiPinza strano = d;
  strano.CurveForza[1][0] = 999.0f;
  EXPECT_EQ(ForzaCurva(strano, 1, 20), 999.0f);
  // A long curve (more points than fit on the stack) is fitted the same way.
  TDatiPinza lunga = d;
  lunga.DistanzeL.clear();
  lunga.CurveForza[1].clear();
  for (int i = 1; i <= 40; ++i) {
    lunga.DistanzeL.push_back(static_cast<float>(5 * i));
    lunga.CurveForza[1].push_back(Esponenziale(100, -0.01, 5 * i));
  }
  EXPECT_NEAR(ForzaCurva(lunga, 1, 52), Esponenziale(100, -0.01, 52), 1e-3);
  // A single point with a value and no exact match cannot be fitted.
  TDatiPinza unPunto = d;
  unPunto.CurveForza[1] = {0, 0, 42.0f};
  EXPECT_EQ(ForzaCurva(unPunto, 1, 60), 42.0f);
  EXPECT_TRUE(std::isnan(ForzaCurva(unPunto, 1, 40)));
}

TEST(VerificaPinza, TabulatedPressureOrFitAcrossPressures) {
  const Catalogo c = CatalogoDi({Pinza()});
  const TDatiPinza& d = c.DatiPinze[0];
  // At a tabulated pressure the curve of that pressure alone decides.
  EXPECT_EQ(VerificaPinza(c, "G1", 0, 6, 60).Forza, d.CurveForza[1][2]);
  EXPECT_EQ(VerificaPinza(c, "G1", 0, 6.00005f, 60).Forza, d.CurveForza[1][2]);
  // Between 4 and 6 bar: both curves at L, then the exponential through the two values, which at
  // the midpoint is their geometric mean.
  const double y4 = ForzaCurva(d, 0, 60), y6 = ForzaCurva(d, 1, 60);
  const auto e = VerificaPinza(c, "G1", 0, 5, 60);
  EXPECT_TRUE(e.CampoAmmesso);
  EXPECT_EQ(e.Indice, 0);
  EXPECT_NEAR(e.Forza, std::sqrt(y4 * y6), 1e-4);
  // A curve that cannot give a value at L spoils the fit across pressures.
  TDatiPinza senzaCurva = Pinza();
  senzaCurva.CurveForza.pop_back();
  EXPECT_TRUE(std::isnan(VerificaPinza(CatalogoDi({senzaCurva}), "G1", 0, 5, 60).Forza));
}

TEST(VerificaPinza, StrokeAndPressureRangesIncludeTheirEnds) {
  const Catalogo c = CatalogoDi({Pinza()});
  struct Caso {
    const char* nota;
    float corsa, pressione;
    bool ammesso;
  };
  const Caso casi[] = {
      {"stroke equal to the gripper's", 10, 5, true},
      {"stroke just above", 10.001f, 5, false},
      {"lowest pressure", 0, 3, true},
      {"highest pressure", 0, 7, true},
      {"below the range", 0, 2.99f, false},
      {"above the range", 0, 7.01f, false},
      {"undefined pressure", 0, std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const auto& k : casi) {
    const auto e = VerificaPinza(c, "G1", k.corsa, k.pressione, 40);
    EXPECT_EQ(e.CampoAmmesso, k.ammesso) << k.nota;
    EXPECT_EQ(e.Indice, 0) << k.nota;
  }
  const auto ignoto = VerificaPinza(c, "G2", 0, 5, 40);
  EXPECT_FALSE(ignoto.CampoAmmesso);
  EXPECT_EQ(ignoto.Indice, -1);
}

// A distance beyond the curves' last one (80 mm) is computed on the extended curve, as before, and
// the trace marks the item as extrapolated; within the curves nothing is added.
TEST(VerificaPinza, DistanceBeyondTheCurvesIsMarkedExtrapolated) {
  const Catalogo c = CatalogoDi({Pinza()});
  struct Caso {
    float L;
    bool estrapolata;
  };
  for (const Caso k : {Caso{40, false}, Caso{80, false}, Caso{300, true}}) {
    Traccia t;
    const auto e = VerificaPinza(c, "G1", 0, 6, k.L, &t);
    ASSERT_TRUE(e.CampoAmmesso) << k.L;
    EXPECT_NEAR(e.Forza, 100 * std::exp(-0.01 * k.L), 1e-3 * 100) << k.L;
    ASSERT_EQ(t.Controlli.size(), k.estrapolata ? 4u : 3u) << k.L;
    if (k.estrapolata) {
      const Controllo& m = t.Controlli.back();
      EXPECT_EQ(m.NomeEn, "L extrapolated beyond the catalogue's curves");
      EXPECT_EQ(m.TestoValore, "300 mm");
      EXPECT_EQ(m.TestoRegola, "> 80 mm");
      EXPECT_TRUE(m.Superato);
    }
  }
}

TEST(CercaPinza, FirstRecordOfACodeWinsAndTheIndexAgreesWithTheScan) {
  TDatiPinza forte = Pinza("G1");
  forte.CurveForza[1][2] = 5000;
  const Catalogo c = CatalogoDi({Pinza("G0"), Pinza("G1"), forte, Pinza("g1")});
  EXPECT_EQ(CercaPinza(c, "G1"), 1);
  EXPECT_EQ(CercaPinza(c, "g1"), 3) << "case-sensitive";
  EXPECT_EQ(CercaPinza(c, "G"), -1);
  EXPECT_EQ(CercaPinza(c, ""), -1);
  EXPECT_EQ(CercaPinza(Catalogo{}, "G1"), -1);
  // The second "G1" is never checked with its own data.
  EXPECT_EQ(VerificaPinza(c, "G1", 0, 6, 60).Forza, c.DatiPinze[1].CurveForza[1][2]);
  for (const auto& d : c.DatiPinze) EXPECT_EQ(CercaPinza(c, d.Codice), CercaPinza(c.DatiPinze, d.Codice));
  // An index left behind by a replaced array is not trusted.
  Catalogo vecchio = c;
  vecchio.DatiPinze.insert(vecchio.DatiPinze.begin(), Pinza("G1"));
  EXPECT_EQ(CercaPinza(vecchio, "G1"), 0);
}

}  // namespace
}  // namespace sizerion::core
