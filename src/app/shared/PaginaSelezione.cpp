#include "app/shared/PaginaSelezione.h"

#include "app/ContestoPagine.h"
#include "app/shared/PaginaOpzioni.h"

namespace sizerion::ui {

PaginaSelezione::PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttSlz"), contesto), opzioni_(opzioni) {
  didascalie_.Pagina(this, "Attuatore lineare", "Linear actuator", " Attuatore lineare", " Linear actuator",
                     " Selezionare il codice dell'attuatore", " Select actuator code");
  didascalie_.Applica(false);
  OnNextButtonClick = [this](bool&) { opzioni_.SetPageEnabled(true); };
}

void PaginaSelezione::Apri(const Nome& nome) {
  nome_ = nome;
  RicostruisciTesti();
  SetPageEnabled(true);
  SetTag(0);
}

void PaginaSelezione::RicostruisciTesti() {
  if (!nome_) return;
  SetCaption(ctx_.Tr(nome_->Didascalia.Italiano, nome_->Didascalia.English));
  SetTitle(ctx_.Tr(nome_->Titolo.Italiano, nome_->Titolo.English));
  SetSubtitle(ctx_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
}

}  // namespace sizerion::ui
