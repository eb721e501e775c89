#pragma once
// The gripper route: load, sizing choice, static or dynamic sizing, and the verification with its
// result grid and external actions (routes/gripper/Pagina*). Every figure comes from the engine
// (core/gripper); the pages read their fields, call it and show what it returns.

#include "app/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;
class PaginaCarico;
class PaginaDimDinamico;
class PaginaDimStatico;
class PaginaTipoDim;
class PaginaVerificaPinza;

class PercorsoPinza : public Percorso {
 public:
  explicit PercorsoPinza(ContestoPagine& contesto);

  [[nodiscard]] core::TipoDispositivo Tipo() const override { return core::TipoDispositivo::Pinza; }
  [[nodiscard]] QList<WizardPage*> Pagine() const override;
  void CollegaScelte() override;
  void Avvio() override;
  void TipoCambiato(int item) override;
  void ComponenteConfermato() override;
  void RipristinaProgetto() override;
  void Nuovo() override;
  void TagliaRisultati() override;
  void Azzera() override;
  void ApplicaLingua(bool inglese) override;
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> ListaDaEsportare() const override;

 private:
  ContestoPagine& ctx_;
  PaginaCarico* carico_;
  PaginaTipoDim* tipoDim_;
  PaginaDimStatico* statico_;
  PaginaDimDinamico* dinamico_;
  PaginaVerificaPinza* verifica_;
};

}  // namespace sizerion::ui
