// The options page: which groups entering it shows for a code, the items and the selection they get,
// and the characters each choice writes. Codes are spelt out with the sample catalogue's constants
// (ISO "QGPA", end-stop letter "B", execution digit "9"; compact guided "QCGU", sides U/S/D; rodless
// "QHA"/"QHD"/"QHV"/"QHR"/"QHG", types M N S / A B C / L P Y, seals N V U; NORV "QNV", mountings H V
// W; KA "QRK", KB "QRKB", KC "QRKC" with versions 1-5; HUTR "QUT") so a wrong position shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

using G = GruppoOpzioni;

ContestoOpzioni Lineare(int famiglia, bool energiaOk = false) {
  ContestoOpzioni c;
  c.Famiglia = famiglia;
  c.EnergiaOk = energiaOk;
  return c;
}

ContestoOpzioni SenzaStelo(std::uint8_t variante, bool abc = false) {
  ContestoOpzioni c = Lineare(2);
  c.Variante = variante;
  c.CodiceABC = abc;
  return c;
}

// maschere: the version masks of the KC records behind the code, one per record.
ContestoOpzioni Rotante(std::uint8_t serie, float angolo = 90, std::vector<std::int32_t> maschere = {}) {
  ContestoOpzioni c;
  c.Rotante = true;
  c.Serie = serie;
  c.CorsaAng = angolo;
  c.MaschereKC = std::move(maschere);
  return c;
}

std::vector<G> Mostrati(const PaginaOpzioni& p) {
  std::vector<G> v;
  for (const G g : TuttiGruppiOpzioni())
    if (p[g].Visibile) v.push_back(g);
  return v;
}

std::vector<std::string> Voci(const PaginaOpzioni& p, G g, bool inglese = false) {
  std::vector<std::string> v;
  for (const auto& t : p[g].Voci) v.push_back(t.In(inglese));
  return v;
}

// Selects an item without running the group's choice (a state the page can be in).
PaginaOpzioni ConSelezione(PaginaOpzioni p, G g, int voce) {
  p[g].Selezione = voce;
  return p;
}

TEST(PaginaOpzioni, ANewPageShowsNothingAndStartsTheFixedGroupsOnTheirFirstItem) {
  const PaginaOpzioni p;
  EXPECT_TRUE(Mostrati(p).empty());
  for (const G g :
       {G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio, G::ARPosizioni, G::ARPassAria, G::ARVers,
        G::AttLinLatoFissaggio, G::AttLinEsecuzione, G::ARPignone, G::ARRotaz, G::AttLinTip}) {
    EXPECT_EQ(p[g].Selezione, 0) << NomeGruppoOpzioni(g);
  }
  // Filled on entry.
  for (const G g : {G::ARVersione, G::AttLinAmm, G::AttLinGrn}) {
    EXPECT_TRUE(p[g].Voci.empty()) << NomeGruppoOpzioni(g);
    EXPECT_EQ(p[g].Selezione, -1) << NomeGruppoOpzioni(g);
  }
  EXPECT_EQ(Voci(p, G::AttLinEsecuzione).size(), 4u);
  EXPECT_EQ(Voci(p, G::AttLinLatoFissaggio), (std::vector<std::string>{"up", "side", "down"}));
}

// ---------------------------------------------------------------------------------------------
// ISO guide units

TEST(PaginaOpzioniISO, OpenExecutionGetsFiveItemsWithTheEnergyCheckAndKeepsThemOnReentry) {
  const std::string aperto = "QGPA0321100__B";
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Lineare(0, true), aperto);
  EXPECT_EQ(Mostrati(p), std::vector<G>{G::AttLinEsecuzione});
  ASSERT_EQ(p[G::AttLinEsecuzione].Voci.size(), 5u);
  EXPECT_EQ(p[G::AttLinEsecuzione].Voci[4].En, "with front and rear stop and shock absorbers");
  EXPECT_EQ(p[G::AttLinEsecuzione].Selezione, 0);
  EXPECT_EQ(p.Codice, "QGPA032110090B") << "entry applies item 0: the fixed digit, then 0";

  // Again with the energy check passed: still five, not six.
  p = EntraPaginaOpzioni(p, Lineare(0, true), aperto);
  EXPECT_EQ(p[G::AttLinEsecuzione].Voci.size(), 5u);
  // A visit that showed five, then one without the energy: four.
  p = EntraPaginaOpzioni(p, Lineare(0, false), aperto);
  EXPECT_EQ(p[G::AttLinEsecuzione].Voci.size(), 4u);
  EXPECT_EQ(EntraPaginaOpzioni(PaginaOpzioni{}, Lineare(0, false), aperto)[G::AttLinEsecuzione].Voci.size(),
            4u);
}

TEST(PaginaOpzioniISO, ExecutionGroupShownOnlyForOpenEndStopCodes) {
  struct Caso {
    int famiglia;
    const char* codice;
    bool mostrato;
  };
  const Caso casi[] = {
      {0, "QGPA0321100", false},     // plain code
      {0, "QGPA0321100__B", true},   // open execution field
      {1, "QGPA0501200__B", true},   // ISO 15552 open execution
      {1, "QGPA050120094B", false},  // ISO 15552 with execution 4 fixed by the verification
      {0, "QGPA050120094B", true},   // the fixed-execution rule is ISO 15552's alone
      {3, "QGPA032110093B", false},  // families 3, 4, 5 never show it
      {4, "QGPA032110093B", false}, {5, "QGPA032110093B", false},
  };
  for (const Caso& c : casi) {
    const PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Lineare(c.famiglia, true), c.codice);
    EXPECT_EQ(p[G::AttLinEsecuzione].Visibile, c.mostrato) << c.famiglia << " " << c.codice;
    if (!c.mostrato) {
      EXPECT_EQ(p.Codice, c.codice) << "a hidden group writes nothing";
    }
  }
}

TEST(PaginaOpzioniISO, ChoosingAnExecutionWritesTheFixedDigitAndItsIndex) {
  const ContestoOpzioni c = Lineare(1, true);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QGPA0501200__B");
  p = ScegliOpzione(p, c, G::AttLinEsecuzione, 3);
  EXPECT_EQ(p.Codice, "QGPA050120093B");
  p = ScegliOpzione(p, c, G::AttLinEsecuzione, 4);
  EXPECT_EQ(p.Codice, "QGPA050120094B");
  // The execution field belongs to the guide units only: for another family the choice writes nothing.
  EXPECT_EQ(CodiceConScelta(p, Lineare(5), G::AttLinEsecuzione, "QGPA0501200__B"), "QGPA0501200__B");
  ContestoOpzioni rotante = c;
  rotante.Rotante = true;
  EXPECT_EQ(CodiceConScelta(p, rotante, G::AttLinEsecuzione, "QGPA0501200__B"), "QGPA0501200__B");
  // With no item selected nothing is written.
  EXPECT_EQ(
      CodiceConScelta(ConSelezione(p, G::AttLinEsecuzione, -1), c, G::AttLinEsecuzione, "QGPA0501200__B"),
      "QGPA0501200__B");
}

// ---------------------------------------------------------------------------------------------
// Compact guided cylinder

TEST(PaginaOpzioniCG, SideListFollowsTheCodeAcrossVisits) {
  const ContestoOpzioni c = Lineare(5);
  // Bore 40, stroke 25, second digit, open side: no "up"; item 0 is "side".
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QCGU0405025_E");
  EXPECT_EQ(Mostrati(p), std::vector<G>{G::AttLinLatoFissaggio});
  EXPECT_EQ(Voci(p, G::AttLinLatoFissaggio), (std::vector<std::string>{"side", "down"}));
  EXPECT_EQ(p[G::AttLinLatoFissaggio].Selezione, 0);
  EXPECT_EQ(p.Codice, "QCGU0405025SE");
  p = ScegliOpzione(p, c, G::AttLinLatoFissaggio, 1);
  EXPECT_EQ(p.Codice, "QCGU0405025DE") << "the second of two items is \"down\"";

  // Entering again with the same code keeps the two items.
  p = EntraPaginaOpzioni(p, c, "QCGU0405025_E");
  EXPECT_EQ(Voci(p, G::AttLinLatoFissaggio).size(), 2u);
  // Bore 16 stroke 30 with a first digit has no "up" either.
  p = EntraPaginaOpzioni(p, c, "QCGU0161030_E");
  EXPECT_EQ(Voci(p, G::AttLinLatoFissaggio).size(), 2u);
  // Another open-side code brings "up" back in front, selected and written.
  p = EntraPaginaOpzioni(p, c, "QCGU0321030_E");
  EXPECT_EQ(Voci(p, G::AttLinLatoFissaggio), (std::vector<std::string>{"up", "side", "down"}));
  EXPECT_EQ(p.Codice, "QCGU0321030UE");
  p = ScegliOpzione(p, c, G::AttLinLatoFissaggio, 1);
  EXPECT_EQ(p.Codice, "QCGU0321030SE");

  // Plain and side-fixed codes have no underscore: no group, code as it is.
  for (const char* codice : {"QCGU0321030", "QCGU0325025SE"}) {
    const PaginaOpzioni q = EntraPaginaOpzioni(PaginaOpzioni{}, c, codice);
    EXPECT_TRUE(Mostrati(q).empty()) << codice;
    EXPECT_EQ(q.Codice, codice);
  }
}

// ---------------------------------------------------------------------------------------------
// Rodless cylinders

TEST(PaginaOpzioniSenzaStelo, EntryByVariantAndPrefix) {
  struct Caso {
    std::uint8_t variante;
    bool abc;
    const char* codice;
    std::vector<std::string> esecuzioni;  // Italian items of the execution group
    int esecuzione;
    int tipo;
    std::vector<std::string> guarnizioni;
    int guarnizione;
    const char* completo;
  };
  const std::vector<std::string> ammStd = {"Ammortizzato magnetico", "Trascinamento basculante"};
  const std::vector<std::string> nbrFkm = {"NBR", "FKM/FPM"};
  const std::vector<std::string> pu = {"In poliuretano"};
  const Caso casi[] = {
      // Standard cushioned code: the two executions, type from "_" (item 0), NBR from "_".
      {0, false, "QHA_320100S_", ammStd, 0, 0, nbrFkm, 0, "QHAM320100SN"},
      // The same carriage with the tilter dragging already written keeps it.
      {0, false, "QHT_320100S_", ammStd, 1, 0, nbrFkm, 0, "QHTM320100SN"},
      // LX standard: polyurethane seals only, LX type characters.
      {4, false, "QHA_320100X_", ammStd, 0, 0, pu, 0, "QHAL320100XU"},
      // Shock absorber code of the standard carriage: one item, no choice written at 3.
      {0,
       false,
       "QHD_320100S_",
       {"Doppio effetto ammortizzato magnetico + finecorsa regolabili e deceleratori"},
       0,
       0,
       nbrFkm,
       0,
       "QHDM320100SN"},
      {1,
       false,
       "QHV_320100S_",
       {"Doppio effetto ammortizzato magnetico con guida a 'V'"},
       0,
       0,
       nbrFkm,
       0,
       "QHVM320100SN"},
      {3, false, "QHG_320100S_", {"'Gemra' ammortizzato magnetico"}, 0, 0, nbrFkm, 0, "QHGM320100SN"},
      // Ball recirculating guide with the record's letter A: the second type set.
      {2,
       true,
       "QHRA320100S_",
       {"Doppio effetto ammortizzato magnetico con guide a ricircolo sfere"},
       0,
       0,
       nbrFkm,
       0,
       "QHRA320100SN"},
      // Its letter M belongs to the base set.
      {2,
       false,
       "QHBM320100S_",
       {"Doppio effetto ammortizzato magnetico con guide a ricircolo sfere + finecorsa regolabili e "
        "deceleratori"},
       0,
       0,
       nbrFkm,
       0,
       "QHBM320100SN"},
      // A seal already chosen presets its item; a type already chosen presets its item.
      {0, false, "QHAS320100SV", ammStd, 0, 2, nbrFkm, 1, "QHAS320100SV"},
      {4, false, "QHAP320100XU", ammStd, 0, 1, pu, 0, "QHAP320100XU"},
  };
  for (const Caso& c : casi) {
    const PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, SenzaStelo(c.variante, c.abc), c.codice);
    EXPECT_EQ(Mostrati(p), (std::vector<G>{G::AttLinAmm, G::AttLinTip, G::AttLinGrn})) << c.codice;
    EXPECT_EQ(Voci(p, G::AttLinAmm), c.esecuzioni) << c.codice;
    EXPECT_EQ(p[G::AttLinAmm].Selezione, c.esecuzione) << c.codice;
    EXPECT_EQ(p[G::AttLinTip].Selezione, c.tipo) << c.codice;
    EXPECT_EQ(Voci(p, G::AttLinGrn), c.guarnizioni) << c.codice;
    EXPECT_EQ(p[G::AttLinGrn].Selezione, c.guarnizione) << c.codice;
    EXPECT_EQ(p.Codice, c.completo) << c.codice;
  }
}

TEST(PaginaOpzioniSenzaStelo, UnknownCharactersLeaveNoSelection) {
  // A visit that set the two executions, then a code whose third character names no prefix of its
  // variant (the V-guide variant with the standard prefix's character): the items stay, none selected.
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, SenzaStelo(0), "QHA_320100S_");
  p = EntraPaginaOpzioni(p, SenzaStelo(1), "QHA_320100S_");
  EXPECT_EQ(Voci(p, G::AttLinAmm),
            (std::vector<std::string>{"Ammortizzato magnetico", "Trascinamento basculante"}));
  EXPECT_EQ(p[G::AttLinAmm].Selezione, -1);

  // A type character of no set: no type selected and none written; a seal character that is neither
  // NBR nor FKM: no seal selected, and the choice writes FKM for any state but item 0.
  p = EntraPaginaOpzioni(PaginaOpzioni{}, SenzaStelo(0), "QHAZ320100SQ");
  EXPECT_EQ(p[G::AttLinTip].Selezione, -1);
  EXPECT_EQ(p[G::AttLinGrn].Selezione, -1);
  EXPECT_EQ(p.Codice, "QHAZ320100SV");
}

TEST(PaginaOpzioniSenzaStelo, TypeCharactersByVariantGroup) {
  struct Caso {
    ContestoOpzioni contesto;
    const char* codice;
    const char* tipi;  // the character each of the three items writes at 4
  };
  const Caso casi[] = {
      {SenzaStelo(0), "QHA_320100S_", "MNS"},       {SenzaStelo(1), "QHV_320100S_", "MNS"},
      {SenzaStelo(3), "QHG_320100S_", "MNS"},       {SenzaStelo(2, false), "QHRM320100S_", "MNS"},
      {SenzaStelo(2, true), "QHRA320100S_", "ABC"},  // "No stick slip" writes C
      {SenzaStelo(4), "QHA_320100X_", "LPY"},       {SenzaStelo(5), "QHV_320100X_", "LPY"},
      {SenzaStelo(6), "QHR_320100X_", "LPY"},
  };
  for (const Caso& c : casi) {
    PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c.contesto, c.codice);
    for (int k = 0; k < 3; ++k) {
      p = ScegliOpzione(p, c.contesto, G::AttLinTip, k);
      EXPECT_EQ(p.Codice[3], c.tipi[k]) << c.codice << " item " << k;
    }
  }
  // With no item selected, or a variant outside the catalogue, the type choice writes nothing.
  const PaginaOpzioni p = ConSelezione(PaginaOpzioni{}, G::AttLinTip, -1);
  EXPECT_EQ(CodiceConScelta(p, SenzaStelo(0), G::AttLinTip, "QHA_320100S_"), "QHA_320100S_");
  EXPECT_EQ(CodiceConScelta(PaginaOpzioni{}, SenzaStelo(9), G::AttLinTip, "QHA_320100S_"), "QHA_320100S_");
}

TEST(PaginaOpzioniSenzaStelo, ExecutionAndSealChoices) {
  const ContestoOpzioni c = SenzaStelo(0);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QHA_320100S_");
  p = ScegliOpzione(p, c, G::AttLinAmm, 1);
  EXPECT_EQ(p.Codice, "QHTM320100SN");
  p = ScegliOpzione(p, c, G::AttLinAmm, 0);
  EXPECT_EQ(p.Codice, "QHAM320100SN");
  p = ScegliOpzione(p, c, G::AttLinGrn, 1);
  EXPECT_EQ(p.Codice, "QHAM320100SV");
  p = ScegliOpzione(p, c, G::AttLinGrn, 0);
  EXPECT_EQ(p.Codice, "QHAM320100SN");
  // No execution selected: nothing written.
  EXPECT_EQ(CodiceConScelta(ConSelezione(p, G::AttLinAmm, -1), c, G::AttLinAmm, "QHT_"), "QHT_");

  // The single item of a prefix that fixes the execution writes nothing: the Gemra code stays Gemra.
  const ContestoOpzioni g = SenzaStelo(3);
  PaginaOpzioni q = EntraPaginaOpzioni(PaginaOpzioni{}, g, "QHG_320100S_");
  q = ScegliOpzione(q, g, G::AttLinAmm, 0);
  EXPECT_EQ(q.Codice, "QHGM320100SN");

  // LX: choosing the only seal keeps polyurethane.
  const ContestoOpzioni lx = SenzaStelo(4);
  PaginaOpzioni r = EntraPaginaOpzioni(PaginaOpzioni{}, lx, "QHA_320100X_");
  EXPECT_EQ(Voci(r, G::AttLinGrn, true), std::vector<std::string>{"Polyurethane"});
  r = ScegliOpzione(r, lx, G::AttLinGrn, 0);
  EXPECT_EQ(r.Codice, "QHAL320100XU");
}

// The seal goes to the tail's placeholder wherever the digits of the size put it; a fixed position
// would land on the tail's first character for a bore of three digits. A code that does not end
// with a tail gets no seal character.
TEST(PaginaOpzioniSenzaStelo, SealAtTheTailWhateverTheSize) {
  struct Caso {
    ContestoOpzioni contesto;
    const char* codice;
    int voce;  // the seal chosen after entry
    const char* atteso;
  };
  const Caso casi[] = {
      {SenzaStelo(0), "QHA_320010S_", 1, "QHAM320010SV"},
      {SenzaStelo(0), "QHA_1000010S_", 0, "QHAM1000010SN"},  // bore 100
      {SenzaStelo(0), "QHA_1000010S_", 1, "QHAM1000010SV"},
      {SenzaStelo(1), "QHV_12500200S_", 1, "QHVM12500200SV"},  // four digits of size
      {SenzaStelo(2), "QHRM1000010S_K", 1, "QHRM1000010SVK"},  // the extra pass's "K" after the tail
      {SenzaStelo(4), "QHA_1000010X_", 0, "QHAL1000010XU"},    // LX: polyurethane
      {SenzaStelo(0), "QHA_1000010", 1, "QHAM1000010"},        // no tail: no seal written
  };
  for (const Caso& c : casi) {
    PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c.contesto, c.codice);
    p = ScegliOpzione(p, c.contesto, G::AttLinGrn, c.voce);
    EXPECT_EQ(p.Codice, c.atteso) << c.codice;
  }
  // The seal read back on entry is the one at the tail: FKM/FPM preselected for a bore of 100.
  const PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, SenzaStelo(0), "QHAM1000010SV");
  EXPECT_EQ(p[G::AttLinGrn].Selezione, 1);
  EXPECT_EQ(p.Codice, "QHAM1000010SV");
}

TEST(PaginaOpzioniSenzaStelo, EntryHidesTheGroupsOfOtherFamilies) {
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Lineare(0, true), "QGPA0321100__B");
  ASSERT_TRUE(p[G::AttLinEsecuzione].Visibile);
  p = EntraPaginaOpzioni(p, SenzaStelo(0), "QHA_320100S_");
  EXPECT_FALSE(p[G::AttLinEsecuzione].Visibile);
  EXPECT_EQ(p.Codice, "QHAM320100SN") << "the ISO execution choice does not touch a rodless code";
}

// ---------------------------------------------------------------------------------------------
// Linear units NORV

TEST(PaginaOpzioniNORV, VerticalCodeCompletedOnEntry) {
  const ContestoOpzioni c = Lineare(6);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QNV1CV_0025______R");
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio}));
  // Spring: the vertical letter; sensor "con morsettiera"; fixing "nessuno" with its five digits.
  EXPECT_EQ(p.Codice, "QNV1CV10025N00000R");
  p = ScegliOpzione(p, c, G::NORVOrientamento, 1);
  EXPECT_EQ(p.Codice, "QNV1CW10025N00000R");
  // The spring group stays shown for a unit whose spring was chosen away from the vertical letter.
  p = EntraPaginaOpzioni(p, c, p.Codice);
  EXPECT_TRUE(p[G::NORVOrientamento].Visibile);
  EXPECT_EQ(p.Codice, "QNV1CW10025N00000R") << "the groups keep their selection between visits";
}

TEST(PaginaOpzioniNORV, HorizontalCodeHasNoSpringChoice) {
  const ContestoOpzioni c = Lineare(6);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QNV1CH_0025______R");
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::NORVTipoSens, G::NORVFissaggio}));
  EXPECT_EQ(p.Codice, "QNV1CH10025N00000R");
  const char* fissaggi[] = {"QNV1CH10025N00000R", "QNV1CH10025E_____R", "QNV1CH10025B_____R",
                            "QNV1CH10025A_____R"};
  for (int k : {2, 3, 1, 0}) {
    p = ScegliOpzione(p, c, G::NORVFissaggio, k);
    EXPECT_EQ(p.Codice, fissaggi[k]) << "item " << k;
  }
  p = ScegliOpzione(p, c, G::NORVTipoSens, 1);
  EXPECT_EQ(p.Codice, "QNV1CH20025N00000R");
}

TEST(PaginaOpzioniNORV, NoSelectionStates) {
  const ContestoOpzioni c = Lineare(6);
  PaginaOpzioni p;
  for (const G g : {G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio}) p = ConSelezione(p, g, -1);
  const std::string codice = "QNV1CV_0025______R";
  // Spring and sensor: any state but item 0 writes the second item's character.
  EXPECT_EQ(CodiceConScelta(p, c, G::NORVOrientamento, codice), "QNV1CW_0025______R");
  EXPECT_EQ(CodiceConScelta(p, c, G::NORVTipoSens, codice), "QNV1CV20025______R");
  // Fixing: no item, no fixing character.
  EXPECT_EQ(CodiceConScelta(p, c, G::NORVFissaggio, codice), codice);
}

// ---------------------------------------------------------------------------------------------
// Rotary actuators

TEST(PaginaOpzioniRotante, KaShowsPinionAndRotationAndAppliesThemOnEntry) {
  const ContestoOpzioni c = Rotante(kSerieKA, 180);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QRK_032_180");
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::ARPignone, G::ARRotaz}));
  EXPECT_EQ(p.Codice, "QRKM032R180");
  p = ScegliOpzione(p, c, G::ARPignone, 1);
  EXPECT_EQ(p.Codice, "QRKF032R180");
  p = ScegliOpzione(p, c, G::ARRotaz, 1);
  EXPECT_EQ(p.Codice, "QRKF032N180");
  // No selection: "femmina" and "senza regolazione".
  PaginaOpzioni n = ConSelezione(ConSelezione(PaginaOpzioni{}, G::ARPignone, -1), G::ARRotaz, -1);
  EXPECT_EQ(CodiceConScelta(n, c, G::ARPignone, "QRK_032_180"), "QRKF032_180");
  EXPECT_EQ(CodiceConScelta(n, c, G::ARRotaz, "QRK_032_180"), "QRK_032N180");
  // Re-entering with the completed code: still KA (its fourth character is a pinion character).
  p = EntraPaginaOpzioni(p, c, p.Codice);
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::ARPignone, G::ARRotaz}));
  EXPECT_EQ(p.Codice, "QRKF032N180");
}

TEST(PaginaOpzioniRotante, KbShowsNoGroup) {
  const PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Rotante(kSerieKB), "QRKB032D090");
  EXPECT_TRUE(Mostrati(p).empty());
  EXPECT_EQ(p.Codice, "QRKB032D090");
  const OpzioniReportAR r = OpzioniReportRotante(p, true);
  EXPECT_FALSE(r.PignoneVisibile);
  EXPECT_FALSE(r.VersioneVisibile);
}

TEST(PaginaOpzioniRotante, KcVersionItemsBySumAndAngle) {
  // The sum of the masks picks the versions of the table; of those, only the versions an admitted
  // record behind the code has are offered, so the preselected item is an admitted record's own.
  struct Caso {
    std::vector<std::int32_t> maschere;  // of the records behind the code
    float angolo;
    std::vector<std::string> voci;  // English
    char scritto;                   // at 8 after entry (item 0, or the one version); '_' for nothing
  };
  const std::string F = "with flange", A = "with shaft", FD = "with flange and shock absorber",
                    AD = "with shaft and shock absorber", E = "with flange and external shock absorber";
  const Caso casi[] = {
      {{2}, 120, {F}, '1'},
      {{4}, 120, {A}, '2'},  // sum 4: the table's "with flange" has no record behind the code
      {{8}, 120, {FD}, '3'},
      {{2, 8}, 120, {F, FD}, '1'},
      {{16}, 90, {AD}, '4'},         // sum 16: only the shaft and shock absorber record is admitted
      {{16, 32}, 90, {AD, E}, '4'},  // near 90 degrees the external one too
      {{16, 32}, 120, {AD}, '4'},    // ... not at 120
      {{16, 32}, 87, {AD, E}, '4'},  // range bounds are inclusive
      {{16, 32}, 93, {AD, E}, '4'},
      {{16, 32}, 177, {AD, E}, '4'},
      {{16, 32}, 183, {AD, E}, '4'},
      {{16, 32}, 86.9f, {AD}, '4'},
      {{16, 32}, 183.1f, {AD}, '4'},
      {{4, 16}, 90, {A, AD}, '2'},  // sum 20
      {{32}, 180, {E}, '5'},
      {{32}, 120, {}, '_'},  // away from the external angles nothing is admitted: no version written
      {{2, 32}, 90, {F, E}, '1'},
      {{2, 32}, 120, {F}, '1'},
      {{4, 32}, 90, {A, E}, '2'},  // sum 36
      {{8, 32}, 90, {FD, E}, '3'},
      {{2, 8, 32}, 180, {F, FD, E}, '1'},
      {{4, 16, 32}, 90, {A, AD, E}, '2'},  // sum 52
      {{2, 4}, 90, {}, '_'},               // a sum outside the table: nothing offered, nothing written
      {{2, 4, 8, 16, 32}, 90, {}, '_'},
      {{4, 4}, 90, {}, '_'},  // sum 8 reads "with flange and shock absorber", which no record has
      {{6}, 90, {}, '_'},     // a mask that is no version
      {{}, 90, {}, '_'},
  };
  for (const Caso& c : casi) {
    std::int32_t somma = 0;
    for (const std::int32_t m : c.maschere) somma += m;
    const PaginaOpzioni p =
        EntraPaginaOpzioni(PaginaOpzioni{}, Rotante(kSerieKC, c.angolo, c.maschere), "QRKC040_180");
    EXPECT_EQ(Mostrati(p), std::vector<G>{G::ARVersione}) << somma;
    EXPECT_EQ(p.SommaVersioniKC, somma);
    EXPECT_EQ(Voci(p, G::ARVersione, true), c.voci) << somma << " at " << c.angolo;
    EXPECT_EQ(p[G::ARVersione].Selezione, c.voci.empty() ? -1 : 0) << somma;
    EXPECT_EQ(p.Codice[7], c.scritto) << somma << " at " << c.angolo;
  }
}

TEST(PaginaOpzioniRotante, KcVersionChoices) {
  // Each item writes the version it names.
  const ContestoOpzioni c = Rotante(kSerieKC, 90, {2, 8, 32});
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QRKC040_180");
  for (int k = 0; k < 3; ++k) {
    p = ScegliOpzione(p, c, G::ARVersione, k);
    EXPECT_EQ(p.Codice, std::string("QRKC040") + "135"[k] + "180") << k;
  }
  const ContestoOpzioni c52 = Rotante(kSerieKC, 90, {4, 16, 32});
  p = EntraPaginaOpzioni(PaginaOpzioni{}, c52, "QRKC040_180");
  for (int k = 0; k < 3; ++k) {
    p = ScegliOpzione(p, c52, G::ARVersione, k);
    EXPECT_EQ(p.Codice, std::string("QRKC040") + "245"[k] + "180") << k;
  }
  // Masks 16 and 32 at 90: the second item is the external version.
  const ContestoOpzioni c48 = Rotante(kSerieKC, 90, {16, 32});
  p = ScegliOpzione(EntraPaginaOpzioni(PaginaOpzioni{}, c48, "QRKC050_180"), c48, G::ARVersione, 1);
  EXPECT_EQ(p.Codice, "QRKC0505180");

  // No selection: a single version offered is written; with two or more nothing is.
  struct Caso {
    std::vector<std::size_t> versioni;  // the versions the items stand for
    const char* atteso;
  };
  const Caso casi[] = {{{0}, "QRKC0401180"},    {{2}, "QRKC0403180"},    {{4}, "QRKC0405180"},
                       {{0, 4}, "QRKC040_180"}, {{0, 2}, "QRKC040_180"}, {{}, "QRKC040_180"}};
  for (const Caso& k : casi) {
    PaginaOpzioni n = ConSelezione(PaginaOpzioni{}, G::ARVersione, -1);
    n.VersioniKC = k.versioni;
    EXPECT_EQ(CodiceConScelta(n, Rotante(kSerieKC, 90), G::ARVersione, "QRKC040_180"), k.atteso)
        << k.versioni.size();
  }
  // Item 0 of "with flange", external: "with flange".
  PaginaOpzioni s34 = ConSelezione(PaginaOpzioni{}, G::ARVersione, 0);
  s34.VersioniKC = {0, 4};
  EXPECT_EQ(CodiceConScelta(s34, Rotante(kSerieKC, 90), G::ARVersione, "QRKC040_180"), "QRKC0401180");
}

TEST(PaginaOpzioniRotante, KcWithTheVersionDecidedShowsNothing) {
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Rotante(kSerieKC, 90, {2, 8}), "QRKC040_180");
  ASSERT_EQ(p.SommaVersioniKC, 10);
  p = EntraPaginaOpzioni(p, Rotante(kSerieKC, 90, {2, 8}), "QRKC0223180");
  EXPECT_TRUE(Mostrati(p).empty());
  EXPECT_EQ(p.SommaVersioniKC, 0) << "reset on each entry for KA, KB, KC";
  EXPECT_EQ(p.Codice, "QRKC0223180");
}

TEST(PaginaOpzioniRotante, HutrPositionsAirAndVersion) {
  const ContestoOpzioni c = Rotante(kSerieHUTR, 180);
  PaginaOpzioni p;
  p.SommaVersioniKC = 40;
  p = EntraPaginaOpzioni(p, c, "QUT2___A_K00");
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::ARPosizioni, G::ARPassAria, G::ARVers}));
  EXPECT_EQ(p.Codice, "QUT2200AMK00");
  EXPECT_EQ(p.SommaVersioniKC, 40) << "an HUTR entry keeps the KC sum";
  p = ScegliOpzione(p, c, G::ARPosizioni, 2);
  EXPECT_EQ(p.Codice, "QUT23D0AMK00");
  p = ScegliOpzione(p, c, G::ARPassAria, 2);
  EXPECT_EQ(p.Codice, "QUT23DQAMK00");
  p = ScegliOpzione(p, c, G::ARVers, 1);
  EXPECT_EQ(p.Codice, "QUT23DQANK00");
  // The English item texts hold their two blanks.
  EXPECT_EQ(p[G::ARPosizioni].Voci[1].En,
            "3 position on the left viewed from the rotating plate (HUTR+HUZR)");
  EXPECT_EQ(p[G::ARPosizioni].Voci[2].It,
            "3 posizioni a destra guardando il piattello rotante (HUTR + HUZR)");

  // No selection: positions and air passage unchanged, the version "non magnetico".
  PaginaOpzioni n;
  for (const G g : {G::ARPosizioni, G::ARPassAria, G::ARVers}) n = ConSelezione(n, g, -1);
  EXPECT_EQ(CodiceConScelta(n, c, G::ARPosizioni, "QUT2___A_K00"), "QUT2___A_K00");
  EXPECT_EQ(CodiceConScelta(n, c, G::ARPassAria, "QUT2___A_K00"), "QUT2___A_K00");
  EXPECT_EQ(CodiceConScelta(n, c, G::ARVers, "QUT2___A_K00"), "QUT2___ANK00");
}

TEST(PaginaOpzioni, EachRouteHidesTheOtherRoutesGroups) {
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, Rotante(kSerieKA), "QRK_032_090");
  p = EntraPaginaOpzioni(p, Lineare(6), "QNV1CH_0025______R");
  EXPECT_EQ(Mostrati(p), (std::vector<G>{G::NORVTipoSens, G::NORVFissaggio}));
  EXPECT_EQ(p.Titolo.En, " Linear actuator");
  p = EntraPaginaOpzioni(p, Rotante(kSerieKB), "QRKB032D090");
  EXPECT_TRUE(Mostrati(p).empty());
  EXPECT_EQ(p.Didascalia.It, "Attuatore rotante");
  p = EntraPaginaOpzioni(p, Rotante(kSerieHUTR), "QUT2___A_K00");
  p = EntraPaginaOpzioni(p, Lineare(3), "QSL2708P050");
  EXPECT_TRUE(Mostrati(p).empty());
}

TEST(PaginaOpzioni, HiddenGroupsAndUnknownItemsAreNotChosen) {
  const ContestoOpzioni c = Lineare(6);
  const PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QNV1CH_0025______R");
  EXPECT_EQ(ScegliOpzione(p, c, G::NORVOrientamento, 1), p) << "hidden for a horizontal unit";
  EXPECT_EQ(ScegliOpzione(p, c, G::NORVFissaggio, 4), p);
  EXPECT_EQ(ScegliOpzione(p, c, G::NORVFissaggio, -1), p);
}

// Every choice on a code too short for its last position leaves the code unchanged; on a code just
// long enough it writes.
TEST(PaginaOpzioni, ShortCodesAreNeverWrittenPastTheirEnd) {
  struct Caso {
    G gruppo;
    ContestoOpzioni contesto;
    std::size_t ultima;  // last position the choice writes (from 1)
  };
  const Caso casi[] = {
      {G::AttLinEsecuzione, Lineare(0), 13},
      {G::AttLinLatoFissaggio, Lineare(5), 12},
      {G::AttLinAmm, SenzaStelo(0), 3},
      {G::AttLinTip, SenzaStelo(0), 4},
      {G::NORVOrientamento, Lineare(6), 6},
      {G::NORVTipoSens, Lineare(6), 7},
      {G::NORVFissaggio, Lineare(6), 17},
      {G::ARPignone, Rotante(0), 4},
      {G::ARRotaz, Rotante(0), 8},
      {G::ARVersione, Rotante(2), 8},
      {G::ARPosizioni, Rotante(3), 6},
      {G::ARPassAria, Rotante(3), 7},
      {G::ARVers, Rotante(3), 9},
  };
  PaginaOpzioni p;
  p[G::AttLinAmm].Voci = VociAmmortizzoALSS();
  p[G::AttLinAmm].Selezione = 0;
  p[G::ARVersione].Voci = {VoceVersioneKC(0)};
  p[G::ARVersione].Selezione = 0;
  p.SommaVersioniKC = 2;
  p.VersioniKC = {0};
  for (const Caso& c : casi) {
    const std::string corto(c.ultima - 1, '#');
    EXPECT_EQ(CodiceConScelta(p, c.contesto, c.gruppo, corto), corto) << NomeGruppoOpzioni(c.gruppo);
    const std::string giusto(c.ultima, '#');
    EXPECT_NE(CodiceConScelta(p, c.contesto, c.gruppo, giusto), giusto) << NomeGruppoOpzioni(c.gruppo);
  }
  // Entering with an empty code shows what the code allows and writes nothing.
  for (const ContestoOpzioni& c : {Lineare(0, true), Lineare(5), SenzaStelo(0), SenzaStelo(4), Lineare(6),
                                   Rotante(0), Rotante(2, 90, {2, 8}), Rotante(3)}) {
    EXPECT_EQ(EntraPaginaOpzioni(PaginaOpzioni{}, c, "").Codice, "");
  }
}

// ---------------------------------------------------------------------------------------------
// What the reports read

TEST(PaginaOpzioni, ReportTextsOfTheChosenItems) {
  const ContestoOpzioni c = SenzaStelo(2, true);
  PaginaOpzioni p = EntraPaginaOpzioni(PaginaOpzioni{}, c, "QHRA320100S_");
  p = ScegliOpzione(p, c, G::AttLinTip, 2);
  SceltePaginaLineare s = ScelteReportLineare(p, true, 2);
  EXPECT_EQ(s.Variante, 2);
  EXPECT_EQ(s.Esecuzione, "Double-acting cushioned magnetic with ball circulation guides");
  EXPECT_EQ(s.Tipologia, "No stick slip");
  EXPECT_EQ(s.Guarnizioni, "NBR");
  s = ScelteReportLineare(ConSelezione(p, G::AttLinAmm, -1), false, std::nullopt);
  EXPECT_FALSE(s.Esecuzione.has_value()) << "no selected item: the report prints \"-\"";
  EXPECT_FALSE(s.Variante.has_value());

  const ContestoOpzioni ka = Rotante(kSerieKA);
  PaginaOpzioni r = EntraPaginaOpzioni(PaginaOpzioni{}, ka, "QRK_032_090");
  r = ScegliOpzione(r, ka, G::ARPignone, 1);
  OpzioniReportAR o = OpzioniReportRotante(r, true);
  EXPECT_TRUE(o.PignoneVisibile);
  EXPECT_FALSE(o.VersioneVisibile);
  EXPECT_EQ(o.Pignone, "Female");
  EXPECT_EQ(o.Rotazione, "con regolazione");
  const PaginaOpzioni kc = EntraPaginaOpzioni(PaginaOpzioni{}, Rotante(kSerieKC, 120, {32}), "QRKC050_180");
  o = OpzioniReportRotante(kc, false);
  EXPECT_TRUE(o.VersioneVisibile);
  EXPECT_EQ(o.Versione, "") << "the empty version list has no chosen item";
}

// ---------------------------------------------------------------------------------------------
// On the application state

TEST(PaginaOpzioniStato, EntryAndChoicesEditTheRecordAndTheSelectedCode) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 0;
  s.DatiGuida6432.EnergiaOk = true;
  s.DatiGuida6432.Codice = "QGPA0321100__B";
  const Catalogo catalogo;
  PaginaOpzioni p;
  EntraOpzioni(p, s, catalogo);
  EXPECT_EQ(p[G::AttLinEsecuzione].Voci.size(), 5u);
  EXPECT_EQ(s.DatiGuida6432.Codice, "QGPA032110090B");
  EXPECT_EQ(s.CodiceSelezionato, "QGPA032110090B");
  ScegliOpzioneStato(p, s, G::AttLinEsecuzione, 2);
  EXPECT_EQ(s.DatiGuida6432.Codice, "QGPA032110092B");
  EXPECT_EQ(s.CodiceSelezionato, "QGPA032110092B");
  EXPECT_EQ(s.DatiGuida15552.Codice, "") << "only the current family's record";
}

TEST(PaginaOpzioniStato, KcMasksOfTheRecordsBehindTheCode) {
  Catalogo catalogo;
  catalogo.DatiARS3 = {{40, 2}, {40, 8}, {40, 16}, {50, 32}};
  const std::vector<std::string> codiciRecord = {"QRKC040_180", "QRKC040_180", "", "QRKC050_180"};
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  s.DatiAR.Serie = kSerieKC;
  s.DatiAR.CorsaAng = 180;
  s.DatiAR.Codice = "QRKC040_180";
  EXPECT_EQ(ContestoOpzioniDaStato(s, catalogo, codiciRecord).MaschereKC, (std::vector<std::int32_t>{2, 8}));
  PaginaOpzioni p;
  EntraOpzioni(p, s, catalogo, codiciRecord);
  EXPECT_EQ(Voci(p, G::ARVersione), (std::vector<std::string>{"con flangia", "con flangia e deceleratore"}));
  EXPECT_EQ(s.DatiAR.Codice, "QRKC0401180");
  ScegliOpzioneStato(p, s, G::ARVersione, 1);
  EXPECT_EQ(s.DatiAR.Codice, "QRKC0403180");
  EXPECT_EQ(s.CodiceSelezionato, "QRKC0403180");
}

}  // namespace
}  // namespace sizerion::core
