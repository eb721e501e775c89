#pragma once
// The options page wAttLinRot of the linear and rotary routes, which completes the chosen order
// code; it ends both routes. Entered, it takes the name its route gave it for the kind being sized.

#include <array>
#include <optional>

#include "app/shared/Pagina.h"
#include "core/state/Dispositivi.h"

namespace sizerion::ui {

class PaginaOpzioni : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaOpzioni(ContestoPagine& contesto);

  // The caption and header title of the page while a kind is sized; each route names it once.
  struct Nome {
    core::CoppiaTesti Didascalia;
    core::CoppiaTesti Titolo;
  };
  void ImpostaNome(core::TipoDispositivo tipo, const Nome& nome);
  // A header title given by a route's application page before the page is entered.
  void ImpostaTitolo(const core::CoppiaTesti& titolo);

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina();

  std::array<std::optional<Nome>, core::kNumeroTipiDispositivo> nomi_;
  // The kind the page was last entered for (its caption and title), and a title given since.
  std::optional<core::TipoDispositivo> tipoEntrato_;
  std::optional<core::CoppiaTesti> titolo_;
};

}  // namespace sizerion::ui
