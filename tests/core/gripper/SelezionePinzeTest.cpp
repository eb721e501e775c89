#include <gtest/gtest.h>

#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/SelezionePinze.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::core {
namespace {

using Voci = std::vector<std::string>;

// Forces at 4 and 6 bar over L = 20, 40 mm; at 6 bar and 40 mm the table gives forza40.
TDatiPinza Pinza(std::string famiglia, std::uint8_t tipo, std::string codice, std::string descrizione,
                 float forza40) {
  TDatiPinza d;
  d.Famiglia = std::move(famiglia);
  d.Tipo = tipo;
  d.Codice = std::move(codice);
  d.Descrizione = std::move(descrizione);
  d.DistanzeL = {20, 40};
  d.Pressioni = {4, 6};
  d.CurveForza = {{forza40, forza40 * 0.6f}, {forza40 * 1.25f, forza40}};
  d.PressMin = 2;
  d.PressMax = 8;
  d.Corsa = 6;
  return d;
}

Catalogo Campione() {
  Catalogo c;
  ImpostaDatiPinze(c, {
                          Pinza("ABC", 0, "QGPA016N004", "Pinza \"mini\", 16", 60),  // 0
                          Pinza("AB", 0, "QGPA020N006", "Pinza 20", 120),            // 1: a prefix of ABC
                          Pinza("MK", 1, "QHAK080016DN", "Fulcrata 8", 30),          // 2
                          Pinza("MK", 2, "QHTK080015DN", "Tre griffe 8", 45),        // 3: MK of type 2
                          Pinza("ABC", 0, "QGPA 25", "Codice con spazio", 200),      // 4
                          Pinza("PG", 9, "QGPA099X000", "Tipo sconosciuto", 80),     // 5
                      });
  return c;
}

TEST(ElencoFamigliePinze, OnlyIdenticalNamesAreSkipped) {
  const Catalogo c = Campione();
  EXPECT_EQ(ElencoFamigliePinze(c, 0), (Voci{"ABC", "AB"})) << "AB is a part of ABC but another name";
  EXPECT_EQ(ElencoFamigliePinze(c, 1), (Voci{"MK"}));
  EXPECT_EQ(ElencoFamigliePinze(c, 2), (Voci{"MK"}));
  EXPECT_TRUE(ElencoFamigliePinze(Catalogo{}, 0).empty());
}

TEST(ElencoCodiciPinze, CodesOfTheChosenTypeOfTheCheckedFamiliesInCatalogueOrder) {
  const Catalogo c = Campione();
  // MK is a family name of types 1 and 2: a sizing of one type never lists the other's grippers.
  EXPECT_EQ(ElencoCodiciPinze(c, 1, {"MK"}), (Voci{"QHAK080016DN"})) << "MK of type 1 only";
  EXPECT_EQ(ElencoCodiciPinze(c, 2, {"MK"}), (Voci{"QHTK080015DN"})) << "MK of type 2 only";
  EXPECT_TRUE(ElencoCodiciPinze(c, 0, {"MK"}).empty()) << "no MK of type 0";
  EXPECT_EQ(ElencoCodiciPinze(c, 0, {"AB"}), (Voci{"QGPA020N006"})) << "ABC is not AB";
  EXPECT_EQ(ElencoCodiciPinze(c, 0, {"AB", "ABC"}), (Voci{"QGPA016N004", "QGPA020N006", "QGPA 25"}));
  EXPECT_TRUE(ElencoCodiciPinze(c, 0, {}).empty());
  // A code with a blank stays one item through the project's comma text.
  const Voci codici = ElencoCodiciPinze(c, 0, {"ABC"});
  EXPECT_EQ(LeggiTestoVirgole(ScriviTestoVirgole(codici)), codici);
}

TEST(SelezionaPinze, ListsEveryGripperWhoseForceExceedsFsStrictly) {
  const Catalogo c = Campione();
  const Voci tutti = {"QGPA016N004", "QGPA020N006", "QHAK080016DN", "QGPA 25", "QGPA016N004", "NOPE"};
  // At 6 bar and 40 mm the forces are the table values 60, 120, 30, 200.
  const GrigliaPinze g = SelezionaPinze(c, tutti, 0, 6, 40, 60.0f, true);
  ASSERT_EQ(g.NumTrovati, 2) << "60 equals Fs and is not enough";
  ASSERT_EQ(g.Celle.size(), 3u);
  EXPECT_EQ(g.Celle[0], (Voci{"Type", "Family", "Description", "Code"}));
  EXPECT_EQ(g.Celle[1], (Voci{"2 parallel jaws", "AB", "Pinza 20", "QGPA020N006"}));
  EXPECT_EQ(g.Celle[2], (Voci{"2 parallel jaws", "ABC", "Codice con spazio", "QGPA 25"}));
  EXPECT_EQ(g.Indici, (std::vector<std::int32_t>{-1, 1, 4}));

  const GrigliaPinze tutte = SelezionaPinze(c, tutti, 0, 6, 40, 29.99f, false);
  EXPECT_EQ(tutte.NumTrovati, 5) << "a code checked twice is listed twice";
  EXPECT_EQ(tutte.Celle[0], (Voci{"Tipo", "Famiglia", "Descrizione", "Codice"}));
  // A quotation mark and a comma in a catalogue text stay inside their own cell.
  EXPECT_EQ(tutte.Celle[1], (Voci{"parallele a due griffe", "ABC", "Pinza \"mini\", 16", "QGPA016N004"}));
  EXPECT_EQ(tutte.Celle[3][0], "fulcrate");

  // A type byte outside the list is shown as its number.
  EXPECT_EQ(SelezionaPinze(c, {"QGPA099X000"}, 0, 6, 40, 1, true).Celle[1][0], "9");
}

TEST(SelezionaPinze, NothingAdmissibleGivesTheSingleNotFoundCell) {
  const Catalogo c = Campione();
  struct Caso {
    const char* nota;
    Voci codici;
    float corsa, pressione, fs;
  };
  const Caso casi[] = {
      {"no code checked", {}, 0, 6, 1},
      {"stroke too long", {"QGPA020N006"}, 6.5f, 6, 1},
      {"pressure out of range", {"QGPA020N006"}, 0, 8.5f, 1},
      {"required force infinite", {"QGPA020N006"}, 0, 6, std::numeric_limits<float>::infinity()},
      {"required force undefined", {"QGPA020N006"}, 0, 6, std::numeric_limits<float>::quiet_NaN()},
  };
  for (const auto& k : casi) {
    const GrigliaPinze g = SelezionaPinze(c, k.codici, k.corsa, k.pressione, 40, k.fs, true);
    EXPECT_EQ(g.NumTrovati, 0) << k.nota;
    EXPECT_EQ(g.Celle, (std::vector<Voci>{{"Code not found"}})) << k.nota;
  }
  EXPECT_EQ(SelezionaPinze(c, {}, 0, 6, 40, 1, false).Celle[0][0], "Nessun codice trovato");
}

TEST(ScegliRigaPinza, ChosenRowSetsIndexRowAndCode) {
  const Catalogo c = Campione();
  StatoApplicazione s;
  s.Pinza.RigaSel = 7;
  s.CodiceSelezionato = "before";
  ScegliRigaPinza(SelezionaPinze(c, {}, 0, 6, 40, 1, true), 1, c, s);
  EXPECT_EQ(s.Pinza.IndiceSel, -1);
  EXPECT_EQ(s.Pinza.RigaSel, 7) << "an empty list leaves the row";
  EXPECT_EQ(s.CodiceSelezionato, "before");

  const GrigliaPinze g = SelezionaPinze(c, {"QHAK080016DN", "QGPA020N006"}, 0, 6, 40, 1, true);
  ScegliRigaPinza(g, 2, c, s);
  EXPECT_EQ(s.Pinza.IndiceSel, 1);
  EXPECT_EQ(s.Pinza.RigaSel, 2);
  EXPECT_EQ(s.CodiceSelezionato, "QGPA020N006");
}

TEST(GrigliaPinze, ColumnWidths) {
  EXPECT_EQ(kLarghezzeColonnePinze, (std::array<int, 3>{170, 78, 250}));
  EXPECT_EQ(LarghezzaColonnaPredefinitaPinze(803), 199);
  EXPECT_EQ(LarghezzaColonnaPredefinitaPinze(800), 199);
}

// A gripper project as the project file restores it: 1 kg held in orientation Zx "+", μ = 0.3,
// so Fs = 24.525 N; pressure 6 bar, L = 40 mm; four codes listed, three checked.
StatoApplicazione Progetto() {
  StatoApplicazione s;
  s.ApplicaInglese();
  TPinza& p = s.Pinza;
  p.Orientamento = 4;
  p.Segno = true;
  p.Massa = 1;
  p.ParAttr = 0.3f;
  p.ParL = 40;
  p.Statico = true;
  p.Pressione = 6;
  p.CodiciTesto = ScriviTestoVirgole({"QHAK080016DN", "QGPA016N004", "QGPA 25", "QHTK080015DN"});
  p.CodiciSpunte = "1110";
  return s;
}

TEST(EseguiSizePinza, MemoSeparatorAndGridAsText) {
  const Catalogo c = Campione();
  const std::string atteso =
      "\n"
      "Total force in absolute system\n"
      "Fx=0.00    Fy=0.00    Fz=-9.81\n"
      "\n"
      "Total force in gripper system (as in catalogue)\n"
      "Fx=-9.81    Fy=0.00    Fz=0.00\n"
      "\n"
      "Position in gripper system (as in catalogue)\n"
      "ax=0.00    ay=0.00    az=0.00\n"
      "\n"
      "FtEq=9.81    FyEq=0.00     Fs=24.53\n"
      "---\n"
      "Type\tFamily\tDescription\tCode\n"
      "2 hinged jaws\tMK\tFulcrata 8\tQHAK080016DN\n"
      "2 parallel jaws\tABC\tPinza \"mini\", 16\tQGPA016N004\n"
      "2 parallel jaws\tABC\tCodice con spazio\tQGPA 25\n";
  const StatoApplicazione s = Progetto();
  EXPECT_EQ(EseguiSizePinza(s, c, 0), atteso);
  // The minimum stroke takes part even with one code checked; nothing passes 7 mm.
  StatoApplicazione uno = s;
  uno.Pinza.CodiciSpunte = "01";
  uno.Inglese = false;
  const std::string testo = EseguiSizePinza(uno, c, 7);
  EXPECT_NE(testo.find("\nForza totale nel riferimento assoluto\n"), std::string::npos);
  EXPECT_TRUE(testo.ends_with("---\nNessun codice trovato\n")) << testo;
}

TEST(EseguiSizePinza, DynamicProjectTakesRaggioFromTheStoredRadii) {
  const Catalogo c = Campione();
  StatoApplicazione s = Progetto();
  s.Pinza.Statico = false;
  s.Pinza.VAng = 2;
  s.Pinza.RaggioY = 500;  // −ω²·R/1000 = −2 m/s² on Y
  const std::string testo = EseguiSizePinza(s, c, 0);
  EXPECT_TRUE(
      testo.starts_with("Absolute acceleration in absolute system\n"
                        "Ax=0.00    Ay=0.00    Az=0.00\n\n"
                        "Acceleration for rotation (abs. system)\n"
                        "Ay=-2.00\n\n"
                        "Total force in absolute system\n"
                        "Fx=0.00    Fy=2.00    Fz=-9.81\n"))
      << testo;
  // With no stored radius the radius held before acts on Z.
  s.Pinza.RaggioY = 0;
  s.Raggio = 250;
  EXPECT_NE(EseguiSizePinza(s, c, 0).find("\nAz=-1.00\n"), std::string::npos);
}

// Opening a project chooses the row it was saved with, when the list computed again has that row.
TEST(RigaDaRipristinare, TheStoredRowWhenTheListHasIt) {
  GrigliaPinze g;
  g.NumTrovati = 3;
  EXPECT_EQ(RigaDaRipristinare(g, 3), 3) << "the last listed row";
  EXPECT_EQ(RigaDaRipristinare(g, 2), 2);
  EXPECT_EQ(RigaDaRipristinare(g, 4), 1) << "beyond the list";
  EXPECT_EQ(RigaDaRipristinare(g, 0), 1) << "the header is no gripper";
  EXPECT_EQ(RigaDaRipristinare(g, -1), 1);
  g.NumTrovati = 0;
  EXPECT_EQ(RigaDaRipristinare(g, 1), 1) << "nothing listed";
}

}  // namespace
}  // namespace sizerion::core
