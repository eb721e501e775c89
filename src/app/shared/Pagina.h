#pragma once
// The base of every wizard page class: a WizardPage that knows the narrow context of the pages and
// keeps its captions in one table. A page class keeps its widgets private, has its own slots and
// one pair of functions that copy between its widgets and the engine record.

#include "app/shared/Didascalie.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

class ContestoPagine;

class Pagina : public WizardPage {
  Q_OBJECT

 public:
  Pagina(const QString& nome, ContestoPagine& contesto);

  // The captions of the table and the texts the page builds at run time, in either language.
  void ApplicaLingua(bool inglese);

 protected:
  // Builds again, in the current language, the texts the page made from its state.
  virtual void RicostruisciTesti() {}

  ContestoPagine& ctx_;
  Didascalie didascalie_;
};

}  // namespace sizerion::ui
