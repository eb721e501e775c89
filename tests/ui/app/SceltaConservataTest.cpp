// What the user chose stays chosen: the row of a saved project comes back on Open, a look at the
// component page leaves the filters and the results alone, and the Open dialog shows every project.

#include <QTemporaryDir>

#include "app/PinzaDiProva.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::ui {
namespace {

using Risposta = DialoghiProgetto::Risposta;

class SceltaConservata : public PinzaDiProva {
 public:
  void FinoAiRisultati() {
    FinoAlCarico(0);
    ScriviCarico({});
    FinoAllaVerificaStatica(0, 0, 0);
    Scrivi("edtPressione", 6);
    SelezionaVerifica();
  }
  QTemporaryDir cartella;
};

TEST_F(SceltaConservata, TheRowChosenBeforeSaveIsChosenAgainOnOpen) {
  FinoAiRisultati();
  QTableWidget* g = Griglia();
  ASSERT_GE(Verifica().NumTrovati(), 4);
  g->setCurrentCell(4, 1);  // the user picks the fourth gripper
  const std::string codice = g->item(4, 3)->text().toStdString();
  ASSERT_EQ(mw->Stato().CodiceSelezionato, codice);
  const QString file = cartella.filePath(QStringLiteral("riga.pnz"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  Azione("Nuovo1")->trigger();
  dialoghi->Risposte = {Risposta::No};
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  ASSERT_TRUE(dialoghi->Messaggi.isEmpty());
  ASSERT_EQ(Attiva(), "wpnzCalcola");
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 4);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, codice);
  EXPECT_EQ(Griglia()->currentRow(), 4);
  ASSERT_EQ(Griglia()->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(Griglia()->selectionModel()->selectedRows().front().row(), 4);
}

// The chosen row is part of the project: choosing another one is a change, and saving it changes
// nothing on screen (the list and its row stay, Print Report goes on working).
TEST_F(SceltaConservata, AnotherRowIsAChangeAndSavingKeepsTheList) {
  FinoAiRisultati();
  ASSERT_GE(Verifica().NumTrovati(), 4);
  const QString file = cartella.filePath(QStringLiteral("riga.pnz"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  ASSERT_FALSE(mw->Stato().Modificato);
  const int trovati = Verifica().NumTrovati();
  const int righe = Griglia()->rowCount();
  ASSERT_EQ(Griglia()->currentRow(), 1);

  Griglia()->setCurrentCell(3, 1);
  EXPECT_TRUE(mw->Stato().Modificato);
  EXPECT_TRUE(mw->isWindowModified());
  EXPECT_EQ(Verifica().NumTrovati(), trovati) << "choosing a row is no reason to cut the list";
  const std::string codice = mw->Stato().CodiceSelezionato;

  Azione("Salva1")->trigger();
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_EQ(Verifica().NumTrovati(), trovati);
  EXPECT_EQ(Griglia()->rowCount(), righe);
  EXPECT_EQ(Griglia()->currentRow(), 3);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, codice);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);

  // Reopened: the saved row is the chosen one, and the project is not modified.
  Crea(true);
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);
  EXPECT_FALSE(mw->Stato().Modificato);
}

TEST_F(SceltaConservata, LookingAtTheComponentPageKeepsFiltersResultsAndMark) {
  FinoAiRisultati();
  CheckedComboBox* famiglie = Lista("chkcmbpnzFamiglia");
  CheckedComboBox* codici = Lista("chkcmbpnzCodice");
  famiglie->SetChecked(1, false);
  codici->SetChecked(0, false);
  // The mark cleared first: clearing it cuts the list, as a Save does.
  ImpostaModificato(false);
  SelezionaVerifica();
  const QStringList voci = codici->Items();
  const std::string spunteFamiglie = mw->Stato().Pinza.FamiglieSpunte;
  const std::string spunteCodici = mw->Stato().Pinza.CodiciSpunte;
  const auto celle = Celle();
  const QString memo = Memo()->toPlainText();
  ASSERT_TRUE(Verifica().RisultatiCorrenti());

  Mappa(QStringLiteral("wComponente"));
  ASSERT_EQ(Attiva(), "wComponente");
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_EQ(Memo()->toPlainText(), memo);
  Mappa(QStringLiteral("wpnzCalcola"));
  EXPECT_EQ(codici->Items(), voci);
  EXPECT_EQ(mw->Stato().Pinza.FamiglieSpunte, spunteFamiglie);
  EXPECT_EQ(mw->Stato().Pinza.CodiciSpunte, spunteCodici);
  EXPECT_FALSE(famiglie->Checked(1));
  EXPECT_FALSE(codici->Checked(0));
  EXPECT_FALSE(mw->Stato().Modificato);

  // Another type on the component page is a change: its families, all checked, and the mark.
  Mappa(QStringLiteral("wComponente"));
  ScegliTipo(2);
  EXPECT_TRUE(mw->Stato().Modificato);
  EXPECT_EQ(mw->Stato().Pinza.FamiglieSpunte, std::string(famiglie->Count(), '1'));
  // And a device chosen again starts the kind afresh, even with the same type.
  Mappa(QStringLiteral("wApplicazione"));
  ScegliDispositivo(0);
  famiglie->SetChecked(0, false);
  Avanti();
  EXPECT_EQ(mw->Stato().Pinza.FamiglieSpunte, std::string(famiglie->Count(), '1'));
}

TEST_F(SceltaConservata, TheGridKeepsItsChosenRowHighlightedWithoutTheFocus) {
  FinoAiRisultati();
  QTableWidget* g = Griglia();
  const QPalette p = g->palette();
  EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText),
            p.color(QPalette::Active, QPalette::HighlightedText));
}

TEST_F(SceltaConservata, TheOpenDialogShowsEveryProjectFirst) {
  for (const bool inglese : {true, false}) {
    SCOPED_TRACE(inglese ? "English" : "Italian");
    Crea(inglese);
    dialoghi->FileApri = {QString()};  // the user cancels
    Azione("Apri1")->trigger();
    ASSERT_EQ(dialoghi->Aperture.size(), 1);
    const QString tutti = inglese ? QStringLiteral("Sizerion projects (*.pnz *.aln *.art *.dcl)")
                                  : QStringLiteral("Progetti Sizerion (*.pnz *.aln *.art *.dcl)");
    EXPECT_EQ(dialoghi->Aperture[0].filtroScelto, tutti);
    const QStringList filtri = dialoghi->Aperture[0].filtri.split(QStringLiteral(";;"));
    ASSERT_EQ(filtri.size(), 5);
    EXPECT_EQ(filtri[0], tutti);
    EXPECT_EQ(filtri[1],
              inglese ? QStringLiteral("Gripper file (*.pnz)") : QStringLiteral("File pinza (*.pnz)"));
  }
}

}  // namespace
}  // namespace sizerion::ui
