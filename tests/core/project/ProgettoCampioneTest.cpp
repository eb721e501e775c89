// The sample gripper and shock absorber projects of the tests in their two views: the writer lays the
// state out as the hand-made bytes, and the reader gives the state back from them.

#include <gtest/gtest.h>

#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/project/Progetto.h"

namespace sizerion::core {
namespace {

TEST(ProgettoCampione, StateAndHandMadeBytesAgree) {
  const StatoApplicazione stato = test::ProgettoPinzaCampione();
  EXPECT_EQ(ByteProgetto(stato), test::ByteProgettoPinzaCampione());
  StatoApplicazione letto;
  EXPECT_TRUE(LeggiByteProgetto(test::ByteProgettoPinzaCampione(), "campione.pnz", letto));
  EXPECT_TRUE(letto == stato);
}

TEST(ProgettoCampione, ShockAbsorberStateAndHandMadeBytesAgree) {
  const StatoApplicazione stato = test::ProgettoDecelLineare();
  EXPECT_EQ(ByteProgetto(stato), test::ByteProgettoDecelLineare());
  StatoApplicazione letto;
  EXPECT_TRUE(LeggiByteProgetto(test::ByteProgettoDecelLineare(), "campione.dcl", letto));
  EXPECT_TRUE(letto == stato);
  EXPECT_EQ(letto.Decel.VImp, 0.75f);
  // The rotary sample is the same file format with other values: it reads back as written.
  const StatoApplicazione rotativo = test::ProgettoDecelRotativo();
  StatoApplicazione rotativoLetto;
  EXPECT_TRUE(LeggiByteProgetto(ByteProgetto(rotativo), "rotativo.dcl", rotativoLetto));
  EXPECT_TRUE(rotativoLetto == rotativo);
}

}  // namespace
}  // namespace sizerion::core
