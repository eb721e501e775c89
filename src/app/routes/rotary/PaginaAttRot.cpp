#include "app/routes/rotary/PaginaAttRot.h"

#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"

namespace sizerion::ui {

PaginaAttRot::PaginaAttRot(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttRot"), contesto), selezione_(selezione), opzioni_(opzioni) {
  didascalie_.Pagina(this, "Attuatore rotante", "Rotary actuator", " Attuatore rotante", " Rotary actuator",
                     " Inserire i dati dell'attuatore", " Enter actuactor data");
  didascalie_.Applica(false);
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
}

void PaginaAttRot::Avanti(bool&) {
  // The rotary verification fills the selection grid here and stops the move when no code passes.
  selezione_.Apri({{"Selezione attuatore rotativo", "Select rotary actuator"},
                   {" Selezione attuatore rotativo", " Select rotary actuator"}});
  opzioni_.ImpostaTitolo({" Attuatore rotativo", " Rotary actuator"});
}

}  // namespace sizerion::ui
