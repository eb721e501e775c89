#include "app/routes/shock/PercorsoDeceleratore.h"

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/routes/shock/PaginaDatiLinDecel.h"
#include "app/routes/shock/PaginaDatiRotDecel.h"
#include "app/routes/shock/PaginaTipoDecel.h"
#include "app/routes/shock/PaginaVerificaDecel.h"
#include "app/shared/PaginaComponente.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/PagineDatiDecel.h"
#include "widgets/TVxChart.h"
#include "widgets/WizardControl.h"

namespace sizerion::ui {

PercorsoDeceleratore::PercorsoDeceleratore(ContestoPagine& contesto)
    : ctx_(contesto),
      tipo_(new PaginaTipoDecel(contesto)),
      verifica_(new PaginaVerificaDecel(contesto)),
      datiLineare_(new PaginaDatiLinDecel(contesto, *verifica_)),
      datiRotativo_(new PaginaDatiRotDecel(contesto, *verifica_)) {
  auto* grafico = new TVxChart;
  grafico->setObjectName(QStringLiteral("VxChart1"));
  verifica_->ImpostaGrafico(grafico);
  // The panel takes the chart and keeps it hidden until the verification page is shown.
  ctx_.Pannello().InstallaGrafico(grafico);
  verifica_->PrimaDiVerificare = [this] { CopiaSchermoInDecel(); };
}

QList<WizardPage*> PercorsoDeceleratore::Pagine() const {
  return {tipo_, datiLineare_, datiRotativo_, verifica_};
}

void PercorsoDeceleratore::CollegaScelte() { tipo_->Collega(datiLineare_, datiRotativo_); }

void PercorsoDeceleratore::TipoCambiato(int) { verifica_->RiempiFamiglie(); }

void PercorsoDeceleratore::ComponenteConfermato() {
  // The list of one item shows none after a device choice; its type change runs again here.
  ctx_.Componente().CambioTipo();
  tipo_->SetPageEnabled(true);
}

void PercorsoDeceleratore::CopiaSchermoInDecel() {
  core::TDecel& d = ctx_.Stato().Decel;
  d.Orientamento = ctx_.Componente().CodiceOrientamento();
  d.Segno = ctx_.Componente().SegnoPositivo() ? 1 : 0;
  if (d.Lineare) {
    core::AvantiDatiLineariDecel(d, datiLineare_->Leggi());
  } else {
    core::AvantiDatiRotativiDecel(d, datiRotativo_->Leggi());
  }
}

void PercorsoDeceleratore::RipristinaProgetto() {
  core::StatoApplicazione& stato = ctx_.Stato();
  // The filters as the file holds them, taken before anything can refill them: the type list change
  // below refills the family filter, whose handlers would overwrite the stored texts if they ran.
  const core::FiltriDecel salvati = core::FiltriDecelSalvati(stato.Decel);
  stato.Caricamento = true;
  TipoCambiato(0);
  const core::TDecel d = stato.Decel;
  datiLineare_->Scrivi(core::CampiLineariDaDecel(d));
  datiRotativo_->Scrivi(core::CampiRotativiDaDecel(d));
  tipo_->Scrivi(d.Lineare);
  // Shows the stored lists and clears Caricamento.
  verifica_->RipristinaFiltri(salvati);
  for (WizardPage* p : std::initializer_list<WizardPage*>{
           &ctx_.Componente(), tipo_,
           d.Lineare ? static_cast<WizardPage*>(datiLineare_) : static_cast<WizardPage*>(datiRotativo_),
           verifica_})
    p->SetPageEnabled(true);
  // Cleared before the page is shown so that the list the verification fills stays.
  ctx_.ImpostaModificato(false);
  ctx_.Wizard().SetActivePage(verifica_);
  verifica_->RipristinaSelezione(salvati);
}

void PercorsoDeceleratore::Nuovo() {
  const core::TDecel& d = ctx_.Stato().Decel;
  datiLineare_->Scrivi(core::CampiLineariDaDecel(d));
  datiRotativo_->Scrivi(core::CampiRotativiDaDecel(d));
  verifica_->TagliaGriglia();
  tipo_->Azzera();
}

void PercorsoDeceleratore::TagliaRisultati() { verifica_->TagliaGriglia(); }

void PercorsoDeceleratore::Azzera() { tipo_->Azzera(); }

void PercorsoDeceleratore::ApplicaLingua(bool inglese) {
  for (Pagina* p : std::initializer_list<Pagina*>{tipo_, datiLineare_, datiRotativo_, verifica_})
    p->ApplicaLingua(inglese);
}

std::optional<std::vector<core::RigaSpiegata>> PercorsoDeceleratore::ListaDaEsportare() const {
  return verifica_->RigheDaEsportare();
}

}  // namespace sizerion::ui
