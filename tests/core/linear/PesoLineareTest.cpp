#include <gtest/gtest.h>

#include "core/linear/PesoLineare.h"

namespace sizerion::core {
namespace {

TEST(PesoLineare, OrientationChoosesTheForce) {
  // Xy, Xz, Yx, Yz, Zx, Zy: G, F, G, F, L, L.
  const std::uint8_t attese[] = {2, 1, 2, 1, 0, 0};
  for (std::uint8_t o = 0; o < 6; ++o) EXPECT_EQ(ForzaPesoDaOrientamento(o), attese[o]) << int(o);
}

TEST(PesoLineare, SelectorNamesTheFieldOfEachRecord) {
  StatoApplicazione s;
  struct Caso {
    int famiglia;
    std::uint8_t forzaPeso;
    const float* campo;  // null: no force carries the weight
  };
  const Caso casi[] = {
      {0, 0, &s.DatiGuida6432.ForzaL},
      {1, 2, &s.DatiGuida15552.ForzaG},
      {2, 1, &s.DatiALSS.ForzaF},
      {4, 2, &s.DatiSlittaT28.ForzaG},
      {5, 0, &s.DatiCilindroCG.ForzaL},
      // The T27 slides carry the weight on F only.
      {3, 1, &s.DatiSlittaT27.ForzaF},
      {3, 0, nullptr},
      {3, 2, nullptr},
      // The linear units NORV: L, F, G are Fy, Fx, Fz.
      {6, 0, &s.DatiUnitaNORV.Fy},
      {6, 1, &s.DatiUnitaNORV.Fx},
      {6, 2, &s.DatiUnitaNORV.Fz},
      // Out of range.
      {2, 3, nullptr},
      {7, 0, nullptr},
      {-1, 0, nullptr},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(ForzaPesoRecord(s, c.famiglia, c.forzaPeso), c.campo) << c.famiglia << " " << int(c.forzaPeso);
}

TEST(PesoLineare, WeightAddedAndTakenOutGivesTheForceBack) {
  StatoApplicazione s;
  s.DatiALSS.Massa = 10.0f;
  s.DatiALSS.ForzaL = 0.0f;
  ASSERT_TRUE(SpostaPeso(s, 2, 0, true));
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
  ASSERT_TRUE(SpostaPeso(s, 2, 0, false));
  // Exactly zero, not the rounding left over of a Single minus a double.
  EXPECT_EQ(s.DatiALSS.ForzaL, 0.0f);
  s.DatiALSS.ForzaL = -30.0f;
  ASSERT_TRUE(SpostaPeso(s, 2, 0, true));
  EXPECT_EQ(s.DatiALSS.ForzaL, 68.1f);
  // Nothing to carry the weight: nothing changes.
  s.DatiSlittaT27.Massa = 1.0f;
  EXPECT_FALSE(SpostaPeso(s, 3, 0, true));
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 0.0f);
}

}  // namespace
}  // namespace sizerion::core
