#pragma once
// One record of a rotary actuator catalogue (series KA, KB, KC, HUTR) and the reader and writer of
// the four catalogue files, which share one layout: a count, then 28-byte records in list order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

struct TDatiAttRot {
  std::int32_t Taglia = 0;  // size, written into the order code
  // Series KC: low seven bits a version mask (2, 4, 8, 16, 32), bit 7 asks for the code suffix.
  // Series HUTR: 2 selects one variant character, anything else the other. KA, KB: unused.
  std::int32_t Varianti = 0;
  float FaMax = 0;    // N
  float FrMax = 0;    // N
  float MMax = 0;     // Nm
  float Coppia6 = 0;  // Nm at 6 bar
  float EkMax = 0;    // J
};
using TArrDatiARSerie = ElencoRecord<TDatiAttRot>;

template <class V, class R>
requires RecordDi<R, TDatiAttRot>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Integer("Varianti", d.Varianti);
  v.Single("FaMax", d.FaMax, Grandezza::Forza);
  v.Single("FrMax", d.FrMax, Grandezza::Forza);
  v.Single("MMax", d.MMax, Grandezza::Momento);
  v.Single("Coppia6", d.Coppia6, Grandezza::Momento);
  v.Single("EkMax", d.EkMax, Grandezza::Energia);
}

inline constexpr std::size_t kByteRecordAttRot = 28;

// Catalogue file of each series, by series index (0 KA, 1 KB, 2 KC, 3 HUTR).
inline constexpr std::array<std::string_view, 4> FileDatiAR = {"DatiARS1QD.atr", "DatiARS2QD.atr",
                                                               "DatiARS3QD.atr", "DatiARHUTRQD.atr"};

// Throws ErroreFile naming the file (and the record) when the count is negative or the file ends
// before the last record it announces.
[[nodiscard]] TArrDatiARSerie LeggiDatiAR(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiAR(const TArrDatiARSerie& serie);

}  // namespace sizerion::core
