#pragma once
// The options page wAttLinRot of the linear and rotary routes, which completes the chosen order
// code; it ends both routes. Entered, it is named for the kind being sized.

#include <optional>

#include "app/shared/Pagina.h"
#include "core/state/TipoDispositivo.h"

namespace sizerion::ui {

class PaginaOpzioni : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaOpzioni(ContestoPagine& contesto);

  // The rotary application page's Next names the page's header for the rotary route.
  void TitoloRotativo();

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina();

  // The kind the page was last entered for (its caption and, unless the rotary Next named it since,
  // its header title).
  std::optional<core::TipoDispositivo> tipoEntrato_;
  bool titoloRotativo_ = false;
};

}  // namespace sizerion::ui
