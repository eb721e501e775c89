// Taking the results out of the program: the list exported as CSV (the same bytes sizerion-cli
// writes), the order code copied, the list sorted on screen without changing the chosen item, the
// fields' tooltips, File > Recent projects, a project dropped on the window and File > Print.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "app/FileRecenti.h"
#include "app/PinzaDiProva.h"
#include "app/shared/SuggerimentiCampi.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

// A click on a column's header, as the user makes it.
void ClicTestata(QHeaderView* testata, int colonna) {
  const QPoint centro(testata->sectionViewportPosition(colonna) + testata->sectionSize(colonna) / 2,
                      testata->height() / 2);
  QTest::mouseClick(testata->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
}

QByteArray Leggi(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// stdout of sizerion-cli run where the built catalogue lives, as the command-line tests run it.
QByteArray Cli(const QStringList& argomenti) {
  QProcess p;
  p.setWorkingDirectory(QStringLiteral(SIZERION_BIN_DIR));
  p.start(QStringLiteral(SIZERION_BIN_DIR "/sizerion-cli"), argomenti);
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

class RisultatiPortatiVia : public PinzaDiProva {
 public:
  void SetUp() override {
    PinzaDiProva::SetUp();
    ASSERT_TRUE(cartella.isValid());
  }

  QString Scrivi(const QString& nome, const std::string& byte) {
    const QString file = cartella.filePath(nome);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte.data(), static_cast<qint64>(byte.size()));
    return file;
  }
  QString Gripper() { return Scrivi(QStringLiteral("campione.pnz"), test::ByteProgettoPinzaCampione()); }
  QString Decel() { return Scrivi(QStringLiteral("urto.dcl"), test::ByteProgettoDecelLineare()); }

  void Apri(const QString& file) {
    dialoghi->FileApri = {file};
    if (mw->Stato().Modificato) dialoghi->Risposte = {DialoghiProgetto::Risposta::No};
    Azione("Apri1")->trigger();
    ASSERT_TRUE(dialoghi->Messaggi.isEmpty()) << dialoghi->Messaggi.front().testo.toStdString();
  }
  QByteArray Esporta(const QString& nome) {
    const QString file = cartella.filePath(nome);
    dialoghi->FileSalva = {file};
    Azione("EsportaLista1")->trigger();
    return Leggi(file);
  }

  QTemporaryDir cartella;
};

TEST_F(RisultatiPortatiVia, ExportIsWhatTheCommandLineWritesForTheSameProject) {
  // Nothing sized yet: said, and no file is asked for.
  Azione("EsportaLista1")->trigger();
  ASSERT_EQ(messaggi.size(), 1);
  EXPECT_EQ(messaggi.front(), QStringLiteral("No list to export: run the selection first."));
  EXPECT_TRUE(dialoghi->Salvataggi.isEmpty());

  const QString pinza = Gripper();
  Apri(pinza);
  (void)Esporta(QStringLiteral("pinze"));  // no extension typed: .csv added
  const QByteArray csv = Leggi(cartella.filePath(QStringLiteral("pinze.csv")));
  EXPECT_EQ(dialoghi->Salvataggi.back().percorso, cartella.filePath(QStringLiteral("campione.csv")));
  EXPECT_EQ(dialoghi->Salvataggi.back().estensione, QStringLiteral("csv"));
  EXPECT_TRUE(csv.startsWith("Type,Family,Description,Code,Utilisation (%),Utilisation check,"));
  EXPECT_EQ(csv.count('\n'), 1 + Verifica().NumTrovati());
  EXPECT_EQ(csv, Cli({QStringLiteral("size"), pinza, QStringLiteral("--csv"), QStringLiteral("--stroke"),
                      QString::number(Campo(QStringLiteral("edtCorsa"))->Value())}));

  // Italian, a shock absorber project.
  Crea(false);
  const QString decel = Decel();
  Apri(decel);
  const QByteArray csvDecel = Esporta(QStringLiteral("urto.csv"));
  EXPECT_TRUE(csvDecel.startsWith("Codice,Modello,Taglia,Utilizzo (%),"));
  EXPECT_EQ(csvDecel, Cli({QStringLiteral("size"), decel, QStringLiteral("--csv"), QStringLiteral("--lang"),
                           QStringLiteral("it")}));

  // A changed input takes the list away: nothing to export until the next selection.
  messaggi.clear();
  ImpostaModificato(true);
  dialoghi->Salvataggi.clear();
  Azione("EsportaLista1")->trigger();
  EXPECT_EQ(messaggi,
            QStringList({QStringLiteral("Nessun elenco da esportare: eseguire prima la selezione.")}));
  EXPECT_TRUE(dialoghi->Salvataggi.isEmpty());
}

TEST_F(RisultatiPortatiVia, SortingShowsAnotherOrderButTheChosenItemStays) {
  Apri(Gripper());
  QTableWidget* g = Griglia();
  ASSERT_EQ(Verifica().NumTrovati(), 3);
  Verifica().SelezionaRiga(2);
  const std::string scelto = mw->Stato().CodiceSelezionato;
  ASSERT_EQ(scelto, g->item(2, 3)->text().toStdString());
  ASSERT_EQ(mw->Stato().Pinza.RigaSel, 2);
  const bool modificato = mw->Stato().Modificato;

  // Code descending: the last item shows first; nothing the program holds has moved.
  QHeaderView* testata = g->horizontalHeader();
  ClicTestata(testata, 3);
  ClicTestata(testata, 3);
  EXPECT_EQ(g->verticalHeader()->logicalIndex(1), 3);
  EXPECT_EQ(g->verticalHeader()->logicalIndex(3), 1);
  EXPECT_EQ(testata->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(g->currentRow(), 2);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, scelto);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 2);
  EXPECT_EQ(mw->Stato().Modificato, modificato);

  // The row shown first, picked by the user, is the item it shows; saved and opened again, the
  // project chooses that same item.
  const int primaMostrata = g->verticalHeader()->logicalIndex(1);
  g->setCurrentCell(primaMostrata, 0);
  const std::string nuovo = g->item(primaMostrata, 3)->text().toStdString();
  EXPECT_EQ(mw->Stato().CodiceSelezionato, nuovo);
  const QString file = cartella.filePath(QStringLiteral("ordinato.pnz"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  Crea(true);
  Apri(file);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, nuovo);
  EXPECT_EQ(Griglia()->currentRow(), primaMostrata);
}

TEST_F(RisultatiPortatiVia, CtrlCOnARowCopiesItsOrderCode) {
  Apri(Gripper());
  QTableWidget* g = Griglia();
  Verifica().SelezionaRiga(3);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  g->setFocus();
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), g->item(3, 3)->text());
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), mw->Stato().CodiceSelezionato);
}

TEST_F(RisultatiPortatiVia, EveryNumericFieldSaysWhatItIsItsUnitAndItsRangeInBothLanguages) {
  struct Caso {
    const char* campo;
    const char* unitaRangeEn;
    const char* unitaRangeIt;
  };
  // Described inputs (their unit and range from the one description), and fields whose unit the
  // caption gives.
  const Caso casi[] = {
      {"edtMassa", "Unit: kg\nAdmitted: from 0 to 100000", "Unità: kg\nAmmesso: da 0 a 100000"},
      {"edtCoeffAttr", "Unit: none (a ratio)\nAdmitted: from 0 to 1",
       "Unità: nessuna (un rapporto)\nAmmesso: da 0 a 1"},
      {"edtSSPress", "Unit: bar\nAdmitted: from 2 to 8", "Unità: bar\nAmmesso: da 2 a 8"},
      {"edtSSCorsa", "Unit: mm\nAdmitted: from 1 to 100000", "Unità: mm\nAmmesso: da 1 a 100000"},
      {"edtDecTimeL", "Unit: s\nAdmitted: from 0.0001 to ", "Unità: s\nAmmesso: da 0.0001 a "},
      {"edtARInerzia", "Unit: kg m²\nAdmitted: from 0 to 100000", "Unità: kg m²\nAmmesso: da 0 a 100000"},
      {"edtFx", "Unit: N\nAdmitted: any value", "Unità: N\nAmmesso: qualsiasi valore"},
  };
  for (const bool inglese : {true, false}) {
    mw->ApplicaLingua(inglese);
    for (const Caso& c : casi) {
      SCOPED_TRACE(c.campo);
      TFloatEdit* campo = Campo(QString::fromLatin1(c.campo));
      const QStringList righe = campo->toolTip().split(QLatin1Char('\n'));
      ASSERT_EQ(righe.size(), 3) << campo->toolTip().toStdString();
      // The caption in the language on, as the field's label shows it.
      if (auto* etichettato = qobject_cast<TLabeledFloatEdit*>(campo)) {
        EXPECT_EQ(righe[0], etichettato->EditLabel()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
      }
      EXPECT_TRUE(campo->toolTip().contains(QString::fromUtf8(inglese ? c.unitaRangeEn : c.unitaRangeIt)))
          << campo->toolTip().toStdString();
    }
    // Every numeric field of the window has its three lines.
    for (TFloatEdit* campo : mw->findChildren<TFloatEdit*>()) {
      SCOPED_TRACE(campo->objectName().toStdString());
      const QStringList righe = campo->toolTip().split(QLatin1Char('\n'));
      ASSERT_EQ(righe.size(), 3) << campo->toolTip().toStdString();
      EXPECT_FALSE(righe[0].isEmpty());
      EXPECT_TRUE(righe[1].startsWith(inglese ? QStringLiteral("Unit: ") : QStringLiteral("Unità: ")));
      EXPECT_TRUE(righe[2].startsWith(inglese ? QStringLiteral("Admitted: ") : QStringLiteral("Ammesso: ")));
      EXPECT_EQ(campo->toolTip(), SuggerimentoCampo(*campo, inglese));
    }
  }
}

TEST(FileRecenti, NewestFirstOnceAndNeverMoreThanEight) {
  QStringList elenco;
  for (int i = 1; i <= 9; ++i) elenco = FileRecenti::ConFile(elenco, QStringLiteral("/p/%1.pnz").arg(i));
  ASSERT_EQ(elenco.size(), 8);
  EXPECT_EQ(elenco.front(), QStringLiteral("/p/9.pnz"));
  EXPECT_EQ(elenco.back(), QStringLiteral("/p/2.pnz"));
  elenco = FileRecenti::ConFile(elenco, QStringLiteral("/p/5.pnz"));
  EXPECT_EQ(elenco.size(), 8);
  EXPECT_EQ(elenco.mid(0, 3), QStringList({"/p/5.pnz", "/p/9.pnz", "/p/8.pnz"}));
  EXPECT_EQ(elenco.count(QStringLiteral("/p/5.pnz")), 1);
}

TEST_F(RisultatiPortatiVia, RecentProjectsAreKeptOpenedAndAMissingOneLeaves) {
  // A window whose list starts from the settings and writes every change back.
  QStringList salvati;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.FileRecenti = {QStringLiteral("/non/esiste.pnz")};
  opzioni.SalvaFileRecenti = [&salvati](const QStringList& l) { salvati = l; };
  mw.reset();
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  auto finti = std::make_unique<DialoghiFinti>();
  dialoghi = finti.get();
  mw->Documento().ImpostaDialoghi(std::move(finti));

  QStringList file;
  for (int i = 0; i < 9; ++i) {
    file << Scrivi(QStringLiteral("p%1.pnz").arg(i), test::ByteProgettoPinzaCampione());
    Apri(file.back());
  }
  // Newest first, eight at most: the missing file and the first opened went off the end.
  QStringList attesi;
  for (int i = 8; i >= 1; --i) attesi << file[i];
  EXPECT_EQ(mw->Recenti().Elenco(), attesi);
  EXPECT_EQ(salvati, attesi);
  QMenu* menu = W<QMenu>(QStringLiteral("FileRecenti1"));
  ASSERT_EQ(menu->actions().size(), 8);
  EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("&1 p8.pnz"));

  // Chosen from the menu: opened as File > Open opens it, asking first to save the modified one.
  ImpostaModificato(true);
  dialoghi->Risposte = {DialoghiProgetto::Risposta::Annulla};
  menu->actions().at(3)->trigger();
  EXPECT_EQ(dialoghi->Domande.size(), 1);
  EXPECT_EQ(QString::fromStdString(mw->Stato().NomeFileProgetto), file[8]) << "cancelled: nothing opened";
  dialoghi->Risposte = {DialoghiProgetto::Risposta::No};
  menu->actions().at(3)->trigger();
  EXPECT_EQ(QString::fromStdString(mw->Stato().NomeFileProgetto), file[5]);
  EXPECT_EQ(mw->Recenti().Elenco().front(), file[5]);

  // A file no longer there is said, naming it, and taken off the list.
  ASSERT_TRUE(QFile::remove(file[2]));
  QAction* mancante = nullptr;
  for (QAction* a : menu->actions())
    if (a->data().toString() == file[2]) mancante = a;
  ASSERT_NE(mancante, nullptr);
  mancante->trigger();
  ASSERT_EQ(dialoghi->Messaggi.size(), 1);
  EXPECT_TRUE(dialoghi->Messaggi.front().testo.contains(QStringLiteral("p2.pnz")));
  EXPECT_TRUE(dialoghi->Messaggi.front().testo.contains(QStringLiteral("is no longer there")));
  EXPECT_FALSE(mw->Recenti().Elenco().contains(file[2]));
  EXPECT_EQ(salvati.size(), 7);
  EXPECT_EQ(menu->actions().size(), 7);
}

TEST_F(RisultatiPortatiVia, AProjectDroppedOnTheWindowOpensAsFileOpenOpensIt) {
  const QString file = Decel();
  QMimeData dati;
  dati.setUrls({QUrl::fromLocalFile(file)});
  // Not a project file: refused at the door.
  QMimeData testo;
  testo.setUrls({QUrl::fromLocalFile(cartella.filePath(QStringLiteral("note.txt")))});
  QDragEnterEvent altro(QPoint(10, 10), Qt::CopyAction, &testo, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw.get(), &altro);
  EXPECT_FALSE(altro.isAccepted());
  QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw.get(), &entra);
  EXPECT_TRUE(entra.isAccepted());

  // The modified project first: Cancel keeps it.
  ImpostaModificato(true);
  dialoghi->Risposte = {DialoghiProgetto::Risposta::Annulla};
  QDropEvent lascia(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw.get(), &lascia);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialoghi->Domande.size(), 1);
  EXPECT_TRUE(mw->Stato().NomeFileProgetto.empty());
  dialoghi->Risposte = {DialoghiProgetto::Risposta::No};
  // A drop reaches the window a drag entered, as a drag from the file manager does.
  QDragEnterEvent ancoraEntra(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw.get(), &ancoraEntra);
  QDropEvent ancora(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw.get(), &ancora);
  QCoreApplication::processEvents();
  EXPECT_EQ(QString::fromStdString(mw->Stato().NomeFileProgetto), file);
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Deceleratore);
  EXPECT_TRUE(mw->windowTitle().contains(QStringLiteral("urto.dcl")));
  ASSERT_FALSE(mw->Recenti().Elenco().isEmpty());
  EXPECT_EQ(mw->Recenti().Elenco().front(), file);

  // Dropped on a numeric field, whose text box takes dropped texts: opened all the same, and the
  // field's text is not the file's path.
  const QString pinza = Gripper();
  QMimeData datiPinza;
  datiPinza.setUrls({QUrl::fromLocalFile(pinza)});
  TFloatEdit* campo = Campo(QStringLiteral("edtMassa"));
  QLineEdit* riga = campo->findChild<QLineEdit*>();
  ASSERT_NE(riga, nullptr);
  const QString prima = riga->text();
  QDragEnterEvent sulCampo(QPoint(5, 5), Qt::CopyAction, &datiPinza, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(riga, &sulCampo);
  EXPECT_TRUE(sulCampo.isAccepted());
  QDropEvent lasciaSulCampo(QPointF(5, 5), Qt::CopyAction, &datiPinza, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(riga, &lasciaSulCampo);
  QCoreApplication::processEvents();
  EXPECT_EQ(QString::fromStdString(mw->Stato().NomeFileProgetto), pinza);
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Pinza);
  EXPECT_FALSE(riga->text().contains(QStringLiteral("campione.pnz"))) << prima.toStdString();
}

TEST_F(RisultatiPortatiVia, PrintPutsTheReportPageOnThePrinterChosen) {
  int chiesto = 0;
  const QString pdf = cartella.filePath(QStringLiteral("stampa.pdf"));
  mw->Contesto().Azioni().ScegliStampante = [&](QPrinter& stampante, QWidget*) {
    ++chiesto;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    return true;
  };
  // Nothing chosen yet: said, and no printer is asked for.
  Azione("Stampa1")->trigger();
  EXPECT_EQ(chiesto, 0);
  ASSERT_EQ(messaggi.size(), 1);
  EXPECT_EQ(messaggi.front(), QStringLiteral("No report to print: run the selection and choose an item."));

  Apri(Gripper());
  ASSERT_TRUE(Azione("Stampa1")->isEnabled());
  Azione("Stampa1")->trigger();
  EXPECT_EQ(chiesto, 1);
  QProcess testo;
  testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(testo.waitForFinished(30000));
  const QString pagina = QString::fromUtf8(testo.readAllStandardOutput());
  EXPECT_TRUE(pagina.contains(QString::fromStdString(mw->Stato().CodiceSelezionato))) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains(QStringLiteral("campione.pnz"))) << pagina.toStdString();
  // Cancelled in the dialog: nothing printed.
  QFile::remove(pdf);
  mw->Contesto().Azioni().ScegliStampante = [&](QPrinter&, QWidget*) { return false; };
  Azione("Stampa1")->trigger();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace sizerion::ui
