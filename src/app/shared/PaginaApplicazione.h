#pragma once
// The first page wApplicazione: the choice of the device kind. A choice cuts whatever route was
// walked, opens the component page for the kind and shows its model.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class RadioGroup;

class PaginaApplicazione : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaApplicazione(ContestoPagine& contesto);

  // The kind chosen now, -1 for none.
  [[nodiscard]] int Scelta() const;
  // Opening a project: the file's kind in the choice, with the effects of a choice when the
  // selection changes.
  void ScegliDaProgetto(int item);
  // Main menu and New: no kind chosen.
  void Azzera();

 private:
  void Click(int item);
  void Avanti();

  RadioGroup* rgTipoDispositivo_;
};

}  // namespace sizerion::ui
