#include "app/pages/PaginePinza.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "app/MainWindow.h"
#include "app/pages/GrigliaRisultati.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

PaginePinza::PaginePinza(MainWindow& mw) : QObject(&mw), mw_(mw) {
  wpnzCarico = new WizardPage(QStringLiteral("wpnzCarico"));
  wpnzCarico->SetCaption(QStringLiteral("Carico"));
  wpnzCarico->SetTitle(QStringLiteral(" Carico"));
  wpnzCarico->SetSubtitle(QStringLiteral(" Definizione del carico"));

  wpnzTipoDim = new WizardPage(QStringLiteral("wpnzTipoDim"));
  wpnzTipoDim->SetCaption(QStringLiteral("Dimensionamento"));
  wpnzTipoDim->SetTitle(QStringLiteral(" Dimensionamento"));
  wpnzTipoDim->SetSubtitle(QStringLiteral(" Selezionare il tipo di dimensionamento"));
  rgDimensionamento = new RadioGroup(wpnzTipoDim->Body());
  rgDimensionamento->setObjectName(QStringLiteral("rgDimensionamento"));
  rgDimensionamento->SetItems(
      {QStringLiteral("Dimensionamento statico"), QStringLiteral("Dimensionamento dinamico")});
  rgDimensionamento->setFixedWidth(300);
  auto* lTipoDim = new QVBoxLayout(wpnzTipoDim->Body());
  lTipoDim->setContentsMargins(24, 24, 24, 24);
  lTipoDim->addWidget(rgDimensionamento);
  lTipoDim->addStretch(1);

  wpnzDimStat = new WizardPage(QStringLiteral("wpnzDimStat"));
  wpnzDimStat->SetCaption(QStringLiteral("Dimensionamento statico"));
  wpnzDimStat->SetTitle(QStringLiteral(" Dimensionamento statico"));
  wpnzDimStat->SetSubtitle(QStringLiteral(" Forze esterne applicate al carico"));

  wpnzDimDin = new WizardPage(QStringLiteral("wpnzDimDin"));
  wpnzDimDin->SetCaption(QStringLiteral("Dimensionamento dinamico"));
  wpnzDimDin->SetTitle(QStringLiteral(" Dimensionamento dinamico"));
  wpnzDimDin->SetSubtitle(QStringLiteral(" Accelerazioni e rotazione del carico"));

  wpnzCalcola = new WizardPage(QStringLiteral("wpnzCalcola"));
  wpnzCalcola->SetCaption(QStringLiteral("Verifica pinza"));
  wpnzCalcola->SetTitle(QStringLiteral(" Verifica pinza"));
  wpnzCalcola->SetSubtitle(QStringLiteral(" Seleziona le caratteristiche della pinza"));
  wpnzCalcola->SetNextButtonEnabled(false);
  StringGridPnz = CreaGrigliaRisultati(wpnzCalcola->Body(), QStringLiteral("StringGridPnz"), 4);
  auto* lCalcola = new QVBoxLayout(wpnzCalcola->Body());
  lCalcola->setContentsMargins(12, 12, 12, 12);
  lCalcola->addWidget(StringGridPnz, 1);

  wpnzCarico->OnNextButtonClick = [this](bool& stop) { wpnzCaricoNextButtonClick(stop); };
  wpnzTipoDim->OnNextButtonClick = [this](bool& stop) { wpnzTipoDimNextButtonClick(stop); };
  wpnzDimStat->OnNextButtonClick = [this](bool& stop) { wpnzDimStatNextButtonClick(stop); };
  wpnzDimDin->OnNextButtonClick = [this](bool& stop) { wpnzDimDinNextButtonClick(stop); };
  wpnzCalcola->OnEnterPage = [this](WizardPage* from) { wpnzCalcolaEnterPage(from); };
}

void PaginePinza::ApplicaInglese() {
  wpnzCarico->SetCaption(QStringLiteral("Load"));
  wpnzCarico->SetTitle(QStringLiteral(" Load"));
  wpnzCarico->SetSubtitle(QStringLiteral(" Load definition"));
  wpnzTipoDim->SetCaption(QStringLiteral("Sizing"));
  wpnzTipoDim->SetTitle(QStringLiteral(" Sizing"));
  wpnzTipoDim->SetSubtitle(QStringLiteral(" Select the kind of sizing"));
  rgDimensionamento->SetItemText(0, QStringLiteral("Static sizing"));
  rgDimensionamento->SetItemText(1, QStringLiteral("Dynamic sizing"));
  wpnzDimStat->SetCaption(QStringLiteral("Static sizing"));
  wpnzDimStat->SetTitle(QStringLiteral(" Static sizing"));
  wpnzDimStat->SetSubtitle(QStringLiteral(" External forces acting on the load"));
  wpnzDimDin->SetCaption(QStringLiteral("Dynamic sizing"));
  wpnzDimDin->SetTitle(QStringLiteral(" Dynamic sizing"));
  wpnzDimDin->SetSubtitle(QStringLiteral(" Accelerations and rotation of the load"));
  wpnzCalcola->SetCaption(QStringLiteral("Check gripper"));
  wpnzCalcola->SetTitle(QStringLiteral(" Gripper verification"));
  wpnzCalcola->SetSubtitle(QStringLiteral(" Select gripper characteristics"));
}

void PaginePinza::cmbTipoChange(int tipo) {
  mw_.CaricaModello(mw_.NomeModello(0, tipo));
  RiempiFamiglie(tipo);
  ImpostaDidascaliaCorsa(tipo);
}

void PaginePinza::RiempiFamiglie(int) {}

void PaginePinza::ImpostaDidascaliaCorsa(int) {}

void PaginePinza::wpnzCaricoNextButtonClick(bool&) { wpnzTipoDim->SetPageEnabled(true); }

void PaginePinza::wpnzTipoDimNextButtonClick(bool&) {
  mw_.Stato().Pinza.Statico = rgDimensionamento->ItemIndex() == 0;
}

void PaginePinza::wpnzDimStatNextButtonClick(bool&) { wpnzCalcola->SetPageEnabled(true); }

void PaginePinza::wpnzDimDinNextButtonClick(bool&) { wpnzCalcola->SetPageEnabled(true); }

void PaginePinza::wpnzCalcolaEnterPage(WizardPage*) { mw_.Stato().CodiceSelezionato.clear(); }

}  // namespace sizerion::ui
