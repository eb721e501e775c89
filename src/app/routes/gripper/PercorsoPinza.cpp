#include "app/routes/gripper/PercorsoPinza.h"

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/routes/gripper/PaginaCarico.h"
#include "app/routes/gripper/PaginaDimDinamico.h"
#include "app/routes/gripper/PaginaDimStatico.h"
#include "app/routes/gripper/PaginaTipoDim.h"
#include "app/routes/gripper/PaginaVerificaPinza.h"
#include "app/shared/PaginaComponente.h"
#include "core/gripper/RaggioRotazione.h"
#include "core/gripper/SelezionePinze.h"
#include "widgets/WizardControl.h"

namespace sizerion::ui {

PercorsoPinza::PercorsoPinza(ContestoPagine& contesto)
    : ctx_(contesto),
      carico_(new PaginaCarico(contesto)),
      tipoDim_(new PaginaTipoDim(contesto)),
      statico_(new PaginaDimStatico(contesto)),
      dinamico_(new PaginaDimDinamico(contesto)),
      verifica_(new PaginaVerificaPinza(contesto, *carico_, *statico_, *dinamico_)) {
  carico_->ImpostaSeguente(tipoDim_);
  statico_->ImpostaSeguente(verifica_);
  dinamico_->ImpostaSeguente(verifica_);
}

QList<WizardPage*> PercorsoPinza::Pagine() const {
  return {carico_, tipoDim_, statico_, dinamico_, verifica_};
}

void PercorsoPinza::CollegaScelte() { tipoDim_->Collega(statico_, dinamico_); }

void PercorsoPinza::Avvio() { carico_->AggiornaMarcatore(); }

void PercorsoPinza::TipoCambiato(int item) {
  verifica_->ImpostaDidascaliaCorsa(item);
  verifica_->RiempiFamiglie(item);
  ctx_.ImpostaModificato(true);
}

void PercorsoPinza::ComponenteConfermato() { carico_->SetPageEnabled(true); }

void PercorsoPinza::RipristinaProgetto() {
  core::StatoApplicazione& stato = ctx_.Stato();
  // The handlers below write into Pinza; the restore works from the values the file gave.
  const core::TPinza p = stato.Pinza;

  carico_->Scrivi(p);
  tipoDim_->Scrivi(p.Statico);
  // Moving the marker clears the memo and sets the mark; the scene itself is the project's, drawn
  // once the route is restored.
  ctx_.Pannello().CancellaMemo();
  ctx_.ImpostaModificato(true);
  statico_->Scrivi(p);
  dinamico_->Scrivi(p);
  stato.Raggio = core::RaggioDaProgetto(p.RaggioX, p.RaggioY, p.RaggioZ, stato.Raggio);
  verifica_->Scrivi(p);

  for (WizardPage* pagina : std::initializer_list<WizardPage*>{
           &ctx_.Componente(), carico_, tipoDim_,
           p.Statico ? static_cast<WizardPage*>(statico_) : static_cast<WizardPage*>(dinamico_), verifica_})
    pagina->SetPageEnabled(true);
  ctx_.ImpostaModificato(false);
  ctx_.Wizard().SetActivePage(verifica_);
  verifica_->SelezionaVerifica();
  // Select - Verify chose row 1; the row the project was saved with comes back when the list has it,
  // so a report printed again names the same gripper.
  verifica_->SelezionaRiga(core::RigaDaRipristinare(verifica_->Griglia(), p.RigaSel));
}

void PercorsoPinza::Nuovo() {
  const core::TPinza& p = ctx_.Stato().Pinza;
  carico_->Scrivi(p);
  statico_->Scrivi(p);
  dinamico_->Scrivi(p);
  verifica_->Scrivi(p);
  verifica_->TagliaGriglia();
  tipoDim_->Azzera();
}

void PercorsoPinza::TagliaRisultati() { verifica_->TagliaGriglia(); }

void PercorsoPinza::Azzera() { tipoDim_->Azzera(); }

void PercorsoPinza::ApplicaLingua(bool inglese) {
  for (Pagina* p : std::initializer_list<Pagina*>{carico_, tipoDim_, statico_, dinamico_, verifica_})
    p->ApplicaLingua(inglese);
}

std::optional<std::vector<core::RigaSpiegata>> PercorsoPinza::ListaDaEsportare() const {
  return verifica_->RigheDaEsportare();
}

}  // namespace sizerion::ui
