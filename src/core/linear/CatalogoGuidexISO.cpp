#include "core/linear/CatalogoGuidexISO.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kCoefficienti = 6;

}  // namespace

TArrDatiGuidexISO LeggiDatiGuidexISO(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiGuidexISO>(r);
}

std::string ScriviDatiGuidexISO(const TArrDatiGuidexISO& dati) { return ScriviElenco(dati); }

std::optional<std::string> MotivoNonValutabile(const TDatiGuidexISO& d) {
  // IndiceCorsa reads CorseMin[0] and the last CorseMax; the code stroke is taken at the index of the
  // stroke range; the load polynomial is evaluated from c5 down.
  if (d.CorseMin.empty()) return std::string("the guide unit has no lower stroke bound");
  if (d.CorseMax.empty()) return std::string("the guide unit has no stroke range");
  if (d.CorseCodice.size() < d.CorseMax.size()) {
    return std::to_string(d.CorseCodice.size()) + " code strokes for " + std::to_string(d.CorseMax.size()) +
           " stroke ranges";
  }
  if (d.CoeffCarico.size() < kCoefficienti) {
    return "the load polynomial has " + std::to_string(d.CoeffCarico.size()) + " coefficients, not six";
  }
  return std::nullopt;
}

}  // namespace sizerion::core
