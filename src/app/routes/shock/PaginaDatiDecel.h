#pragma once
// The data pages of the shock absorber route, wdecDatiLin (linear load) and wdecDatiRot (rotary
// load). Their fields are built by the shock absorber route's own issue; Next opens the
// verification page.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class PaginaDatiDecel : public Pagina {
  Q_OBJECT

 public:
  PaginaDatiDecel(ContestoPagine& contesto, bool lineare, WizardPage& verifica);
};

}  // namespace sizerion::ui
