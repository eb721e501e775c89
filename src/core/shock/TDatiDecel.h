#pragma once
// One hydraulic shock absorber of the catalogue "DatiDecelQD.dec", and the file's reader and
// writer. The admissibility flags of the selection are not part of the record: the catalogue is
// read-only after start-up, so the flags live beside it (see RicercheDecel.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

struct TDatiDecel {
  std::string Codice;             // order code
  std::string Taglia;             // size as printed
  std::string Modello;            // model name, begins with its family name
  float Corsa = 0;                // mm
  float EMaxCiclo = 0;            // J per cycle
  float EMaxOra = 0;              // J per hour
  float FUrtoMax = 0;             // N
  float SpintaMax = 0;            // N, propelling force
  float MassaDec = 0;             // g
  std::int32_t LivelloSmorz = 0;  // shown as its absolute value
  // The admissible impact-speed band: total energy per cycle (J, ascending) and the lowest and
  // highest impact speed (m/s) at each of those energies.
  TDataCol EtCurva;
  TDataCol VImpMin;
  TDataCol VImpMax;
};
using TArrDatiDecel = ElencoRecord<TDatiDecel>;

template <class V, class R>
requires RecordDi<R, TDatiDecel>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("Codice", d.Codice);
  v.Stringa("Taglia", d.Taglia);
  v.Stringa("Modello", d.Modello);
  v.Single("Corsa", d.Corsa, Grandezza::Corsa);
  v.Single("EMaxCiclo", d.EMaxCiclo, Grandezza::Energia);
  v.Single("EMaxOra", d.EMaxOra, Grandezza::Energia);
  v.Single("FUrtoMax", d.FUrtoMax, Grandezza::Forza);
  v.Single("SpintaMax", d.SpintaMax, Grandezza::Forza);
  // The file holds the damping level before the mass, the record and its readable form the other
  // way round.
  if constexpr (V::kOrdineFile) {
    v.Integer("LivelloSmorz", d.LivelloSmorz);
    v.Single("MassaDec", d.MassaDec, Grandezza::Massa);
  } else {
    v.Single("MassaDec", d.MassaDec, Grandezza::Massa);
    v.Integer("LivelloSmorz", d.LivelloSmorz);
  }
  v.DataCol("EtCurva", d.EtCurva);
  v.DataCol("VImpMin", d.VImpMin);
  v.DataCol("VImpMax", d.VImpMax);
}

inline constexpr std::string_view NomeFileDatiDecel = "DatiDecelQD.dec";

// The smallest record in the file: three empty strings, seven numbers, three empty arrays.
inline constexpr std::size_t kByteMinimoRecordDecel = 3 * 4 + 7 * 4 + 3 * 4;

// Throws ErroreFile naming the file (and the record) when a count is negative or announces more
// than the rest of the file holds, or when the file ends before the last record it announces.
[[nodiscard]] TArrDatiDecel LeggiDatiDecel(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiDecel(const TArrDatiDecel& catalogo);

// Why the impact-speed band check cannot evaluate this record (its band has fewer than two points,
// or its three arrays differ in length), or nothing when it can. The check never admits such a
// record, and `catalog check` warns about it.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TDatiDecel& record);

}  // namespace sizerion::core
