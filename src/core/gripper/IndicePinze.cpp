#include "core/gripper/IndicePinze.h"

#include "core/catalog/Catalogo.h"

namespace sizerion::core {

IndicePinze::IndicePinze(const TArrDatiPinze& pinze) : numeroRecord_(pinze.size()) {
  primo_.reserve(pinze.size());
  for (std::size_t i = 0; i < pinze.size(); ++i) {
    // emplace keeps the entry already there, so a repeated code stays with its first record.
    primo_.emplace(pinze[i].Codice, static_cast<std::int32_t>(i));
  }
}

std::int32_t IndicePinze::Cerca(std::string_view codice) const {
  const auto it = primo_.find(codice);
  return it == primo_.end() ? -1 : it->second;
}

std::int32_t CercaPinza(const TArrDatiPinze& pinze, std::string_view codice) {
  for (std::size_t i = 0; i < pinze.size(); ++i) {
    if (pinze[i].Codice == codice) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t CercaPinza(const Catalogo& catalogo, std::string_view codice) {
  const auto& indice = catalogo.IndiceCodiciPinze;
  if (indice.NumeroRecord() != catalogo.DatiPinze.size()) return CercaPinza(catalogo.DatiPinze, codice);
  const std::int32_t i = indice.Cerca(codice);
  if (i >= 0 && catalogo.DatiPinze[static_cast<std::size_t>(i)].Codice != codice) {
    return CercaPinza(catalogo.DatiPinze, codice);
  }
  return i;
}

void ImpostaDatiPinze(Catalogo& catalogo, TArrDatiPinze pinze) {
  catalogo.DatiPinze = std::move(pinze);
  catalogo.IndiceCodiciPinze = IndicePinze(catalogo.DatiPinze);
}

}  // namespace sizerion::core
