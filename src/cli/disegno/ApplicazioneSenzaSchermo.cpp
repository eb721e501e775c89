#include "cli/disegno/ApplicazioneSenzaSchermo.h"

#include <iostream>

namespace sizerion::cli {

std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo() {
  qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::cerr << testo.toStdString() << "\n";
  });
  // QGuiApplication keeps references to argc and argv for its whole life.
  static int argc = 3;
  static char nome[] = "sizerion-cli", opzione[] = "-platform", piattaforma[] = "offscreen";
  static char* argv[] = {nome, opzione, piattaforma, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace sizerion::cli
