/*
 * Reads and writes one series' catalogue records through the generic binary list helpers, passing
 * nomeFile to the reader along with the bytes.
 */
#include "core/rotary/TDatiAttRot.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiARSerie LeggiDatiAR(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiAttRot>(r);
}

std::string ScriviDatiAR(const TArrDatiARSerie& serie) { return ScriviElenco(serie); }

}  // namespace sizerion::core
