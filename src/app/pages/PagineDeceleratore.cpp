/*
 * Builds the four pages of the shock absorber route and wires their Next steps into the Decel
 * record of the main window's state. The pages start with Italian texts, which ApplicaInglese
 * overwrites for English. The component page calls ComponenteConfermato, which stores type,
 * orientation and sign and enables wdecTipo. wdecTipo's Next then records whether the load is
 * linear, and the Next of either data page enables the verification page. RipristinaProgetto works
 * the other way: it puts a read project back on the pages and jumps to the verification page.
 */
#include "app/pages/PagineDeceleratore.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/pages/GrigliaRisultati.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

// The main window is the QObject parent, so this object is deleted with it and the mw_ reference
// does not outlive the window.
PagineDeceleratore::PagineDeceleratore(MainWindow& mw) : QObject(&mw), mw_(mw) {
  wdecTipo = new WizardPage(QStringLiteral("wdecTipo"));
  wdecTipo->SetCaption(QStringLiteral("Tipo deceleratore"));
  wdecTipo->SetTitle(QStringLiteral(" Tipo deceleratore"));
  wdecTipo->SetSubtitle(QStringLiteral(" Selezione dispositivo da dimensionare"));
  wdecTipo->SetStartButtonVisible(false);
  rgTipoDeceleratore = new RadioGroup(wdecTipo->Body());
  rgTipoDeceleratore->setObjectName(QStringLiteral("rgTipoDeceleratore"));
  // Item 0 means linear and item 1 rotary: wdecTipoNextButtonClick reads the choice this way and
  // RipristinaProgetto writes it back the same way.
  rgTipoDeceleratore->SetItems({QStringLiteral("Attuatore lineare"), QStringLiteral("Attuatore rotativo")});
  rgTipoDeceleratore->setFixedWidth(300);
  auto* lTipo = new QVBoxLayout(wdecTipo->Body());
  lTipo->setContentsMargins(24, 24, 24, 24);
  lTipo->addWidget(rgTipoDeceleratore);
  lTipo->addStretch(1);

  wdecDatiLin = new WizardPage(QStringLiteral("wdecDatiLin"));
  wdecDatiLin->SetCaption(QStringLiteral("Deceleratore lineare"));
  wdecDatiLin->SetTitle(QStringLiteral(" Deceleratore lineare"));
  wdecDatiLin->SetSubtitle(QStringLiteral(" Inserire i dati del carico"));
  wdecDatiLin->SetStartButtonVisible(false);

  wdecDatiRot = new WizardPage(QStringLiteral("wdecDatiRot"));
  wdecDatiRot->SetCaption(QStringLiteral("Deceleratore rotativo"));
  wdecDatiRot->SetTitle(QStringLiteral(" Deceleratore rotativo"));
  wdecDatiRot->SetSubtitle(QStringLiteral(" Inserire i dati del carico"));
  wdecDatiRot->SetStartButtonVisible(false);

  wdecCalcola = new WizardPage(QStringLiteral("wdecCalcola"));
  wdecCalcola->SetCaption(QStringLiteral("Verifica deceleratore"));
  wdecCalcola->SetTitle(QStringLiteral(" Verifica deceleratore"));
  wdecCalcola->SetSubtitle(QStringLiteral(" Seleziona il modello di deceleratore"));
  // The verification page is the last of the route, so its Next stays disabled.
  wdecCalcola->SetNextButtonEnabled(false);
  // The grid has three columns; row 0 is kept as the header row.
  StringGridDec = CreaGrigliaRisultati(wdecCalcola->Body(), QStringLiteral("StringGridDec"), 3);
  auto* lCalcola = new QVBoxLayout(wdecCalcola->Body());
  lCalcola->setContentsMargins(12, 12, 12, 12);
  lCalcola->addWidget(StringGridDec, 1);

  // None of these handlers sets the stop flag, so they never hold the wizard on its page.
  wdecTipo->OnNextButtonClick = [this](bool& stop) { wdecTipoNextButtonClick(stop); };
  wdecDatiLin->OnNextButtonClick = [this](bool& stop) { wdecDatiLinNextButtonClick(stop); };
  wdecDatiRot->OnNextButtonClick = [this](bool& stop) { wdecDatiRotNextButtonClick(stop); };
}

void PagineDeceleratore::ApplicaInglese() {
  // The caption of wdecTipo has no English text and stays "Tipo deceleratore".
  wdecTipo->SetTitle(QStringLiteral(" Shock absorber type"));
  wdecTipo->SetSubtitle(QStringLiteral(" Selecting the device to size"));
  // Only the item texts change, so the current choice in the radio group is kept.
  rgTipoDeceleratore->SetItemText(0, QStringLiteral("Linear actuator"));
  rgTipoDeceleratore->SetItemText(1, QStringLiteral("Rotary actuator"));
  wdecDatiLin->SetCaption(QStringLiteral("Linear shock absorber"));
  wdecDatiLin->SetTitle(QStringLiteral(" Linear shock absorber"));
  wdecDatiLin->SetSubtitle(QStringLiteral(" Enter the load data"));
  wdecDatiRot->SetCaption(QStringLiteral("Rotary shock absorber"));
  wdecDatiRot->SetTitle(QStringLiteral(" Rotary shock absorber"));
  wdecDatiRot->SetSubtitle(QStringLiteral(" Enter the load data"));
  wdecCalcola->SetCaption(QStringLiteral("Check shock absorber"));
  wdecCalcola->SetTitle(QStringLiteral(" Check shock absorber"));
  wdecCalcola->SetSubtitle(QStringLiteral(" Select shock absorber model"));
}

void PagineDeceleratore::cmbTipoChange(int) {
  // The tipo argument is not used: the model loaded is always the one named by NomeModello(3, 0).
  mw_.CaricaModello(mw_.NomeModello(3, 0));
  RiempiFamiglie();
}

void PagineDeceleratore::RiempiFamiglie() {}

void PagineDeceleratore::ComponenteConfermato(int tipo, std::uint8_t orientamento, bool segno) {
  core::TDecel& decel = mw_.Stato().Decel;
  // The type index is narrowed to one byte to match the record field.
  decel.Tipo = static_cast<std::uint8_t>(tipo);
  decel.Orientamento = orientamento;
  // The sign is stored as 1 for positive and 0 otherwise.
  decel.Segno = segno ? 1 : 0;
  // Enabling wdecTipo opens the route's first page to the wizard.
  wdecTipo->SetPageEnabled(true);
}

void PagineDeceleratore::wdecTipoNextButtonClick(bool&) {
  // Any index other than 0, including -1 when nothing is chosen, is stored as rotary.
  mw_.Stato().Decel.Lineare = rgTipoDeceleratore->ItemIndex() == 0;
}

void PagineDeceleratore::RipristinaProgetto() {
  core::StatoApplicazione& stato = mw_.Stato();
  const bool lineare = stato.Decel.Lineare;
  // This is the inverse of the mapping in wdecTipoNextButtonClick, so a rotary project selects
  // item 1.
  rgTipoDeceleratore->SetItemIndex(lineare ? 0 : 1);
  // TODO(shock absorber pages): the data fields, and the family and model filters from the stored
  // texts and check patterns with Caricamento set (their change handlers then leave Decel alone).
  for (WizardPage* p : {mw_.wComponente, wdecTipo, lineare ? wdecDatiLin : wdecDatiRot, wdecCalcola})
    p->SetPageEnabled(true);
  // Cleared before the page is shown so that the list the verification fills stays.
  mw_.ImpostaModificato(false);
  // The verification page opens directly; the data pages in between are not visited.
  mw_.JvWizard1->SetActivePage(wdecCalcola);
  // TODO(shock absorber pages): Select - Verify, then the whole row Decel.RigaSel chosen.
}

// The linear and rotary data pages lead to the same verification page.
void PagineDeceleratore::wdecDatiLinNextButtonClick(bool&) { wdecCalcola->SetPageEnabled(true); }

void PagineDeceleratore::wdecDatiRotNextButtonClick(bool&) { wdecCalcola->SetPageEnabled(true); }

}  // namespace sizerion::ui
