// The sample gripper project of the tests in its two views: the writer lays the state out as the
// hand-made bytes, and the reader gives the state back from them.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sizerion::core
