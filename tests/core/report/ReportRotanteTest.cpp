/*
 * Checks the report page that ReportRotante builds from a rotary actuator record, a series text,
 * report options and frame data. Each test builds a PaginaReport and looks its elements up by name
 * through E. It then compares their text, box, bold flag, colour, type or printability.
 * DatiDiProva gives one fixed record, and Dati builds frame data whose language and decimal
 * separator vary, so the same record is printed in Italian, in English and with either separator.
 * The last test goes through ReportRotanteDaStato, which takes the record and the series from the
 * application state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/report/ReportRotante.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

// The values are picked so that printing shows something. The inertia 0.0125 needs four decimals,
// MApp 1.005 needs three, and ParB and Fr are negative with fractional parts, so the sign and the
// decimals are both checked.
TDatiAR DatiDiProva() {
  TDatiAR d;
  d.Serie = 0;
  d.CorsaAng = 180;
  d.Inerzia = 0.0125f;
  d.Tempo = 0.6f;
  d.Press = 6;
  d.ParA = 25;
  d.ParB = -12.5f;
  d.Fa = 40;
  d.Fr = -15.25f;
  d.MApp = 1.005f;
  d.Cr = 0.75f;
  d.Codice = "QRKM040R180";
  return d;
}

// The fields go in this order: language flag (true for English), date, project path, decimal
// separator. PRLNomePrj is expected to show only the file name of the path, "tavola rotante.art".
DatiCornice Dati(bool inglese, std::string separatore = ".") {
  return {inglese, "03/05/2024", "C:\\prove\\tavola rotante.art", std::move(separatore)};
}

// Trova returns null for an unknown name. The throw carries the name, so a missing element fails
// the test naming it, instead of dereferencing null.
const ElementoReport& E(const PaginaReport& p, std::string_view nome) {
  const ElementoReport* e = p.Trova(nome);
  if (!e) throw std::out_of_range(std::string(nome));
  return *e;
}

// Both pages keep the same two labels and swap their words. PRLabel1 is at y 24 and PRLabel24 at y
// 56, so English reads ROTARY ACTUATOR over SIZING, while Italian puts DIMENSIONAMENTO first.
TEST(ReportRotante, TitleLinesSwapTheirWordsBetweenTheLanguages) {
  const PaginaReport it = ReportRotante(DatiDiProva(), "Rotante KA", {}, Dati(false));
  const PaginaReport en = ReportRotante(DatiDiProva(), "Rotary actuator series KA", {}, Dati(true));
  EXPECT_EQ(E(it, "PRLabel1").Testo, "DIMENSIONAMENTO");
  EXPECT_EQ(E(it, "PRLabel24").Testo, "ATTUATORE ROTANTE");
  EXPECT_EQ(E(en, "PRLabel1").Testo, "ROTARY ACTUATOR");
  EXPECT_EQ(E(en, "PRLabel24").Testo, "SIZING");
  EXPECT_EQ(E(en, "PRLabel1").Box, (Riquadro{8, 24, 676, 41}));
  EXPECT_EQ(E(en, "PRLabel24").Box, (Riquadro{8, 56, 676, 41}));
}

// Every input as entered: two decimals, or more where the stored float needs them to read back (a
// moment of inertia of 0.0125 printed "0,01" hid its value); the resistant torque printed as well.
TEST(ReportRotante, EveryInputAsEnteredTheResistantTorqueIncluded) {
  // A comma separator, so each expected value also checks that the separator is applied, for
  // example Tempo 0.6f as "0,60".
  const PaginaReport p = ReportRotante(DatiDiProva(), "Rotante KA", {}, Dati(false, ","));
  struct Caso {
    const char* nome;
    const char* testo;
    Riquadro box;
  };
  // Every value label is a 97×17 box in columns at x 18, 197, 314 and 484. The expected boxes fix
  // both column and row.
  const Caso casi[] = {
      {"PRLFamiglia", "Rotante KA", {18, 187, 97, 17}}, {"PRLInerzia", "0,0125", {18, 219, 97, 17}},
      {"PRLAngRot", "180,00", {197, 219, 97, 17}},      {"PRLTempo", "0,60", {314, 261, 97, 17}},
      {"PRLPress", "6,00", {314, 294, 97, 17}},         {"PRLa", "25,00", {314, 328, 97, 17}},
      {"PRLb", "-12,50", {314, 363, 97, 17}},           {"PRLForzaFn", "40,00", {314, 408, 97, 17}},
      {"PRLForzaFr", "-15,25", {314, 458, 97, 17}},     {"PRLMomento", "1,005", {314, 503, 97, 17}},
      {"PRLCoppiaCr", "0,75", {484, 503, 97, 17}},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(E(p, c.nome).Testo, c.testo) << c.nome;
    EXPECT_EQ(E(p, c.nome).Box, c.box) << c.nome;
    EXPECT_FALSE(E(p, c.nome).Grassetto) << c.nome;
  }
  // This caption is checked beside PRLCoppiaCr so that the torque appears with its name, not just
  // as a bare number.
  EXPECT_EQ(E(p, "PRLLCoppiaCr").Testo, "Coppia resistente Cr (Nm)");
}

TEST(ReportRotante, CaptionsFollowTheLanguage) {
  struct Caso {
    const char *nome, *italiano, *inglese;
  };
  const Caso casi[] = {
      {"PRLabel2", "Data 03/05/2024", "Date 03/05/2024"},
      {"PRLabel6", "Dati dimensionamento", "Sizing data"},
      {"PRLabel20", "Famiglia", "Family"},
      {"PRLabel5", "Momento d'inerzia (kg·m²)", "Moment of inertia (kg·m²)"},
      {"PRLabel8", "Angolo di rotazione (°)", "Angle of rotation (°)"},
      {"PRLabel9", "Tempo (s)", "Time (s)"},
      {"PRLabel11", "Pressione di lavoro (bar)", "Working pressure (bar)"},
      {"PRLabel7", "a (mm)", "a (mm)"},
      {"PRLabel12", "b (mm)", "b (mm)"},
      {"PRLLForzaF", "Forza assiale Fa (N)", "Axial force Fa (N)"},
      {"PRLLForzaG", "Forza radiale Fr (N)", "Radial force Fr (N)"},
      // The page's name of the quantity, not a second name for it.
      {"PRLLForzaL", "Momento ribaltante M (Nm)", "Overturning moment M (Nm)"},
      {"PRLLCoppiaCr", "Coppia resistente Cr (Nm)", "Resistant torque Cr (Nm)"},
      {"PRLMontaggio", "Orientamento di montaggio: Xy -", "Mounting direction: Xy -"},
      {"PRLabel13", "Altri dati", "Other data"},
      {"PRLabel17", "Caratteristiche attuatore scelto:", "Characteristics of the actuator selected:"},
      {"PRLabel23", "Codice:", "Code:"},
      {"PRLNomePrj", "tavola rotante.art", "tavola rotante.art"},
  };
  OpzioniReportAR o;
  // With the pinion group visible, the page is built with an options group shown in both
  // languages.
  o.PignoneVisibile = true;
  // The series text is empty, and PRLFamiglia is not among the cases above.
  const PaginaReport it = ReportRotante(DatiDiProva(), "", o, Dati(false));
  const PaginaReport en = ReportRotante(DatiDiProva(), "", o, Dati(true));
  for (const Caso& c : casi) {
    EXPECT_EQ(E(it, c.nome).Testo, c.italiano);
    EXPECT_EQ(E(en, c.nome).Testo, c.inglese);
  }
  // Only the note's first line is checked, and only in English. at(0) throws if the note has no
  // lines, which fails the test.
  EXPECT_EQ(
      E(en, "PRNote").Righe.at(0),
      "The results of the program are to be considered as a recommendation for the choice of components.");
}

// The options block by the groups the options page shows.
struct CasoOpzioni {
  // The options are initialized in declaration order, which the cases show to be: pinion (and
  // rotation) visible, version visible, pinion text, rotation text, version text, then a list of
  // caption/value pairs.
  OpzioniReportAR opzioni;
  // Whether the frame PRRectDim and the caption PRLabel13 are expected to be printable.
  bool blocco;
  const char* didascalie[3];  // nullptr: not printed
  // Expected texts of PRLDati1..3. They are null in the same slots as didascalie.
  const char* valori[3];
  // Case name streamed with each failure message.
  const char* cosa;
};

TEST(ReportRotante, OptionsBlockFollowsTheGroupsShown) {
  // The cases cover nothing shown, generic pairs filling the slots in order, pinion with rotation,
  // those plus version, and version alone. In the last case the version moves up into slot 1.
  const CasoOpzioni casi[] = {
      {{false, false, "", "", "", {}}, false, {}, {}, "KB: no options block"},
      {{false,
        false,
        "",
        "",
        "",
        {{"Posizioni", "2 position (HUTR)"}, {"Passaggio aria", "without internal air flow"}}},
       true,
       {"Posizioni", "Passaggio aria", nullptr},
       {"2 position (HUTR)", "without internal air flow", nullptr},
       "HUTR: the groups its page shows"},
      {{true, false, "Male", "con regolazione", "", {}},
       true,
       {"Type of pinion", "Rotation", nullptr},
       {"Male", "con regolazione", nullptr},
       "KA: pinion and rotation"},
      {{true, true, "Female", "senza regolazione", "with shaft", {}},
       true,
       {"Type of pinion", "Rotation", "Version"},
       {"Female", "senza regolazione", "with shaft"},
       "KA with the version group shown as well"},
      {{false, true, "", "", "with flange and shock absorber", {}},
       true,
       {"Version", nullptr, nullptr},
       {"with flange and shock absorber", nullptr, nullptr},
       "KC with the version open"},
  };
  for (const CasoOpzioni& c : casi) {
    const PaginaReport p = ReportRotante(DatiDiProva(), "x", c.opzioni, Dati(true));
    EXPECT_EQ(E(p, "PRRectDim").Stampabile, c.blocco) << c.cosa;
    EXPECT_EQ(E(p, "PRLabel13").Stampabile, c.blocco) << c.cosa;
    // The slots are looked up as PRLAltriDatiN and PRLDatiN for N from 1 to 3. Texts are compared
    // only for slots that are printed.
    for (int k = 0; k < 3; ++k) {
      const std::string n = std::to_string(k + 1);
      const ElementoReport& d = E(p, "PRLAltriDati" + n);
      const ElementoReport& v = E(p, "PRLDati" + n);
      EXPECT_EQ(d.Stampabile, c.didascalie[k] != nullptr) << c.cosa << " " << n;
      EXPECT_EQ(v.Stampabile, c.valori[k] != nullptr) << c.cosa << " " << n;
      if (c.didascalie[k] != nullptr) {
        EXPECT_EQ(d.Testo, c.didascalie[k]) << c.cosa;
        EXPECT_EQ(v.Testo, c.valori[k]) << c.cosa;
      }
    }
  }
  // casi[3] in Italian gives the three captions translated. Its boxes fix slot 3's caption at x
  // 418 and slot 2's value at x 226, both on the option rows.
  const PaginaReport p = ReportRotante(DatiDiProva(), "x", casi[3].opzioni, Dati(false));
  EXPECT_EQ(E(p, "PRLAltriDati1").Testo, "Tipo pignone");
  EXPECT_EQ(E(p, "PRLAltriDati2").Testo, "Rotazione");
  EXPECT_EQ(E(p, "PRLAltriDati3").Testo, "Versione");
  EXPECT_EQ(E(p, "PRLAltriDati3").Box, (Riquadro{418, 576, 111, 17}));
  EXPECT_EQ(E(p, "PRLDati2").Box, (Riquadro{226, 592, 97, 17}));
}

TEST(ReportRotante, CodeInBoldNavyAndTheFixedItems) {
  // The code is bold and navy (0, 0, 128). The other checks fix the drawing image, the snapshot
  // box, the outer frames, PRRect4 being a line, and PRRect5 being a rule 1 pixel high.
  const PaginaReport p = ReportRotante(DatiDiProva(), "x", {}, Dati(true));
  const ElementoReport& codice = E(p, "PRLCodice");
  EXPECT_EQ(codice.Testo, "QRKM040R180");
  EXPECT_TRUE(codice.Grassetto);
  EXPECT_EQ(codice.ColoreTesto, (Colore{0, 0, 128}));
  EXPECT_EQ(codice.Box, (Riquadro{60, 659, 237, 17}));
  EXPECT_EQ(E(p, "PRImage2").Tipo, TipoElemento::Immagine);
  EXPECT_EQ(E(p, "PRImage2").Immagine, kFileDisegnoAttRot);
  EXPECT_EQ(E(p, "PRImage1").Tipo, TipoElemento::Istantanea);
  EXPECT_EQ(E(p, "PRImage1").Box, (Riquadro{464, 198, 215, 302}));
  EXPECT_EQ(E(p, "PRRect2").Box, (Riquadro{6, 138, 676, 479}));
  EXPECT_EQ(E(p, "PRRect8").Box, (Riquadro{6, 647, 676, 39}));
  EXPECT_EQ(E(p, "PRRect4").Tipo, TipoElemento::Linea);
  EXPECT_EQ(E(p, "PRRect5").Box, (Riquadro{11, 545, 665, 1}));
}

TEST(ReportRotante, FromTheStateTheSeriesTextInTheReportsLanguage) {
  StatoApplicazione s;
  s.DatiAR = DatiDiProva();
  s.DatiAR.Serie = 2;
  // Serie 2 gives the KC text in the report's language. The code is copied from the record as it
  // is.
  EXPECT_EQ(E(ReportRotanteDaStato(s, {}, Dati(true)), "PRLFamiglia").Testo, "Rotary actuator series KC");
  EXPECT_EQ(E(ReportRotanteDaStato(s, {}, Dati(false)), "PRLFamiglia").Testo, "Rotante KC");
  EXPECT_EQ(E(ReportRotanteDaStato(s, {}, Dati(false)), "PRLCodice").Testo, "QRKM040R180");
  // A damaged project's series has no text rather than another series'.
  s.DatiAR.Serie = 200;
  // The page is still built; only the family text is empty.
  EXPECT_EQ(E(ReportRotanteDaStato(s, {}, Dati(true)), "PRLFamiglia").Testo, "");
}

}  // namespace
}  // namespace sizerion::core
