#include "app/routes/rotary/PercorsoRotante.h"

#include "app/routes/rotary/PaginaAttRot.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"

namespace sizerion::ui {

PercorsoRotante::PercorsoRotante(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : applicazione_(new PaginaAttRot(contesto, selezione, opzioni)),
      selezione_(selezione),
      opzioni_(opzioni) {
  opzioni_.ImpostaNome(
      Tipo(), {{"Attuatore rotante", "Rotary actuator"}, {" Attuatore rotante", " Rotary actuator"}});
}

QList<WizardPage*> PercorsoRotante::Pagine() const { return {applicazione_, &selezione_, &opzioni_}; }

void PercorsoRotante::ComponenteConfermato() { applicazione_->SetPageEnabled(true); }

// The series, orientation and sign are back on the component page already.
// TODO(rotary page): Inerzia, Tempo, the angle (list for series KA), Press, ParA, ParB, Fa, Fr, MApp
// and Cr into the page's fields once it has them.
void PercorsoRotante::RipristinaProgetto() {}

void PercorsoRotante::ApplicaLingua(bool inglese) {
  applicazione_->ApplicaLingua(inglese);
  selezione_.ApplicaLingua(inglese);
  opzioni_.ApplicaLingua(inglese);
}

}  // namespace sizerion::ui
