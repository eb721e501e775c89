#pragma once
// The rotary actuator route: the application page of the series, then the selection and options
// pages it shares with the linear route.

#include "app/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;
class PaginaAttRot;
class PaginaOpzioni;
class PaginaSelezione;

class PercorsoRotante : public Percorso {
 public:
  PercorsoRotante(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni);

  [[nodiscard]] core::TipoDispositivo Tipo() const override {
    return core::TipoDispositivo::AttuatoreRotante;
  }
  [[nodiscard]] QList<WizardPage*> Pagine() const override;
  void ComponenteConfermato() override;
  void RipristinaProgetto() override;
  void Nuovo() override;
  void ApplicaLingua(bool inglese) override;
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> ListaDaEsportare() const override;

 private:
  ContestoPagine& ctx_;
  PaginaAttRot* applicazione_;
  PaginaSelezione& selezione_;
  PaginaOpzioni& opzioni_;
};

}  // namespace sizerion::ui
