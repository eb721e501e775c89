/*
 * Connects the stored application state to the gripper report: the catalogue record at the
 * selected index supplies the chosen-gripper values, and the decision block is built from the same
 * state and catalogue in the frame's language and separator.
 */
#include "core/gripper/ReportPinzaStato.h"

#include "core/report/DecisioneReport.h"

namespace sizerion::core {

std::optional<PinzaScelta> PinzaSceltaDaCatalogo(const TArrDatiPinze& pinze, std::int32_t indiceSel) {
  if (indiceSel < 0 || static_cast<std::size_t>(indiceSel) >= pinze.size()) return std::nullopt;
  const auto& r = pinze[static_cast<std::size_t>(indiceSel)];
  return PinzaScelta{r.Tipo, r.Famiglia, r.Codice, r.Descrizione, r.MassaPinza};
}

PaginaReport ReportPinzaDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                const DatiCornice& dati) {
  return ReportPinza(stato.Pinza, dati, PinzaSceltaDaCatalogo(catalogo.DatiPinze, stato.Pinza.IndiceSel),
                     DecisioneProgetto(stato, catalogo, dati.Inglese, SeparatoreCarattere(dati.Separatore)));
}

}  // namespace sizerion::core
