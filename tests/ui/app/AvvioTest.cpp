#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Avvio.h"
#include "app/SplashWindow.h"
#include "core/catalog/Catalogo.h"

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

}  // namespace
}  // namespace sizerion::ui
