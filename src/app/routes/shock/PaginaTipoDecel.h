#pragma once
// The shock absorber route's load kind page wdecTipo: a linear or a rotary load, a branch choice
// that opens the linear or the rotary data page.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class RadioGroup;
class SceltaRamo;

class PaginaTipoDecel : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaTipoDecel(ContestoPagine& contesto);

  void Collega(WizardPage* lineare, WizardPage* rotativo);
  // The record's load kind (Lineare) selected, its page left as it is.
  void Scrivi(bool lineare);
  void Azzera();

 private:
  RadioGroup* rgTipoDeceleratore_;
  SceltaRamo* ramo_;
};

}  // namespace sizerion::ui
