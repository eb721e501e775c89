#include <gtest/gtest.h>

#include "core/gripper/ReportPinzaStato.h"

namespace sizerion::core {
namespace {

TEST(PinzaSceltaDaCatalogo, CopiesTheRecordAtTheIndexOrNothing) {
  TArrDatiPinze pinze(2);
  pinze[1].Tipo = 2;
  pinze[1].Famiglia = "MK";
  pinze[1].Codice = "QH3MK16A0101";
  pinze[1].Descrizione = "3 jaws";
  pinze[1].MassaPinza = 0.25f;
  const auto s = PinzaSceltaDaCatalogo(pinze, 1);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Tipo, 2);
  EXPECT_EQ(s->Famiglia, "MK");
  EXPECT_EQ(s->Codice, "QH3MK16A0101");
  EXPECT_EQ(s->Descrizione, "3 jaws");
  EXPECT_EQ(s->MassaPinza, 0.25f);
  // No selection, or an index the catalogue does not hold: the report prints "?".
  EXPECT_FALSE(PinzaSceltaDaCatalogo(pinze, -1).has_value());
  EXPECT_FALSE(PinzaSceltaDaCatalogo(pinze, 2).has_value());
}

}  // namespace
}  // namespace sizerion::core
