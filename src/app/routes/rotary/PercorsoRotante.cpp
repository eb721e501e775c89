#include "app/routes/rotary/PercorsoRotante.h"

#include "app/ContestoPagine.h"
#include "app/routes/rotary/PaginaAttRot.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"

namespace sizerion::ui {

PercorsoRotante::PercorsoRotante(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : ctx_(contesto),
      applicazione_(new PaginaAttRot(contesto, selezione, opzioni)),
      selezione_(selezione),
      opzioni_(opzioni) {
  opzioni_.ImpostaNome(
      Tipo(), {{"Attuatore rotante", "Rotary actuator"}, {" Attuatore rotante", " Rotary actuator"}});
}

QList<WizardPage*> PercorsoRotante::Pagine() const { return {applicazione_, &selezione_, &opzioni_}; }

void PercorsoRotante::ComponenteConfermato() {
  applicazione_->SerieConfermata(ctx_.Stato().DatiAR.Serie);
  applicazione_->SetPageEnabled(true);
}

void PercorsoRotante::RipristinaProgetto() {
  // The series, orientation and sign are back on the component page already.
  applicazione_->Scrivi(ctx_.Stato().DatiAR);
  // The wizard stays on its first page and the project counts as modified until saved.
  ctx_.ImpostaModificato(true);
}

void PercorsoRotante::Nuovo() {
  applicazione_->Scrivi(ctx_.Stato().DatiAR);
  selezione_.Svuota();
}

void PercorsoRotante::ApplicaLingua(bool inglese) {
  applicazione_->ApplicaLingua(inglese);
  selezione_.ApplicaLingua(inglese);
  opzioni_.ApplicaLingua(inglese);
}

std::optional<std::vector<core::RigaSpiegata>> PercorsoRotante::ListaDaEsportare() const {
  return selezione_.RigheDaEsportare();
}

}  // namespace sizerion::ui
