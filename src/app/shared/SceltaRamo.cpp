/*
 * Ties each item of a radio group to a wizard page: the group's Click signal and Scegli both run
 * Click, which cuts the route and opens one page, while Seleziona and Azzera only move the
 * selection.
 */
#include "app/shared/SceltaRamo.h"

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

SceltaRamo::SceltaRamo(RadioGroup* gruppo, ContestoPagine& contesto)
    : QObject(gruppo), gruppo_(gruppo), ctx_(contesto) {
  connect(gruppo_, &RadioGroup::Click, this, &SceltaRamo::Click);
}

int SceltaRamo::Scelta() const { return gruppo_->ItemIndex(); }

void SceltaRamo::Scegli(int item) {
  gruppo_->SetItemIndex(item);
  Click(item);
}

void SceltaRamo::Seleziona(int item) { gruppo_->SetItemIndex(item); }

void SceltaRamo::Azzera() { gruppo_->SetItemIndex(-1); }

void SceltaRamo::Click(int item) {
  // An out-of-range item, -1 included, does nothing, which also keeps front() off an empty page
  // list, since no item passes when none is linked.
  if (item < 0 || item >= pagine_.size()) return;
  ctx_.Pannello().CancellaMemo();
  ctx_.Wizard().SetPagesEnabledFrom(pagine_.front(), false);
  pagine_[item]->SetPageEnabled(true);
  ctx_.ImpostaModificato(true);
}

}  // namespace sizerion::ui
