#pragma once
// The linear route's application page wAttLSS, named for the family being sized. Entered from the
// component page it adds the load's weight to the stored weight force; Back takes it out again. Its
// fields are built by the linear route's own issue: for now it holds the stroke list of the slides
// T27 and the compact guided cylinders and the rodless variant list, both hidden.

#include <cstdint>
#include <optional>

#include "app/shared/Pagina.h"
#include "core/state/StatoApplicazione.h"

class QComboBox;

namespace sizerion::ui {

class PaginaSelezione;

class PaginaAttLSS : public Pagina {
  Q_OBJECT

 public:
  PaginaAttLSS(ContestoPagine& contesto, PaginaSelezione& selezione);

  // The family chosen on the component page (the strokes offered by the slides T27 and the compact
  // guided cylinders).
  void FamigliaCambiata(int famiglia);

  // The load's weight in the stored weight force (ForzaPeso) of the family being sized: added when
  // the page is entered from the component page, taken out by its Back step. Each happens only once:
  // a weight already in a record is taken out before it is added again, and taken out only from
  // the record it was added to.
  void AggiungiPeso();
  void TogliPeso();
  // The family whose record carries the weight now, -1 for none.
  [[nodiscard]] int FamigliaConPeso() const { return famigliaConPeso_; }
  // Saving: daScrivere, a copy of the state, gets the forces without the weight, as files hold them,
  // while the record on screen keeps it.
  void PrimaDiSalvare(core::StatoApplicazione& daScrivere) const;
  // Opening a linear project: the values of the family record just read go on the page.
  void Scrivi(const core::StatoApplicazione& stato);

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina(WizardPage* da);
  void Avanti(bool& stop);

  PaginaSelezione& selezione_;
  QComboBox* cmbSSCorsa_;
  QComboBox* cbSS_;
  // The family the page was last named for (none before it was first entered from the component page).
  std::optional<int> famigliaTitolo_;
  int famigliaConPeso_ = -1;
  std::uint8_t forzaConPeso_ = 0;
};

}  // namespace sizerion::ui
