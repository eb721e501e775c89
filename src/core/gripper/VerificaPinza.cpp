#include "core/gripper/VerificaPinza.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/gripper/IndicePinze.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

constexpr double kTolleranza = 0.0001;

// The points of one fit. Catalogue curves hold a handful of points, which stay on the stack; the
// selection evaluates a few curves per gripper and would otherwise spend its time allocating.
class PuntiFit {
 public:
  explicit PuntiFit(std::size_t massimo) {
    if (massimo > kInterni) {
      xEsterni_.resize(massimo);
      yEsterni_.resize(massimo);
    }
  }
  void Aggiungi(double x, double y) {
    X()[n_] = x;
    Y()[n_] = y;
    ++n_;
  }
  [[nodiscard]] FitEsponenzialeRisultato Fit() const {
    return FitEsponenziale(std::span<const double>(X(), n_), std::span<const double>(Y(), n_));
  }

 private:
  static constexpr std::size_t kInterni = 32;
  double* X() { return xEsterni_.empty() ? xInterni_ : xEsterni_.data(); }
  double* Y() { return yEsterni_.empty() ? yInterni_ : yEsterni_.data(); }
  [[nodiscard]] const double* X() const { return xEsterni_.empty() ? xInterni_ : xEsterni_.data(); }
  [[nodiscard]] const double* Y() const { return yEsterni_.empty() ? yInterni_ : yEsterni_.data(); }
  double xInterni_[kInterni];
  double yInterni_[kInterni];
  std::vector<double> xEsterni_, yEsterni_;
  std::size_t n_ = 0;
};

}  // namespace

FitEsponenzialeRisultato FitEsponenziale(std::span<const double> x, std::span<const double> y) {
  // The points are doubles; the sums run in the widest type at hand, since the denominator is a
  // difference of close sums.
  const std::size_t n = x.size();
  long double sx = 0, sl = 0, sxl = 0, sxx = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const long double xk = x[k];
    const long double lk = std::log(std::fabs(y[k]));
    sx += xk;
    sl += lk;
    sxl += xk * lk;
    sxx += xk * xk;
  }
  const long double nn = static_cast<long double>(n);
  const long double b = (sxl - sl * sx / nn) / (sxx - sx * sx / nn);
  long double a = std::exp((sl - b * sx) / nn);
  if (n > 0 && y[0] < 0) a = -a;
  return {static_cast<double>(a), static_cast<double>(b)};
}

float ForzaCurva(const TDatiPinza& pinza, std::size_t j, float L) {
  // A missing curve (fewer curves than pressures) has no values.
  const std::span<const float> curva =
      j < pinza.CurveForza.size() ? pinza.CurveForza[j] : std::span<const float>();
  const std::size_t n = std::min(pinza.DistanzeL.size(), curva.size());
  PuntiFit punti(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float f = curva[i];
    if (f == 0) continue;
    const float d = pinza.DistanzeL[i];
    if (std::fabs(static_cast<double>(L) - static_cast<double>(d)) < kTolleranza) return f;
    punti.Aggiungi(d, f);
  }
  const auto [a, b] = punti.Fit();
  return static_cast<float>(a * std::exp(b * static_cast<double>(L)));
}

float ForzaPinza(const TDatiPinza& pinza, float pressione, float L) {
  const TDataCol& p = pinza.Pressioni;
  for (std::size_t j = 0; j < p.size(); ++j) {
    if (std::fabs(static_cast<double>(pressione) - static_cast<double>(p[j])) < kTolleranza) {
      return ForzaCurva(pinza, j, L);
    }
  }
  // Between (or beyond) the tabulated pressures: every curve at L first, then one fit across the
  // pressures. A curve that yields no defined force makes the whole fit undefined.
  PuntiFit punti(p.size());
  for (std::size_t j = 0; j < p.size(); ++j) punti.Aggiungi(p[j], ForzaCurva(pinza, j, L));
  const auto [a, b] = punti.Fit();
  return static_cast<float>(a * std::exp(b * static_cast<double>(pressione)));
}

std::optional<float> VerificaRecordPinza(const TDatiPinza& d, float corsa, float pressione, float L,
                                         Traccia* t) {
  // Both ends of both ranges are admitted; NaN anywhere fails.
  if (!Confronta(t, "corsa", "stroke", d.Corsa, Confronto::MaggioreUguale, corsa)) return std::nullopt;
  if (!Confronta(t, "pressione minima", "lowest pressure", pressione, Confronto::MaggioreUguale,
                 d.PressMin)) {
    return std::nullopt;
  }
  if (!Confronta(t, "pressione massima", "highest pressure", pressione, Confronto::MinoreUguale,
                 d.PressMax)) {
    return std::nullopt;
  }
  // Beyond the last distance of the curves the fitted curve is extended: the force is computed all
  // the same, and the trace says so, so that every text made of it (explain, "Why not?", the report)
  // shows the item as extrapolated.
  if (!d.DistanzeL.empty()) {
    const float ultima = *std::max_element(d.DistanzeL.begin(), d.DistanzeL.end());
    if (L > ultima) {
      (void)Regola(
          t, "L estrapolata oltre le curve del catalogo", "L extrapolated beyond the catalogue's curves",
          true, [L] { return FormatoMinimo(L, 0) + " mm"; },
          [ultima] { return "> " + FormatoMinimo(ultima, 0) + " mm"; });
    }
  }
  return ForzaPinza(d, pressione, L);
}

EsitoVerificaPinza VerificaPinza(const Catalogo& catalogo, std::string_view codice, float corsa,
                                 float pressione, float L, Traccia* t) {
  EsitoVerificaPinza e;
  e.Indice = CercaPinza(catalogo, codice);
  if (e.Indice < 0) return e;
  const auto forza =
      VerificaRecordPinza(catalogo.DatiPinze[static_cast<std::size_t>(e.Indice)], corsa, pressione, L, t);
  if (!forza) return e;
  e.CampoAmmesso = true;
  e.Forza = *forza;
  return e;
}

}  // namespace sizerion::core
