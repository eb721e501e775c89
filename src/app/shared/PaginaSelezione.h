#pragma once
// The selection page wAttSlz of the linear and rotary routes: the codes that passed the family's
// verification, filled by the Next of the route's application page, which also names the page for
// its route.

#include <optional>

#include "app/shared/Pagina.h"
#include "core/state/Dispositivi.h"

namespace sizerion::ui {

class PaginaOpzioni;

class PaginaSelezione : public Pagina {
  Q_OBJECT

 public:
  PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni);

  // The page's caption and header title as a route names it.
  struct Nome {
    core::CoppiaTesti Didascalia;
    core::CoppiaTesti Titolo;
  };
  // Next of an application page: the page named for its route, enabled, its row reset.
  void Apri(const Nome& nome);

 protected:
  void RicostruisciTesti() override;

 private:
  PaginaOpzioni& opzioni_;
  // The name of the route that last opened the page; none before.
  std::optional<Nome> nome_;
};

}  // namespace sizerion::ui
