#pragma once
// The shock absorber route: load kind, linear or rotary load data, and the verification with its
// filters, result grid, memo, chart and external actions (routes/shock/Pagina*). Every figure comes
// from the engine (core/shock); the pages read their fields, call it and show what it returns. The
// route installs the chart of the side panel, which its verification page draws on.

#include "app/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;
class PaginaDatiLinDecel;
class PaginaDatiRotDecel;
class PaginaTipoDecel;
class PaginaVerificaDecel;

class PercorsoDeceleratore : public Percorso {
 public:
  explicit PercorsoDeceleratore(ContestoPagine& contesto);

  [[nodiscard]] core::TipoDispositivo Tipo() const override { return core::TipoDispositivo::Deceleratore; }
  [[nodiscard]] QList<WizardPage*> Pagine() const override;
  void CollegaScelte() override;
  void TipoCambiato(int item) override;
  void ComponenteConfermato() override;
  void RipristinaProgetto() override;
  void Nuovo() override;
  void TagliaRisultati() override;
  void Azzera() override;
  void ApplicaLingua(bool inglese) override;
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> ListaDaEsportare() const override;

 private:
  // Before Select - Verify: the orientation of the component page and the fields of the data page of
  // the load kind go into Decel, as the Next of those pages would put them, so that the figures and
  // the report belong to what the pages show also after a jump on the route map.
  void CopiaSchermoInDecel();

  ContestoPagine& ctx_;
  PaginaTipoDecel* tipo_;
  PaginaVerificaDecel* verifica_;
  PaginaDatiLinDecel* datiLineare_;
  PaginaDatiRotDecel* datiRotativo_;
};

}  // namespace sizerion::ui
