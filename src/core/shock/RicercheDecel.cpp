#include "core/shock/RicercheDecel.h"

namespace sizerion::core {

int IndiceModelloDecel(const TArrDatiDecel& catalogo, std::string_view modello) {
  for (std::size_t i = 0; i < catalogo.size(); ++i) {
    if (catalogo[i].Modello == modello) return static_cast<int>(i);
  }
  return -1;
}

bool AzzeraAmmessiDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi) {
  ammessi.assign(catalogo.size(), false);
  return !catalogo.empty();
}

bool FiltroEnergiaDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi, float ek,
                        const TracciaPerElemento& tracce) {
  ammessi.resize(catalogo.size(), false);
  bool qualcuno = false;
  for (std::size_t i = 0; i < catalogo.size(); ++i) {
    if (!ammessi[i]) continue;
    // EMaxCiclo > Ek, written as Ek < EMaxCiclo so the trace reads "required against admissible".
    ammessi[i] = Confronta(TracciaDi(tracce, i), "energia cinetica", "kinetic energy", ek, Confronto::Minore,
                           catalogo[i].EMaxCiclo);
    qualcuno = qualcuno || ammessi[i];
  }
  return qualcuno;
}

namespace {

// The limit at et on the segment (e0, l0)-(e1, l1), rounded to float as the limits are stored.
float Interpola(float e0, float e1, float l0, float l1, float et) {
  const double t = (static_cast<double>(et) - e0) / (static_cast<double>(e1) - e0);
  return static_cast<float>(l0 + (static_cast<double>(l1) - l0) * t);
}

}  // namespace

std::optional<LimitiBandaDecel> LimitiCurvaDecel(const TDatiDecel& record, float et) {
  const TDataCol& e = record.EtCurva;
  const TDataCol& vmin = record.VImpMin;
  const TDataCol& vmax = record.VImpMax;
  if (e.size() < 2 || vmin.size() != e.size() || vmax.size() != e.size()) return std::nullopt;
  const std::size_t n = e.size() - 1;
  // Written so that a NaN energy fails here as well.
  if (!(et >= e[0] && et <= e[n])) return std::nullopt;
  std::size_t i = 1;
  while (et > e[i] && i < n) ++i;
  // Two equal consecutive energies give no slope to follow: the band there is undefined.
  if (e[i] == e[i - 1]) return std::nullopt;
  return LimitiBandaDecel{Interpola(e[i - 1], e[i], vmin[i - 1], vmin[i], et),
                          Interpola(e[i - 1], e[i], vmax[i - 1], vmax[i], et)};
}

bool VerificaCurvaDecel(const TDatiDecel& record, float et, float v) {
  const auto b = LimitiCurvaDecel(record, et);
  return b && b->Min <= v && v <= b->Max;
}

bool VerificaCurvaDecel(const TArrDatiDecel& catalogo, int indice, float et, float v) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= catalogo.size()) return false;
  return VerificaCurvaDecel(catalogo[static_cast<std::size_t>(indice)], et, v);
}

}  // namespace sizerion::core
