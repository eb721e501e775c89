/*
 * Tests the sizing of the CG cylinders and the helpers it is built on. CorsaDisponibileCG decides
 * whether a kind is made in a stroke by reading the stroke-list string that matches the bore
 * range. VerificaCarichiCG checks the transverse load and the torque at one stroke position.
 * AlesaggioStrCG writes the bore as text. VerificaCG puts these together: for each catalogue
 * cylinder it returns the codes of the kinds that pass, or two refusal lines when the speed is too
 * high, and can report every check it made through a trace. Campione, Cilindro and Applicazione
 * build a catalogue, a cylinder and an application whose figures the cases below trace by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/TracceDiProva.h"
#include "core/linear/VerificaCG.h"

namespace sizerion::core {
namespace {

using test::NomiControlli;
using test::Tracce;
using Codici = std::vector<std::string>;

// The stroke list of the family. A stroke's index here is the position used in each cylinder's
// CaricoMax and MrMax vectors, so stroke 25 is position 2. Stroke 35 is absent, which is what "a
// stroke not in the family's list" relies on.
const TDataIdx kCorse = {10, 20, 25, 30, 40, 50, 5};

// Every stroke-list string holds every stroke of the family's list, so each kind is made wherever
// its bore range allows.
Catalogo Campione() {
  Catalogo c;
  c.CorseCG = kCorse;
  c.ListeCorseCG.fill("10,20,25,30,40,50");
  return c;
}

TDatiALCG Cilindro(std::int32_t taglia, std::uint8_t variante, float energiaMax, float carico = 1000,
                   float mr = 100) {
  TDatiALCG r;
  r.Taglia = taglia;
  r.Variante = variante;
  // There is one limit per stroke of kCorse, all equal, so every position has a value unless a
  // case shrinks or clears the vector.
  r.CaricoMax.assign(kCorse.size(), carico);
  r.MrMax.assign(kCorse.size(), mr);
  r.EnergiaMax = energiaMax;
  return r;
}

// 1 kg over 25 mm in 0.1 s at 6 bar: mean speed 0.25 m/s, kinetic energy 0.03125 J, required force
// 11.25 N.
TALCG Applicazione() {
  TALCG a;
  a.Corsa = 25;
  a.Massa = 1;
  a.Tempo = 0.1f;
  a.Press = 6;
  return a;
}

TEST(CorsaDisponibileCG, EachKindReadsTheStringOfItsBoreRange) {
  // String k holds only the stroke 1000 + k, so a stroke tells which string a kind consulted.
  TListeCorseCG liste;
  // liste[k - 1] holds the text 1000 + k, so the cases number the strings from 1: string 1 is
  // liste[0].
  for (std::size_t k = 0; k < liste.size(); ++k) liste[k] = std::to_string(1001 + k);
  struct Caso {
    TipoCodiceCG tipo;
    std::int32_t taglia;
    std::uint8_t variante;
    // These are the string numbers a kind is expected to read for this bore and variant. An empty
    // set means no stroke is available for it. Variant 1 of kind A reads two strings.
    std::set<int> stringhe;
  };
  using T = TipoCodiceCG;
  const Caso casi[] = {
      {T::A, 16, 0, {4}},  {T::A, 16, 1, {7, 4}},  // variant 1: string 7, else the bore's own
      {T::A, 20, 0, {5}},  {T::A, 20, 1, {7, 5}}, {T::A, 25, 1, {7, 5}}, {T::A, 32, 1, {6}},
      {T::A, 100, 0, {6}}, {T::A, 101, 0, {}},    {T::A, 19, 0, {}},     {T::A, 12, 0, {}},
      {T::B, 16, 0, {12}}, {T::B, 20, 0, {13}},   {T::B, 25, 0, {13}},   {T::B, 32, 0, {14}},
      {T::B, 40, 0, {15}}, {T::B, 33, 0, {}},     {T::B, 50, 0, {}},     {T::C, 16, 0, {1}},
      {T::C, 20, 0, {2}},  {T::C, 25, 0, {2}},    {T::C, 32, 0, {3}},    {T::C, 63, 0, {3}},
      {T::C, 64, 0, {}},   {T::C, 12, 0, {}},     {T::E, 16, 0, {8}},    {T::E, 20, 0, {9}},
      {T::E, 24, 0, {}},   {T::E, 25, 0, {10}},   {T::E, 32, 0, {11}},   {T::E, 40, 0, {11}},
      {T::E, 41, 0, {}},   {T::D, 32, 0, {}},  // D reads no string
  };
  for (const Caso& c : casi) {
    TDatiALCG r = Cilindro(c.taglia, c.variante, 1);
    // All fifteen strings are probed. The stroke 1000 + k must be found only when string k is in
    // the expected set.
    for (int k = 1; k <= 15; ++k) {
      EXPECT_EQ(CorsaDisponibileCG(liste, r, 1000 + k, c.tipo), c.stringhe.count(k) == 1)
          << "kind " << static_cast<int>(c.tipo) << ", bore " << c.taglia << ", variant " << int(c.variante)
          << ", string " << k;
    }
  }
  // Kind D is bore 32 with the stroke text exactly "25".
  EXPECT_TRUE(CorsaDisponibileCG(liste, Cilindro(32, 0, 1), 25, T::D));
  EXPECT_FALSE(CorsaDisponibileCG(liste, Cilindro(32, 0, 1), 250, T::D));
  EXPECT_FALSE(CorsaDisponibileCG(liste, Cilindro(40, 0, 1), 25, T::D));
  // "In" a string means anywhere in its text: 5 is in "10,25".
  liste[0] = "10,25";
  EXPECT_TRUE(CorsaDisponibileCG(liste, Cilindro(16, 0, 1), 5, T::C));
}

TEST(VerificaCarichiCG, TransverseLoadNonStrictTorqueStrict) {
  // The load limit is 50 N and the torque limit is 2 Nm at every stroke position.
  const TDatiALCG r = Cilindro(16, 0, 1, 50, 2);
  struct Caso {
    float g, l, mr;
    int j;
    bool atteso;
    const char* perche;
  };
  // The hypotenuse of G and L is compared with CaricoMax[j] using "at most", while Mr must stay
  // strictly below MrMax[j]. kCorse has seven strokes, so j = 7 is one past the last position.
  const Caso casi[] = {
      {30, 40, 0, 2, true, "√(30² + 40²) = 50 against 50: passes"},
      {30, 40.01f, 0, 2, false, "just above"},
      {0, 0, 2, 2, false, "Mr equal to MrMax fails"},
      {0, 0, 1.999f, 2, true, "just below"},
      {0, 0, -100, 2, true, "Mr enters with its sign"},
      {0, 0, 0, 7, false, "a position past the loads: not evaluated"},
      {0, 0, 0, -1, false, "no position"},
  };
  for (const Caso& c : casi) {
    TALCG a = Applicazione();
    a.ForzaG = c.g;
    a.ForzaL = c.l;
    a.Mr = c.mr;
    EXPECT_EQ(VerificaCarichiCG(a, r, c.j), c.atteso) << c.perche;
  }
}

TEST(AlesaggioStrCG, BoreHundredHasItsOwnText) {
  // Bores are written as three zero-padded digits, except 100, which is written "A00".
  EXPECT_EQ(AlesaggioStrCG(16), "016");
  EXPECT_EQ(AlesaggioStrCG(63), "063");
  EXPECT_EQ(AlesaggioStrCG(100), "A00");
  EXPECT_EQ(AlesaggioStrCG(125), "125");
}

TEST(VerificaCG, KindsInOrderByEnergy) {
  struct Caso {
    TDatiALCG cilindro;
    std::int32_t corsa;
    Codici attesi;
    const char* perche;
  };
  // The application's energy is 0.03125 J. Each code is QCGU, the three-character bore, one kind
  // digit, the three-digit stroke, then "_E" or "SE" where present. A and B need E ≤ EnergiaMax,
  // while C, D and E need only E ≤ 2·EnergiaMax. For example, 0.015625 gives exactly 0.03125 and
  // passes, but 0.0156 gives 0.0312 and fails.
  const Caso casi[] = {
      {Cilindro(16, 0, 0.05f),
       25,
       {"QCGU0161025", "QCGU0161025_E", "QCGU0165025", "QCGU0165025_E"},
       "A, B, C, E in this order"},
      {Cilindro(16, 1, 0.05f),
       25,
       {"QCGU0162025", "QCGU0162025_E", "QCGU0166025", "QCGU0166025_E"},
       "variant 1 takes the other digit of each pair"},
      {Cilindro(16, 0, 0.03125f),
       25,
       {"QCGU0161025", "QCGU0161025_E", "QCGU0165025", "QCGU0165025_E"},
       "E equal to EnergiaMax still gives A and B"},
      {Cilindro(16, 0, 0.02f),
       25,
       {"QCGU0165025", "QCGU0165025_E"},
       "between EnergiaMax and twice it: C and E"},
      {Cilindro(16, 0, 0.015625f), 25, {"QCGU0165025", "QCGU0165025_E"}, "E equal to twice EnergiaMax"},
      {Cilindro(16, 0, 0.0156f), 25, {}, "beyond twice EnergiaMax: nothing"},
      {Cilindro(32, 0, 0.05f),
       25,
       {"QCGU0321025", "QCGU0321025_E", "QCGU0325025", "QCGU0325025SE"},
       "bore 32, stroke 25: D with the side fixed takes the place of E"},
      {Cilindro(32, 0, 0.02f), 25, {"QCGU0325025", "QCGU0325025SE"}, "D also needs only twice the energy"},
      {Cilindro(32, 0, 0.05f),
       30,
       {"QCGU0321030", "QCGU0321030_E", "QCGU0325030", "QCGU0325030_E"},
       "bore 32, stroke 30: no D, so E"},
      {Cilindro(40, 0, 0.05f),
       40,
       {"QCGU0401040", "QCGU0401040_E", "QCGU0405040", "QCGU0405040_E"},
       "bore 40"},
      {Cilindro(80, 0, 0.05f), 50, {"QCGU0801050"}, "bore 80: A only"},
      {Cilindro(100, 0, 0.05f), 10, {"QCGUA001010"}, "bore 100 written with its constant"},
      {Cilindro(12, 0, 0.05f), 25, {}, "a bore no kind is made in"},
  };
  for (const Caso& k : casi) {
    Catalogo c = Campione();
    c.DatiALCG = {k.cilindro};
    TALCG a = Applicazione();
    a.Corsa = k.corsa;
    // The time is scaled with the stroke, so the mean speed stays 0.25 m/s and the energy stays
    // 0.03125 J in every case.
    a.Tempo = 0.1f * static_cast<float>(k.corsa) / 25;  // keeps 0.25 m/s
    a.Massa = 1;
    EXPECT_EQ(VerificaCG(c, a), k.attesi) << k.perche;
  }
}

TEST(VerificaCG, CylindersInCatalogueOrderUnsorted) {
  Catalogo c = Campione();
  // With EnergiaMax 1 the energy never decides. Bore 80 yields only its A code and bore 63 yields
  // two codes. The repeated bore-80 cylinder is listed again, in its catalogue place.
  c.DatiALCG = {Cilindro(80, 0, 1), Cilindro(63, 0, 1), Cilindro(80, 0, 1)};
  const TALCG a = Applicazione();
  EXPECT_EQ(VerificaCG(c, a), (Codici{"QCGU0801025", "QCGU0631025", "QCGU0635025", "QCGU0801025"}));
}

TEST(VerificaCG, SpeedAboveHalfAMetrePerSecondGivesTheTwoLines) {
  Catalogo c = Campione();
  // An EnergiaMax of 100 leaves the speed as the only deciding check. 40 mm in 0.1 s is 0.4 m/s.
  c.DatiALCG = {Cilindro(80, 0, 100)};
  TALCG a = Applicazione();
  a.Corsa = 40;
  a.Tempo = 0.1f;
  EXPECT_EQ(VerificaCG(c, a), (Codici{"QCGU0801040"})) << "0.4 m/s";
  a.Corsa = 50;
  EXPECT_EQ(VerificaCG(c, a), (Codici{"QCGU0801050"})) << "exactly 0.5 m/s passes";
  // Stroke 100 is not in the family's list, but the speed refusal replaces every code line, so the
  // list is never consulted.
  a.Corsa = 100;
  a.Tempo = 0.1f;
  const Codici righe = {"Velocità 1.00m/s non ammessa!", "la velocità deve essere inferiore a 0.5m/s"};
  EXPECT_EQ(VerificaCG(c, a), righe) << "1 m/s: Italian only, in both languages";
  EXPECT_EQ(VerificaCG(c, a, {}, ',')[0], "Velocità 1,00m/s non ammessa!") << "the system's separator";
  a.Tempo = 0;
  // Zero time divides the stroke by zero, and the infinite speed gives the same two refusal lines.
  EXPECT_EQ(VerificaCG(c, a).size(), 2u) << "time 0: an infinite speed is too high";
}

TEST(VerificaCG, NetThrustNonStrict) {
  Catalogo c = Campione();
  // The cylinder's energy and load limits are generous, so only the net thrust can refuse it.
  c.DatiALCG = {Cilindro(16, 0, 10, 1000, 100)};
  // Bore 16 at 6 bar: 84.446 N; 25 mm in 0.1 s needs 11.25 N per kg.
  struct Caso {
    float massa, press, forzaF;
    bool ammesso;
    const char* perche;
  };
  // The thrust less |F| must be at least 11.25 N times the mass. For example, 84.446 − 0.08 =
  // 84.366 N falls short of 84.375 N.
  const Caso casi[] = {
      {7.5f, 6, 0, true, "84.446 N against 84.375 N"},
      {7.52f, 6, 0, false, "84.446 N against 84.6 N"},
      {7.5f, 6, -0.08f, false, "|F| taken off"},
      {0, 0, 0, true, "0 N against 0 N: equality passes"},
      {0, 0, 0.001f, false, "just below"},
  };
  for (const Caso& k : casi) {
    TALCG a = Applicazione();
    a.Massa = k.massa;
    a.Press = k.press;
    a.ForzaF = k.forzaF;
    EXPECT_EQ(!VerificaCG(c, a).empty(), k.ammesso) << k.perche;
  }
}

TEST(VerificaCG, ShapesThatCannotBeEvaluatedAdmitNothing) {
  struct Caso {
    const char* nome;
    TDatiALCG cilindro;
    TALCG applicazione;
  };
  std::vector<Caso> casi;
  const TALCG a = Applicazione();
  // Each case either breaks the shape of the cylinder's data or gives an input that cannot be
  // computed. Every case must yield no line, and the trace of the only cylinder, index 0, must not
  // pass.
  TDatiALCG r = Cilindro(16, 0, 1);
  r.CaricoMax.resize(2);  // the stroke 25 is position 2
  casi.push_back({"fewer loads than strokes", r, a});
  r = Cilindro(16, 0, 1);
  r.MrMax.clear();
  casi.push_back({"no torques", r, a});
  casi.push_back({"a variant without a code digit", Cilindro(16, 2, 1), a});
  TALCG b = a;
  b.Corsa = 35;
  casi.push_back({"a stroke not in the family's list", Cilindro(16, 0, 1), b});
  b = a;
  b.Corsa = 0;
  casi.push_back({"no stroke picked", Cilindro(16, 0, 1), b});
  // Stroke 0 over time 0 gives a speed that is not a number.
  b.Tempo = 0;
  casi.push_back({"no stroke and time 0", Cilindro(16, 0, 1), b});
  b = a;
  b.Massa = std::numeric_limits<float>::quiet_NaN();
  casi.push_back({"undefined mass", Cilindro(16, 0, 1), b});
  // With limits of 0, √(0² + 0²) = 0 passes the non-strict load check, but Mr = 0 fails the strict
  // check against 0.
  casi.push_back(
      {"a load limit of 0 with G and L of 0 passes, torque limit 0 does not", Cilindro(16, 0, 1, 0, 0), a});
  for (const Caso& k : casi) {
    Catalogo c = Campione();
    c.DatiALCG = {k.cilindro};
    Tracce t;
    EXPECT_TRUE(VerificaCG(c, k.applicazione, t.Funzione()).empty()) << k.nome;
    EXPECT_FALSE(t.perIndice[0].Superata()) << k.nome;
  }
}

TEST(VerificaCG, TraceOrderAndTheKindsBehindTheCodes) {
  Catalogo c = Campione();
  // The three cylinders give a bore that passes, a bore made in no kind, and an EnergiaMax too
  // small even for twice the 0.03125 J.
  c.DatiALCG = {Cilindro(16, 0, 0.05f), Cilindro(12, 0, 0.05f), Cilindro(16, 0, 0.0001f)};
  const TALCG a = Applicazione();
  Tracce t;
  // Tracing must not change the returned lines.
  EXPECT_EQ(VerificaCG(c, a, t.Funzione()), VerificaCG(c, a)) << "the trace changes nothing";

  const auto nomi = [&](std::size_t i) { return NomiControlli(t.perIndice[i]); };
  // These are the check names in the order they were made for a cylinder that passes. The last
  // check, "versions", carries the passing kinds as its text.
  EXPECT_EQ(nomi(0), (std::vector<std::string>{"catalogue data", "mean speed", "stroke", "net thrust",
                                               "transverse load", "Mr", "versions"}));
  EXPECT_TRUE(t.perIndice[0].Superata());
  EXPECT_EQ(t.perIndice[0].Controlli.back().TestoValore, "A, B, C, E");

  // Bore 12 is made in no kind: the unavailable strokes of every kind say why.
  EXPECT_EQ(nomi(1), (std::vector<std::string>{
                         "catalogue data", "mean speed", "stroke", "net thrust", "transverse load", "Mr",
                         "stroke, version A", "stroke, version B", "stroke, version C", "energy, version D/E",
                         "stroke, version D", "stroke, version E"}));
  EXPECT_FALSE(t.perIndice[1].Superata());

  // Too much energy for any kind: the energies fail.
  const auto& controlli = t.perIndice[2].Controlli;
  EXPECT_FALSE(t.perIndice[2].Superata());
  EXPECT_EQ(controlli.back().NomeEn, "energy, version D/E");
  EXPECT_FALSE(controlli.back().Superato);
}

TEST(CodiceSenzaLatoSopra, BoreFortyStrokeTwentyFiveSecondDigitOrBoreSixteenStrokeThirtyFirstDigit) {
  struct Caso {
    const char* codice;
    bool atteso;
  };
  // Positions from 1: characters 5–7 are the bore, 8 is the kind digit and 9–11 are the stroke.
  // Digits 1 and 2 form the first pair and digits 5 and 6 the second. A string too short to hold
  // these characters is never a match.
  const Caso casi[] = {
      {"QCGU0405025_E", true},
      {"QCGU0406025_E", true},   // both second digits
      {"QCGU0401025_E", false},  // a first digit with bore 40, stroke 25
      {"QCGU0161030_E", true},
      {"QCGU0162030_E", true},   // both first digits
      {"QCGU0165030_E", false},  // a second digit with bore 16, stroke 30
      {"QCGU0405030_E", false},
      {"QCGU0161025_E", false},
      {"QCGU0405025SE", true},  // only the end-stop letter at 13 is looked at
      {"QCGU0405025", false},   // no end-stop letter
      {"QCGU0405025_X", false},
      {"QCGU040", false},
      {"", false},
  };
  for (const Caso& c : casi) EXPECT_EQ(CodiceSenzaLatoSopra(c.codice), c.atteso) << c.codice;
}

}  // namespace
}  // namespace sizerion::core
