// Sizerion: loads the catalogue (from the working directory when it holds one, else from the
// installed data folder), opens the main window, then the project file named on the command line.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <iostream>

#include "app/Avvio.h"
#include "app/FileRecenti.h"
#include "app/MainWindow.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sizerion"));
  QApplication::setApplicationVersion(QStringLiteral(SIZERION_VERSION));
  // Ties the windows to the installed launcher (its icon and name in the desktop's task list).
  QGuiApplication::setDesktopFileName(QStringLiteral("example.quandor.Sizerion"));

  // The language the user chose last (English unless Italian was chosen), from the first text on.
  const bool inglese = sizerion::ui::LinguaIngleseSalvata();

  // The catalogue files are opened by bare name from their folder, before any window.
  const sizerion::core::CartelleDati cartelle =
      sizerion::core::TrovaCartelleDati(".", sizerion::core::CartellaEseguibile());
  const QString cartellaCatalogo = QDir(QString::fromStdString(cartelle.Catalogo.string())).absolutePath();
  sizerion::core::Catalogo catalogo;
  std::vector<sizerion::ui::FileLetto> letti;
  const QString errore = sizerion::ui::CaricaCatalogoAvvio(cartellaCatalogo, catalogo, inglese, &letti);
  if (!errore.isEmpty()) {
    std::cerr << "sizerion: " << errore.toStdString() << '\n';
    QMessageBox::critical(nullptr, QStringLiteral("Sizerion"), errore);
    return 1;
  }

  sizerion::ui::OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 3000;
  opzioni.Inglese = inglese;
  opzioni.CartellaLavoro = QDir::currentPath();
  opzioni.CartellaDati = cartelle.Risorse.empty() ? QCoreApplication::applicationDirPath()
                                                  : QString::fromStdString(cartelle.Risorse.string());
  opzioni.FileCatalogo = std::move(letti);
  opzioni.CartellaCatalogo = cartellaCatalogo;
  opzioni.SalvaLingua = sizerion::ui::SalvaLinguaInglese;
  opzioni.Formule = sizerion::ui::FormuleSalvate();
  opzioni.SalvaFormule = sizerion::ui::SalvaFormule;
  opzioni.FileRecenti = sizerion::ui::FileRecentiSalvati();
  opzioni.SalvaFileRecenti = sizerion::ui::SalvaFileRecenti;
  // The splash is on screen first; the window is built while it shows.
  const auto finestra = sizerion::ui::CreaFinestraPrincipale(catalogo, std::move(opzioni));
  // Without a window manager a maximise request is not honoured: start from the whole screen.
  if (const QScreen* schermo = QGuiApplication::primaryScreen())
    finestra->setGeometry(schermo->availableGeometry());
  finestra->showMaximized();
  finestra->ApriDopoAvvio(sizerion::ui::FileProgettoArgomenti(QCoreApplication::arguments()));
  return QApplication::exec();
}
