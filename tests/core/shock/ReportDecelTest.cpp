/*
 * Tests the report page that ReportDecel builds from a decelerator record, the print settings and
 * an optional chosen catalogue record. Each helper fills a record through the same data-page calls
 * the editor uses, then runs the energy update so Ek and the speeds are set before the report
 * reads them. Tests find elements by name and check their text, visibility, box, font, language
 * and decimal separator. The last test goes through ReportDecelDaStato, which takes the chosen
 * record from a catalogue by the record's IndiceSel.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/shock/PagineDatiDecel.h"
#include "core/shock/ReportDecel.h"
#include "core/shock/ReportDecelStato.h"
#include "core/shock/VerificaDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

// 3.2 kg, 100 mm in 0.2 s, coefficient 1.5, 50 N, 600 cycles/h: Ek = 0.9 J at 0.75 m/s.
TDecel DecelLineare() {
  TDecel d;
  d.Lineare = true;
  CampiLineariDecel c;
  c.Massa = 3.2f;
  c.Corsa = 100;
  c.Tempo = 0.2f;
  c.Spinta = 50;
  c.Frequenza = 600;
  // The fields only store the inputs; the energy update after them derives Ek, which the report
  // prints as 0.90.
  AvantiDatiLineariDecel(d, c);
  AggiornaEnergieDecel(d);
  // Index 0 marks a model as chosen; the tests still hand the catalogue record in separately,
  // except through ReportDecelDaStato.
  d.IndiceSel = 0;
  return d;
}

// 0.02 kg·m², 90° in 0.5 s, coefficient 1.5, 10 Nm at 100 mm, 300 cycles/h: ω at impact 4.712 rad/s,
// 0.4712 m/s at the shock absorber, 100 N, Ek = 0.222 J.
TDecel DecelRotativo() {
  TDecel d;
  d.Lineare = false;
  CampiRotativiDecel c;
  c.Inerzia = 0.02f;
  c.CorsaAng = 90;
  c.Tempo = 0.5f;
  c.Coppia = 10;
  c.DistanzaMm = 100;
  c.Frequenza = 300;
  // 90° is π/2 rad, so 3.1416 rad/s on average, 4.712 at impact with the coefficient, and 0.4712
  // m/s at 0.1 m; 10 Nm at 0.1 m gives the 100 N thrust.
  AvantiDatiRotativiDecel(d, c);
  AggiornaEnergieDecel(d);
  d.IndiceSel = 0;
  return d;
}

// Only the fields the report prints are set; the stroke varies so the work term changes, and the
// negative damping level checks that its absolute value is printed.
TDatiDecel Scelto(float corsa) {
  TDatiDecel r;
  r.Codice = "QDDV1008";
  r.Taglia = "M10x1";
  r.Modello = "DV 1008";
  r.Corsa = corsa;
  r.MassaDec = 20;
  r.LivelloSmorz = -3;
  return r;
}

// Fields in order: English texts, the date shown in the heading, the project path and the decimal
// separator.
DatiCornice Dati(bool inglese, std::string separatore = ".") {
  return {inglese, "03/05/2024", "/home/ada/prove/fine corsa.dcl", std::move(separatore)};
}

// Throwing on a missing name makes the test fail with that name instead of dereferencing a null
// pointer.
const ElementoReport& E(const PaginaReport& p, std::string_view nome) {
  const ElementoReport* e = p.Trova(nome);
  if (!e) throw std::out_of_range(std::string(nome));
  return *e;
}

struct Atteso {
  const char *nome, *testo;
};

// In both load tests the impact force equals 2·Et over the stroke in metres: 2·1.3 / 0.008 = 325 N
// here, 2·1.2221 / 0.010 = 244.42 (printed 244.41 from floats) in the rotary test.
TEST(ReportDecel, LinearLoad) {
  // Stroke 8 mm: W = 0.4 Nm, Et = 1.3 J, Eh = 780 J/h, Fu = 325 N; 500 mm/s average, 750 at impact.
  const TDatiDecel m = Scelto(8);
  const PaginaReport p = ReportDecel(DecelLineare(), Dati(true), &m);
  const Atteso attesi[] = {
      {"PRLabel5", "Shock absorber type"},
      {"PRLTipo", "Linear"},
      {"PRLblMassa", "Mass to brake (kg)"},
      {"PRLMassa", "3.20"},
      {"PRLblCorsa", "Stroke (mm)"},
      {"PRLInCorsa", "100.00"},
      {"PRLTempo", "0.20"},
      {"PRLFreq", "600.00"},
      {"PRLblSpinta", "Pneumatic thrust (N)"},
      {"PRLSpinta", "50.00"},
      {"PRLEk", "0.90"},
      {"PRLLav", "0.40"},
      {"PRLEtCiclo", "1.30"},
      {"PRLEt", "780.00"},
      {"PRLFUrto", "325.00"},
      {"PRLblVAvg", "Average speed (mm/s)"},
      {"PRLVAvg", "500.00"},
      {"PRLblVimp", "Impact speed (mm/s)"},
      {"PRLVimp", "750.00"},
      {"PRLCodice", "QDDV1008"},
      {"PRLTaglia", "M10x1"},
      {"PRLMod", "DV 1008"},
      {"PRLCorsa", "8.00"},
      {"PRLMassaDec", "20.00"},
      {"PRLDampLevel", "3"},  // the absolute value of -3, as a whole number
  };
  for (const auto& a : attesi) EXPECT_EQ(E(p, a.nome).Testo, a.testo) << a.nome;
  // The axis distance and the linear impact speed belong to a rotary load only, so a linear report
  // keeps them but marks them not printable.
  for (const char* nome : {"PRLblDistAsse", "PRLDistAsse", "PRLblVImpLin", "PRLVImpLin"})
    EXPECT_FALSE(E(p, nome).Stampabile) << nome;
}

TEST(ReportDecel, RotaryLoad) {
  // Stroke 10 mm: W = 100 N · 10 mm = 1 Nm, Et = 1.2221 J, Eh = 366.62 J/h, Fu = 244.41 N.
  const TDatiDecel m = Scelto(10);
  const PaginaReport p = ReportDecel(DecelRotativo(), Dati(true), &m);
  const Atteso attesi[] = {
      {"PRLTipo", "Rotary"},
      {"PRLblMassa", "Inertia to brake (kg·m²)"},
      {"PRLMassa", "0.02"},
      {"PRLblCorsa", "Angular stroke (°)"},
      {"PRLInCorsa", "90.00"},
      {"PRLTempo", "0.50"},
      {"PRLFreq", "300.00"},
      {"PRLblSpinta", "Pneumatic torque (Nm)"},
      {"PRLSpinta", "10.00"},
      {"PRLblDistAsse", "Distance decel. - rot. axis (mm)"},
      {"PRLDistAsse", "100.00"},
      {"PRLEk", "0.22"},
      {"PRLLav", "1.00"},
      {"PRLEtCiclo", "1.22"},
      {"PRLEt", "366.62"},
      {"PRLFUrto", "244.41"},
      {"PRLblVAvg", "Average ang. speed (rad/s)"},
      {"PRLVAvg", "3.14"},
      {"PRLblVimp", "Impact ang. speed (rad/s)"},
      {"PRLVimp", "4.71"},
      {"PRLblVImpLin", "Impact speed (mm/s)"},
      {"PRLVImpLin", "471.24"},
  };
  for (const auto& a : attesi) EXPECT_EQ(E(p, a.nome).Testo, a.testo) << a.nome;
  // The same four elements that a linear load hides.
  for (const char* nome : {"PRLblDistAsse", "PRLDistAsse", "PRLblVImpLin", "PRLVImpLin"})
    EXPECT_TRUE(E(p, nome).Stampabile) << nome;
}

TEST(ReportDecel, NoChosenModelPrintsQuestionMarks) {
  const TDatiDecel m = Scelto(8);
  const struct {
    // Either a negative index or a missing record pointer must be enough to blank the model part.
    std::int32_t indice;
    const TDatiDecel* scelto;
    const char* perche;
  } casi[] = {
      {-1, &m, "no admissible model, even with a stale record at hand"},
      {7, nullptr, "an index the catalogue does not hold"},
  };
  for (const auto& c : casi) {
    TDecel d = DecelLineare();
    d.IndiceSel = c.indice;
    // Italian texts are used here; "?" and the numbers do not depend on the language.
    const PaginaReport p = ReportDecel(d, Dati(false), c.scelto);
    for (const char* nome : {"PRLLav", "PRLEtCiclo", "PRLEt", "PRLFUrto", "PRLCodice", "PRLTaglia", "PRLMod",
                             "PRLCorsa", "PRLMassaDec", "PRLDampLevel"})
      EXPECT_EQ(E(p, nome).Testo, "?") << c.perche << ": " << nome;
    // The kinetic energy, the inputs and the speeds print normally.
    EXPECT_EQ(E(p, "PRLEk").Testo, "0.90") << c.perche;
    // The inputs print normally, so only the model-dependent outputs are replaced.
    EXPECT_EQ(E(p, "PRLMassa").Testo, "3.20") << c.perche;
    EXPECT_EQ(E(p, "PRLVimp").Testo, "750.00") << c.perche;
  }
}

TEST(ReportDecel, TextsFollowTheLanguage) {
  const struct {
    bool lineare;
    const char *nome, *italiano, *inglese;
  } casi[] = {
      {true, "PRLabel1", "DIMENSIONAMENTO DECELERATORE", "DECELERATOR SIZING"},
      {true, "PRLabel2", "Data 03/05/2024", "Date 03/05/2024"},
      {true, "PRLabel3", "Progetto", "Project"},
      {true, "PRLabel6", "Dati dimensionamento", "Sizing data"},
      {true, "PRLabel5", "Tipo deceleratore", "Shock absorber type"},
      {true, "PRLTipo", "Lineare", "Linear"},
      {false, "PRLTipo", "Rotativo", "Rotary"},
      {true, "PRLblMassa", "Massa da frenare (kg)", "Mass to brake (kg)"},
      {false, "PRLblMassa", "Inerzia da frenare (kg·m²)", "Inertia to brake (kg·m²)"},
      {true, "PRLblCorsa", "Corsa (mm)", "Stroke (mm)"},
      {false, "PRLblCorsa", "Corsa angolare (°)", "Angular stroke (°)"},
      {true, "PRLblTempo", "Tempo (s)", "Stroke time (s)"},
      {true, "PRLabel12", "Frequenza (cicli/h)", "Frequency (cycles/h)"},
      {true, "PRLblSpinta", "Spinta pneumatica (N)", "Pneumatic thrust (N)"},
      {false, "PRLblSpinta", "Coppia pneumatica (Nm)", "Pneumatic torque (Nm)"},
      {false, "PRLblDistAsse", "Distanza dec. - asse rot. (mm)", "Distance decel. - rot. axis (mm)"},
      {true, "PRLabel13", "Output:", "Output:"},
      {true, "PRLabel15", "Energia cinetica (J) =", "Kinetic energy (J) ="},
      {true, "PRLabel19", "Lavoro svolto (Nm) =", "Work performed (Nm) ="},
      {true, "PRLabel21", "Et/ciclo (J) =", "Et/cycle (J) ="},
      {true, "PRLabel7", "Et (J/h) =", "Et (J/h) ="},
      {true, "PRLabel8", "Forza d'urto (N) =", "Impact force (N) ="},
      {true, "PRLblVAvg", "Velocità media (mm/s)", "Average speed (mm/s)"},
      {false, "PRLblVAvg", "Vel. ang. media (rad/s)", "Average ang. speed (rad/s)"},
      {true, "PRLblVimp", "Vel. d'impatto (mm/s)", "Impact speed (mm/s)"},
      {false, "PRLblVimp", "Vel. ang. d'impatto (rad/s)", "Impact ang. speed (rad/s)"},
      {false, "PRLblVImpLin", "Vel. d'impatto (mm/s)", "Impact speed (mm/s)"},
      {true, "PRLabel17",
       "Caratteristiche deceleratore scelto:", "Characteristics of the shock absorber selected:"},
      {true, "PRLabel20", "Codice:", "Code:"},
      {true, "PRLabel22", "Taglia:", "Size:"},
      {true, "PRLabel23", "Modello:", "Model:"},
      {true, "PRLabel27", "Corsa (mm):", "Stroke (mm):"},
      {true, "PRLabel29", "Massa (g):", "Mass (g):"},
      {true, "PRLabel9", "Livello smorzamento:", "Damping level:"},
  };
  const TDatiDecel m = Scelto(8);
  for (const auto& c : casi) {
    // Several labels read differently for a rotary load, so each case names the load type it
    // needs.
    const TDecel d = c.lineare ? DecelLineare() : DecelRotativo();
    // Each case builds the report twice, once per language, from the same record.
    EXPECT_EQ(E(ReportDecel(d, Dati(false), &m), c.nome).Testo, c.italiano) << c.nome;
    EXPECT_EQ(E(ReportDecel(d, Dati(true), &m), c.nome).Testo, c.inglese) << c.nome;
  }
}

TEST(ReportDecel, BoxesAndLooks) {
  const TDatiDecel m = Scelto(8);
  const PaginaReport p = ReportDecel(DecelRotativo(), Dati(true), &m);
  const struct {
    const char* nome;
    Riquadro box;
  } casi[] = {
      {"PRLabel1", {136, 48, 548, 29}},   {"PRRect2", {6, 137, 676, 352}},
      {"PRRect1", {8, 146, 149, 19}},     {"PRLabel6", {12, 148, 145, 16}},
      {"PRImage1", {434, 166, 215, 302}}, {"PRLDistAsse", {9, 424, 97, 17}},
      {"PRRect7", {6, 534, 676, 114}},    {"PRLFUrto", {157, 627, 97, 17}},
      {"PRLabel8", {12, 627, 115, 17}},   {"PRLVImpLin", {385, 629, 97, 17}},
      {"PRLabel17", {8, 665, 249, 19}},   {"PRRect8", {6, 685, 676, 132}},
      {"PRLCodice", {154, 691, 241, 17}}, {"PRLDampLevel", {154, 786, 97, 17}},
  };
  for (const auto& c : casi) EXPECT_EQ(E(p, c.nome).Box, c.box) << c.nome;
  EXPECT_TRUE(E(p, "PRLabel15").Grassetto);
  EXPECT_FALSE(E(p, "PRLEk").Grassetto);
  EXPECT_EQ(E(p, "PRLabel13").Dimensione, 14);
  EXPECT_EQ(E(p, "PRImage1").Tipo, TipoElemento::Istantanea);
  // Every element, after the panel offset, must end inside the page width and height.
  for (const ElementoReport& e : p.Elementi) {
    EXPECT_LE(p.PannelloX + e.Box.Sinistra + e.Box.Larghezza, p.Larghezza) << e.Nome;
    EXPECT_LE(p.PannelloY + e.Box.Alto + e.Box.Altezza, p.Altezza) << e.Nome;
  }
}

TEST(ReportDecel, NumbersUseTheGivenSeparator) {
  const TDatiDecel m = Scelto(8);
  // The comma separator replaces the decimal point in the figures only.
  const PaginaReport p = ReportDecel(DecelLineare(), Dati(false, ","), &m);
  EXPECT_EQ(E(p, "PRLMassa").Testo, "3,20");
  EXPECT_EQ(E(p, "PRLEt").Testo, "780,00");
  // The damping level is a whole number, so it has no separator to change.
  EXPECT_EQ(E(p, "PRLDampLevel").Testo, "3");
}

TEST(ReportDecelDaStato, ChosenModelFromTheCatalogue) {
  Catalogo c;
  // A one-record catalogue: index 0 is the only valid choice.
  c.DatiDecel = {Scelto(8)};
  StatoApplicazione s;
  s.Decel = DecelLineare();
  EXPECT_EQ(E(ReportDecelDaStato(s, c, Dati(true)), "PRLCodice").Testo, "QDDV1008");
  // An index past the catalogue's end yields "?" as if no model were chosen.
  s.Decel.IndiceSel = 1;  // not in the catalogue
  EXPECT_EQ(E(ReportDecelDaStato(s, c, Dati(true)), "PRLCodice").Testo, "?");
  // The "no admissible model" index blanks the work too, not only the model fields.
  s.Decel.IndiceSel = -1;
  EXPECT_EQ(E(ReportDecelDaStato(s, c, Dati(true)), "PRLLav").Testo, "?");
}

}  // namespace
}  // namespace sizerion::core
