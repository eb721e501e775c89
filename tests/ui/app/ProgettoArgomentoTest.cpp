// A project named on the command line (a double-click on a project file in the desktop) opens as
// File > Open opens it, once the window is up; a refused file gets Open's message and changes nothing.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Avvio.h"
#include "app/FinestraDiProva.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

TEST(FileProgettoArgomenti, TakesTheFirstArgumentThatIsNotAnOption) {
  struct Caso {
    QStringList argomenti;
    QString atteso;
  };
  const Caso casi[] = {
      {{"sizerion"}, ""},
      {{"sizerion", "a.pnz"}, "a.pnz"},
      {{"sizerion", "a.pnz", "b.aln"}, "a.pnz"},
      {{"sizerion", "--verbose", "/home/u/my project.dcl"}, "/home/u/my project.dcl"},
      {{"sizerion", "", "a.art"}, "a.art"},
      {{"sizerion", "--", "-strano.pnz"}, "-strano.pnz"},
      {{"sizerion", "-x"}, ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(FileProgettoArgomenti(c.argomenti), c.atteso) << c.argomenti.join(' ').toStdString();
}

class ProgettoArgomento : public FinestraDiProva {
 public:
  QTemporaryDir cartella;
};

TEST_F(ProgettoArgomento, OpensAfterStartUpWithItsTitle) {
  ASSERT_TRUE(cartella.isValid());
  const QString file = cartella.filePath(QStringLiteral("presa.pnz"));
  core::ScriviProgetto(file.toStdString(), test::ProgettoPinzaCampione(true));
  // A name relative to the working folder, as a terminal passes it.
  const QString corrente = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(cartella.path()));
  mw->ApriDopoAvvio(QStringLiteral("presa.pnz"));
  ASSERT_TRUE(QDir::setCurrent(corrente));
  // Not before the event loop runs: the window comes up first.
  EXPECT_FALSE(mw->windowTitle().contains(QStringLiteral("presa.pnz")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(mw->windowTitle().contains(QStringLiteral("presa.pnz"))) << mw->windowTitle().toStdString();
  EXPECT_EQ(QString::fromStdString(mw->Stato().NomeFileProgetto), file);
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.0f);
  EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
}

TEST_F(ProgettoArgomento, RefusedFileGetsOpensMessageAndChangesNothing) {
  ASSERT_TRUE(cartella.isValid());
  const QString file = cartella.filePath(QStringLiteral("rotto.pnz"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("xx");
  f.close();
  const QString titolo = mw->windowTitle();
  mw->ApriDopoAvvio(file);
  QCoreApplication::processEvents();
  EXPECT_EQ(mw->windowTitle(), titolo);
  ASSERT_EQ(dialoghi->Messaggi.size(), 1);
  EXPECT_TRUE(
      (dialoghi->Messaggi[0].testo + dialoghi->Messaggi[0].dettaglio).contains(QStringLiteral("rotto.pnz")))
      << dialoghi->Messaggi[0].testo.toStdString();

  // A file that is not there at all.
  mw->ApriDopoAvvio(cartella.filePath(QStringLiteral("nessuno.aln")));
  QCoreApplication::processEvents();
  ASSERT_EQ(dialoghi->Messaggi.size(), 2);
  EXPECT_TRUE(dialoghi->Messaggi[1].testo.contains(QStringLiteral("nessuno.aln")));
  EXPECT_EQ(mw->windowTitle(), titolo);
}

}  // namespace
}  // namespace sizerion::ui
