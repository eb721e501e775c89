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

void PaginaOpzioni::ImpostaNome(core::TipoDispositivo tipo, const Nome& nome) {
  nomi_[static_cast<std::size_t>(tipo)] = nome;
}

void PaginaOpzioni::ImpostaTitolo(const core::CoppiaTesti& titolo) {
  titolo_ = titolo;
  RicostruisciTesti();
}

void PaginaOpzioni::EntraPagina() {
  tipoEntrato_ = ctx_.Stato().TipoDispositivo;
  titolo_.reset();
  RicostruisciTesti();
}

void PaginaOpzioni::RicostruisciTesti() {
  const auto indice = tipoEntrato_ ? static_cast<std::size_t>(*tipoEntrato_) : nomi_.size();
  if (indice < nomi_.size() && nomi_[indice]) {
    const Nome& nome = *nomi_[indice];
    SetCaption(ctx_.Tr(nome.Didascalia.Italiano, nome.Didascalia.English));
    if (!titolo_) SetTitle(ctx_.Tr(nome.Titolo.Italiano, nome.Titolo.English));
  }
  if (titolo_) SetTitle(ctx_.Tr(titolo_->Italiano, titolo_->English));
}

}  // namespace sizerion::ui
