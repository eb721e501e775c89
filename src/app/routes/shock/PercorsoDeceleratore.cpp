#include "app/routes/shock/PercorsoDeceleratore.h"

#include "app/ContestoPagine.h"
#include "app/routes/shock/PaginaDatiDecel.h"
#include "app/routes/shock/PaginaTipoDecel.h"
#include "app/routes/shock/PaginaVerificaDecel.h"
#include "app/shared/PaginaComponente.h"
#include "widgets/WizardControl.h"

namespace sizerion::ui {

PercorsoDeceleratore::PercorsoDeceleratore(ContestoPagine& contesto)
    : ctx_(contesto),
      tipo_(new PaginaTipoDecel(contesto)),
      verifica_(new PaginaVerificaDecel(contesto)),
      datiLineare_(new PaginaDatiDecel(contesto, true, *verifica_)),
      datiRotativo_(new PaginaDatiDecel(contesto, false, *verifica_)) {}

QList<WizardPage*> PercorsoDeceleratore::Pagine() const {
  return {tipo_, datiLineare_, datiRotativo_, verifica_};
}

void PercorsoDeceleratore::CollegaScelte() { tipo_->Collega(datiLineare_, datiRotativo_); }

void PercorsoDeceleratore::TipoCambiato(int) { RiempiFamiglie(); }

void PercorsoDeceleratore::RiempiFamiglie() {}

void PercorsoDeceleratore::ComponenteConfermato() {
  // The list of one item shows none after a device choice; its type change runs again here.
  ctx_.Componente().CambioTipo();
  tipo_->SetPageEnabled(true);
}

void PercorsoDeceleratore::RipristinaProgetto() {
  TipoCambiato(0);
  const bool lineare = ctx_.Stato().Decel.Lineare;
  tipo_->Scrivi(lineare);
  // TODO(shock absorber pages): the data fields, and the family and model filters from the stored
  // texts and check patterns with Caricamento set (their change handlers then leave Decel alone).
  for (WizardPage* p : std::initializer_list<WizardPage*>{
           &ctx_.Componente(), tipo_,
           lineare ? static_cast<WizardPage*>(datiLineare_) : static_cast<WizardPage*>(datiRotativo_),
           verifica_})
    p->SetPageEnabled(true);
  // Cleared before the page is shown so that the list the verification fills stays.
  ctx_.ImpostaModificato(false);
  ctx_.Wizard().SetActivePage(verifica_);
  // TODO(shock absorber pages): Select - Verify, then the whole row Decel.RigaSel chosen.
}

void PercorsoDeceleratore::TagliaRisultati() { verifica_->TagliaGriglia(); }

void PercorsoDeceleratore::Azzera() { tipo_->Azzera(); }

void PercorsoDeceleratore::ApplicaLingua(bool inglese) {
  for (Pagina* p : std::initializer_list<Pagina*>{tipo_, datiLineare_, datiRotativo_, verifica_})
    p->ApplicaLingua(inglese);
}

}  // namespace sizerion::ui
