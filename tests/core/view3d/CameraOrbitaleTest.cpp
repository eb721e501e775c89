#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::core {
namespace {

double Polare(const CameraOrbitale& c) {
  return std::acos(c.Posizione().z / Length(c.Posizione())) * 180 / std::numbers::pi;
}
double Azimut(const CameraOrbitale& c) {
  return std::atan2(c.Posizione().y, c.Posizione().x) * 180 / std::numbers::pi;
}

TEST(CameraOrbitale, StartsAt963LookingAtOrigin) {
  const CameraOrbitale c;
  EXPECT_EQ(c.Posizione(), (Vec3{9, 3, 6}));
  EXPECT_DOUBLE_EQ(c.Scala(), 1.6);
  const auto o = c.Proietta({0, 0, 0}, 300, 305);
  ASSERT_TRUE(o);
  EXPECT_DOUBLE_EQ(o->x, 150);
  EXPECT_DOUBLE_EQ(o->y, 152.5);
  // Z is up on the screen.
  EXPECT_LT(c.Proietta({0, 0, 1}, 300, 305)->y, o->y);
  EXPECT_NEAR(c.Proietta({0, 0, 1}, 300, 305)->x, 150, 1e-9);
  // Focal length: 2 · 1.6 · 60 mm at 96 dpi.
  EXPECT_NEAR(c.FocalePixel(300, 305), 2 * 1.6 * 60 * 96 / 25.4, 1e-9);
  // A picture of another size shows the same: twice the size, twice the focal length.
  EXPECT_NEAR(c.FocalePixel(600, 610), 2 * c.FocalePixel(300, 305), 1e-9);
}

struct CasoRotella {
  const char* nome;
  double scala;  // before
  double w;
  double attesa;
};

const CasoRotella kRotella[] = {
    {"notch_in", 1.6, 120, 1.6 * 1.24},
    {"notch_out", 1.6, -120, 1.6 * 0.76},
    {"negative_resets_to_one", 1.6, -600, 1},
    // Exactly -500 would make the scale 0 and every later step leave it 0: reset as well.
    {"zero_resets_to_one", 2.0, -500, 1},
};

class Rotella : public ::testing::TestWithParam<CasoRotella> {};

TEST_P(Rotella, ScaleRule) {
  const CasoRotella& c = GetParam();
  CameraOrbitale cam;
  cam.Rotella(c.scala / 1.6 * 500 - 500);  // brings the scale to c.scala
  ASSERT_NEAR(cam.Scala(), c.scala, 1e-12);
  cam.Rotella(c.w);
  EXPECT_NEAR(cam.Scala(), c.attesa, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Casi, Rotella, ::testing::ValuesIn(kRotella),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CameraOrbitale, OverflowingScaleResetsToOne) {
  CameraOrbitale cam;
  cam.Rotella(std::numeric_limits<double>::max());
  EXPECT_EQ(cam.Scala(), 1);
}

TEST(CameraOrbitale, LeftDragOrbitsDegreePerPixel) {
  CameraOrbitale c;
  const double r = Length(c.Posizione());
  const double polare = Polare(c), azimut = Azimut(c);
  c.PremiMouse(100, 100);
  c.MuoviMouse(100, 110, true);  // 10 px down: 10 degrees further from the zenith
  EXPECT_NEAR(Polare(c), polare + 10, 1e-9);
  EXPECT_NEAR(Azimut(c), azimut, 1e-9);
  c.MuoviMouse(90, 110, true);  // 10 px left: turn by previous x - x = 10 degrees, clockwise from above
  EXPECT_NEAR(Azimut(c), azimut - 10, 1e-9);
  EXPECT_NEAR(Length(c.Posizione()), r, 1e-9);
  // Moves without the button are remembered but do not orbit.
  const Vec3 p = c.Posizione();
  c.MuoviMouse(300, 10, false);
  EXPECT_EQ(c.Posizione(), p);
  c.MuoviMouse(300, 15, true);
  EXPECT_NEAR(Polare(c), polare + 15, 1e-9);
}

TEST(CameraOrbitale, OrbitStopsShortOfThePoles) {
  CameraOrbitale c;
  c.Orbita(-1000, 0);
  EXPECT_GT(c.Posizione().z, 0);
  EXPECT_GT(std::hypot(c.Posizione().x, c.Posizione().y), 0);
  EXPECT_TRUE(c.Proietta({0, 0, 0}, 300, 305));
  c.Orbita(1000, 0);
  EXPECT_LT(c.Posizione().z, 0);
  EXPECT_NEAR(c.Proietta({0, 0, 0}, 300, 305)->x, 150, 1e-9);
}

TEST(CameraOrbitale, PointsBehindTheCameraAreNotProjected) {
  const CameraOrbitale c;
  EXPECT_FALSE(c.Proietta({18, 6, 12}, 300, 305));
  EXPECT_FALSE(c.Proietta(c.Posizione(), 300, 305));
}

// Every line end and letter of a scene, projected into a view of that size, lies inside it.
void AttesoTuttoInVista(const CameraOrbitale& c, const ContenutoScena& contenuto, int w, int h) {
  for (const LineaScena& l : contenuto.linee) {
    for (const Vec3 p : {l.da, l.a}) {
      const auto s = c.Proietta(p, w, h);
      ASSERT_TRUE(s) << p.x << " " << p.y << " " << p.z << " lies behind the camera";
      EXPECT_GE(s->x, 0);
      EXPECT_LE(s->x, w);
      EXPECT_GE(s->y, 0);
      EXPECT_LE(s->y, h);
      EXPECT_LT(s->profondita, c.Lontano());
    }
  }
}

TEST(CameraOrbitale, FitBringsARotationArrowFarOffTheAxisIntoView) {
  Scena3D scena;
  scena.ImpostaAsseRotazione(2);
  scena.ImpostaVettoreRaggio(500, 0, 0);  // 500 mm: the arrow stands 12.5 units off the origin
  const ContenutoScena contenuto = scena.Contenuto();
  CameraOrbitale c;
  // From the start-up camera the arrow's top lies behind the camera.
  EXPECT_FALSE(c.Proietta({12.5, 0, 2.5}, 300, 305));
  const Vec3 direzione = Normalized(c.Posizione());
  c.Adatta(contenuto, 300, 305);
  AttesoTuttoInVista(c, contenuto, 300, 305);
  // The direction is kept; only the distance and the scale change.
  EXPECT_NEAR(Dot(Normalized(c.Posizione()), direzione), 1, 1e-12);
}

TEST(CameraOrbitale, FitZoomsInOnASmallSceneAndOutOnALargeOne) {
  ContenutoScena piccola;
  piccola.linee.push_back({{-0.2, 0, 0}, {0.2, 0, 0}, {}});
  CameraOrbitale c;
  c.Adatta(piccola, 300, 305);
  EXPECT_GT(c.Scala(), 1.6) << "a scene smaller than the view is enlarged";
  AttesoTuttoInVista(c, piccola, 300, 305);
  // The scene fills the view up to its margin: the farther end is close to the edge.
  const auto estremo = c.Proietta({0.2, 0, 0}, 300, 305);
  ASSERT_TRUE(estremo);
  EXPECT_GT(std::max(std::abs(estremo->x - 150), std::abs(estremo->y - 152.5)), 0.8 * 150);

  ContenutoScena grande;
  grande.linee.push_back({{0, 0, 0}, {0, 40, 0}, {}});
  c.Adatta(grande, 300, 305);
  AttesoTuttoInVista(c, grande, 300, 305);
}

TEST(CameraOrbitale, FitOfNothingChangesNothingAndZoomResetKeepsTheDirection) {
  CameraOrbitale c;
  c.Rotella(600);
  c.Orbita(10, 30);
  const Vec3 posizione = c.Posizione();
  const double scala = c.Scala();
  c.Adatta({}, 300, 305);
  EXPECT_EQ(c.Posizione(), posizione);
  EXPECT_EQ(c.Scala(), scala);

  ContenutoScena lontana;
  lontana.linee.push_back({{0, 0, 0}, {60, 0, 0}, {}});
  c.Adatta(lontana, 300, 305);
  c.AzzeraZoom();
  EXPECT_DOUBLE_EQ(c.Scala(), 1.6);
  EXPECT_NEAR(Length(c.Posizione()), Length(Vec3{9, 3, 6}), 1e-9);
  EXPECT_NEAR(Dot(Normalized(c.Posizione()), Normalized(posizione)), 1, 1e-12);
  EXPECT_DOUBLE_EQ(c.Lontano(), 100.1) << "the start-up depth of view";
}

}  // namespace
}  // namespace sizerion::core
