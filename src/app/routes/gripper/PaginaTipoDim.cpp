/*
 * Builds the sizing choice page: a two-item radio group whose choice, handled by SceltaRamo,
 * decides which of two linked pages follows. Collega must be given the static and dynamic pages
 * for a choice to open either one. Next refuses to move while nothing is chosen. Otherwise it
 * stores in Pinza.Statico whether item 0 was picked. Scrivi restores a project's choice as a click
 * would, and Azzera resets it.
 */
#include "app/routes/gripper/PaginaTipoDim.h"

#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/SceltaRamo.h"
#include "widgets/RadioGroup.h"

namespace sizerion::ui {

PaginaTipoDim::PaginaTipoDim(ContestoPagine& contesto) : Pagina(QStringLiteral("wpnzTipoDim"), contesto) {
  rgDimensionamento_ = new RadioGroup(Body());
  rgDimensionamento_->setObjectName(QStringLiteral("rgDimensionamento"));
  // Two empty items are created here. Their texts are set by didascalie_.Voci below, in the
  // language that Applica selects.
  rgDimensionamento_->SetItems({QString(), QString()});
  rgDimensionamento_->setFixedWidth(300);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(rgDimensionamento_);
  layout->addStretch(1);
  ramo_ = new SceltaRamo(rgDimensionamento_, ctx_);

  didascalie_.Pagina(this, "Dimensionamento", "Sizing", " Dimensionamento", " Sizing",
                     " Selezionare il tipo di dimensionamento", " Select the kind of sizing");
  didascalie_.Voci(rgDimensionamento_,
                   {QStringLiteral("Dimensionamento statico"), QStringLiteral("Dimensionamento dinamico")},
                   {QStringLiteral("Static sizing"), QStringLiteral("Dynamic sizing")});
  didascalie_.Applica(false);

  OnNextButtonClick = [this](bool& stop) {
    // With no choice there is no page to go on to: the user is told why Next does not move.
    if (ramo_->Scelta() < 0) {
      stop = true;
      ctx_.Messaggio(TipoMessaggio::Informazione, ctx_.Tr("Scegliere il dimensionamento statico o dinamico.",
                                                          "Choose static or dynamic sizing."));
      return;
    }
    // Item 0 is static sizing and item 1 is dynamic, so Scelta 1 stores Statico false. The order
    // must match the list given to Collega in Collega below.
    ctx_.Stato().Pinza.Statico = ramo_->Scelta() == 0;
  };
}

void PaginaTipoDim::Collega(WizardPage* statica, WizardPage* dinamica) {
  ramo_->Collega({statica, dinamica});
}

// A true value picks item 0 (the static page) and false picks item 1, keeping the same order as
// Next and Collega.
void PaginaTipoDim::Scrivi(bool statico) { ramo_->Scegli(statico ? 0 : 1); }

void PaginaTipoDim::Azzera() { ramo_->Azzera(); }

}  // namespace sizerion::ui
