#pragma once
// One hydraulic shock absorber of the catalogue "DatiDecelQD.dec", and the file's reader and
// writer. The admissibility flags of the selection are not part of the record: the catalogue is
// read-only after start-up, so the flags live beside it (see CatalogoDecel.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/LettoreBinario.h"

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
using TArrDatiDecel = std::vector<TDatiDecel>;

inline constexpr std::string_view NomeFileDatiDecel = "DatiDecelQD.dec";

// The smallest record in the file: three empty strings, seven numbers, three empty arrays.
inline constexpr std::size_t kByteMinimoRecordDecel = 3 * 4 + 7 * 4 + 3 * 4;

// Throws ErroreFile naming the file (and the record) when a count is negative or announces more
// than the rest of the file holds, or when the file ends before the last record it announces.
[[nodiscard]] TArrDatiDecel LeggiDatiDecel(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiDecel(const TArrDatiDecel& catalogo);

}  // namespace sizerion::core
