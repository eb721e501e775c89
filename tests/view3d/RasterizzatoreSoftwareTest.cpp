#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/catalog/ErroreFile.h"
#include "core/view3d/Scena3D.h"
#include "view3d/ModelloProva.h"
#include "view3d/RasterizzatoreSoftware.h"
#include "view3d/RenderVista.h"

namespace sizerion::view3d {
namespace {

// The start-up view: camera at (9, 3, 6), 300 × 305 pixels. The absolute point (0, 0, 1)
// projects to (150.0, 95.1), (1, 0, 1) to (126.8, 127.7) and (0, 0, 2) to (150.0, 31.7).
QImage Foto(const core::Scena3D& scena) {
  return RasterizzatoreSoftware::Disegna(scena.Contenuto(), core::CameraOrbitale{}, kDimensioneVista);
}

core::Scena3D ScenaConCubo(core::Vec3 centro, std::uint8_t codice = 4, bool segno = true) {
  core::Scena3D s;
  const std::string dir = CartellaConCubo("raster", "cubo", centro);
  s.CaricaModello(dir + "/cubo.stl", "cubo.stl");
  s.ApplicaOrientamento(codice, segno);
  s.MostraMarcatore(false);
  return s;
}

TEST(RasterizzatoreSoftware, PictureFormat) {
  const QImage img = Foto(core::Scena3D{});
  EXPECT_EQ(img.size(), QSize(300, 305));
  EXPECT_EQ(img.format(), QImage::Format_RGB32);
  EXPECT_EQ(img.dotsPerMeterX(), 3780);  // 96 dpi
  EXPECT_TRUE(Sfondo(img, 5, 5));
  EXPECT_TRUE(Sfondo(img, 295, 300));
}

TEST(RasterizzatoreSoftware, ModelDrawnWhereTheFramePutsIt) {
  // Mesh (0, 0, 100) mm lies at the absolute (0, 0, 1) with code 4 "+": above the centre.
  QImage img = Foto(ScenaConCubo({0, 0, 100}));
  EXPECT_TRUE(Rosso(img, 150, 95));
  EXPECT_TRUE(Rosso(img, 143, 95));
  EXPECT_FALSE(Rosso(img, 127, 128));
  EXPECT_TRUE(Sfondo(img, 150 - 30, 95));  // the cube is about 25 px wide
  EXPECT_TRUE(Sfondo(img, 150 + 30, 95));

  // Mesh (100, 0, 100) mm: the model is turned about U, so mesh +x goes to -L = +X.
  img = Foto(ScenaConCubo({100, 0, 100}));
  EXPECT_TRUE(Rosso(img, 127, 128));
  EXPECT_FALSE(Rosso(img, 150, 95));

  // Code 4 "-" reverses D: mesh +z now points down, to (0, 0, -1).
  img = Foto(ScenaConCubo({0, 0, 100}, 4, false));
  EXPECT_FALSE(Rosso(img, 150, 95));
  const auto giu = core::CameraOrbitale{}.Proietta({0, 0, -1}, 300, 305);
  EXPECT_TRUE(Rosso(img, static_cast<int>(giu->x), static_cast<int>(giu->y)));
}

TEST(RasterizzatoreSoftware, NearerSurfaceHidesFarther) {
  // The Z axis shaft runs through the cube; inside the cube's outline only red shows.
  const QImage img = Foto(ScenaConCubo({0, 0, 100}));
  for (int y = 88; y <= 102; ++y) EXPECT_TRUE(Rosso(img, 150, y)) << y;
}

TEST(RasterizzatoreSoftware, AxisLettersInTheirColours) {
  const QImage img = Foto(core::Scena3D{});
  // "Z" in blue, from 10 px right of the projection of (0, 0, 2) at (150, 31.7), above its baseline.
  int blu = 0;
  for (int y = 31 - 13; y <= 32; ++y) {
    for (int x = 160; x <= 172; ++x) {
      const QColor c = img.pixelColor(x, y);
      blu += c.blue() > 180 && c.red() < 120 && c.green() < 120;
    }
  }
  EXPECT_GT(blu, 10);
  // Nothing blue where the letter would be without the offset's right shift beyond it.
  for (int x = 178; x < 190; ++x) EXPECT_TRUE(Sfondo(img, x, 25)) << x;
}

TEST(RasterizzatoreSoftware, OffsetsThatAreNotFiniteDrawNothingOfThem) {
  core::Scena3D s = ScenaConCubo({0, 0, 100});
  s.MostraMarcatore(true);
  s.AggiornaMarcatore(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 30, 0);
  s.ImpostaVettoreRaggio(std::numeric_limits<float>::infinity(), 0, 0);
  const QImage img = Foto(s);
  EXPECT_TRUE(Sfondo(img, 5, 5));
  EXPECT_TRUE(Sfondo(img, 295, 300));
}

TEST(RenderVista, GripperProjectAsOpened) {
  core::StatoApplicazione stato;
  stato.TipoDispositivo = core::TipoDispositivo::Pinza;
  stato.Pinza.Tipo = 0;
  stato.Pinza.Orientamento = 4;
  stato.Pinza.Segno = true;
  const std::string dir = CartellaConCubo("render_vista", "Parallele a due griffe", {0, 0, 100});
  QImage img = RenderVista(stato, dir);
  EXPECT_EQ(img.size(), QSize(300, 305));
  EXPECT_TRUE(Rosso(img, 150, 95));
  // The distance L moves the model along L (here -X): mesh (100, 0, 0) mm comes to the origin
  // side, so the cube at mesh z = 100 moves by 1 unit along -X.
  stato.Pinza.ParL = 100;
  img = RenderVista(stato, dir);
  const auto p = core::CameraOrbitale{}.Proietta({-1, 0, 1}, 300, 305);
  EXPECT_TRUE(Rosso(img, static_cast<int>(p->x), static_cast<int>(p->y)));
  EXPECT_FALSE(Rosso(img, 150, 95));
  // A bigger picture shows the same scene, scaled.
  img = RenderVista(stato, dir, {600, 610});
  EXPECT_TRUE(Rosso(img, static_cast<int>(2 * p->x), static_cast<int>(2 * p->y)));
}

TEST(RenderVista, RefusedInputs) {
  core::StatoApplicazione stato;
  const std::string dir = CartellaConCubo("render_vista_vuota", "altro", {0, 0, 0});
  try {
    (void)RenderVista(stato, dir);
    FAIL() << "a missing model was accepted";
  } catch (const core::ErroreFile& e) {
    EXPECT_NE(e.File().find("Parallele a due griffe.stl"), std::string::npos) << e.File();
  }
  stato.Pinza.Tipo = 3;
  EXPECT_THROW((void)RenderVista(stato, dir), std::out_of_range);
  stato.Pinza.Tipo = 0;
  stato.Pinza.Orientamento = 9;
  EXPECT_THROW((void)RenderVista(stato, dir), std::out_of_range);
}

}  // namespace
}  // namespace sizerion::view3d
