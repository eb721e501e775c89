#pragma once
// The first page wApplicazione: the choice of the device kind. A choice cuts whatever route was
// walked, opens the component page for the kind and shows its model.

#include "app/shared/Pagina.h"
#include "core/state/TipoDispositivo.h"

namespace sizerion::ui {

class RadioGroup;

class PaginaApplicazione : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaApplicazione(ContestoPagine& contesto);

  // The kind chosen now, -1 for none.
  [[nodiscard]] int Scelta() const;
  // Opening a project: the file's kind in the choice, with the effects of a choice (the component
  // page enabled afresh) also when that kind was chosen already.
  void ScegliDaProgetto(int item);
  // Main menu and New: no kind chosen.
  void Azzera();

 private:
  void Click(int item);
  // The effects of a choice of the kind, once the document has taken it.
  void Applica(core::TipoDispositivo tipo);
  void Avanti();

  RadioGroup* rgTipoDispositivo_;
  // The item shown before the user's click, put back when the document keeps its kind.
  int mostrata_ = -1;
};

}  // namespace sizerion::ui
