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

void PaginaSelezione::Apri(core::TipoDispositivo tipo) {
  tipo_ = tipo;
  RicostruisciTesti();
  SetPageEnabled(true);
  SetTag(0);
}

void PaginaSelezione::RicostruisciTesti() {
  if (!tipo_) return;
  if (*tipo_ == core::TipoDispositivo::AttuatoreRotante) {
    SetCaption(ctx_.Tr("Selezione attuatore rotativo", "Select rotary actuator"));
    SetTitle(ctx_.Tr(" Selezione attuatore rotativo", " Select rotary actuator"));
  } else {
    SetCaption(ctx_.Tr("Selezione attuatore lineare", "Select linear actuator"));
    SetTitle(ctx_.Tr(" Attuatore lineare", " Linear actuator"));
  }
  SetSubtitle(ctx_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
}

}  // namespace sizerion::ui
