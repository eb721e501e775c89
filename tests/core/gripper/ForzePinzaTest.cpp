#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/gripper/ForzePinza.h"
#include "core/gripper/Orientamento.h"
#include "core/gripper/RaggioRotazione.h"
#include "core/gripper/ReportPinza.h"

namespace sizerion::core {
namespace {

using Righe = std::vector<std::string>;

struct CasoOrientamento {
  std::uint8_t codice;
  bool positivo;
  Vettore3 atteso;  // (1, 2, 3) of the absolute frame in the catalogue frame
};

TEST(MappaOrientamento, AllTwelveCodeAndSignPairs) {
  const CasoOrientamento casi[] = {
      {0, true, {1, 2, 3}},  {0, false, {-1, -2, 3}},   // Xy
      {1, true, {1, -3, 2}}, {1, false, {-1, 3, 2}},    // Xz
      {2, true, {2, -1, 3}}, {2, false, {-2, 1, 3}},    // Yx
      {3, true, {2, 3, 1}},  {3, false, {-2, -3, 1}},   // Yz
      {4, true, {3, 1, 2}},  {4, false, {-3, -1, 2}},   // Zx
      {5, true, {3, -2, 1}}, {5, false, {-3, -2, -1}},  // Zy: "-" reverses x_c and z_c
  };
  for (const auto& c : casi) {
    EXPECT_EQ(MappaOrientamento(c.codice, c.positivo, {1, 2, 3}), c.atteso)
        << "code " << int(c.codice) << (c.positivo ? " +" : " -");
  }
  // A code no button has must not quietly read as one of the six.
  for (const double x : MappaOrientamento(6, true, {1, 2, 3})) EXPECT_TRUE(std::isnan(x));
}

// 1 kg hanging from a gripper in orientation Zx "+", friction 0.3, nothing else.
IngressiForze UnChiloZx() {
  IngressiForze in;
  in.Massa = 1;
  in.ParAttr = 0.3;
  in.Orientamento = 4;
  in.Segno = true;
  in.Statico = true;
  in.Inglese = true;
  return in;
}

TEST(CalcolaForze, StaticWeightThroughFrictionWritesTheMemo) {
  const RisultatoForze r = CalcolaForze(UnChiloZx());
  EXPECT_EQ(r.Forza, (Vettore3{0, 0, -9.81}));
  EXPECT_EQ(r.ForzaPinza, (Vettore3{static_cast<float>(-9.81), 0, 0}));
  EXPECT_EQ(r.FtEq, 9.81f);
  EXPECT_EQ(r.FyEq, 0.0f);
  // Q = 9.81 / 0.6 = 16.35 rounded to float, then 1.5·Q rounded to float.
  EXPECT_EQ(r.Fs, static_cast<float>(1.5 * static_cast<double>(static_cast<float>(9.81f / 0.6))));
  EXPECT_NEAR(r.Fs, 24.525, 1e-5);
  const Righe atteso = {"",
                        "Total force in absolute system",
                        "Fx=0.00    Fy=0.00    Fz=-9.81",
                        "",
                        "Total force in gripper system (as in catalogue)",
                        "Fx=-9.81    Fy=0.00    Fz=0.00",
                        "",
                        "Position in gripper system (as in catalogue)",
                        "ax=0.00    ay=0.00    az=0.00",
                        "",
                        "FtEq=9.81    FyEq=0.00     Fs=24.53"};
  EXPECT_EQ(r.Memo, atteso);
}

TEST(CalcolaForze, ItalianMemoUsesTheGivenSeparator) {
  IngressiForze in = UnChiloZx();
  in.Inglese = false;
  in.SeparatoreDecimale = ',';
  const RisultatoForze r = CalcolaForze(in);
  EXPECT_EQ(r.Memo[1], "Forza totale nel riferimento assoluto");
  EXPECT_EQ(r.Memo[4], "Forza totale nel riferimento pinza (come da catalogo)");
  EXPECT_EQ(r.Memo[7], "Posizione nel riferimento pinza (come da catalogo)");
  EXPECT_EQ(r.Memo[10], "FtEq=9,81    FyEq=0,00     Fs=24,53");
  in.Statico = false;
  in.Az = -0.5;
  const RisultatoForze d = CalcolaForze(in);
  EXPECT_EQ(d.Memo[0], "Accelerazione assoluta nel riferimento assoluto");
  EXPECT_EQ(d.Memo[1], "Ax=0,00    Ay=0,00    Az=-0,50");
  EXPECT_EQ(d.Memo[3], "Accelerazione per la rotazione (rif. assoluto)");
  EXPECT_EQ(d.Memo[4], "Az=0,00");
}

// Forces (10, 20, 30) N at the offset (5, 4, 2) mm, S = 10, T = 8, orientation Xy "+":
// tangential sqrt((30 + 30·5/10)² + (10 + 10·2/8)²) = sqrt(45² + 12.5²), normal
// 20 + |(20·5 − 10·4)/10| + |(30·4 − 20·2)/8| = 20 + 6 + 10 = 36.
IngressiForze Momenti(double mu) {
  IngressiForze in;
  in.Fx = 10;
  in.Fy = 20;
  in.Fz = 30;
  in.XG = 5;
  in.YG = 4;
  in.ZG = 2;
  in.ParS = 10;
  in.ParT = 8;
  in.ParAttr = mu;
  return in;
}

TEST(CalcolaForze, RequiredForceTakesTheLargerOfNormalAndFrictionNeed) {
  const float ft = static_cast<float>(std::sqrt(45.0 * 45.0 + 12.5 * 12.5));
  struct Caso {
    const char* nota;
    double mu;
    float fs;
  };
  const Caso casi[] = {
      // Q = FtEq / (2·0.5) = 46.7 exceeds FyEq = 36: friction decides.
      {"friction decides", 0.5, static_cast<float>(1.5 * static_cast<double>(static_cast<float>(ft / 1.0)))},
      // Q = FtEq / 4 = 11.7 is below FyEq: the normal force decides.
      {"normal force decides", 2.0, 54.0f},
      // No friction with a tangential load: no grip can hold it.
      {"zero friction", 0.0, std::numeric_limits<float>::infinity()},
  };
  for (const auto& c : casi) {
    const RisultatoForze r = CalcolaForze(Momenti(c.mu));
    EXPECT_EQ(r.FtEq, ft) << c.nota;
    EXPECT_EQ(r.FyEq, 36.0f) << c.nota;
    EXPECT_EQ(r.Fs, c.fs) << c.nota;
  }
  EXPECT_EQ(CalcolaForze(Momenti(0.0)).Memo.back(), "FtEq=46.70    FyEq=36.00     Fs=INF");
}

// The memo and the printed report show a required force that is an exact tie with the same digits.
TEST(CalcolaForze, MemoAndReportShowTheSameDigitsForATie) {
  // Zx "+", no mass, Fz = -122.75 N: F_c = (-122.75, 0, 0), FtEq = 122.75, FyEq = 0, and with
  // mu = 0.5 Q = FtEq, so Fs = 1.5 * 122.75 = 184.125, exact in binary: a tie at two decimals.
  IngressiForze in;
  in.Orientamento = 4;
  in.Segno = true;
  in.Fz = -122.75;
  in.ParAttr = 0.5;
  in.Inglese = true;
  const RisultatoForze r = CalcolaForze(in);
  ASSERT_EQ(r.Fs, 184.125f);
  EXPECT_EQ(r.Memo.back(), "FtEq=122.75    FyEq=0.00     Fs=184.13");

  TPinza pinza;
  pinza.Fs = r.Fs;
  const PaginaReport pagina = ReportPinza(pinza, DatiCornice{true, "01/01/2024", "", "."}, std::nullopt);
  const ElementoReport* fs = pagina.Trova("PRLFS");
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->Testo, "184.13");
}

TEST(CalcolaForze, NoTangentialLoadNeedsOnlyTheNormalForce) {
  // Only Fy_c: FtEq = 0, so Fs = 1.5·|Fy_c| even without friction (no 0/0).
  for (const double mu : {0.0, 0.3}) {
    IngressiForze in;
    in.Fy = -40;
    in.ParAttr = mu;
    const RisultatoForze r = CalcolaForze(in);
    EXPECT_EQ(r.FtEq, 0.0f);
    EXPECT_EQ(r.Fs, 60.0f) << "mu " << mu;
  }
  // A tangential force of 1e-6 N still counts as none.
  IngressiForze minimo;
  minimo.Fx = 1e-6;
  minimo.Fy = 4;
  EXPECT_EQ(CalcolaForze(minimo).Fs, 6.0f);
}

TEST(CalcolaForze, OnlyAnExactZeroWidthOrHeightIsReplaced) {
  auto con = [](double s, double t) {
    IngressiForze in = Momenti(0.5);
    in.ParS = s;
    in.ParT = t;
    return CalcolaForze(in);
  };
  EXPECT_EQ(con(0, 8).FtEq, con(0.01, 8).FtEq);
  EXPECT_EQ(con(0, 8).FyEq, con(0.01, 8).FyEq);
  EXPECT_EQ(con(10, 0).FyEq, con(10, 0.01).FyEq);
  EXPECT_NE(con(0.001, 8).FyEq, con(0.01, 8).FyEq);
  EXPECT_TRUE(std::isfinite(con(0, 0).Fs));
}

TEST(CalcolaForze, CatalogueComponentsAreRoundedToFloat) {
  IngressiForze in;
  in.Massa = 1.1;  // m·g = 10.791, not a float
  in.XG = 0.1;
  in.Orientamento = 4;
  const RisultatoForze r = CalcolaForze(in);
  EXPECT_EQ(r.Forza[2], -1.1 * 9.81);
  EXPECT_EQ(r.ForzaPinza[0], static_cast<double>(static_cast<float>(-1.1 * 9.81)));
  EXPECT_EQ(r.PosizionePinza[1], static_cast<double>(0.1f));
}

// 2 kg accelerated at (1, 0, 0) m/s² while turning at 2 rad/s on a radius of 500 mm.
IngressiForze Rotazione(Vettore3 vettore) {
  IngressiForze in;
  in.Statico = false;
  in.Massa = 2;
  in.Ax = 1;
  in.Fx = 1000;  // static fields take no part in dynamic sizing
  in.VAng = 2;
  in.Raggio = 500;
  in.VettoreRaggio = vettore;
  in.ParAttr = 0.5;
  in.Inglese = true;
  return in;
}

TEST(CalcolaForze, DynamicCentripetalTermActsAlongTheRadiusAxis) {
  struct Caso {
    const char* nota;
    Vettore3 vettore;
    Vettore3 forza;
    const char* riga;
  };
  // −ω²·R/1000 = −2 m/s² on the radius axis; F = −m·a, then −m·g on Z.
  const Caso casi[] = {
      {"Y radius", {0, 500, 0}, {-2, 4, -2 * 9.81}, "Ay=-2.00"},
      {"X wins when several are set", {300, 500, 0}, {2, 0, -2 * 9.81}, "Ax=-2.00"},
      // No radius set: Z, and Raggio still holds the value accepted before.
      {"zero vector means Z", {0, 0, 0}, {-2, 0, 4 - 2 * 9.81}, "Az=-2.00"},
  };
  for (const auto& c : casi) {
    const RisultatoForze r = CalcolaForze(Rotazione(c.vettore));
    EXPECT_EQ(r.Forza, c.forza) << c.nota;
    ASSERT_GE(r.Memo.size(), 16u);
    EXPECT_EQ(r.Memo[0], "Absolute acceleration in absolute system");
    EXPECT_EQ(r.Memo[1], "Ax=1.00    Ay=0.00    Az=0.00") << "the fields as entered";
    EXPECT_EQ(r.Memo[2], "");
    EXPECT_EQ(r.Memo[3], "Acceleration for rotation (abs. system)");
    EXPECT_EQ(r.Memo[4], c.riga) << c.nota;
    EXPECT_EQ(r.Memo[5], "");
    EXPECT_EQ(r.Memo[6], "Total force in absolute system");
  }
}

TEST(RaggioRotazione, ButtonAndFieldRules) {
  EXPECT_EQ(AsseRaggio({0, 0, 0}), 2);
  EXPECT_EQ(AsseRaggio({0, -1, 5}), 1);
  EXPECT_EQ(AsseRaggio({3, 1, 5}), 0);

  const StatoRaggio accettato = AccettaRaggio(1, 42.5);
  EXPECT_EQ(accettato.Raggio, 42.5f);
  EXPECT_EQ(accettato.Vettore, (Vettore3{0, 42.5, 0}));

  // Entering the Z field clears X and Y; the vector follows the fields.
  const CampiRaggio entrato = EntraCampoRaggio({10, 20, 30}, 2);
  EXPECT_EQ(entrato.Valori, (std::array<double, 3>{0, 0, 30}));
  EXPECT_EQ(entrato.Vettore, (Vettore3{0, 0, 30}));

  // Axis X presses the Y radius; axes Y and Z press X; the axis's own radius is disabled.
  EXPECT_EQ(PulsantiRaggioPerAsse(0).Premuto, 1);
  EXPECT_EQ(PulsantiRaggioPerAsse(0).Disabilitato, 0);
  EXPECT_EQ(PulsantiRaggioPerAsse(1).Premuto, 0);
  EXPECT_EQ(PulsantiRaggioPerAsse(1).Disabilitato, 1);
  EXPECT_EQ(PulsantiRaggioPerAsse(2).Premuto, 0);
  EXPECT_EQ(PulsantiRaggioPerAsse(2).Disabilitato, 2);

  EXPECT_EQ(RaggioDaProgetto(0, 5, 3, 7), 5.0f);
  EXPECT_EQ(RaggioDaProgetto(0, 0, 0, 7), 7.0f) << "all zero keeps the radius held before";
}

}  // namespace
}  // namespace sizerion::core
