#pragma once
// One numeric input of a route, described once: the name of the field that takes it, its unit, the
// decimals the field shows and the range it admits. The pages build their fields from it, the command
// line checks a stored project against it, so a bound cannot differ between the program and
// `sizerion-cli`. Each kind lists its inputs with the values its record holds (Dispositivo::Ingressi).

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sizerion::core {

inline constexpr double kIllimitato = std::numeric_limits<double>::infinity();

struct Ingresso {
  std::string_view Nome;   // the field's object name, also the name a refusal gives
  std::string_view Unita;  // "kg", "mm", ...; empty for a ratio
  int Decimali = 2;
  // The admitted range, both ends included. A signed input has -kIllimitato and kIllimitato; an
  // input without an upper bound kIllimitato.
  double Minimo = -kIllimitato;
  double Massimo = kIllimitato;
  // Strictly above 0 (a time, a stroke, a coefficient that divides): the lower bound is then the
  // smallest value the field's decimals can show, 0.01 with two decimals, and Minimo is not read.
  bool Positivo = false;
};

// Inputs that are signed by nature (forces, moments, offsets), non-negative (masses, inertias,
// frequencies) and strictly positive, with the upper bound given.
[[nodiscard]] constexpr Ingresso IngressoConSegno(std::string_view nome, std::string_view unita,
                                                  int decimali) {
  return {nome, unita, decimali, -kIllimitato, kIllimitato, false};
}
[[nodiscard]] constexpr Ingresso IngressoNonNegativo(std::string_view nome, std::string_view unita,
                                                     int decimali, double massimo = kIllimitato) {
  return {nome, unita, decimali, 0, massimo, false};
}
[[nodiscard]] constexpr Ingresso IngressoPositivo(std::string_view nome, std::string_view unita, int decimali,
                                                  double massimo = kIllimitato) {
  return {nome, unita, decimali, 0, massimo, true};
}

// The lower bound with the field showing `decimali` decimals.
[[nodiscard]] double MinimoIngresso(const Ingresso& ingresso, int decimali);

// Whether the value lies in the range (a value that is no number does not).
[[nodiscard]] bool EntroIntervallo(double valore, double minimo, double massimo);

// The range as a refusal names it: "between 0.01 and 100000", "at least 0"; nothing for a range
// that holds every number. Bounds in the general format (15 significant digits, no trailing zeros).
[[nodiscard]] std::string TestoIntervallo(double minimo, double massimo, char separatore = '.');

// A stored value and the input it belongs to.
struct ValoreIngresso {
  Ingresso Descrizione;
  double Valore = 0;
};

// A stored value its field does not admit.
struct IngressoRifiutato {
  std::string Campo;       // the field's name
  std::string Valore;      // the value as stored, with as many decimals as it needs
  std::string Intervallo;  // what the field admits ("between 2 and 8", "one of 10, 25, 50")
  // "field edtSSPress (bar): value 8.1 outside its range: between 2 and 8"
  [[nodiscard]] std::string Testo() const;
};

// The first stored value outside its field's range, each checked with its field's own decimals.
[[nodiscard]] std::optional<IngressoRifiutato> PrimoFuoriIntervallo(std::span<const ValoreIngresso> valori);

}  // namespace sizerion::core
