/*
 * Checks stored route values against the one description of their input and words the first
 * refusal. PrimoFuoriIntervallo walks the values in order, takes each lower bound from
 * MinimoIngresso, tests it with EntroIntervallo and, on the first miss, builds an
 * IngressoRifiutato whose range text comes from TestoIntervallo.
 */
#include "core/state/Ingresso.h"

#include <cmath>
#include <cstdio>

#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

std::string FormatoGenerale(double valore, char separatore) {
  char testo[64];
  // %.15g drops trailing zeros and switches to an exponent only for very large or tiny bounds:
  // 100000 gives "100000", 0.01 gives "0.01".
  std::snprintf(testo, sizeof testo, "%.15g", valore);
  std::string s = testo;
  for (char& c : s)
    if (c == '.') c = separatore;
  return s;
}

}  // namespace

double MinimoIngresso(const Ingresso& ingresso, int decimali) {
  // With three decimals a positive input starts at 10^-3 = 0.001, whatever Minimo holds.
  return ingresso.Positivo ? std::pow(10.0, -decimali) : ingresso.Minimo;
}

bool EntroIntervallo(double valore, double minimo, double massimo) {
  // Both ends are included; a NaN fails both comparisons and is never within range.
  return valore >= minimo && valore <= massimo;
}

std::string TestoIntervallo(double minimo, double massimo, char separatore) {
  const bool conMinimo = std::isfinite(minimo);
  const bool conMassimo = std::isfinite(massimo);
  if (conMinimo && conMassimo)
    return "between " + FormatoGenerale(minimo, separatore) + " and " + FormatoGenerale(massimo, separatore);
  if (conMinimo) return "at least " + FormatoGenerale(minimo, separatore);
  if (conMassimo) return "at most " + FormatoGenerale(massimo, separatore);
  // Both bounds infinite gives an empty text, which PrimoFuoriIntervallo turns into "a number".
  return {};
}

std::string IngressoRifiutato::Testo() const {
  return "field " + Campo + ": value " + Valore + " outside its range: " + Intervallo;
}

std::optional<IngressoRifiutato> PrimoFuoriIntervallo(std::span<const ValoreIngresso> valori) {
  for (const ValoreIngresso& v : valori) {
    const Ingresso& d = v.Descrizione;
    const double minimo = MinimoIngresso(d, d.Decimali);
    // Compared as floats, as the record stores them: a stored 0.01 s is a float a little below 0.01
    // and still the smallest time of a two-decimal field.
    if (EntroIntervallo(static_cast<float>(v.Valore), static_cast<float>(minimo),
                        static_cast<float>(d.Massimo)))
      continue;
    std::string campo(d.Nome);
    if (!d.Unita.empty()) campo += " (" + std::string(d.Unita) + ")";
    const std::string intervallo = TestoIntervallo(minimo, d.Massimo);
    // The value is shown with the field's decimals or more, so a refused 0.0042 in a two-decimal
    // field reads "0.0042"; the range text uses the default '.' separator.
    return IngressoRifiutato{campo, FormatoMinimo(static_cast<float>(v.Valore), d.Decimali),
                             intervallo.empty() ? std::string("a number") : intervallo};
  }
  return std::nullopt;
}

}  // namespace sizerion::core
