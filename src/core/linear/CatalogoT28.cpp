/*
 * Reads and writes the T28 catalogue and its curve files, both as plain record lists. Two
 * MotivoNonValutabile overloads decide whether the speed check can use a curve. One tests a
 * curve's shape. The other resolves a catalogue record's Curva within a set, then tests that curve
 * and prefixes its reason with the curve number.
 */
#include "core/linear/CatalogoT28.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiALT28 LeggiDatiALT28(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiALT28>(r);
}

std::string ScriviDatiALT28(const TArrDatiALT28& dati) { return ScriviElenco(dati); }

TArrDatiALT28Curve LeggiCurveT28(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TALT28Curve>(r);
}

std::string ScriviCurveT28(const TArrDatiALT28Curve& curve) { return ScriviElenco(curve); }

std::optional<std::string> MotivoNonValutabile(const TALT28Curve& curva) {
  const std::size_t m = curva.Masse.size();
  // Interpolation at or below the first grid mass takes the first segment.
  if (m < 2) return "the curve has fewer than two grid masses (" + std::to_string(m) + ")";
  // Each of the four speed columns must match the mass count exactly, so longer columns are
  // refused too. For example, 5 masses with a VelP6 of 4 values gives "(5, 5, 4, 5 values) do not
  // match its 5 grid masses".
  if (curva.VelP2.size() != m || curva.VelP4.size() != m || curva.VelP6.size() != m ||
      curva.VelP8.size() != m) {
    return "the speed columns of the curve (" + std::to_string(curva.VelP2.size()) + ", " +
           std::to_string(curva.VelP4.size()) + ", " + std::to_string(curva.VelP6.size()) + ", " +
           std::to_string(curva.VelP8.size()) + " values) do not match its " + std::to_string(m) +
           " grid masses";
  }
  return std::nullopt;
}

std::optional<std::string> MotivoNonValutabile(const TDatiALT28& record, const TArrDatiALT28Curve& set) {
  // Curva is signed, so negative values are caught before the cast. For example, Curva 4 in a set
  // of 4 curves is refused as out of range.
  if (record.Curva < 0 || static_cast<std::size_t>(record.Curva) >= set.size()) {
    return "no curve " + std::to_string(record.Curva) + " in the curve set (" + std::to_string(set.size()) +
           " curves)";
  }
  // Once the index is valid, the curve's own reason is passed on with a prefix, for example "curve
  // 2: the curve has fewer than two grid masses (1)".
  if (auto motivo = MotivoNonValutabile(set[static_cast<std::size_t>(record.Curva)])) {
    return "curve " + std::to_string(record.Curva) + ": " + *motivo;
  }
  return std::nullopt;
}

}  // namespace sizerion::core
