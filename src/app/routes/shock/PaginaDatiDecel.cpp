/*
 * One class serves both load kinds. The flag picks the object name and the caption texts, and Next
 * only enables the verification page.
 */
#include "app/routes/shock/PaginaDatiDecel.h"

namespace sizerion::ui {

PaginaDatiDecel::PaginaDatiDecel(ContestoPagine& contesto, bool lineare, WizardPage& verifica)
    : Pagina(lineare ? QStringLiteral("wdecDatiLin") : QStringLiteral("wdecDatiRot"), contesto) {
  SetStartButtonVisible(false);
  if (lineare) {
    didascalie_.Pagina(this, "Deceleratore lineare", "Linear shock absorber", " Deceleratore lineare",
                       " Linear shock absorber", " Inserire i dati del carico", " Enter the load data");
  } else {
    didascalie_.Pagina(this, "Deceleratore rotativo", "Rotary shock absorber", " Deceleratore rotativo",
                       " Rotary shock absorber", " Inserire i dati del carico", " Enter the load data");
  }
  didascalie_.Applica(false);
  // The verification page is captured by reference, so it must outlive this page.
  OnNextButtonClick = [&verifica](bool&) { verifica.SetPageEnabled(true); };
}

}  // namespace sizerion::ui
