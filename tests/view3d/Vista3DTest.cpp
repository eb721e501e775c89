/*
 * Tests the 3D view widget against a known model: SetUp writes a 40 mm cube centred at mesh (0, 0,
 * 100) as the file the gripper 0 model loads from, points the view at that folder, records the
 * last ErroreModello signal and sizes the widget to the standard view. The tests check that a
 * failed load is reported and keeps the old model, that calls reach the scene, and that mouse
 * input orbits and zooms. They also check that the snapshot and the OpenGL picture match the
 * software renderer. Tests that need OpenGL, or that need it missing, skip themselves.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

#include "view3d/ModelloProva.h"
#include "view3d/RasterizzatoreSoftware.h"
#include "view3d/RenderVista.h"
#include "view3d/Vista3D.h"

namespace sizerion::view3d {
namespace {

class Vista3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base name is the one CaricaModelloDi(Pinza, 0) looks for, so that load finds the cube.
    dir_ = CartellaConCubo("vista3d", "Parallele a due griffe", {0, 0, 100});
    vista_.ImpostaCartellaDati(dir_);
    // Only the last error is kept, and both fields stay empty until a load fails.
    QObject::connect(&vista_, &Vista3D::ErroreModello, [this](const QString& f, const QString& m) {
      erroreFile_ = f;
      erroreMotivo_ = m;
    });
    vista_.resize(kDimensioneVista);
  }

  // Move events carry NoButton as the changed button; press and release name the left button. The
  // held buttons come in pulsanti.
  void Invia(QEvent::Type tipo, QPoint p, Qt::MouseButtons pulsanti) {
    QMouseEvent e(tipo, p, vista_.mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  pulsanti, Qt::NoModifier);
    QCoreApplication::sendEvent(&vista_, &e);
  }

  std::string dir_;
  Vista3D vista_;
  QString erroreFile_, erroreMotivo_;
};

TEST_F(Vista3DTest, MissingModelIsReportedAndPreviousKept) {
  ASSERT_TRUE(vista_.CaricaModelloDi(core::TipoDispositivo::Pinza, 0));
  // The cube has 6 faces of 2 triangles each, so 12.
  EXPECT_EQ(vista_.Scena().Modello().Triangoli(), 12u);
  // The folder holds only the gripper file, so this load fails. The error names the .stl path it
  // tried.
  EXPECT_FALSE(vista_.CaricaModello("Fulcrate"));
  EXPECT_TRUE(erroreFile_.endsWith("Fulcrate.stl")) << erroreFile_.toStdString();
  EXPECT_TRUE(erroreMotivo_.contains("cannot be opened")) << erroreMotivo_.toStdString();
  EXPECT_EQ(vista_.Scena().Modello().Triangoli(), 12u);
}

TEST_F(Vista3DTest, CallsOfTheMainWindowReachTheScene) {
  vista_.ApplicaOrientamento(1, false);
  EXPECT_EQ(vista_.Scena().Orientamento(), 1);
  vista_.ApplicaOrientamento(7, true);  // no such button: ignored
  EXPECT_EQ(vista_.Scena().Orientamento(), 1);
  core::TPinza pinza;
  pinza.ParL = 50;
  pinza.XG = 30;
  vista_.AggiornaMarcatore(pinza);
  // ParL 50 mm becomes 0.5, since 100 mm of mesh is one scene unit.
  EXPECT_DOUBLE_EQ(vista_.Scena().SpostamentoModello(), 0.5);
  EXPECT_EQ(vista_.Scena().PosizioneMarcatore(), (core::Vec3{1, 0, 0}));
  vista_.ModelloAllOrigine();
  EXPECT_EQ(vista_.Scena().SpostamentoModello(), 0);
  vista_.ImpostaAsseRotazione(0);
  // 5 is rejected, so the axis set just before, 0, stays.
  vista_.ImpostaAsseRotazione(5);  // ignored
  EXPECT_EQ(vista_.Scena().AsseRotazione(), 0);
  vista_.MostraMarcatore(false);
  EXPECT_FALSE(vista_.Scena().MarcatoreVisibile());
}

TEST_F(Vista3DTest, LeftDragOrbits) {
  const core::Vec3 inizio = vista_.Camera().Posizione();
  Invia(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
  Invia(QEvent::MouseMove, {100, 120}, Qt::LeftButton);
  // A 20 px drag with the left button moves the camera.
  EXPECT_NE(vista_.Camera().Posizione(), inizio);
  const core::Vec3 dopo = vista_.Camera().Posizione();
  // The held button is the right one, so the camera does not move.
  Invia(QEvent::MouseMove, {150, 150}, Qt::RightButton);  // not the left button alone: no orbit
  EXPECT_EQ(vista_.Camera().Posizione(), dopo);
}

TEST_F(Vista3DTest, WheelZoomsOnlyWithFocus) {
  const auto rotella = [this] {
    QWheelEvent w({150, 150}, vista_.mapToGlobal(QPoint(150, 150)), {}, {0, 120}, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&vista_, &w);
  };
  // A widget that was never shown has no focus, so the wheel is ignored and the scale keeps its
  // start value of 1.6.
  ASSERT_FALSE(vista_.hasFocus());
  rotella();
  EXPECT_DOUBLE_EQ(vista_.Camera().Scala(), 1.6);

  vista_.show();
  vista_.activateWindow();
  // Activation arrives asynchronously, so the loop keeps processing events for up to 3 s until the
  // press has given the focus.
  Invia(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);  // a press gives the focus
  QElapsedTimer t;
  t.start();
  while (!vista_.hasFocus() && t.elapsed() < 3000) QCoreApplication::processEvents();
  if (!vista_.hasFocus()) GTEST_SKIP() << "the window cannot become active on this platform";
  rotella();
  // One notch (120) multiplies the scale by 1.24.
  EXPECT_DOUBLE_EQ(vista_.Camera().Scala(), 1.6 * 1.24);
}

TEST_F(Vista3DTest, ShownWithoutOpenGLDrawsInSoftware) {
  if (vista_.UsaOpenGL()) GTEST_SKIP() << "this platform has OpenGL";
  ASSERT_TRUE(vista_.CaricaModelloDi(core::TipoDispositivo::Pinza, 0));
  vista_.show();
  // Processing events lets the first paint run before the grab.
  QCoreApplication::processEvents();
  const QImage schermo = vista_.grab().toImage();
  EXPECT_TRUE(Rosso(schermo, 150, 95));
  EXPECT_TRUE(Sfondo(schermo, 5, 5));
}

TEST_F(Vista3DTest, SnapshotHasTheViewSizeWithOrWithoutOpenGL) {
  ASSERT_TRUE(vista_.CaricaModelloDi(core::TipoDispositivo::Pinza, 0));
  vista_.MostraMarcatore(false);
  // The snapshot is taken without showing the widget, so it must work in either drawing mode.
  const QImage img = vista_.CatturaVista();
  EXPECT_EQ(img.size(), vista_.size());
  EXPECT_EQ(img.format(), QImage::Format_RGB32);
  EXPECT_EQ(img.dotsPerMeterX(), 3780);
  EXPECT_TRUE(Rosso(img, 150, 95));
  EXPECT_TRUE(Sfondo(img, 5, 5));
}

TEST_F(Vista3DTest, OpenGLDrawsTheSamePictureAsTheSoftwareRenderer) {
  if (!vista_.UsaOpenGL()) GTEST_SKIP() << "no OpenGL on this platform";
  ASSERT_TRUE(vista_.CaricaModelloDi(core::TipoDispositivo::Pinza, 0));
  vista_.MostraMarcatore(false);
  vista_.show();
  QElapsedTimer t;
  t.start();
  while (!vista_.OpenGLPronto() && t.elapsed() < 5000) QCoreApplication::processEvents();
  ASSERT_TRUE(vista_.OpenGLPronto());
  const QImage gl = vista_.CatturaVista();
  // The software picture uses the same scene, camera and size, so any difference comes from the
  // renderer alone.
  const QImage sw =
      RasterizzatoreSoftware::Disegna(vista_.Scena().Contenuto(), vista_.Camera(), vista_.size());
  ASSERT_EQ(gl.size(), sw.size());
  // Model, axes and background where both put them (edges and letters may differ by a pixel).
  for (const QPoint p : {QPoint(150, 95), QPoint(145, 100), QPoint(5, 5), QPoint(290, 20), QPoint(60, 280)}) {
    EXPECT_EQ(Rosso(gl, p.x(), p.y()), Rosso(sw, p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(Sfondo(gl, p.x(), p.y()), Sfondo(sw, p.x(), p.y())) << p.x() << "," << p.y();
  }
  EXPECT_TRUE(Rosso(gl, 150, 95));
  int diversi = 0;
  // Every third pixel in both directions gives 100 × 102 = 10200 samples for 300 × 305.
  for (int y = 0; y < gl.height(); y += 3) {
    for (int x = 0; x < gl.width(); x += 3) {
      const QColor a = gl.pixelColor(x, y), b = sw.pixelColor(x, y);
      diversi +=
          std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 90;
    }
  }
  // 100 × 102 / 50 = 204 samples, which is 2% of 10200.
  EXPECT_LT(diversi, 100 * 102 / 50) << "more than 2% of the sampled pixels differ";
}

}  // namespace
}  // namespace sizerion::view3d
