/*
 * Tests the range checks on input fields. PrimoFuoriIntervallo is checked on one value at a time,
 * with the exact refusal text. TestoIntervallo and MinimoIngresso are checked as the helpers that
 * spell a range and give a field's lowest value. IngressoProgettoRifiutato is checked on whole
 * application states for linear actuator, shock absorber and gripper projects. In every table a
 * case holds either nullptr, meaning the value is admitted, or the full refusal text it must
 * produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/devices/Dispositivi.h"
#include "core/gripper/IngressiPinza.h"
#include "core/linear/PaginaLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/shock/IngressiDecel.h"
#include "core/state/Ingresso.h"

namespace sizerion::core {
namespace {

TEST(Ingresso, TheRangeAFieldAdmitsAndHowARefusalNamesIt) {
  struct Caso {
    Ingresso ingresso;
    double valore;
    const char* rifiuto;  // nullptr: admitted
  };
  // A NaN checks that even a signed field, which has no bounds, refuses a value that is no number.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The expected texts show the value with at least the field's decimals, and more when they are
  // needed: 0.004f reads "0.004", not "0.00". The float 0.01f lies just below the double 0.01, yet
  // it is admitted, because it reads as the bound 0.01 with two decimals.
  const Caso casi[] = {
      // Masses, inertias and frequencies from 0, with no upper bound unless the page gives one.
      {IngressoNonNegativo("edtDecNLin", "cycles/h", 2), -60000,
       "field edtDecNLin (cycles/h): value -60000.00 outside its range: at least 0"},
      {IngressoNonNegativo("edtDecNLin", "cycles/h", 2), 0, nullptr},
      {IngressoNonNegativo("edtDecNLin", "cycles/h", 2), 1e9, nullptr},
      // Times and strokes above 0: the smallest value the decimals show is the lower bound.
      {IngressoPositivo("edtSSTempo", "s", 2, 100000), 0,
       "field edtSSTempo (s): value 0.00 outside its range: between 0.01 and 100000"},
      {IngressoPositivo("edtSSTempo", "s", 2, 100000), 0.01f, nullptr},
      {IngressoPositivo("edtSSTempo", "s", 2, 100000), 0.004f,
       "field edtSSTempo (s): value 0.004 outside its range: between 0.01 and 100000"},
      {IngressoPositivo("edtSSTempo", "s", 2, 100000), 100000, nullptr},
      {IngressoPositivo("edtSSTempo", "s", 2, 100000), 100000.01,
       "field edtSSTempo (s): value 100000.01 outside its range: between 0.01 and 100000"},
      // A range of the page: both ends admitted.
      {Ingresso{"edtSSPress", "bar", 1, 2, 8, false}, 8, nullptr},
      {Ingresso{"edtSSPress", "bar", 1, 2, 8, false}, 8.1f,
       "field edtSSPress (bar): value 8.1 outside its range: between 2 and 8"},
      // A ratio without unit.
      {IngressoPositivo("edtDecKCoeffL", "", 1), -1.5,
       "field edtDecKCoeffL: value -1.5 outside its range: at least 0.1"},
      // Signed inputs take any number, but a value that is no number is in no range.
      {IngressoConSegno("edtSSF", "N", 1), -1e30, nullptr},
      {IngressoConSegno("edtSSF", "N", 1), nan, "field edtSSF (N): value NAN outside its range: a number"},
  };
  // Each value is wrapped in a list of one, so the first refusal PrimoFuoriIntervallo returns can
  // only come from that case.
  for (const Caso& c : casi) {
    const std::vector<ValoreIngresso> valori = {{c.ingresso, c.valore}};
    const auto rifiuto = PrimoFuoriIntervallo(valori);
    if (c.rifiuto == nullptr) {
      // The streamed message is only evaluated when the expectation fails, that is when a refusal
      // exists, so Testo() is never called on an empty optional.
      EXPECT_FALSE(rifiuto.has_value()) << c.ingresso.Nome << " " << c.valore << ": " << rifiuto->Testo();
    } else {
      // ASSERT ends the whole test before Testo() could be reached on an empty optional.
      ASSERT_TRUE(rifiuto.has_value()) << c.rifiuto;
      EXPECT_EQ(rifiuto->Testo(), c.rifiuto);
    }
  }
  // The separator replaces the decimal point in the bounds; 100000 keeps no decimals.
  EXPECT_EQ(TestoIntervallo(0.01, 100000, ','), "between 0,01 and 100000");
  // The lowest value is one unit of the last decimal: four decimals give 0.0001.
  EXPECT_EQ(MinimoIngresso(IngressoPositivo("t", "s", 4), 4), 0.0001);
  // The second argument overrides the decimals the field was built with, so 1 gives 0.1 here.
  EXPECT_EQ(MinimoIngresso(IngressoPositivo("t", "s", 4), 1), 0.1)
      << "the field's decimals raised or lowered";
}

TEST(Ingresso, AStoredLinearProjectIsCheckedByItsFamilysFields) {
  struct Caso {
    int famiglia;
    float massa, tempo, press;
    std::int32_t corsa;
    const char* rifiuto;
  };
  // Families 3 and 5 check the stroke against a list (cmbSSCorsa), while the others use the free
  // field edtSSCorsa, between 1 and 100000. Family 4 has the pressure range 2 to 8, and family 6
  // shows the mass with three decimals. Each refused case breaks exactly one field.
  const Caso casi[] = {
      {2, 5, 1, 6, 400, nullptr},
      {2, 5, 0.06f, 6, 50, nullptr},  // two decimals: 0.06 s is a time the page takes
      {2, 5, 1, 6, 0, "field edtSSCorsa (mm): value 0 outside its range: between 1 and 100000"},
      {2, 5, 0, 6, 50, "field edtSSTempo (s): value 0.00 outside its range: between 0.01 and 100000"},
      {4, 5, 1, 8.1f, 50, "field edtSSPress (bar): value 8.1 outside its range: between 2 and 8"},
      {6, -1, 1, 6, 50, "field edtSSMassa (kg): value -1.000 outside its range: between 0 and 100000"},
      // The stroke lists: a stored stroke must be one of the family's strokes.
      {3, 1, 1, 6, 25, nullptr},
      {3, 1, 1, 6, 0, "field cmbSSCorsa (mm): value 0 outside its range: one of 10, 25, 50"},
      {5, 1, 1, 6, 35,
       "field cmbSSCorsa (mm): value 35 outside its range: one of 10, 20, 25, 30, 40, 50, 75, 100, 150, 175, "
       "200"},
  };
  for (const Caso& c : casi) {
    // A fresh state for each case, so no field set by an earlier case can decide this one.
    StatoApplicazione s;
    s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
    s.FamigliaLineare = c.famiglia;
    // The generic lambda sets the same members on whatever record ConRecordLineare hands over for
    // the family.
    ConRecordLineare(s, c.famiglia, [&](auto& r) {
      r.Massa = c.massa;
      r.Tempo = c.tempo;
      r.Press = c.press;
      r.Corsa = c.corsa;
    });
    const auto rifiuto = IngressoProgettoRifiutato(s);
    if (c.rifiuto == nullptr) {
      EXPECT_FALSE(rifiuto.has_value()) << c.famiglia << ": " << rifiuto->Testo();
    } else {
      ASSERT_TRUE(rifiuto.has_value()) << c.rifiuto;
      EXPECT_EQ(rifiuto->Testo(), c.rifiuto);
    }
  }
}

TEST(Ingresso, ShockAbsorberAndGripperProjects) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  s.Decel.Lineare = true;
  s.Decel.Massa = 3;
  s.Decel.Corsa = 2;
  s.Decel.Frequenza = -60000;  // admitted six shock absorbers
  s.Decel.Tempo = 1;
  s.Decel.KCoeff = 1.5f;
  // value_or with an empty IngressoRifiutato turns a missing refusal into a failed comparison
  // instead of reading an empty optional.
  EXPECT_EQ(IngressoProgettoRifiutato(s).value_or(IngressoRifiutato{}).Campo, "edtDecNLin (cycles/h)");
  s.Decel.Frequenza = 600;
  EXPECT_FALSE(IngressoProgettoRifiutato(s).has_value());
  // The rotary page's fields are not the linear load's.
  s.Decel.Lineare = false;
  s.Decel.Inerzia = -5;  // a negative kinetic energy
  s.Decel.CorsaAng = 10;
  s.Decel.Distanza = 0.75f;
  // With Lineare false, the rotary fields are checked: the negative Inerzia is reported, and the
  // linear-load fields set above do not mask it.
  EXPECT_EQ(IngressoProgettoRifiutato(s).value_or(IngressoRifiutato{}).Campo, "edtDecInerzia (kg m²)");
  s.Decel.Inerzia = 5;
  EXPECT_FALSE(IngressoProgettoRifiutato(s).has_value());
  // The distance is a positive field, so 0 is refused.
  s.Decel.Distanza = 0;
  EXPECT_EQ(IngressoProgettoRifiutato(s).value_or(IngressoRifiutato{}).Campo, "edtDecD (mm)");

  StatoApplicazione p;
  p.TipoDispositivo = TipoDispositivo::Pinza;
  // A default gripper state must pass without any field being set.
  EXPECT_FALSE(IngressoProgettoRifiutato(p).has_value()) << "a new gripper project";
  p.Pinza.ParAttr = 1.2f;
  // The field has no unit, so Campo carries only the field name, with no parentheses.
  EXPECT_EQ(IngressoProgettoRifiutato(p).value_or(IngressoRifiutato{}).Campo, "edtCoeffAttr");
}

}  // namespace
}  // namespace sizerion::core
