// Tools > Language, Help > Help and Help > Information.

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "app/FinestraGuida.h"
#include "app/FinestraInformazioni.h"
#include "app/PinzaDiProva.h"

namespace sizerion::ui {
namespace {

// Closes the help and information windows if the test opened them, before the base teardown; each
// getter is null when its window was never opened.
class MenuAiutoLingua : public PinzaDiProva {
 public:
  void TearDown() override {
    if (mw) {
      if (mw->Guida()) mw->Guida()->close();
      if (mw->Informazioni()) mw->Informazioni()->close();
    }
    PinzaDiProva::TearDown();
  }
};

// The language menu applies at once, both ways, to the captions and to the texts built at run time
// (the memo and the grid are built again by the engine), and the choice is handed on to be kept.
TEST_F(MenuAiutoLingua, LanguageMenuAppliesAtOnceAndIsRemembered) {
  // Each language choice handed on by SalvaLingua, in order.
  QList<bool> salvate;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.SalvaLingua = [&salvate](bool inglese) { salvate << inglese; };
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  // Options that set no language start the window in English, as the checked item shows.
  EXPECT_TRUE(Azione("LinguaInglese1")->isChecked());
  EXPECT_FALSE(Azione("LinguaItaliano1")->isChecked());
  EXPECT_EQ(W<QMenu>("Lingua1")->title(), QStringLiteral("Language"));

  // The gripper route up to the static verification at 6 bar, so that the memo and the result grid
  // hold text built by the engine.
  FinoAlCarico(0);
  ScriviCarico({});
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  // The mark cleared first: clearing it cuts the list, as a Save does.
  ImpostaModificato(false);
  SelezionaVerifica();
  Griglia()->setCurrentCell(2, 0);
  // The chosen code and the mark are taken now so that the switch can be shown to change neither.
  const std::string codice = mw->Stato().CodiceSelezionato;
  // Another row chosen is a change of the project; the language switch adds none.
  const bool modificato = mw->Stato().Modificato;
  ASSERT_EQ(RigheMemo()[1], QStringLiteral("Total force in absolute system"));

  Azione("LinguaItaliano1")->trigger();
  EXPECT_FALSE(mw->Stato().Inglese);
  // One trigger hands on exactly one choice: false for Italian.
  EXPECT_EQ(salvate, QList<bool>({false}));
  EXPECT_TRUE(Azione("LinguaItaliano1")->isChecked());
  EXPECT_EQ(W<QMenu>("Lingua1")->title(), QStringLiteral("Lingua"));
  EXPECT_EQ(Wizard()->NextButton()->text(), QStringLiteral("&Avanti >"));
  EXPECT_EQ(Pagina("wpnzCalcola")->Caption(), QStringLiteral("Verifica pinza"));
  EXPECT_EQ(W<QPushButton>("btnPnzSelVer")->text(), QStringLiteral("Seleziona - Verifica"));
  EXPECT_EQ(RigheMemo()[1], QStringLiteral("Forza totale nel riferimento assoluto"));
  EXPECT_EQ(Griglia()->horizontalHeaderItem(0)->text(), QStringLiteral("Tipo"));
  EXPECT_EQ(Griglia()->item(1, 0)->text(), QStringLiteral("parallele a due griffe"));
  // The results are the same results: still current, the chosen gripper kept, nothing modified.
  EXPECT_TRUE(Verifica().RisultatiCorrenti());
  EXPECT_EQ(mw->Stato().CodiceSelezionato, codice);
  EXPECT_EQ(Griglia()->currentRow(), 2);
  EXPECT_EQ(mw->Stato().Modificato, modificato);

  Azione("LinguaInglese1")->trigger();
  EXPECT_TRUE(mw->Stato().Inglese);
  // The second choice is appended, not replacing the first.
  EXPECT_EQ(salvate, QList<bool>({false, true}));
  EXPECT_EQ(RigheMemo()[1], QStringLiteral("Total force in absolute system"));
  EXPECT_EQ(Griglia()->item(1, 0)->text(), QStringLiteral("2 parallel jaws"));
  EXPECT_EQ(Pagina("wpnzCalcola")->Caption(), QStringLiteral("Check gripper"));
}

TEST_F(MenuAiutoLingua, ItalianStartUpChecksItalian) {
  // Crea rebuilds the window in Italian, and the language menu checks the Italian item.
  Crea(false);
  EXPECT_TRUE(Azione("LinguaItaliano1")->isChecked());
  EXPECT_EQ(W<QMenu>("Strumenti1")->title(), QStringLiteral("Strumenti"));
}

TEST_F(MenuAiutoLingua, HelpShowsTheUserGuideOfTheDataFolder) {
  QTemporaryDir dati;
  // The guide is read from docs/USER-GUIDE.md under the data folder given in the options.
  ASSERT_TRUE(QDir(dati.path()).mkpath(QStringLiteral("docs")));
  QFile guida(dati.filePath(QStringLiteral("docs/USER-GUIDE.md")));
  ASSERT_TRUE(guida.open(QIODevice::WriteOnly));
  guida.write("# Sizerion user guide\n\nChoose a device.\n");
  guida.close();
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.CartellaDati = dati.path();
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  Azione("AiutoAiuto1")->trigger();
  FinestraGuida* finestra = mw->Guida();
  ASSERT_NE(finestra, nullptr);
  EXPECT_TRUE(finestra->isVisible());
  EXPECT_TRUE(finestra->GuidaTrovata());
  EXPECT_TRUE(finestra->Testo()->toPlainText().contains(QStringLiteral("Sizerion user guide")));
  EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Sizerion - User guide"));
  // The open guide window follows a later language switch.
  mw->ApplicaLingua(false);
  EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Sizerion - Guida"));
}

// A data folder without the guide: the window opens anyway and names the expected file with native
// separators.
TEST_F(MenuAiutoLingua, AMissingGuideIsNamedWithItsFullPath) {
  QTemporaryDir dati;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.CartellaDati = dati.path();
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  Azione("AiutoAiuto1")->trigger();
  ASSERT_NE(mw->Guida(), nullptr);
  EXPECT_FALSE(mw->Guida()->GuidaTrovata());
  EXPECT_EQ(mw->Guida()->Testo()->toPlainText(),
            QStringLiteral("The user guide was not found: ") +
                QDir::toNativeSeparators(dati.filePath(QStringLiteral("docs/USER-GUIDE.md"))));
}

TEST_F(MenuAiutoLingua, InformationListsVersionDataFolderCatalogueFilesAndLicence) {
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  // The folders need not exist; the information window only shows them.
  opzioni.CartellaDati = QStringLiteral("/opt/sizerion");
  opzioni.CartellaCatalogo = QStringLiteral("/srv/catalogo");
  // Each pair is a catalogue file and its count; the table keeps this order, so row 1 is the
  // second pair.
  opzioni.FileCatalogo = {{QStringLiteral("DatiDecelQD.dec"), 12}, {QStringLiteral("DatiPinzeQD.erd"), 40}};
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  Azione("Informazioni1")->trigger();
  FinestraInformazioni* finestra = mw->Informazioni();
  ASSERT_NE(finestra, nullptr);
  EXPECT_EQ(finestra->windowTitle(), QStringLiteral("About Sizerion"));
  EXPECT_EQ(finestra->findChild<QLabel*>(QStringLiteral("lblVersione"))->text(),
            QStringLiteral("Sizerion " SIZERION_VERSION " by Quandor"));
  const QString cartelle = finestra->findChild<QLabel*>(QStringLiteral("lblCartelle"))->text();
  EXPECT_TRUE(cartelle.contains(QDir::toNativeSeparators(QStringLiteral("/opt/sizerion"))));
  EXPECT_TRUE(cartelle.contains(QDir::toNativeSeparators(QStringLiteral("/srv/catalogo"))));
  const auto* tabella = finestra->findChild<QTableWidget*>(QStringLiteral("tblCatalogo"));
  ASSERT_EQ(tabella->rowCount(), 2);
  EXPECT_EQ(tabella->item(1, 0)->text(), QStringLiteral("DatiPinzeQD.erd"));
  EXPECT_EQ(tabella->item(1, 1)->text(), QStringLiteral("40"));
  EXPECT_TRUE(finestra->findChild<QLabel*>(QStringLiteral("lblLicenza"))->text().startsWith("Licence:"));
}

}  // namespace
}  // namespace sizerion::ui
