#include "app/Avvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <new>

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "core/catalog/ErroreFile.h"
#include "core/text/Tr.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {

QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo, bool inglese,
                            std::vector<FileLetto>* letti) {
  // The file by its full name: a start from another folder than the program's shows at once where
  // the program looked.
  const auto messaggio = [inglese, &cartella](const std::string& file, const std::string& motivo) {
    return QString::fromStdString(core::Tr(inglese, "Impossibile caricare il file di catalogo \"",
                                           "Cannot load the catalogue file \"")) +
           (file == "?"
                ? QStringLiteral("?")
                : QDir::toNativeSeparators(QDir(cartella).absoluteFilePath(QString::fromStdString(file)))) +
           QStringLiteral("\":\n") + QString::fromStdString(motivo);
  };
  // The files load in the order of the list: the one after the last loaded is the one being read.
  std::size_t caricati = 0;
  try {
    core::CaricaCatalogo(cartella.toStdString(), catalogo,
                         [&caricati, letti](const std::string& nome, std::size_t record) {
                           ++caricati;
                           if (letti) letti->push_back({QString::fromStdString(nome), record});
                         });
  } catch (const core::ErroreFile& e) {
    return messaggio(e.File(), e.Motivo());
  } catch (const std::bad_alloc&) {
    const auto& elenco = core::ElencoFileCatalogo();
    return messaggio(caricati < elenco.size() ? elenco[caricati].Nome : std::string("?"),
                     core::Tr(inglese, "memoria insufficiente per leggerlo (il file è danneggiato?)",
                              "not enough memory to read it (is the file damaged?)"));
  } catch (const std::exception& e) {
    return messaggio("?", e.what());
  }
  return {};
}

std::unique_ptr<MainWindow> CreaFinestraPrincipale(const core::Catalogo& catalogo, OpzioniAvvio opzioni) {
  const int durataMs = opzioni.DurataSplashMs;
  if (durataMs <= 0) return std::make_unique<MainWindow>(catalogo, opzioni);

  SplashWindow splash(SplashWindow::ImmagineStandard());
  splash.show();
  // On screen before anything slow starts: the window system maps the window asynchronously, so
  // its events are served until it is exposed (a bounded wait: a window system that never says so
  // only delays the set-up), then it is drawn. User input is held back until the main window exists.
  constexpr int kAttesaMassimaMs = 1000;
  QElapsedTimer attesaEsposizione;
  attesaEsposizione.start();
  while (!(splash.windowHandle() && splash.windowHandle()->isExposed()) &&
         attesaEsposizione.elapsed() < kAttesaMassimaMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(1);
  }
  splash.repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QElapsedTimer mostrato;
  mostrato.start();

  (void)view3d::Vista3D::OpenGLDisponibile();
  // The window shows no splash of its own: its wait is this one.
  opzioni.DurataSplashMs = 0;
  auto finestra = std::make_unique<MainWindow>(catalogo, opzioni);

  // The rest of the splash's time; paint requests are still served so it stays drawn.
  const qint64 restoMs = std::max<qint64>(0, durataMs - mostrato.elapsed());
  if (restoMs > 0) {
    QEventLoop attesa;
    QTimer::singleShot(static_cast<int>(restoMs), &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
  }
  splash.close();
  return finestra;
}

QString FileProgettoArgomenti(const QStringList& argomenti) {
  bool soloFile = false;
  for (qsizetype i = 1; i < argomenti.size(); ++i) {
    const QString& a = argomenti[i];
    if (!soloFile && a == QStringLiteral("--")) {
      soloFile = true;
      continue;
    }
    if (a.isEmpty() || (!soloFile && a.startsWith(QLatin1Char('-')))) continue;
    return a;
  }
  return {};
}

namespace {
const QString kChiaveLingua = QStringLiteral("language");
const QString kChiaveFormule = QStringLiteral("input/formulas");
}  // namespace

bool LinguaIngleseSalvata() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiaveLingua).toString() != QStringLiteral("it");
}

void SalvaLinguaInglese(bool inglese) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiaveLingua, inglese ? QStringLiteral("en") : QStringLiteral("it"));
}

bool FormuleSalvate() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiaveFormule).toString() == QStringLiteral("true");
}

void SalvaFormule(bool attive) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiaveFormule, attive ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace sizerion::ui
