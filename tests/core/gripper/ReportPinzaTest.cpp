/*
 * Checks that ReportPinza turns a gripper record, the page data (language, date, project file,
 * decimal separator) and an optional chosen catalogue gripper into a page of named items. Each
 * item is looked up through PaginaReport::Trova by name. The tests compare the item's text, box,
 * visibility or picture. They cover the static and dynamic layouts, texts in each language, the
 * "?" placeholders when no gripper is chosen, the project name without its folder, the decimal
 * separator, and the rule that every item lies inside the page.
 */
#include <gtest/gtest.h>

#include "core/gripper/ReportPinza.h"

namespace sizerion::core {
namespace {

// Every field gets its own value so each printed item can be traced back to one input; only
// Statico changes between the two layouts. Fz = -14.715 is 1.5 kg × 9.81, and the radius (3, 4, 0)
// has length 5.
TPinza PinzaDiProva(bool statico) {
  TPinza p;
  p.Tipo = 0;
  p.Massa = 1.5f;
  p.XG = 10;
  p.YG = -5;
  p.ZG = 20;
  p.ParL = 40;
  p.ParS = 12;
  p.ParT = 8;
  p.ParD = 25;
  p.ParAttr = 0.1f;
  p.Statico = statico;
  p.Fx = 5;
  p.Fy = 0;
  p.Fz = -14.715f;
  p.Ax = 2;
  p.Ay = 0;
  p.Az = 9.81f;
  p.VAng = 3.14159f;
  p.AsseRot = 1;
  p.RaggioX = 3;
  p.RaggioY = 4;
  p.RaggioZ = 0;
  p.Pressione = 6;
  p.FtEq = 123.456f;
  p.FyEq = 7.5f;
  p.Fs = 987.654f;
  // A non-negative index marks a gripper as chosen, so the chosen-gripper block prints the values
  // from Scelta().
  p.IndiceSel = 2;
  return p;
}

// Tipo 1 goes through the type table of the language, giving "2 hinged jaws" or "fulcrate". The
// mass 0.245 prints at two decimals as "0.25".
PinzaScelta Scelta() { return {1, "QGF", "QGPA16A0100", "Fulcrata D16", 0.245f}; }

// The project path has folders and a space, so the project-name test can check that only the last
// part is kept.
DatiCornice Dati(bool inglese, std::string separatore = ".") {
  return {inglese, "03/05/2024", "/home/ada/prove/presa pezzo.pnz", std::move(separatore)};
}

// A missing item throws out_of_range carrying its name, so the test fails with that name instead
// of dereferencing a null pointer.
const ElementoReport& E(const PaginaReport& p, std::string_view nome) {
  const ElementoReport* e = p.Trova(nome);
  if (!e) throw std::out_of_range(std::string(nome));
  return *e;
}

// Both cases use the same record, so every difference comes from Statico alone.
TEST(ReportPinza, LoadCaseBlockFollowsStaticOrDynamicSizing) {
  struct Caso {
    bool statico;
    float larghezzaBarra, lineaInferiore;
    const char *titolo, *didascaliaX, *valoreX;
  };
  const Caso casi[] = {
      // Static: forces, narrow bar, the line right under the force values.
      {true, 157, 530, "Static sizing", "Force X (N)", "5.00"},
      // Dynamic: accelerations, wider bar, the line moved below the angular values.
      {false, 169, 550, "Dynamic sizing", "Acceleration X (m/s²)", "2.00"},
  };
  for (const Caso& c : casi) {
    const PaginaReport p = ReportPinza(PinzaDiProva(c.statico), Dati(true), Scelta());
    EXPECT_EQ(E(p, "PRRectDim").Box.Larghezza, c.larghezzaBarra);
    EXPECT_EQ(E(p, "PRRect6").Box.Alto, c.lineaInferiore);
    EXPECT_EQ(E(p, "PRLDim").Testo, c.titolo);
    EXPECT_EQ(E(p, "PRLDimX").Testo, c.didascaliaX);
    EXPECT_EQ(E(p, "PRLValX").Testo, c.valoreX);
    // The angular speed, rotation axis and radius items stay on the page in both layouts; only
    // their printable flag follows the sizing.
    for (const char* nome :
         {"PRLLVAng", "PRLVAng", "PRLLAsseRot", "PRLAsseRot", "PRLLAsseDist", "PRLAsseDist"})
      EXPECT_EQ(E(p, nome).Stampabile, !c.statico) << nome;
    // The pressure is printed in both cases.
    EXPECT_TRUE(E(p, "PRLPressione").Stampabile);
    EXPECT_EQ(E(p, "PRLPressione").Testo, "Pressure: 6.00 bar");
  }
}

// PRLValZ shows Az = 9.81 at two decimals. AsseRot = 1 prints as "Axis Y".
TEST(ReportPinza, DynamicValues) {
  const PaginaReport p = ReportPinza(PinzaDiProva(false), Dati(true), Scelta());
  EXPECT_EQ(E(p, "PRLValZ").Testo, "9.81");
  // An input as entered: the stored value whole, not its two-decimal rounding.
  EXPECT_EQ(E(p, "PRLVAng").Testo, "3.14159");
  EXPECT_EQ(E(p, "PRLAsseRot").Testo, "Axis Y");
  // The length of the radius vector (3, 4, 0).
  EXPECT_EQ(E(p, "PRLAsseDist").Testo, "5.00");
}

// In the first case a valid record is passed, but the negative index still wins. In the second
// case the index looks valid but no record comes with it.
TEST(ReportPinza, NoChosenGripperPrintsQuestionMarksOnly) {
  struct Caso {
    std::int32_t indice;
    std::optional<PinzaScelta> scelta;
    const char* perche;
  };
  const Caso casi[] = {
      {-1, Scelta(), "no admissible gripper, even with a stale record at hand"},
      {4, std::nullopt, "an index the catalogue does not hold"},
  };
  for (const Caso& c : casi) {
    TPinza pinza = PinzaDiProva(true);
    // Only the index changes, so the input and output blocks still have their data to print.
    pinza.IndiceSel = c.indice;
    const PaginaReport p = ReportPinza(pinza, Dati(false), c.scelta);
    for (const char* nome : {"PRLTipologia", "PRLFamiglia", "PRLCodice", "PRLDescriz", "PRLMassaPz"})
      EXPECT_EQ(E(p, nome).Testo, "?") << c.perche << ": " << nome;
    // Input and output blocks print normally.
    EXPECT_EQ(E(p, "PRLMassa").Testo, "1.50") << c.perche;
    EXPECT_EQ(E(p, "PRLZG").Testo, "20.00") << c.perche;
    // Fs = 987.654 rounds to two decimals as "987.65".
    EXPECT_EQ(E(p, "PRLFS").Testo, "987.65") << c.perche;
  }
}

TEST(ReportPinza, ChosenGripperBlock) {
  const PaginaReport p = ReportPinza(PinzaDiProva(true), Dati(true), Scelta());
  EXPECT_EQ(E(p, "PRLTipologia").Testo, "2 hinged jaws");
  EXPECT_EQ(E(p, "PRLFamiglia").Testo, "QGF");
  EXPECT_EQ(E(p, "PRLCodice").Testo, "QGPA16A0100");
  EXPECT_EQ(E(p, "PRLDescriz").Testo, "Fulcrata D16");
  EXPECT_EQ(E(p, "PRLMassaPz").Testo, "0.25");
}

TEST(ReportPinza, TextsFollowTheLanguage) {
  struct Caso {
    const char *nome, *italiano, *inglese;
  };
  const Caso casi[] = {
      {"PRLabel1", "DIMENSIONAMENTO PINZA", "GRIPPER SIZING"},
      {"PRLabel2", "Data 03/05/2024", "Date 03/05/2024"},
      {"PRLabel3", "Progetto", "Project"},
      {"PRLabel4", "Input:", "Input:"},
      {"PRLabel6", "Definizione carico", "Load definition"},
      {"PRLabel8", "Pos. Baricentro X (mm)", "Gravity centre X (mm)"},
      {"PRLabel18", "Coeff. attrito", "Friction coeff."},
      {"PRLDim", "Dimensionamento statico", "Static sizing"},
      {"PRLPressione", "Pressione: 6.00 bar", "Pressure: 6.00 bar"},
      {"PRLabel15", "Forza tangenziale equivalente (N) =", "Equivalent tangential force (N) ="},
      {"PRLabel21", "Forza di serraggio (N) =", "Clamping force (N) ="},
      {"PRLabel17", "Caratteristiche pinza scelta:", "Characteristics of the gripper selected:"},
      // The type text comes from the type table of the language.
      {"PRLTipologia", "fulcrate", "2 hinged jaws"},
      {"PRLabel27", "Descrizione:", "Description:"},
  };
  // The same record and date are used for both languages, so only the language flag changes the
  // texts.
  const PaginaReport it = ReportPinza(PinzaDiProva(true), Dati(false), Scelta());
  const PaginaReport en = ReportPinza(PinzaDiProva(true), Dati(true), Scelta());
  for (const Caso& c : casi) {
    EXPECT_EQ(E(it, c.nome).Testo, c.italiano);
    EXPECT_EQ(E(en, c.nome).Testo, c.inglese);
  }
  // The note is held as separate lines; Righe.at throws if a line is missing.
  EXPECT_EQ(
      E(it, "PRNote").Righe.at(1),
      "Quandor non può essere ritenuta responsabile per eventuali danni causati dall'uso del programma.");
  EXPECT_EQ(
      E(en, "PRNote").Righe.at(0),
      "The results of the program are to be considered as a recommendation for the choice of components.");
}

TEST(ReportPinza, ProjectNameWithoutFolder) {
  struct Caso {
    const char *file, *atteso;
  };
  // The Windows-style path is cut at the backslash even on other systems. An empty name stays
  // empty.
  const Caso casi[] = {
      {"/home/ada/prove/presa pezzo.pnz", "presa pezzo.pnz"},
      {"C:\\Progetti\\presa.pnz", "presa.pnz"},  // a name typed on another system
      {"", ""},                                  // never saved: empty
  };
  for (const Caso& c : casi) {
    DatiCornice d = Dati(true);
    d.NomeFileProgetto = c.file;
    EXPECT_EQ(E(ReportPinza(PinzaDiProva(true), d, Scelta()), "PRLNomePrj").Testo, c.atteso);
  }
}

// The comma replaces the point in bare numbers and inside sentences: 123.456 becomes "123,46", and
// the pressure line reads "6,00 bar".
TEST(ReportPinza, NumbersUseTheGivenSeparator) {
  const PaginaReport p = ReportPinza(PinzaDiProva(false), Dati(false, ","), Scelta());
  EXPECT_EQ(E(p, "PRLParAttr").Testo, "0,10");
  EXPECT_EQ(E(p, "PRLFtgEq").Testo, "123,46");
  EXPECT_EQ(E(p, "PRLAsseDist").Testo, "5,00");
  EXPECT_EQ(E(p, "PRLPressione").Testo, "Pressione: 6,00 bar");
}

// Both layouts are checked because the dynamic one widens the bar and moves the lower line down.
// Each box is shifted by the panel origin, must fit within the page size and must have a positive
// width and height.
TEST(ReportPinza, EveryItemLiesOnThePage) {
  for (const bool statico : {true, false}) {
    const PaginaReport p = ReportPinza(PinzaDiProva(statico), Dati(true), Scelta());
    for (const ElementoReport& e : p.Elementi) {
      EXPECT_GE(p.PannelloX + e.Box.Sinistra, 0) << e.Nome;
      EXPECT_GE(p.PannelloY + e.Box.Alto, 0) << e.Nome;
      EXPECT_LE(p.PannelloX + e.Box.Sinistra + e.Box.Larghezza, p.Larghezza) << e.Nome;
      EXPECT_LE(p.PannelloY + e.Box.Alto + e.Box.Altezza, p.Altezza) << e.Nome;
      EXPECT_GT(e.Box.Larghezza, 0) << e.Nome;
      EXPECT_GT(e.Box.Altezza, 0) << e.Nome;
    }
    // The pictures the renderer must find.
    EXPECT_EQ(E(p, "PRImage3").Immagine, kFileLogoReport);
    EXPECT_EQ(E(p, "PRImage2").Immagine, kFileGeometriaPresa);
    // PRImage1 is an Istantanea item rather than a named picture file.
    EXPECT_EQ(E(p, "PRImage1").Tipo, TipoElemento::Istantanea);
  }
}

}  // namespace
}  // namespace sizerion::core
