#include "app/shared/PaginaOpzioni.h"

#include "app/ContestoPagine.h"

namespace sizerion::ui {

PaginaOpzioni::PaginaOpzioni(ContestoPagine& contesto) : Pagina(QStringLiteral("wAttLinRot"), contesto) {
  didascalie_.Pagina(this, "Attuatore lineare", "Linear actuator", " Attuatore lineare", " Linear actuator",
                     " Definisci le altre caratteristiche", " Define the other characteristics");
  didascalie_.Applica(false);
  SetNextButtonEnabled(false);
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
}

void PaginaOpzioni::TitoloRotativo() {
  titoloRotativo_ = true;
  RicostruisciTesti();
}

void PaginaOpzioni::EntraPagina() {
  titoloRotativo_ = false;
  tipoEntrato_ = ctx_.Stato().TipoDispositivo;
  RicostruisciTesti();
}

void PaginaOpzioni::RicostruisciTesti() {
  if (tipoEntrato_) {
    const bool lineare = *tipoEntrato_ == core::TipoDispositivo::AttuatoreLineare;
    SetCaption(lineare ? ctx_.Tr("Attuatore lineare", "Linear actuator")
                       : ctx_.Tr("Attuatore rotante", "Rotary actuator"));
    if (!titoloRotativo_) {
      SetTitle(lineare ? ctx_.Tr(" Attuatore lineare", " Linear actuator")
                       : ctx_.Tr(" Attuatore rotante", " Rotary actuator"));
    }
  }
  if (titoloRotativo_) SetTitle(ctx_.Tr(" Attuatore rotativo", " Rotary actuator"));
}

}  // namespace sizerion::ui
