#pragma once
// The linear actuator route: the application page of the family being sized, then the selection
// and options pages it shares with the rotary route. Each family keeps its own record; files hold
// the forces without the load's weight, which the application page adds while it is in use.

#include "app/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;
class PaginaAttLSS;
class PaginaOpzioni;
class PaginaSelezione;

class PercorsoLineare : public Percorso {
 public:
  PercorsoLineare(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni);

  [[nodiscard]] core::TipoDispositivo Tipo() const override {
    return core::TipoDispositivo::AttuatoreLineare;
  }
  [[nodiscard]] QList<WizardPage*> Pagine() const override;
  void TipoCambiato(int item) override;
  void ComponenteConfermato() override;
  void RipristinaProgetto() override;
  void Nuovo() override;
  void PrimaDiSalvare(core::StatoApplicazione& daScrivere) const override;
  void ApplicaLingua(bool inglese) override;
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> ListaDaEsportare() const override;

 private:
  ContestoPagine& ctx_;
  PaginaAttLSS* applicazione_;
  PaginaSelezione& selezione_;
  PaginaOpzioni& opzioni_;
};

}  // namespace sizerion::ui
