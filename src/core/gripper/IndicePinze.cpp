#include "core/gripper/IndicePinze.h"

#include "core/catalog/Catalogo.h"

namespace sizerion::core {
namespace {

// FNV-1a: order codes are short, and this is cheap and spreads them well.
std::uint64_t Hash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

IndicePinze::IndicePinze(const TArrDatiPinze& pinze) : numeroRecord_(pinze.size()) {
  std::size_t posti = 1;
  while (posti < 2 * pinze.size()) posti <<= 1;
  posti_.assign(posti, kVuoto);
  const std::size_t maschera = posti - 1;
  for (std::size_t i = 0; i < pinze.size(); ++i) {
    const std::string_view codice = pinze[i].Codice;
    for (std::size_t p = Hash(codice) & maschera;; p = (p + 1) & maschera) {
      const std::uint32_t r = posti_[p];
      if (r == kVuoto) {
        posti_[p] = static_cast<std::uint32_t>(i);
        break;
      }
      // A repeated code keeps its first record.
      if (pinze[r].Codice == codice) break;
    }
  }
}

std::int32_t IndicePinze::Cerca(const TArrDatiPinze& pinze, std::string_view codice) const {
  if (posti_.empty()) return -1;
  const std::size_t maschera = posti_.size() - 1;
  for (std::size_t p = Hash(codice) & maschera;; p = (p + 1) & maschera) {
    const std::uint32_t r = posti_[p];
    if (r == kVuoto || r >= pinze.size()) return -1;
    if (pinze[r].Codice == codice) return static_cast<std::int32_t>(r);
  }
}

std::int32_t CercaPinza(const TArrDatiPinze& pinze, std::string_view codice) {
  for (std::size_t i = 0; i < pinze.size(); ++i) {
    if (pinze[i].Codice == codice) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t CercaPinza(const Catalogo& catalogo, std::string_view codice) {
  if (catalogo.IndiceCodiciPinze.NumeroRecord() != catalogo.DatiPinze.size()) {
    return CercaPinza(catalogo.DatiPinze, codice);
  }
  return catalogo.IndiceCodiciPinze.Cerca(catalogo.DatiPinze, codice);
}

void ImpostaDatiPinze(Catalogo& catalogo, TArrDatiPinze pinze) {
  catalogo.DatiPinze = std::move(pinze);
  catalogo.IndiceCodiciPinze = IndicePinze(catalogo.DatiPinze);
}

}  // namespace sizerion::core
