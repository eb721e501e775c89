/*
 * Tests the NORV unit checks: the 18-character code, the pressure window, mounting against
 * orientation, stroke range, the per-version speed limit, net thrust, kinetic energy, the signed
 * load ratios and the inputs that cannot be evaluated. Campione, Unita and Applicazione build a
 * catalogue, a unit and an application that pass every check together, and each test changes only
 * the fields it probes. VerificaNORV runs the checks over the catalogue's units and returns codes
 * or two message lines. Traces collected through Tracce or a Traccia pointer show which checks ran
 * and in what order, with the last one recorded being the one that failed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/TracceDiProva.h"
#include "core/linear/VerificaNORV.h"

namespace sizerion::core {
namespace {

using test::NomiControlli;
using test::Tracce;
using Codici = std::vector<std::string>;

// Second cushion lengths under family code 4: 10 mm for version 1, 16 mm for version 2, stored
// after the family's start index 26.
Catalogo Campione() {
  Catalogo c;
  // The 26 filler records with family -1 put the two family-4 records at indices 26 and 27; the
  // degenerate-shape test relies on this by truncating to 26 or by erasing index 26.
  c.DatiLunghAmmortizzo.assign(26, TDatiLunghAmmortizzo{-1, 0, 0, 0});
  c.DatiLunghAmmortizzo.push_back({4, 1, 8, 10});
  c.DatiLunghAmmortizzo.push_back({4, 2, 12, 16});
  return c;
}

TDatiALNORV Unita(std::int32_t versione, char montaggio, std::int32_t numero = 25, std::int32_t corsaMin = 25,
                  std::int32_t corsaMax = 1000) {
  TDatiALNORV u;
  u.Versione = versione;
  u.NumeroCodice = numero;
  u.CorsaMin = corsaMin;
  u.CorsaMax = corsaMax;
  u.Lettera = 'C';
  // Montaggio holds a character code that appears in the unit code after Lettera, as in the 'H' of
  // QNV1CH.
  u.Montaggio = static_cast<std::uint8_t>(montaggio);
  // These defaults are large enough that the one-kilogram application passes thrust, energy and
  // the load cases: the smaller thrust 800 N gives 560 N net, against 0.45 N required.
  u.Spinta6A = 1000;
  u.Spinta6B = 800;
  u.EnergiaMax = 100;
  u.DistLx = 0;
  u.FyMax = 100;
  u.FzMax = 100;
  u.MxMax = 1;
  u.MyMax = 1;
  u.MzMax = 1;
  return u;
}

// 1 kg over 100 mm in 1 s at 6 bar, orientation "Zx" (horizontal), no forces.
TALNORV Applicazione() {
  TALNORV a;
  // Index 4 in the order Xy, Xz, Yx, Yz, Zx, Zy used by MountingFollowsTheOrientation, so
  // horizontal 'H' units are the ones admitted.
  a.Orientamento = 4;
  a.Corsa = 100;
  a.Massa = 1;
  a.Tempo = 1;
  a.Press = 6;
  return a;
}

TEST(CodiceNORV, EighteenCharactersWithTheOptionsOpen) {
  // The layout these cases trace is QNV, the version digit, Lettera, the mounting character, an
  // underscore, the number padded to four digits, six open option places and a closing R: 3 + 1 +
  // 1 + 1 + 1 + 4 + 6 + 1 = 18 characters.
  EXPECT_EQ(CodiceNORV(Unita(1, 'H', 25)), "QNV1CH_0025______R");
  EXPECT_EQ(CodiceNORV(Unita(2, 'V', 5)), "QNV2CV_0005______R");
  EXPECT_EQ(CodiceNORV(Unita(2, 'V', 1234)), "QNV2CV_0000______R") << "four digits do not fit";
  EXPECT_EQ(CodiceNORV(Unita(1, 'H', 25)).size(), 18u);
}

TEST(VerificaNORV, PressureFromThreeToSevenBar) {
  Catalogo c = Campione();
  c.DatiALNORV = {Unita(1, 'H')};
  struct Caso {
    float press;
    Codici righe;
  };
  // Both bounds are inclusive. A refused pressure returns two message lines instead of codes, with
  // the pressure printed to two decimals.
  const Caso casi[] = {
      {3, {"QNV1CH_0025______R"}},
      {7, {"QNV1CH_0025______R"}},
      {2.99f, {"Pressione non ammessa!", "la pressione (2.99) deve essere compresa fra 3 e 7 bar"}},
      {7.5f, {"Pressione non ammessa!", "la pressione (7.50) deve essere compresa fra 3 e 7 bar"}},
  };
  for (const Caso& k : casi) {
    TALNORV a = Applicazione();
    a.Press = k.press;
    EXPECT_EQ(VerificaNORV(c, a), k.righe) << k.press;
  }
  TALNORV a = Applicazione();
  a.Press = 8;
  // The separator argument only changes the decimal mark in the message, so 8 bar prints as 8,00.
  EXPECT_EQ(VerificaNORV(c, a, {}, ',')[1], "la pressione (8,00) deve essere compresa fra 3 e 7 bar");
}

TEST(VerificaNORV, MountingFollowsTheOrientation) {
  Catalogo c = Campione();
  c.DatiALNORV = {Unita(1, 'H', 16), Unita(1, 'V', 32), Unita(1, 'X', 40)};
  const Codici orizzontale = {"QNV1CH_0016______R"}, verticale = {"QNV1CV_0032______R"};
  // "Xy", "Xz", "Yx", "Yz", "Zx", "Zy": the units stand vertical only for "Xz" and "Yz".
  const Codici attesi[] = {orizzontale, verticale, orizzontale, verticale, orizzontale, orizzontale};
  // The unit mounted 'X' is never chosen, so each orientation yields exactly one code, either the
  // horizontal one or the vertical one.
  for (std::uint8_t o = 0; o < 6; ++o) {
    TALNORV a = Applicazione();
    a.Orientamento = o;
    EXPECT_EQ(VerificaNORV(c, a), attesi[o]) << int(o);
  }
}

TEST(VerificaNORV, StrokeRangeInclusive) {
  Catalogo c = Campione();
  c.DatiALNORV = {Unita(1, 'H', 25, 25, 100)};
  struct Caso {
    std::int32_t corsa;
    bool ammesso;
  };
  // CorsaMin and CorsaMax are both admitted; one millimetre outside either bound refuses the unit.
  for (const Caso k : {Caso{24, false}, Caso{25, true}, Caso{100, true}, Caso{101, false}}) {
    TALNORV a = Applicazione();
    a.Corsa = k.corsa;
    EXPECT_EQ(VerificaNORV(c, a).size(), k.ammesso ? 1u : 0u) << k.corsa;
  }
}

TEST(VerificaNORV, SpeedLimitOfEachVersionIsStrict) {
  Catalogo c = Campione();
  struct Caso {
    std::int32_t versione;
    std::int32_t corsa;  // mm in 1 s
    bool ammesso;
    const char* perche;
  };
  // With a time of 1 s the stroke in millimetres is the mean speed in mm/s: 499 mm gives 0.499
  // m/s, which is below version 1's 0.5 m/s.
  const Caso casi[] = {
      {1, 499, true, "below 0.5 m/s"},
      {1, 500, false, "0.5 m/s is not below 0.5"},
      {2, 500, true, "below 0.7 m/s"},
      {2, 699, true, "below 0.7 m/s"},
      {2, 700, false, "0.7 m/s is not below 0.7"},
      {3, 100, false, "an unknown version has no limit"},
      {0, 100, false, "an unknown version has no limit"},
  };
  for (const Caso& k : casi) {
    c.DatiALNORV = {Unita(k.versione, 'H')};
    TALNORV a = Applicazione();
    a.Corsa = k.corsa;
    EXPECT_EQ(VerificaNORV(c, a).size(), k.ammesso ? 1u : 0u) << k.perche;
  }
}

TEST(VerificaNORV, NetThrustFromTheSmallerThrustAtThePressure) {
  Catalogo c = Campione();
  // 0.7 · min(1000, 800) · 6/6 = 560 N; 1000 kg over 100 mm in 1 s need 450 N.
  struct Caso {
    float spintaA, spintaB, fx;
    bool ammesso;
    const char* perche;
  };
  const Caso casi[] = {
      {1000, 800, 110, true, "560 - 110 = 450 N: equal to the required force, passes"},
      {1000, 800, 110.01f, false, "just below"},
      {1000, 800, -110.01f, false, "|Fx|"},
      {800, 1000, 110, true, "the smaller thrust, whichever direction"},
      {800, 1000, 110.01f, false, "the smaller thrust, whichever direction"},
  };
  // Mass 1000 kg over 100 mm in 1 s needs 450 N, so the net thrust 560 - |Fx| must stay at or
  // above 450 for the unit to be admitted.
  for (const Caso& k : casi) {
    TDatiALNORV u = Unita(1, 'H');
    u.Spinta6A = k.spintaA;
    u.Spinta6B = k.spintaB;
    c.DatiALNORV = {u};
    TALNORV a = Applicazione();
    a.Massa = 1000;
    a.Fx = k.fx;
    EXPECT_EQ(VerificaNORV(c, a).size(), k.ammesso ? 1u : 0u) << k.perche;
  }
}

TEST(VerificaNORV, KineticEnergyAtThePeakSpeedNonStrict) {
  Catalogo c = Campione();
  TDatiALNORV u = Unita(2, 'H');
  TALNORV a = Applicazione();
  a.Massa = 8;
  a.Corsa = 500;  // 0.5 m/s: (1.5 · 0.5)² · 0.5 · 8 = 2.25 J
  u.EnergiaMax = 2.25f;
  c.DatiALNORV = {u};
  EXPECT_EQ(VerificaNORV(c, a).size(), 1u);
  // One hundredth of a joule below the 2.25 J the application brings: refused, so only equality
  // passes at the limit.
  c.DatiALNORV[0].EnergiaMax = 2.24f;
  EXPECT_TRUE(VerificaNORV(c, a).empty());
}

TEST(VerificaCarichiNORV, SignedRatiosOverThreeCases) {
  const Catalogo c = Campione();
  // 1 kg over 100 mm in 1 s, version 1 (second length 10 mm): the cushioning force is ±0.001125 N.
  // Limits of 1 Nm and 100 N; ratio sums hand-computed.
  struct Caso {
    float fx, fy, fz, lx, ly, lz, distLx;
    const char* fallito;  // nullptr: passes
    const char* perche;
  };
  const Caso casi[] = {
      {0, 50, 50, 0, 0, 0, 0, nullptr, "Fy/FyMax + Fz/FzMax = 1 exactly: passes"},
      {0, 50, 50.01f, 0, 0, 0, 0, "loads, case 1", "just above 1"},
      {0, 150, -60, 0, 0, 0, 0, nullptr, "1.5 - 0.6: a negative force lowers the sum"},
      {0, -60, 150, 0, 0, 0, 0, nullptr, "-0.6 + 1.5: either force"},
      {0.999f, 0, 0, 0, 0, 1000, 0, "loads, case 2",
       "My = Fa·Lz: 0.999 passes, plus the cushioning force fails"},
      {0.9988f, 0, 0, 0, 0, 1000, 0, nullptr,
       "the second length (10 mm): 0.999925; the first (8 mm) would fail"},
      {-0.999f, 0, 0, 0, 0, -1000, 0, "loads, case 3", "the cushioning force taken off fails only case 3"},
      {0, 0, 1, 0, 0, 0, 1000, "loads, case 1", "DistLx adds to the arm: My 1 Nm + Fz 0.01 = 1.01"},
      {0, 0, 1, -20, 0, 0, 1000, nullptr, "Lx + DistLx = 980 mm: 0.98 + 0.01"},
      {0, 1, 0, 0, 0, 995, 0, "loads, case 1", "Mx = Fy·Lz: 0.995 + Fy 0.01 and My 0"},
      {0, 0.5f, 0, 0, 0, 0, 990, nullptr, "Mz = DistLx·Fy: 0.495 + 0.005"},
      {0, 0, 0.5f, 0, 1988, 0, 0, "loads, case 2",
       "Mx = Fz·Ly 0.994 + Fz 0.005; Mz = Fa·Ly adds 0.0022 in case 2"},
  };
  for (const Caso& k : casi) {
    TDatiALNORV u = Unita(1, 'H');
    u.DistLx = k.distLx;
    TALNORV a = Applicazione();
    a.Fx = k.fx;
    a.Fy = k.fy;
    a.Fz = k.fz;
    a.Lx = k.lx;
    a.Ly = k.ly;
    a.Lz = k.lz;
    // With a Traccia pointer the checks are recorded, and a failing case ends on its own check
    // name; the second call without a trace must return the same verdict.
    Traccia t;
    const bool ok = VerificaCarichiNORV(c, a, u, &t);
    EXPECT_EQ(ok, k.fallito == nullptr) << k.perche;
    if (k.fallito != nullptr) {
      EXPECT_EQ(t.Controlli.back().NomeEn, k.fallito) << k.perche;
    }
    EXPECT_EQ(VerificaCarichiNORV(c, a, u), ok) << "with and without a trace";
  }
}

TEST(VerificaNORV, ShapesThatCannotBeEvaluatedAdmitNothing) {
  struct Caso {
    const char* nome;
    Catalogo catalogo;
    TDatiALNORV unita;
    TALNORV applicazione;
  };
  std::vector<Caso> casi;
  const TALNORV a = Applicazione();
  Catalogo senzaLunghezze = Campione();
  senzaLunghezze.DatiLunghAmmortizzo.resize(26);
  casi.push_back({"no cushion length for the version", senzaLunghezze, Unita(1, 'H'), a});
  Catalogo prima = Campione();
  // A matching record at index 5 is cut away with the rest once the catalogue is resized to 26,
  // and the family-4 records past index 26 are removed too, so no length is found for version 1.
  prima.DatiLunghAmmortizzo[5] = {4, 1, 8, 10};
  prima.DatiLunghAmmortizzo.resize(26);
  casi.push_back({"a length before the family's start index is not found", prima, Unita(1, 'H'), a});
  Catalogo soloAltraVersione = Campione();
  // Erasing index 26 removes version 1's record and leaves only version 2's at the family's start.
  soloAltraVersione.DatiLunghAmmortizzo.erase(soloAltraVersione.DatiLunghAmmortizzo.begin() + 26);
  casi.push_back({"only the other version's length", soloAltraVersione, Unita(1, 'H'), a});
  TDatiALNORV u = Unita(1, 'H');
  u.MxMax = 0;
  TALNORV negativo = a;
  negativo.Fz = -1;
  negativo.Ly = 1000;
  casi.push_back(
      {"a limit of 0 under a negative moment (its ratio would be minus infinity)", Campione(), u, negativo});
  u = Unita(1, 'H');
  u.FyMax = 0;
  casi.push_back({"a force limit of 0 and no force (0/0)", Campione(), u, a});
  TALNORV t0 = a;
  t0.Tempo = 0;
  casi.push_back({"time 0", Campione(), Unita(2, 'H'), t0});
  t0.Corsa = 0;
  // CorsaMin 0 lets a stroke of 0 pass the stroke range, so the time-0 case reaches the speed
  // computation with 0/0.
  casi.push_back({"time 0 and no stroke", Campione(), Unita(2, 'H', 25, 0), t0});
  TALNORV nan = a;
  nan.Massa = std::numeric_limits<float>::quiet_NaN();
  casi.push_back({"undefined mass", Campione(), Unita(1, 'H'), nan});
  u = Unita(1, 'H');
  u.Spinta6B = std::numeric_limits<float>::quiet_NaN();
  casi.push_back({"undefined thrust", Campione(), u, a});
  TALNORV pnan = a;
  pnan.Press = std::numeric_limits<float>::quiet_NaN();
  casi.push_back({"undefined pressure", Campione(), Unita(1, 'H'), pnan});

  // The cases are taken by reference because each case's catalogue gets its single unit here
  // before the check.
  for (Caso& k : casi) {
    k.catalogo.DatiALNORV = {k.unita};
    Tracce t;
    EXPECT_TRUE(VerificaNORV(k.catalogo, k.applicazione, t.Funzione()).empty()) << k.nome;
    EXPECT_FALSE(t.perIndice[0].Superata()) << k.nome;
  }
  // A missing length is named as the reason, after the case without cushioning force.
  Traccia t;
  // The missing cushion length is reported only after load case 1, which uses no cushioning force,
  // has been recorded.
  EXPECT_FALSE(VerificaCarichiNORV(casi[0].catalogo, a, Unita(1, 'H'), &t));
  ASSERT_GE(t.Controlli.size(), 2u);
  EXPECT_EQ(t.Controlli[t.Controlli.size() - 2].NomeEn, "loads, case 1");
  EXPECT_EQ(t.Controlli.back().NomeEn, "cushion length");
}

TEST(VerificaNORV, TraceFollowsTheOrderOfTheChecks) {
  Catalogo c = Campione();
  // Three units: the 'V' unit stops at the mounting check under the horizontal orientation, and
  // the third, whose range is 200 to 300 mm, stops at the stroke check with a 100 mm stroke.
  c.DatiALNORV = {Unita(1, 'H'), Unita(1, 'V'), Unita(1, 'H', 25, 200, 300)};
  const TALNORV a = Applicazione();
  Tracce t;
  // Collecting the trace must not change the returned codes.
  EXPECT_EQ(VerificaNORV(c, a, t.Funzione()), VerificaNORV(c, a)) << "the trace changes nothing";
  EXPECT_EQ(NomiControlli(t.perIndice[0]),
            (std::vector<std::string>{"lowest pressure", "highest pressure", "mounting", "stroke",
                                      "mean speed", "net thrust", "catalogue limits", "loads, case 1",
                                      "loads, case 2", "loads, case 3", "kinetic energy"}));
  EXPECT_TRUE(t.perIndice[0].Superata());
  EXPECT_EQ(t.perIndice[1].Controlli.back().NomeEn, "mounting");
  EXPECT_EQ(t.perIndice[2].Controlli.back().NomeEn, "stroke");
  EXPECT_EQ(t.perIndice[0].Controlli[4].Tipo, Confronto::Minore) << "the speed limit is strict";
}

}  // namespace
}  // namespace sizerion::core
