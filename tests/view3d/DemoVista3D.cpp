// Renders pictures of the 3D view for looking at by eye: the software renderer for every model
// and for a gripper with offsets in two orientations, and the OpenGL widget when a display with
// OpenGL is there. Usage: view3d_demo DATA_DIR OUT_DIR [PREFIX]
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <iostream>

#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/ParametriVista.h"
#include "view3d/RasterizzatoreSoftware.h"
#include "view3d/RenderVista.h"
#include "view3d/Vista3D.h"

using namespace sizerion;

namespace {

// Builds the view parameters for gripper 0 with fixed marker offsets and radius X. Only the
// orientation code and its sign vary between the pictures.
core::ParametriVista Pinza(std::uint8_t codice, bool segno) {
  core::ParametriVista p;
  p.TipoDispositivo = core::TipoDispositivo::Pinza;
  p.Indice = 0;
  p.Orientamento = codice;
  p.Segno = segno;
  p.ParL = 40;
  p.XG = 30;
  p.YG = 45;
  p.ZG = 60;
  p.AsseRot = 2;
  p.RaggioX = 80;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  // With no display and no platform chosen, Qt is pointed at the offscreen platform before
  // QApplication exists. The OpenGL part below is then skipped.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  // The argument count is checked after QApplication is built, because QApplication may remove the
  // Qt options it consumes from argc and argv.
  if (argc < 3) {
    std::cerr << "usage: view3d_demo DATA_DIR OUT_DIR [PREFIX]\n";
    return 2;
  }
  const std::string dati = argv[1];
  const QString uscita = QString::fromLocal8Bit(argv[2]);
  const QString prefisso = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("v3d-");
  QDir().mkpath(uscita);
  // Each picture goes to OUT_DIR/PREFIX + name + ".png". A file that cannot be written is reported
  // and the run goes on.
  auto salva = [&](const QImage& img, const QString& nome) {
    const QString f = uscita + "/" + prefisso + nome + ".png";
    if (!img.save(f)) std::cerr << "cannot write " << f.toStdString() << "\n";
  };

  struct Caso {
    std::uint8_t tipo, indice;
  };
  // Pairs of device type and model index. Each one is drawn twice: once in the start-up view and
  // once as a close-up.
  const Caso casi[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                       {1, 5}, {1, 6}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}};
  for (const Caso& c : casi) {
    core::ParametriVista p;
    p.TipoDispositivo = static_cast<core::TipoDispositivo>(c.tipo);
    p.Indice = c.indice;
    p.Orientamento = 0;
    p.Segno = true;
    // An exception from RenderVista stops the program with exit code 1 before the later pictures
    // are made.
    try {
      salva(view3d::RenderVista(p, dati),
            QString::fromStdString(
                "sw-" + *core::NomeBaseModello(static_cast<core::TipoDispositivo>(c.tipo), c.indice))
                .replace(' ', '_'));
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  // Close-ups with the main axis up, to judge the shapes.
  for (const Caso& c : casi) {
    core::Scena3D scena;
    core::ParametriVista p;
    p.TipoDispositivo = static_cast<core::TipoDispositivo>(c.tipo);
    p.Indice = c.indice;
    core::PreparaScena(scena, p, dati);
    scena.MostraMarcatore(false);
    core::CameraOrbitale camera;
    camera.Rotella(700);
    salva(view3d::RasterizzatoreSoftware::Disegna(scena.Contenuto(), camera, {360, 360}),
          QString::fromStdString("zoom-" +
                                 *core::NomeBaseModello(static_cast<core::TipoDispositivo>(c.tipo), c.indice))
              .replace(' ', '_'));
  }
  salva(view3d::RenderVista(Pinza(4, true), dati), "sw-gripper-Zx+");
  salva(view3d::RenderVista(Pinza(0, false), dati), "sw-gripper-Xy-");
  salva(view3d::RenderVista(Pinza(3, true), dati), "sw-gripper-Yz+");
  // The same scene at 600 × 610, to compare by eye with the default-size picture of the same
  // orientation.
  salva(view3d::RenderVista(Pinza(4, true), dati, {600, 610}), "sw-gripper-Zx+-600");

  // The offscreen platform has no window to show, so the program ends here with the software
  // pictures only.
  if (QGuiApplication::platformName() == "offscreen") return 0;
  view3d::Vista3D vista;
  vista.ImpostaCartellaDati(dati);
  // Model load failures are printed; they do not stop the run.
  QObject::connect(&vista, &view3d::Vista3D::ErroreModello, [](const QString& f, const QString& m) {
    std::cerr << "model error: " << f.toStdString() << ": " << m.toStdString() << "\n";
  });
  // 300 × 305 matches the size of the software pictures, so the two kinds can be compared side by
  // side.
  vista.resize(300, 305);
  vista.show();
  const core::ParametriVista p = Pinza(4, true);
  vista.CaricaModelloDi(core::TipoDispositivo::Pinza, 0);
  vista.ApplicaOrientamento(p.Orientamento, p.Segno);
  vista.AggiornaMarcatore(p.ParL, p.XG, p.YG, p.ZG);
  vista.ImpostaAsseRotazione(p.AsseRot);
  vista.ImpostaVettoreRaggio(p.RaggioX, p.RaggioY, p.RaggioZ);
  // The 300 ms delay runs inside the event loop, after the window has had time to be shown. The
  // lambdas capture by reference; main's locals outlive them because app.exec() only returns after
  // app.quit().
  QTimer::singleShot(300, [&] {
    salva(vista.CatturaVista(), "gl-gripper-Zx+");
    // grabWindow takes the pixels actually on screen, beside the view's own snapshot from
    // CatturaVista.
    salva(vista.screen()->grabWindow(vista.winId()).toImage(), "gl-screen-gripper-Zx+");
    vista.ApplicaOrientamento(0, false);
    salva(vista.CatturaVista(), "gl-gripper-Xy-");
    // Orbit with the left button and zoom with the wheel, as a user would.
    const auto invia = [&](QEvent::Type tipo, QPoint p, Qt::MouseButtons b) {
      // The event's button is the one that changed; moves carry NoButton. The held buttons come in
      // b.
      QMouseEvent e(tipo, p, vista.mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    b, Qt::NoModifier);
      QCoreApplication::sendEvent(&vista, &e);
    };
    invia(QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton);
    invia(QEvent::MouseMove, {190, 170}, Qt::LeftButton);
    invia(QEvent::MouseButtonRelease, {190, 170}, Qt::NoButton);
    // An angle delta of 240 is two wheel notches of 120 each.
    QWheelEvent w({150, 150}, vista.mapToGlobal(QPoint(150, 150)), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&vista, &w);
    salva(vista.CatturaVista(), "gl-gripper-orbited-zoomed");
    vista.CaricaModelloDi(core::TipoDispositivo::AttuatoreRotante, 2);
    vista.MostraMarcatore(false);
    salva(vista.CatturaVista(), "gl-rotary-KC");
    // A second delay gives the newly loaded rotary model time to reach the screen before the grab,
    // then ends the event loop.
    QTimer::singleShot(300, [&] {
      salva(vista.screen()->grabWindow(vista.winId()).toImage(), "gl-screen-rotary-KC");
      app.quit();
    });
  });
  return app.exec();
}
