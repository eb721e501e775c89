#pragma once
// The rotary route's application page wAttRot. Its fields and the rotary verification are built
// by the rotary route's own issue; its Next opens the shared selection page for the rotary kind.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class PaginaOpzioni;
class PaginaSelezione;

class PaginaAttRot : public Pagina {
  Q_OBJECT

 public:
  PaginaAttRot(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni);

 private:
  void Avanti(bool& stop);

  PaginaSelezione& selezione_;
  PaginaOpzioni& opzioni_;
};

}  // namespace sizerion::ui
