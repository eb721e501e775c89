/*
 * Looks up the chosen shock absorber's catalogue record and builds the report page, with decision
 * lines in the page's language and separator.
 */
#include "core/shock/ReportDecelStato.h"

#include "core/report/DecisioneReport.h"

namespace sizerion::core {

PaginaReport ReportDecelDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                const DatiCornice& dati) {
  const std::int32_t i = stato.Decel.IndiceSel;
  // An index of -1 or one past the catalogue passes no record.
  const bool nelCatalogo = i >= 0 && static_cast<std::size_t>(i) < catalogo.DatiDecel.size();
  return ReportDecel(stato.Decel, dati,
                     nelCatalogo ? &catalogo.DatiDecel[static_cast<std::size_t>(i)] : nullptr,
                     DecisioneProgetto(stato, catalogo, dati.Inglese, SeparatoreCarattere(dati.Separatore)));
}

}  // namespace sizerion::core
