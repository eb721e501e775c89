#pragma once
// The two cushioning tables of the linear actuator families: the limit curve of admissible speed
// against moved mass per cylinder size, and the cushion lengths per family and size.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

struct TDatiAmmortizzo {
  std::int32_t Taglia = 0;  // cylinder bore, mm
  float VelAmmessa1 = 0;    // m/s, for every mass up to Massa1
  float Massa1 = 0;         // kg
  float VelAmmessa2 = 0;    // m/s, at Massa2
  float Massa2 = 0;         // kg, largest admissible mass
};
using TArrDatiAmmortizzo = ElencoRecord<TDatiAmmortizzo>;

template <class V, class R>
requires RecordDi<R, TDatiAmmortizzo>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Single("VelAmmessa1", d.VelAmmessa1);
  v.Single("Massa1", d.Massa1, Grandezza::Massa);
  v.Single("VelAmmessa2", d.VelAmmessa2);
  v.Single("Massa2", d.Massa2, Grandezza::Massa);
}

struct TDatiLunghAmmortizzo {
  std::int32_t Tipo = 0;    // linear family index
  std::int32_t Taglia = 0;  // size key of the family's record
  float Lungh1 = 0;
  float Lungh2 = 0;  // 0: same as Lungh1
};
using TArrDatiLunghAmmortizzo = ElencoRecord<TDatiLunghAmmortizzo>;

template <class V, class R>
requires RecordDi<R, TDatiLunghAmmortizzo>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Tipo", d.Tipo);
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Single("Lungh1", d.Lungh1);
  v.Single("Lungh2", d.Lungh2);
}

[[nodiscard]] TArrDatiAmmortizzo LeggiDatiAmmortizzo(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiAmmortizzo(const TArrDatiAmmortizzo& tabella);
[[nodiscard]] TArrDatiLunghAmmortizzo LeggiDatiLunghAmmortizzo(std::string_view dati,
                                                               const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiLunghAmmortizzo(const TArrDatiLunghAmmortizzo& tabella);

// True when the cushioning of that size admits the mass (kg) at the speed (m/s).
[[nodiscard]] bool AmmortizzoAmmesso(const TArrDatiAmmortizzo& tabella, std::int32_t taglia, float massa,
                                     float velocita);

// The cushion length of a family and size; 0 when no record matches or the family has none.
[[nodiscard]] float LunghAmmortizzo(const TArrDatiLunghAmmortizzo& tabella, std::int32_t famiglia,
                                    std::int32_t taglia, bool secondo);

// Record index where the search of a family starts; -1 for a family without one.
[[nodiscard]] int IndiceInizioLunghAmmortizzo(std::int32_t famiglia);

}  // namespace sizerion::core
