/*
 * Reads and writes the T27 catalogue as a plain record list, and the curve file as a list of lists
 * with one set per catalogue record. LeggiCurveT27 reads the set count, then for each set a length
 * followed by that many curves. ScriviCurveT27 writes the same shape. MotivoNonValutabile checks
 * only whether a set exists at the record's index.
 */
#include "core/linear/CatalogoT27.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {
namespace {

// The size of one TCurvaVM in the file: five 4-byte floats. It is passed to LeggiLunghezza as the
// bytes that each counted curve takes.
constexpr std::size_t kByteCurva = 20;

}  // namespace

TArrDatiALT27 LeggiDatiALT27(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiALT27>(r);
}

std::string ScriviDatiALT27(const TArrDatiALT27& dati) { return ScriviElenco(dati); }

TArrDatiALT27CurveH LeggiCurveT27(LettoreBinario& r) {
  const std::int32_t n = r.LeggiConteggio(4);  // each set holds at least its own count
  // The outer vector is sized from the count before any set is read. Each set is then resized to
  // its own length.
  TArrDatiALT27CurveH v(static_cast<std::size_t>(n));
  LetturaCampi lettura(r);
  for (std::int32_t k = 0; k < n; ++k) {
    // Marks set k as the current record while it is read. After the loop it is reset to -1.
    r.ImpostaRecord(k);
    auto& set = v[static_cast<std::size_t>(k)];
    set.resize(r.LeggiLunghezza(kByteCurva, "a curve set"));
    for (auto& c : set) CampiRecordCatalogo(lettura, c);
  }
  r.ImpostaRecord(-1);
  return v;
}

TArrDatiALT27CurveH LeggiCurveT27(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiCurveT27(r);
}

std::string ScriviCurveT27(const TArrDatiALT27CurveH& curve) {
  ScrittoreBinario w;
  ScritturaCampi s(w);
  w.ScriviConteggio(curve.size());
  for (const auto& set : curve) {
    w.ScriviConteggio(set.size());
    for (const auto& c : set) CampiRecordCatalogo(s, c);
  }
  return w.Prendi();
}

std::optional<std::string> MotivoNonValutabile(const TDatiALT27&, std::size_t indice,
                                               const TArrDatiALT27CurveH& curve) {
  // Sets are matched to records by position, and the record's fields play no part. For example,
  // with 3 sets, index 3 gives the reason "... (3 sets)".
  if (indice < curve.size()) return std::nullopt;
  return "the curve file holds no curve set for it (" + std::to_string(curve.size()) + " sets)";
}

}  // namespace sizerion::core
