#include "core/shock/IndiceDecel.h"

#include "core/catalog/Catalogo.h"

namespace sizerion::core {

IndiceDecel::IndiceDecel(const TArrDatiDecel& decel) : numeroRecord_(decel.size()) {
  indici_.reserve(decel.size());
  for (std::size_t i = 0; i < decel.size(); ++i) {
    // emplace keeps the first record of a repeated code.
    indici_.emplace(decel[i].Codice, static_cast<std::int32_t>(i));
  }
}

std::int32_t IndiceDecel::Cerca(std::string_view codice) const {
  const auto it = indici_.find(codice);
  return it == indici_.end() ? -1 : it->second;
}

std::int32_t CercaDecel(const TArrDatiDecel& decel, std::string_view codice) {
  for (std::size_t i = 0; i < decel.size(); ++i) {
    if (decel[i].Codice == codice) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t CercaDecel(const Catalogo& catalogo, std::string_view codice) {
  if (catalogo.IndiceCodiciDecel.NumeroRecord() != catalogo.DatiDecel.size()) {
    return CercaDecel(catalogo.DatiDecel, codice);
  }
  const std::int32_t i = catalogo.IndiceCodiciDecel.Cerca(codice);
  // An index of an array of the same length that was since replaced would answer for the old one.
  if (i >= 0 && catalogo.DatiDecel[static_cast<std::size_t>(i)].Codice != codice) {
    return CercaDecel(catalogo.DatiDecel, codice);
  }
  return i;
}

void ImpostaDatiDecel(Catalogo& catalogo, TArrDatiDecel decel) {
  catalogo.DatiDecel = std::move(decel);
  catalogo.IndiceCodiciDecel = IndiceDecel(catalogo.DatiDecel);
}

}  // namespace sizerion::core
