/*
 * Reads and writes the rodless cylinder catalogues in their three record layouts. Each reader that
 * takes bytes wraps them in a LettoreBinario and calls the overload that takes a reader. That
 * overload reads the list and marks each record Valido. The V guide and Gemra files go through the
 * standard reader because they share its record type. The writers emit the list without Valido.
 */
#include "core/linear/CatalogoSenzaStelo.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {
namespace {

// Every record read whole is valid: a record that cannot be read refuses the whole file.
template <class T>
ElencoRecord<T> LeggiValidi(LettoreBinario& r) {
  ElencoRecord<T> v = LeggiElenco<T>(r);
  // Valido is held only in memory, so its 1 comes from here and not from the file. Records built
  // elsewhere keep the default 0.
  for (auto& d : v) d.Valido = 1;
  return v;
}

}  // namespace

TArrDatiALSSStandard LeggiDatiALSSStandard(LettoreBinario& r) { return LeggiValidi<TDatiALSSStandard>(r); }
TArrDatiALSSRicircolo LeggiDatiALSSRicircolo(LettoreBinario& r) { return LeggiValidi<TDatiALSSRicircolo>(r); }
TArrDatiALSSLX LeggiDatiALSSLX(LettoreBinario& r) { return LeggiValidi<TDatiALSSLX>(r); }

TArrDatiALSSStandard LeggiDatiALSSStandard(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiDatiALSSStandard(r);
}

TArrDatiALSSGuidaV LeggiDatiALSSGuidaV(std::string_view dati, const std::string& nomeFile) {
  // TDatiALSSGuidaV is an alias of TDatiALSSStandard, so this file uses the standard layout.
  // nomeFile still names this file.
  return LeggiDatiALSSStandard(dati, nomeFile);
}

TArrDatiALSSGemra LeggiDatiALSSGemra(std::string_view dati, const std::string& nomeFile) {
  // Same as the V guide reader: the layout and reader are shared, and only the file name differs.
  return LeggiDatiALSSStandard(dati, nomeFile);
}

TArrDatiALSSRicircolo LeggiDatiALSSRicircolo(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiDatiALSSRicircolo(r);
}

TArrDatiALSSLX LeggiDatiALSSLX(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiDatiALSSLX(r);
}

// Because they share the type, this writer also serves the V guide and Gemra arrays.
std::string ScriviDatiALSSStandard(const TArrDatiALSSStandard& dati) { return ScriviElenco(dati); }
std::string ScriviDatiALSSRicircolo(const TArrDatiALSSRicircolo& dati) { return ScriviElenco(dati); }
std::string ScriviDatiALSSLX(const TArrDatiALSSLX& dati) { return ScriviElenco(dati); }

}  // namespace sizerion::core
