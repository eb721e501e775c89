/*
 * Applies the caption table's language first, then rebuilds the page's run-time texts.
 */
#include "app/shared/Pagina.h"

namespace sizerion::ui {

Pagina::Pagina(const QString& nome, ContestoPagine& contesto) : WizardPage(nome), ctx_(contesto) {}

void Pagina::ApplicaLingua(bool inglese) {
  didascalie_.Applica(inglese);
  RicostruisciTesti();
}

}  // namespace sizerion::ui
