#pragma once
// The gripper route's sizing page wpnzTipoDim: static or dynamic sizing, a branch choice that opens
// the static or the dynamic page.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class RadioGroup;
class SceltaRamo;

class PaginaTipoDim : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaTipoDim(ContestoPagine& contesto);

  // Static sizing opens `statica`, dynamic sizing `dinamica`.
  void Collega(WizardPage* statica, WizardPage* dinamica);
  // The record's choice (Statico) with the effects of a click.
  void Scrivi(bool statico);
  void Azzera();

 private:
  RadioGroup* rgDimensionamento_;
  SceltaRamo* ramo_;
};

}  // namespace sizerion::ui
