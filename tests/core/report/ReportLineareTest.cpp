/*
 * Tests the linear actuator report page: the named elements ReportLineare lays out, their text in
 * either language, which rows each family prints, where the weight note goes, the rodless options,
 * and how a long option fits beside a decision block. Dati supplies the page data and decimal
 * separator, Stato fills every family's record at once so that only the chosen family decides what
 * prints, and E looks elements up by name.
 */
#include <gtest/gtest.h>

#include "core/report/ReportLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

// The arguments, in order: English or not, a date, the project path (the page shows its base name,
// as PRLNomePrj checks) and the decimal separator.
DatiCornice Dati(bool inglese, std::string separatore = ".") {
  return {inglese, "03/05/2024", "/home/ada/prove/asse x.aln", std::move(separatore)};
}

const ElementoReport& E(const PaginaReport& p, std::string_view nome) {
  const ElementoReport* e = p.Trova(nome);
  // Throwing instead of returning null turns a missing element into a test failure that names it,
  // rather than a null dereference.
  if (!e) throw std::out_of_range(std::string(nome));
  return *e;
}

// Every family's record filled with distinct values.
StatoApplicazione Stato(int famiglia, std::uint8_t forzaPeso) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = famiglia;
  s.ForzaPeso = forzaPeso;
  // Values are picked so the printed rows can be told apart: the guide units print 30, 120 and
  // forces 1, 2, 3. The family-4 case prints 80, 2, 1 and 6 for stroke, mass, time and pressure,
  // the fourth to seventh values of its record.
  s.DatiGuida6432 = {0, 0, 0, 100, 2.5f, 1.2f, 6, 120, 30, 1, 2, 3, 0, false, "QGPA016100"};
  s.DatiGuida15552 = s.DatiGuida6432;
  // Family 2 has its own record with named fields; its stroke of 100 and its Valori string show up
  // on the rodless page.
  s.DatiALSS.Corsa = 100;
  s.DatiALSS.Massa = 2.5f;
  s.DatiALSS.Tempo = 1.2f;
  s.DatiALSS.Press = 6;
  s.DatiALSS.hv = 40;
  s.DatiALSS.hr = 50;
  s.DatiALSS.ForzaF = 1;
  s.DatiALSS.ForzaG = 2;
  s.DatiALSS.ForzaL = 3;
  s.DatiALSS.Codice = "QHRA25S0100S_";
  s.DatiALSS.Valori = "Fu=  1.00N, Ma= 2.00Nm, Mr= 3.00Nm, Mv= 4.00Nm";
  s.DatiSlittaT27 = {3, 0, 0, 25, 0.5f, 0.2f, 6, 70, 1, 0, "QSL2708P025"};
  s.DatiSlittaT28 = {4, 0, 0, 80, 2, 1, 6, 3, 2, 1, 50, 40, 60, 0, "QSL2825F100M"};
  s.DatiCilindroCG = {5, 0, 0, 50, 2, 1, 6, 7.5f, 1, 2, 3, 0, "QCGU0161050"};
  s.DatiUnitaNORV = {6, 0, 0, 500, 10, 2, 6, 1, 2, 3, 40, 50, 60, 0, "QNV1AH10100N00000R"};
  return s;
}

TEST(ReportLineare, TitlesAndCaptionsFollowTheLanguage) {
  // The caption order swaps with the language: in English PRLabel1 holds the device and PRLabel24
  // the task, and in Italian it is the reverse. Boxes are compared as fixed coordinates.
  const PaginaReport en = ReportLineare(Stato(4, 0), Dati(true), {});
  EXPECT_EQ(E(en, "PRLabel1").Testo, "LINEAR ACTUATOR");
  EXPECT_EQ(E(en, "PRLabel24").Testo, "SIZING");
  EXPECT_EQ(E(en, "PRLabel1").Box, (Riquadro{8, 24, 676, 41}));
  EXPECT_EQ(E(en, "PRLabel6").Testo, "Sizing data");
  EXPECT_EQ(E(en, "PRLabel5").Testo, "Mass (kg)");
  EXPECT_EQ(E(en, "PRLabel17").Testo, "Characteristics of the actuator selected:");
  EXPECT_EQ(E(en, "PRLabel23").Testo, "Code:");
  EXPECT_EQ(E(en, "PRLNomePrj").Testo, "asse x.aln");
  EXPECT_EQ(E(en, "PRRect2").Box, (Riquadro{6, 138, 676, 599}));
  EXPECT_EQ(E(en, "PRImage1").Box, (Riquadro{464, 230, 215, 302}));
  const PaginaReport it = ReportLineare(Stato(4, 0), Dati(false), {});
  EXPECT_EQ(E(it, "PRLabel1").Testo, "DIMENSIONAMENTO");
  EXPECT_EQ(E(it, "PRLabel24").Testo, "ATTUATORE LINEARE");
  EXPECT_EQ(E(it, "PRLabel11").Testo, "Pressione di lavoro (bar)");
  EXPECT_EQ(E(it, "PRLLLconPeso").Testo, "comprensiva del peso");
  EXPECT_EQ(E(it, "PRLabel23").Testo, "Codice:");
}

TEST(ReportLineare, RowsOfEachFamily) {
  struct Caso {
    int famiglia;
    const char* famigliaTesto;
    const char* immagine;
    const char *quota1, *valore1, *quota2, *valore2, *quota3, *valore3;  // null: row not printed
    const char *forza1, *forza2, *forza3;                                // null: row not printed
    const char *valoreF, *valoreG, *valoreL;
    const char* codice;
  };
  // Families 0 and 1 share the guide record and differ only in name; family 2, the rodless
  // cylinders, is left to a later test. A null caption means that both the caption and the value
  // must be hidden.
  const Caso casi[] = {
      {0, "Guide units for ISO 6432", "ISO.png", "t (mm)", "30.00", "s (mm)", "120.00", nullptr, nullptr,
       "Force F (N)", "Force G (N)", "Force L (N)", "1.00", "2.00", "3.00", "QGPA016100"},
      {1, "Guide units for ISO 15552", "ISO.png", "t (mm)", "30.00", "s (mm)", "120.00", nullptr, nullptr,
       "Force F (N)", "Force G (N)", "Force L (N)", "1.00", "2.00", "3.00", "QGPA016100"},
      {3, "Slide series T27", "T27.png", "L (mm)", "70.00", nullptr, nullptr, nullptr, nullptr, "Force F (N)",
       nullptr, nullptr, "1.00", "", "", "QSL2708P025"},
      {4, "Slide series T28", "T28.png", "hv (mm)", "40.00", "hr (mm)", "50.00", "ha (mm)", "60.00",
       "Force F (N)", "Force G (N)", "Force L (N)", "1.00", "2.00", "3.00", "QSL2825F100M"},
      {5, "Compact guided cylinder", "CG.png", nullptr, nullptr, "Mr (Nm)", "7.50", nullptr, nullptr,
       "Force F (N)", "Force G (N)", "Force L (N)", "1.00", "2.00", "3.00", "QCGU0161050"},
      // The rows read Fx, Fy, Fz.
      {6, "Linear units NORV", "NORV.png", "Lx (mm)", "40.00", "Ly (mm)", "50.00", "Lz (mm)", "60.00",
       "Force Fx (N)", "Force Fy (N)", "Force Fz (N)", "1.00", "2.00", "3.00", "QNV1AH10100N00000R"},
  };
  for (const Caso& c : casi) {
    // forzaPeso 1 is used throughout; the weight note is tested separately.
    const PaginaReport p = ReportLineare(Stato(c.famiglia, 1), Dati(true), {});
    const std::string f = std::to_string(c.famiglia);
    EXPECT_EQ(E(p, "PRLFamiglia").Testo, c.famigliaTesto) << f;
    EXPECT_EQ(E(p, "PRImage2").Immagine, c.immagine) << f;
    EXPECT_TRUE(E(p, "PRImage2").Stampabile) << f;
    const struct {
      const char *didascalia, *valore, *testo, *numero;
    } quote[] = {{"PRLabel7", "PRLhv", c.quota1, c.valore1},
                 {"PRLabel12", "PRLhr", c.quota2, c.valore2},
                 {"PRLabel13", "PRLha", c.quota3, c.valore3}};
    for (const auto& q : quote) {
      EXPECT_EQ(E(p, q.didascalia).Stampabile, q.testo != nullptr) << f << q.didascalia;
      EXPECT_EQ(E(p, q.valore).Stampabile, q.testo != nullptr) << f << q.valore;
      if (q.testo) {
        EXPECT_EQ(E(p, q.didascalia).Testo, q.testo) << f;
        EXPECT_EQ(E(p, q.valore).Testo, q.numero) << f;
      }
    }
    const struct {
      const char *didascalia, *valore, *testo, *numero;
    } forze[] = {{"PRLLForzaF", "PRLForzaF", c.forza1, c.valoreF},
                 {"PRLLForzaG", "PRLForzaG", c.forza2, c.valoreG},
                 {"PRLLForzaL", "PRLForzaL", c.forza3, c.valoreL}};
    for (const auto& r : forze) {
      EXPECT_EQ(E(p, r.didascalia).Stampabile, r.testo != nullptr) << f << r.didascalia;
      EXPECT_EQ(E(p, r.valore).Stampabile, r.testo != nullptr) << f << r.valore;
      if (r.testo) {
        EXPECT_EQ(E(p, r.didascalia).Testo, r.testo) << f;
      }
      // The value text is compared even for a hidden row: the T27 page leaves G and L as empty
      // strings.
      EXPECT_EQ(E(p, r.valore).Testo, r.numero) << f;
    }
    EXPECT_EQ(E(p, "PRLCodice").Testo, c.codice) << f;
    // The code prints bold in the colour (0, 0, 128) for every family listed.
    EXPECT_EQ(E(p, "PRLCodice").ColoreTesto, (Colore{0, 0, 128})) << f;
    EXPECT_TRUE(E(p, "PRLCodice").Grassetto) << f;
    // Rodless rows and the other data block are for the rodless cylinders only.
    for (const char* nome : {"PRLResults", "PRLRisCalc", "PRRectDim", "PRLAltriDati", "PRLLAmmort",
                             "PRLAmmort", "PRLLTipo", "PRLTipo", "PRLLGuarn", "PRLGuarn"})
      EXPECT_FALSE(E(p, nome).Stampabile) << f << nome;
  }
}

TEST(ReportLineare, CommonValuesWithTheDecimalSeparator) {
  // This is the Italian page with a comma separator: family 4 prints its record's mass 2, stroke
  // 80, time 1 and pressure 6. Family 2 then shows that the common rows come from the selected
  // family's own record, with a stroke of 100.
  const PaginaReport p = ReportLineare(Stato(4, 0), Dati(false, ","), {});
  EXPECT_EQ(E(p, "PRLMassa").Testo, "2,00");
  EXPECT_EQ(E(p, "PRLCorsa").Testo, "80,00");
  EXPECT_EQ(E(p, "PRLTempo").Testo, "1,00");
  EXPECT_EQ(E(p, "PRLPress").Testo, "6,00");
  StatoApplicazione s = Stato(2, 0);
  EXPECT_EQ(E(ReportLineare(s, Dati(true), {}), "PRLCorsa").Testo, "100.00");
}

TEST(ReportLineare, WeightNoteUnderTheForceThatCarriesIt) {
  struct Caso {
    int famiglia;
    std::uint8_t forzaPeso;
    const char* nota;  // null: no note printed
  };
  // forzaPeso picks the force row that carries the weight, and the mapping depends on the family.
  // For the rodless family 0, 1 and 2 mark L, F and G; for family 6 they mark G, F and L. A family
  // lacking that row, or forzaPeso 3, shows no note.
  const Caso casi[] = {
      {2, 0, "PRLLLconPeso"},
      {2, 1, "PRLLFconPeso"},
      {2, 2, "PRLLGconPeso"},
      // Linear units: L is Fy, the second row; G is Fz, the third.
      {6, 0, "PRLLGconPeso"},
      {6, 1, "PRLLFconPeso"},
      {6, 2, "PRLLLconPeso"},
      // Slides T27: only the F row, so only its note.
      {3, 1, "PRLLFconPeso"},
      {3, 2, nullptr},
      {3, 0, nullptr},
      {4, 3, nullptr},
  };
  for (const Caso& c : casi) {
    const PaginaReport p = ReportLineare(Stato(c.famiglia, c.forzaPeso), Dati(true), {});
    for (const char* nota : {"PRLLFconPeso", "PRLLGconPeso", "PRLLLconPeso"}) {
      // At most one note is printable, while all three keep the same text.
      EXPECT_EQ(E(p, nota).Stampabile, c.nota && std::string(c.nota) == nota)
          << c.famiglia << " " << int(c.forzaPeso) << " " << nota;
      EXPECT_EQ(E(p, nota).Testo, "weight included");
    }
  }
  // Family 6 with the weight on Fy: the note sits under "Force Fy (N)".
  const PaginaReport p = ReportLineare(Stato(6, 0), Dati(true), {});
  EXPECT_EQ(E(p, "PRLLForzaG").Testo, "Force Fy (N)");
  // In family 6 the G row is captioned Fy, and the note sits at the height of that row.
  EXPECT_EQ(E(p, "PRLLGconPeso").Box.Alto, 453);
}

TEST(ReportLineare, RodlessVariantOptionsAndFigures) {
  SceltePaginaLineare scelte;
  scelte.Variante = 2;
  scelte.Esecuzione = "Ammortizzato magnetico";
  scelte.Guarnizioni = "FKM";
  // Variante indexes the rodless variants: 2 gives the ball-recirculating guide and its picture,
  // and 0 gives "standard". The computed results and the other-data block print only for this
  // family, and the option texts print as given, untranslated on the English page.
  const PaginaReport en = ReportLineare(Stato(2, 0), Dati(true), scelte);
  EXPECT_EQ(E(en, "PRLFamiglia").Testo, "with ball recirculating guide");
  EXPECT_EQ(E(en, "PRImage2").Immagine, "SS2.png");
  EXPECT_TRUE(E(en, "PRLResults").Stampabile);
  EXPECT_EQ(E(en, "PRLResults").Testo, "Computed results");
  EXPECT_TRUE(E(en, "PRLRisCalc").Stampabile);
  EXPECT_EQ(E(en, "PRLRisCalc").Testo, "Fu=  1.00N, Ma= 2.00Nm, Mr= 3.00Nm, Mv= 4.00Nm");
  EXPECT_EQ(E(en, "PRLCodice").Testo, "QHRA25S0100S_");
  EXPECT_EQ(E(en, "PRLabel23").Testo, "Code:");
  EXPECT_EQ(E(en, "PRLhv").Testo, "40.00");
  EXPECT_EQ(E(en, "PRLhr").Testo, "50.00");
  EXPECT_FALSE(E(en, "PRLha").Stampabile);
  for (const char* nome : {"PRRectDim", "PRLAltriDati", "PRLLAmmort", "PRLAmmort", "PRLLTipo", "PRLTipo",
                           "PRLLGuarn", "PRLGuarn"})
    EXPECT_TRUE(E(en, nome).Stampabile) << nome;
  EXPECT_EQ(E(en, "PRLAltriDati").Testo, "Other data");
  EXPECT_EQ(E(en, "PRLAmmort").Testo, "Ammortizzato magnetico");
  EXPECT_EQ(E(en, "PRLTipo").Testo, "-");  // no item chosen in the group
  EXPECT_EQ(E(en, "PRLGuarn").Testo, "FKM");
  EXPECT_EQ(E(en, "PRLLGuarn").Testo, "Gaskets");

  scelte.Variante = 0;
  EXPECT_EQ(E(ReportLineare(Stato(2, 0), Dati(false), scelte), "PRLFamiglia").Testo, "standard");
  // No variant selected (or none the list holds): "?" and no picture.
  for (const std::optional<int> v : {std::optional<int>{}, std::optional<int>{7}, std::optional<int>{-1}}) {
    scelte.Variante = v;
    const PaginaReport p = ReportLineare(Stato(2, 0), Dati(false), scelte);
    EXPECT_EQ(E(p, "PRLFamiglia").Testo, "?");
    EXPECT_FALSE(E(p, "PRImage2").Stampabile);
  }
}

TEST(ReportLineare, ALongOptionItemStaysInItsColumnLeftOfTheDecisionBlock) {
  SceltePaginaLineare scelte;
  scelte.Variante = 0;
  scelte.Esecuzione = "Double-acting Magnetic + adjustable limit switches and shock absorbers";
  scelte.Guarnizioni = "FKM";
  // The fourth argument holds the decision lines, which are laid out as PRDecisione.
  const PaginaReport p = ReportLineare(Stato(2, 0), Dati(true), scelte, {"What decided: QHD_16", "check"});
  const ElementoReport& lungo = E(p, "PRLAmmort");
  const ElementoReport& blocco = E(p, "PRDecisione");
  // The whole item is kept, and each of its lines fits the column the block leaves.
  EXPECT_EQ(lungo.Testo, scelte.Esecuzione);
  ASSERT_EQ(lungo.Tipo, TipoElemento::Testo);
  // The long option is wrapped into two lines in a font smaller than 12. It stays left of the
  // decision block and fits its own box, ending above the next caption within half a point.
  EXPECT_EQ(lungo.Righe, (std::vector<std::string>{"Double-acting Magnetic + adjustable limit",
                                                   "switches and shock absorbers"}));
  EXPECT_LT(lungo.Dimensione, 12);
  EXPECT_LE(lungo.Box.Sinistra + lungo.Box.Larghezza, blocco.Box.Sinistra);
  EXPECT_LE(static_cast<float>(lungo.Righe.size()) * lungo.Interlinea, lungo.Box.Altezza);
  EXPECT_LT(lungo.Box.Alto + lungo.Box.Altezza, E(p, "PRLLTipo").Box.Alto + 0.5f);
  // A short item stays one line in the usual font.
  EXPECT_EQ(E(p, "PRLGuarn").Tipo, TipoElemento::Etichetta);
  EXPECT_EQ(E(p, "PRLGuarn").Dimensione, 12);
}

TEST(ReportLineare, UnknownFamilyPrintsTheFrameOnly) {
  // Family 9 matches no family: the frame prints, but the family name is "?" and the picture,
  // dimension and force rows stay hidden.
  const PaginaReport p = ReportLineare(Stato(9, 0), Dati(true), {});
  EXPECT_EQ(E(p, "PRLFamiglia").Testo, "?");
  EXPECT_FALSE(E(p, "PRImage2").Stampabile);
  EXPECT_FALSE(E(p, "PRLhv").Stampabile);
  EXPECT_FALSE(E(p, "PRLForzaF").Stampabile);
}

}  // namespace
}  // namespace sizerion::core
