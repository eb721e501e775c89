#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include "app/Avvio.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "core/catalog/Catalogo.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {
namespace {

TEST(Avvio, CatalogueOfTheBuildLoads) {
  core::Catalogo catalogo;
  EXPECT_TRUE(CaricaCatalogoAvvio(QStringLiteral(SIZERION_BIN_DIR), catalogo).isEmpty());
  EXPECT_FALSE(catalogo.DatiAmmortizzo.empty());
}

TEST(Avvio, MissingOrCorruptCatalogueFileIsNamed) {
  QTemporaryDir cartella;
  ASSERT_TRUE(cartella.isValid());
  core::Catalogo catalogo;
  // Nothing there: the first file of the start-up list stops the start.
  const auto& elenco = core::ElencoFileCatalogo();
  ASSERT_GE(elenco.size(), 2u);
  const QString primo = QString::fromStdString(elenco[0].Nome);
  const QString secondo = QString::fromStdString(elenco[1].Nome);
  const QString mancante = CaricaCatalogoAvvio(cartella.path(), catalogo);
  // Named with its full path: where the program looked for it.
  EXPECT_TRUE(mancante.contains(QDir::toNativeSeparators(QDir(cartella.path()).absoluteFilePath(primo))))
      << mancante.toStdString();

  // The first file copied from the build, the second truncated to a count with no records.
  ASSERT_TRUE(QFile::copy(QStringLiteral(SIZERION_BIN_DIR "/") + primo, cartella.filePath(primo)));
  QFile corto(cartella.filePath(secondo));
  ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
  corto.write(QByteArray("\x05\x00\x00\x00", 4));
  corto.close();
  const QString corrotto = CaricaCatalogoAvvio(cartella.path(), catalogo);
  EXPECT_TRUE(corrotto.contains(secondo)) << corrotto.toStdString();
  EXPECT_TRUE(corrotto.startsWith(QStringLiteral("Cannot load the catalogue file")))
      << corrotto.toStdString();
}

TEST(Avvio, SplashWindowShowsThePictureScaledAndCentred) {
  QPixmap immagine(800, 640);
  immagine.fill(Qt::red);
  SplashWindow splash(immagine);
  EXPECT_EQ(splash.size(), QSize(698, 698));
  EXPECT_EQ(splash.windowTitle(), QStringLiteral("Sizerion by Quandor: running ..."));
  // 800 x 640 fits the 698 square as 698 x 558, with (698 - 558) / 2 = 70 above and below.
  EXPECT_EQ(splash.RettangoloImmagine(), QRect(0, 70, 698, 558));
  EXPECT_FALSE(SplashWindow::ImmagineStandard().isNull());
}

// What had happened when the splash was first painted, and whether it was.
class OsservaSplash : public QObject {
 public:
  bool Dipinto = false;
  bool SondaGiaEseguita = false;
  bool FinestraGiaCreata = false;

  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    if (!Dipinto && evento->type() == QEvent::Paint && oggetto->objectName() == QStringLiteral("FormFlash")) {
      Dipinto = true;
      SondaGiaEseguita = view3d::Vista3D::OpenGLSondato();
      for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const MainWindow*>(w)) FinestraGiaCreata = true;
    }
    return false;
  }
};

// The order of start-up: the splash is painted before the OpenGL probe and before the main window
// exists, and is gone once the window is returned.
TEST(Avvio, SplashIsPaintedBeforeTheOpenGLProbeAndTheWindow) {
  // The probe runs once per process: ctest runs each test in a process of its own.
  if (view3d::Vista3D::OpenGLSondato()) GTEST_SKIP() << "the OpenGL probe already ran in this process";
  OsservaSplash osserva;
  qApp->installEventFilter(&osserva);
  core::Catalogo catalogo;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 1;
  const std::unique_ptr<MainWindow> finestra = CreaFinestraPrincipale(catalogo, opzioni);
  qApp->removeEventFilter(&osserva);

  ASSERT_NE(finestra, nullptr);
  EXPECT_TRUE(osserva.Dipinto);
  EXPECT_FALSE(osserva.SondaGiaEseguita);
  EXPECT_FALSE(osserva.FinestraGiaCreata);
  EXPECT_TRUE(view3d::Vista3D::OpenGLSondato());
  for (const QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QStringLiteral("FormFlash") && w->isVisible());
}

TEST(Avvio, NoSplashWhenItsTimeIsZero) {
  OsservaSplash osserva;
  qApp->installEventFilter(&osserva);
  core::Catalogo catalogo;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  EXPECT_NE(CreaFinestraPrincipale(catalogo, opzioni), nullptr);
  qApp->removeEventFilter(&osserva);
  EXPECT_FALSE(osserva.Dipinto);
}

}  // namespace
}  // namespace sizerion::ui
