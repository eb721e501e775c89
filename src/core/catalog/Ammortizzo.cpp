#include "core/catalog/Ammortizzo.h"

#include <cmath>

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiAmmortizzo LeggiDatiAmmortizzo(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiAmmortizzo>(r);
}

std::string ScriviDatiAmmortizzo(const TArrDatiAmmortizzo& tabella) { return ScriviElenco(tabella); }

TArrDatiLunghAmmortizzo LeggiDatiLunghAmmortizzo(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiLunghAmmortizzo>(r);
}

std::string ScriviDatiLunghAmmortizzo(const TArrDatiLunghAmmortizzo& tabella) {
  return ScriviElenco(tabella);
}

bool AmmortizzoAmmesso(const TArrDatiAmmortizzo& tabella, std::int32_t taglia, float massa, float velocita) {
  // With duplicate sizes the last record in file order counts.
  const TDatiAmmortizzo* d = nullptr;
  for (auto it = tabella.rbegin(); it != tabella.rend(); ++it) {
    if (it->Taglia == taglia) {
      d = &*it;
      break;
    }
  }
  if (d == nullptr) return false;
  const float v1 = d->VelAmmessa1, m1 = d->Massa1, v2 = d->VelAmmessa2, m2 = d->Massa2;
  if (massa <= m1 && velocita <= v1) return true;
  // The falling branch is a straight line in log-log coordinates through both corners, computed
  // in single precision. A degenerate record (a zero corner, or M1 = M2) gives an undefined or
  // infinite exponent; the comparisons below are then false and nothing past M1 is admitted.
  const float k = std::log10(v2 / v1) / std::log10(m2 / m1);
  const float c = v2 / std::pow(m2, k);
  const float vlim = c * std::pow(massa, k);
  return m1 < massa && massa <= m2 && velocita <= vlim;
}

int IndiceInizioLunghAmmortizzo(std::int32_t famiglia) {
  switch (famiglia) {
    case 2:
      return 0;
    case 0:
      return 6;
    case 1:
      return 16;
    case 4:
      return 26;
    case 5:
      return 29;
    case 6:
      return 37;
    default:
      return -1;  // slide T27 (3) and unknown families have no cushion lengths
  }
}

float LunghAmmortizzo(const TArrDatiLunghAmmortizzo& tabella, std::int32_t famiglia, std::int32_t taglia,
                      bool secondo) {
  const int inizio = IndiceInizioLunghAmmortizzo(famiglia);
  if (inizio < 0) return 0;
  if (tabella.size() < static_cast<std::size_t>(inizio) + 1) return 0;
  for (std::size_t i = static_cast<std::size_t>(inizio); i < tabella.size(); ++i) {
    const auto& d = tabella[i];
    if (d.Tipo == famiglia && d.Taglia == taglia) {
      if (secondo && d.Lungh2 != 0) return d.Lungh2;
      return d.Lungh1;
    }
  }
  return 0;
}

}  // namespace sizerion::core
