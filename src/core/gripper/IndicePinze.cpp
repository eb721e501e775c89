#include "core/gripper/IndicePinze.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/catalog/Catalogo.h"

namespace sizerion::core {
namespace {

// Order codes are short: eight bytes at a time through a multiply, then the bits mixed down, so
// that both the low bits (the slot) and the high bits (kept in the slot) depend on every byte.
std::uint64_t Hash(std::string_view s) {
  constexpr std::uint64_t kMolt = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = s.size() * kMolt;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ w) * kMolt;
    h ^= h >> 29;
  }
  std::uint64_t resto = 0;
  if (i < s.size()) std::memcpy(&resto, s.data() + i, s.size() - i);
  h = (h ^ resto) * kMolt;
  h ^= h >> 32;
  h *= kMolt;
  return h ^ (h >> 29);
}

}  // namespace

IndicePinze::IndicePinze(const TArrDatiPinze& pinze) : numeroRecord_(pinze.size()) {
  if (pinze.empty()) return;
  std::size_t posti = 1;
  while (posti < 2 * pinze.size()) posti <<= 1;
  posti_.assign(posti, 0);
  bitIndice_ = static_cast<unsigned>(std::bit_width(pinze.size()));
  const std::size_t maschera = posti - 1;
  const std::uint32_t mascheraIndice = bitIndice_ >= 32 ? ~0u : (1u << bitIndice_) - 1;
  // The slots are met in no order, and a table of a hundred thousand slots is not in the cache: the
  // hash of the record kAvanti places ahead is computed now and its slot fetched while this one is
  // placed.
  constexpr std::size_t kAvanti = 16;
  std::uint64_t avanti[kAvanti];
  const auto Prepara = [&](std::size_t i) {
    avanti[i % kAvanti] = Hash(pinze[i].Codice);
    __builtin_prefetch(&posti_[avanti[i % kAvanti] & maschera], 1);
  };
  for (std::size_t i = 0; i < std::min(kAvanti, pinze.size()); ++i) Prepara(i);
  for (std::size_t i = 0; i < pinze.size(); ++i) {
    const std::string_view codice = pinze[i].Codice;
    const std::uint64_t h = avanti[i % kAvanti];
    if (i + kAvanti < pinze.size()) Prepara(i + kAvanti);
    const std::uint32_t etichetta =
        bitIndice_ >= 32 ? 0u : static_cast<std::uint32_t>(h >> 32) & ~mascheraIndice;
    for (std::size_t p = h & maschera;; p = (p + 1) & maschera) {
      const std::uint32_t posto = posti_[p];
      if (posto == 0) {
        posti_[p] = etichetta | static_cast<std::uint32_t>(i + 1);
        break;
      }
      // A repeated code keeps its first record.
      if ((posto & ~mascheraIndice) == etichetta && pinze[(posto & mascheraIndice) - 1].Codice == codice)
        break;
    }
  }
}

std::int32_t IndicePinze::Cerca(const TArrDatiPinze& pinze, std::string_view codice) const {
  if (posti_.empty()) return -1;
  const std::size_t maschera = posti_.size() - 1;
  const std::uint32_t mascheraIndice = bitIndice_ >= 32 ? ~0u : (1u << bitIndice_) - 1;
  const std::uint64_t h = Hash(codice);
  const std::uint32_t etichetta =
      bitIndice_ >= 32 ? 0u : static_cast<std::uint32_t>(h >> 32) & ~mascheraIndice;
  for (std::size_t p = h & maschera;; p = (p + 1) & maschera) {
    const std::uint32_t posto = posti_[p];
    if (posto == 0) return -1;
    if ((posto & ~mascheraIndice) != etichetta) continue;
    const std::size_t r = (posto & mascheraIndice) - 1;
    if (r >= pinze.size()) return -1;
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
