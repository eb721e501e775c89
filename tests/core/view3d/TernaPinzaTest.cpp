#include <gtest/gtest.h>

#include <stdexcept>

#include "core/view3d/TernaPinza.h"

namespace sizerion::core {
namespace {

struct RigaTerna {
  const char* nome;
  std::uint8_t codice;
  bool segno;
  Vec3 d, u, l;
  // (V_xc, V_yc, V_zc) of V = (1, 2, 3) in the gripper's catalogue frame, as the load model maps it.
  Vec3 catalogo;
};

// The frame table row by row; the last column is the load model's mapping of (Vx, Vy, Vz) =
// (1, 2, 3), which must agree with x_c = -D, y_c = -L, z_c = U.
const RigaTerna kRighe[] = {
    {"Xy_piu", 0, true, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {1, 2, 3}},
    {"Xy_meno", 0, false, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, -2, 3}},
    {"Xz_piu", 1, true, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -3, 2}},
    {"Xz_meno", 1, false, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {-1, 3, 2}},
    {"Yx_piu", 2, true, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}, {2, -1, 3}},
    {"Yx_meno", 2, false, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {-2, 1, 3}},
    {"Yz_piu", 3, true, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {2, 3, 1}},
    {"Yz_meno", 3, false, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {-2, -3, 1}},
    {"Zx_piu", 4, true, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, {3, 1, 2}},
    {"Zx_meno", 4, false, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-3, -1, 2}},
    {"Zy_piu", 5, true, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {3, -2, 1}},
    // Code 5 "-" reverses U (U is -X), not L.
    {"Zy_meno", 5, false, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {-3, -2, -1}},
};

class TernaPinzaRiga : public ::testing::TestWithParam<RigaTerna> {};

TEST_P(TernaPinzaRiga, MatchesTableAndLoadModel) {
  const RigaTerna& r = GetParam();
  const TernaPinza t = TernaPinza::DaOrientamento(r.codice, r.segno);
  EXPECT_EQ(t.D(), r.d);
  EXPECT_EQ(t.U(), r.u);
  EXPECT_EQ(t.L(), r.l);
  EXPECT_EQ(t.L(), Cross(t.U(), t.D()));
  const Vec3 v{1, 2, 3};
  EXPECT_EQ((Vec3{Dot(v, -t.D()), Dot(v, -t.L()), Dot(v, t.U())}), r.catalogo);
  // Local and absolute coordinates are each other's inverse.
  EXPECT_EQ(t.InAssoluto(t.InLocale(v)), v);
}

INSTANTIATE_TEST_SUITE_P(Righe, TernaPinzaRiga, ::testing::ValuesIn(kRighe),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TernaPinza, RefusesCodeOutOfRange) {
  EXPECT_THROW((void)TernaPinza::DaOrientamento(6, true), std::out_of_range);
  EXPECT_THROW((void)TernaPinza::DaOrientamento(255, false), std::out_of_range);
}

}  // namespace
}  // namespace sizerion::core
