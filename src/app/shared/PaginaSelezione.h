#pragma once
// The selection page wAttSlz of the linear and rotary routes: the codes that passed the family's
// verification, filled by the Next of the route's application page, which also names the page for
// its kind.

#include <optional>

#include "app/shared/Pagina.h"
#include "core/state/TipoDispositivo.h"

namespace sizerion::ui {

class PaginaOpzioni;

class PaginaSelezione : public Pagina {
  Q_OBJECT

 public:
  PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni);

  // Next of an application page: the page named for the kind, enabled, its row reset.
  void Apri(core::TipoDispositivo tipo);

 protected:
  void RicostruisciTesti() override;

 private:
  PaginaOpzioni& opzioni_;
  // The kind that last opened the page; none before.
  std::optional<core::TipoDispositivo> tipo_;
};

}  // namespace sizerion::ui
