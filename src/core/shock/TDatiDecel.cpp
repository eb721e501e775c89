/*
 * Reads and writes the shock absorber catalogue through the generic list reader and writer, using
 * the field order that CampiRecordCatalogo gives. It also tells whether a record's impact-speed
 * band can be evaluated.
 */
#include "core/shock/TDatiDecel.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiDecel LeggiDatiDecel(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiDecel>(r);
}

std::string ScriviDatiDecel(const TArrDatiDecel& catalogo) { return ScriviElenco(catalogo); }

std::optional<std::string> MotivoNonValutabile(const TDatiDecel& record) {
  const std::size_t n = record.EtCurva.size();
  // The lengths are compared first. For example, 3 energies with 3 lowest and 2 highest speeds
  // reports the mismatch rather than the point count.
  if (record.VImpMin.size() != n || record.VImpMax.size() != n) {
    return "the impact-speed band has " + std::to_string(n) + " energies, " +
           std::to_string(record.VImpMin.size()) + " lowest and " + std::to_string(record.VImpMax.size()) +
           " highest speeds";
  }
  // A band with zero points also ends up here.
  if (n < 2) return "the impact-speed band has fewer than two points (" + std::to_string(n) + ")";
  return std::nullopt;
}

}  // namespace sizerion::core
