/*
 * Reads and writes the NORV linear unit catalogue: the file is a single list of records, read and
 * written in the field order of CampiRecordCatalogo.
 */
#include "core/linear/CatalogoNORV.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiALNORV LeggiDatiALNORV(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiALNORV>(r);
}

std::string ScriviDatiALNORV(const TArrDatiALNORV& dati) { return ScriviElenco(dati); }

}  // namespace sizerion::core
