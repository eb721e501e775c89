// TEMPORARY: stands in for PaginePinza::RipristinaProgetto until the gripper pages define it. DELETE
// THIS FILE when they do (the linker reports the method twice while both are there). It does only
// the routing part, so that a gripper project opens onto its verification page meanwhile.

#include "app/MainWindow.h"
#include "app/pages/PaginePinza.h"
#include "core/state/StatoApplicazione.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

void PaginePinza::RipristinaProgetto() {
  const bool statico = mw_.Stato().Pinza.Statico;
  rgDimensionamento->SetItemIndex(statico ? 0 : 1);
  mw_.rgDimensionamentoClick(rgDimensionamento, statico ? 0 : 1);
  for (WizardPage* p :
       {mw_.wComponente, wpnzCarico, wpnzTipoDim, statico ? wpnzDimStat : wpnzDimDin, wpnzCalcola})
    p->SetPageEnabled(true);
  mw_.ImpostaModificato(false);
  mw_.JvWizard1->SetActivePage(wpnzCalcola);
}

}  // namespace sizerion::ui
