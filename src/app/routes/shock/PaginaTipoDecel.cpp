/*
 * Shock absorber type page. A two-item radio group, through SceltaRamo, leads to the linear or the
 * rotary data page given by Collega. Next refuses to move with nothing chosen; otherwise it
 * records in Decel.Lineare whether item 0 was picked. Scrivi and Azzera set or clear the choice.
 */
#include "app/routes/shock/PaginaTipoDecel.h"

#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/SceltaRamo.h"
#include "widgets/RadioGroup.h"

namespace sizerion::ui {

PaginaTipoDecel::PaginaTipoDecel(ContestoPagine& contesto) : Pagina(QStringLiteral("wdecTipo"), contesto) {
  rgTipoDeceleratore_ = new RadioGroup(Body());
  rgTipoDeceleratore_->setObjectName(QStringLiteral("rgTipoDeceleratore"));
  // The two items start empty; didascalie_.Voci gives them their texts in the applied language.
  rgTipoDeceleratore_->SetItems({QString(), QString()});
  rgTipoDeceleratore_->setFixedWidth(300);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(rgTipoDeceleratore_);
  layout->addStretch(1);
  // SceltaRamo is built only after the group holds its two items.
  ramo_ = new SceltaRamo(rgTipoDeceleratore_, ctx_);

  // The caption follows the language as the page's title does.
  didascalie_.Pagina(this, "Tipo deceleratore", "Shock absorber type", " Tipo deceleratore",
                     " Shock absorber type", " Selezione dispositivo da dimensionare",
                     " Selecting the device to size");
  didascalie_.Voci(rgTipoDeceleratore_,
                   {QStringLiteral("Attuatore lineare"), QStringLiteral("Attuatore rotativo")},
                   {QStringLiteral("Linear actuator"), QStringLiteral("Rotary actuator")});
  didascalie_.Applica(false);

  OnNextButtonClick = [this](bool& stop) {
    // With no choice there is no page to go on to: the user is told why Next does not move.
    if (ramo_->Scelta() < 0) {
      stop = true;
      ctx_.Messaggio(TipoMessaggio::Informazione,
                     ctx_.Tr("Scegliere un carico lineare o rotativo.", "Choose a linear or a rotary load."));
      return;
    }
    // Index 0 is linear and 1 is rotary, matching the order of Voci and of the list passed to
    // Collega.
    ctx_.Stato().Decel.Lineare = ramo_->Scelta() == 0;
  };
}

void PaginaTipoDecel::Collega(WizardPage* lineare, WizardPage* rotativo) {
  // The list order decides which page each item leads to.
  ramo_->Collega({lineare, rotativo});
}

// The mapping is the same as at Next: true selects 0 and false selects 1.
void PaginaTipoDecel::Scrivi(bool lineare) { ramo_->Seleziona(lineare ? 0 : 1); }

void PaginaTipoDecel::Azzera() { ramo_->Azzera(); }

}  // namespace sizerion::ui
