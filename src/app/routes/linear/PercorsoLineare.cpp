#include "app/routes/linear/PercorsoLineare.h"

#include "app/ContestoPagine.h"
#include "app/routes/linear/PaginaAttLSS.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"

namespace sizerion::ui {

PercorsoLineare::PercorsoLineare(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : ctx_(contesto),
      applicazione_(new PaginaAttLSS(contesto, selezione, opzioni)),
      selezione_(selezione),
      opzioni_(opzioni) {
  opzioni_.ImpostaNome(
      Tipo(), {{"Attuatore lineare", "Linear actuator"}, {" Attuatore lineare", " Linear actuator"}});
}

QList<WizardPage*> PercorsoLineare::Pagine() const { return {applicazione_, &selezione_, &opzioni_}; }

void PercorsoLineare::TipoCambiato(int item) { applicazione_->FamigliaCambiata(item); }

void PercorsoLineare::ComponenteConfermato() {
  applicazione_->FamigliaConfermata(ctx_.Stato().FamigliaLineare);
  // Disabled first so that the page is entered afresh even when it was enabled before.
  applicazione_->SetPageEnabled(false);
  applicazione_->SetPageEnabled(true);
}

void PercorsoLineare::RipristinaProgetto() {
  // The type list change of the family read, as the component page's change runs it.
  TipoCambiato(ctx_.Stato().FamigliaLineare);
  applicazione_->Scrivi(ctx_.Stato());
  // The wizard stays on its first page and the project counts as modified until saved.
  ctx_.ImpostaModificato(true);
}

void PercorsoLineare::Nuovo() {
  TipoCambiato(ctx_.Stato().FamigliaLineare);
  applicazione_->Scrivi(ctx_.Stato());
  selezione_.Svuota();
}

void PercorsoLineare::PrimaDiSalvare(core::StatoApplicazione& daScrivere) const {
  applicazione_->PrimaDiSalvare(daScrivere);
}

void PercorsoLineare::ApplicaLingua(bool inglese) {
  applicazione_->ApplicaLingua(inglese);
  selezione_.ApplicaLingua(inglese);
  opzioni_.ApplicaLingua(inglese);
}

std::optional<std::vector<core::RigaSpiegata>> PercorsoLineare::ListaDaEsportare() const {
  return selezione_.RigheDaEsportare();
}

}  // namespace sizerion::ui
