#pragma once
// The gripper route's static sizing page wpnzDimStat: the external forces on the load.

#include "app/shared/Pagina.h"
#include "core/gripper/ForzePinza.h"
#include "core/gripper/TPinza.h"

namespace sizerion::ui {

class TLabeledFloatEdit;

class PaginaDimStatico : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaDimStatico(ContestoPagine& contesto);

  void ImpostaSeguente(WizardPage* seguente) { seguente_ = seguente; }

  // The fields and the record: Fx, Fy, Fz.
  void Leggi(core::TPinza& pinza) const;
  void Scrivi(const core::TPinza& pinza);
  void LeggiIngressi(core::IngressiForze& ingressi) const;

 private:
  TLabeledFloatEdit* edtFx_;
  TLabeledFloatEdit* edtFy_;
  TLabeledFloatEdit* edtFz_;
  WizardPage* seguente_ = nullptr;
};

}  // namespace sizerion::ui
