// The list of a linear actuator taken out of the program: Ctrl+C on a row, a sort that keeps the
// chosen row, the export equal to what sizerion-cli writes for the saved project, and the options
// page's Copy code.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTest>

#include "app/AttuatoreDiProva.h"

namespace sizerion::ui {
namespace {

// A click on a column's header, as the user makes it.
void ClicTestata(QHeaderView* testata, int colonna) {
  const QPoint centro(testata->sectionViewportPosition(colonna) + testata->sectionSize(colonna) / 2,
                      testata->height() / 2);
  QTest::mouseClick(testata->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
}

using RisultatiAttuatore = AttuatoreDiProva;

TEST_F(RisultatiAttuatore, RodlessListCopiedSortedExportedAndItsCodeCopied) {
  FinoAllApplicazione(1, 2);
  ASSERT_EQ(Attiva(), "wAttLSS");
  Scrivi("edtSSMassa", 5);
  Scrivi("edtSSCorsa", 200);
  Scrivi("edthv", 30);
  Scrivi("edtHr", 20);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  QTableWidget* g = Griglia();
  ASSERT_GE(g->rowCount(), 3);

  // Ctrl+C: the row's code, the line up to its figures.
  ScegliRiga(1);
  const std::string codice = mw->Stato().DatiALSS.Codice;
  g->setFocus();
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), codice);
  EXPECT_TRUE(g->item(1, 0)->text().startsWith(QApplication::clipboard()->text() + QLatin1Char(' ')));

  // Sorted by the utilisation, highest first: another order on screen, the same row chosen.
  ClicTestata(g->horizontalHeader(), 1);
  ClicTestata(g->horizontalHeader(), 1);
  QStringList mostrate;
  for (int v = 0; v < g->rowCount(); ++v)
    mostrate << g->item(g->verticalHeader()->logicalIndex(v), 1)->text();
  for (int v = 1; v < mostrate.size(); ++v)
    EXPECT_GE(mostrate[v - 1].section(QLatin1Char(' '), 0, 0).toDouble(),
              mostrate[v].section(QLatin1Char(' '), 0, 0).toDouble())
        << mostrate.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(g->currentRow(), 1);
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, codice);

  // The export is the list sizerion-cli writes for the project saved from these inputs.
  const QString progetto = cartella.filePath(QStringLiteral("slitta.aln"));
  const QString csv = cartella.filePath(QStringLiteral("slitta.csv"));
  dialoghi->FileSalva = {progetto, csv};
  Azione("SalvaCome1")->trigger();
  Azione("EsportaLista1")->trigger();
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray esportato = f.readAll();
  EXPECT_TRUE(esportato.startsWith("Code,Line,Utilisation (%),Utilisation check,"));
  QProcess cli;
  cli.setWorkingDirectory(QStringLiteral(SIZERION_BIN_DIR));
  cli.start(QStringLiteral(SIZERION_BIN_DIR "/sizerion-cli"),
            {QStringLiteral("size"), progetto, QStringLiteral("--csv")});
  ASSERT_TRUE(cli.waitForFinished(60000));
  EXPECT_EQ(esportato, cli.readAllStandardOutput());

  // The options page: Copy code beside the code takes the completed code.
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLinRot");
  QApplication::clipboard()->setText(QStringLiteral("before"));
  W<QPushButton>(QStringLiteral("btnCopiaCodice"))->click();
  EXPECT_EQ(QApplication::clipboard()->text(), Codice());
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), mw->Stato().CodiceSelezionato);
  EXPECT_EQ(W<QPushButton>(QStringLiteral("btnCopiaCodice"))->text(), QStringLiteral("Copy code"));
  mw->ApplicaLingua(false);
  EXPECT_EQ(W<QPushButton>(QStringLiteral("btnCopiaCodice"))->text(), QStringLiteral("Copia codice"));
}

}  // namespace
}  // namespace sizerion::ui
