#pragma once
// The shock absorber route: load kind, linear or rotary load data, and the verification with its
// result grid. Its pages are partly built; the route's own issue fills them.

#include "app/routes/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;
class PaginaDatiDecel;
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
  void TagliaRisultati() override;
  void Azzera() override;
  void ApplicaLingua(bool inglese) override;

 private:
  // Fills the family filter of the verification page with the catalogue's families, all checked.
  void RiempiFamiglie();

  ContestoPagine& ctx_;
  PaginaTipoDecel* tipo_;
  PaginaVerificaDecel* verifica_;
  PaginaDatiDecel* datiLineare_;
  PaginaDatiDecel* datiRotativo_;
};

}  // namespace sizerion::ui
