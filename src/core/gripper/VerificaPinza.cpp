#include "core/gripper/VerificaPinza.h"

#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/gripper/IndicePinze.h"

namespace sizerion::core {
namespace {

constexpr double kTolleranza = 0.0001;

}  // namespace

FitEsponenzialeRisultato FitEsponenziale(const std::vector<double>& x, const std::vector<double>& y) {
  // The sums run in the widest type at hand: with forces of a few newtons to a few kilonewtons and
  // distances in mm, the denominator is a difference of close sums.
  const std::size_t n = x.size();
  long double sx = 0, sl = 0, sxl = 0, sxx = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const long double xk = x[k];
    const long double lk = std::log(std::fabs(static_cast<long double>(y[k])));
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
  std::vector<double> x, y;
  if (j < pinza.CurveForza.size()) {
    const TDataCol& curva = pinza.CurveForza[j];
    for (std::size_t i = 0; i < pinza.DistanzeL.size() && i < curva.size(); ++i) {
      const float f = curva[i];
      if (f == 0) continue;
      const float d = pinza.DistanzeL[i];
      if (std::fabs(static_cast<double>(L) - static_cast<double>(d)) < kTolleranza) return f;
      x.push_back(d);
      y.push_back(f);
    }
  }
  const auto [a, b] = FitEsponenziale(x, y);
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
  std::vector<double> x(p.begin(), p.end());
  std::vector<double> y;
  y.reserve(p.size());
  for (std::size_t j = 0; j < p.size(); ++j) y.push_back(ForzaCurva(pinza, j, L));
  const auto [a, b] = FitEsponenziale(x, y);
  return static_cast<float>(a * std::exp(b * static_cast<double>(pressione)));
}

EsitoVerificaPinza VerificaPinza(const Catalogo& catalogo, std::string_view codice, float corsa,
                                 float pressione, float L) {
  EsitoVerificaPinza e;
  e.Indice = CercaPinza(catalogo, codice);
  if (e.Indice < 0) return e;
  const TDatiPinza& d = catalogo.DatiPinze[static_cast<std::size_t>(e.Indice)];
  // Both ends of both ranges are admitted; NaN anywhere fails.
  if (!(d.Corsa >= corsa && d.PressMin <= pressione && pressione <= d.PressMax)) return e;
  e.CampoAmmesso = true;
  e.Forza = ForzaPinza(d, pressione, L);
  return e;
}

}  // namespace sizerion::core
