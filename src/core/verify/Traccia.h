#pragma once
// The record of the checks a verification made for one catalogue item. Every verification routine
// makes its comparisons through Confronta/Regola below, so the list of admitted items and the
// explanation of why an item was (not) admitted come from the same arithmetic, in the same order,
// with the same strictness and the same float rounding. Selection passes a null trace: then nothing
// is recorded and nothing is allocated.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

// How a value was compared with its limit.
enum class Confronto : std::uint8_t {
  Minore,          // value <  limit
  MinoreUguale,    // value <= limit
  Maggiore,        // value >  limit
  MaggioreUguale,  // value >= limit
  Regola,          // not a comparison of two numbers (a stroke in a list, a matching mounting)
};

struct Controllo {
  std::string NomeIt;  // what was checked, as the user reads it
  std::string NomeEn;
  Confronto Tipo = Confronto::Regola;
  double Valore = std::numeric_limits<double>::quiet_NaN();
  double Limite = std::numeric_limits<double>::quiet_NaN();
  std::string TestoValore;  // Regola only: the value and the rule, as texts
  std::string TestoRegola;
  bool Superato = false;

  // Required over admissible: value/limit for < and <=, limit/value for > and >= (there the value
  // is what the item offers and the limit what the application asks). NaN for a rule, and NaN or
  // infinite when the figures make it so.
  [[nodiscard]] double Rapporto() const;
};

struct Traccia {
  std::vector<Controllo> Controlli;

  [[nodiscard]] bool Superata() const;  // every recorded check passed
  void Aggiungi(Controllo c) { Controlli.push_back(std::move(c)); }
};

// A verification walking a catalogue asks for the trace of each item it starts to check, by its
// index in the family's catalogue array; a null answer (or an empty function) records nothing.
using TracciaPerElemento = std::function<Traccia*(std::size_t indice)>;

[[nodiscard]] inline Traccia* TracciaDi(const TracciaPerElemento& per, std::size_t indice) {
  return per ? per(indice) : nullptr;
}

void RegistraConfronto(Traccia& t, std::string_view nomeIt, std::string_view nomeEn, Confronto tipo,
                       double valore, double limite, bool ok);

// Compares in the type the routine computes in (float against float, double against double), so the
// result is exactly the routine's; records the comparison when t is not null. A NaN on either side
// fails every comparison, as the sizing rules expect.
template <class T>
[[nodiscard]] bool Confronta(Traccia* t, std::string_view nomeIt, std::string_view nomeEn, T valore,
                             Confronto tipo, T limite) {
  bool ok = false;
  switch (tipo) {
    case Confronto::Minore:
      ok = valore < limite;
      break;
    case Confronto::MinoreUguale:
      ok = valore <= limite;
      break;
    case Confronto::Maggiore:
      ok = valore > limite;
      break;
    case Confronto::MaggioreUguale:
      ok = valore >= limite;
      break;
    case Confronto::Regola:
      ok = false;
      break;
  }
  if (t != nullptr) {
    RegistraConfronto(*t, nomeIt, nomeEn, tipo, static_cast<double>(valore), static_cast<double>(limite), ok);
  }
  return ok;
}

// A rule that is not a ratio: ok is decided by the caller; value and rule are recorded as texts.
// The texts are built only when a trace is asked for, so callers pass them lazily.
[[nodiscard]] bool Regola(Traccia* t, std::string_view nomeIt, std::string_view nomeEn, bool ok,
                          const std::function<std::string()>& testoValore,
                          const std::function<std::string()>& testoRegola);

}  // namespace sizerion::core
