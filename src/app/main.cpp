// Sizerion: loads the catalogue from the working directory, then opens the main window.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <iostream>

#include "app/Avvio.h"
#include "app/MainWindow.h"
#include "core/catalog/Catalogo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sizerion"));
  QApplication::setApplicationVersion(QStringLiteral(SIZERION_VERSION));

  // The language the user chose last (English unless Italian was chosen), from the first text on.
  const bool inglese = sizerion::ui::LinguaIngleseSalvata();

  // The catalogue files are opened by bare name from the working directory, before any window.
  sizerion::core::Catalogo catalogo;
  std::vector<sizerion::ui::FileLetto> letti;
  const QString errore = sizerion::ui::CaricaCatalogoAvvio(QStringLiteral("."), catalogo, inglese, &letti);
  if (!errore.isEmpty()) {
    std::cerr << "sizerion: " << errore.toStdString() << '\n';
    QMessageBox::critical(nullptr, QStringLiteral("Sizerion"), errore);
    return 1;
  }

  sizerion::ui::OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 3000;
  opzioni.Inglese = inglese;
  opzioni.CartellaLavoro = QDir::currentPath();
  opzioni.CartellaDati = QCoreApplication::applicationDirPath();
  opzioni.FileCatalogo = std::move(letti);
  opzioni.CartellaCatalogo = QDir::currentPath();
  opzioni.SalvaLingua = sizerion::ui::SalvaLinguaInglese;
  opzioni.Formule = sizerion::ui::FormuleSalvate();
  opzioni.SalvaFormule = sizerion::ui::SalvaFormule;
  sizerion::ui::MainWindow finestra(catalogo, opzioni);
  // Without a window manager a maximise request is not honoured: start from the whole screen.
  if (const QScreen* schermo = QGuiApplication::primaryScreen())
    finestra.setGeometry(schermo->availableGeometry());
  finestra.showMaximized();
  return QApplication::exec();
}
