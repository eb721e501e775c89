#pragma once
// A formula typed by the user, evaluated in one call: for the numeric entry field that takes
// formulas and for `sizerion-cli calc`, whose whole output is built here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sizerion::core {

// A variable's name and value.
using VariabileFormula = std::pair<std::string, long double>;

struct EsitoFormula {
  bool Ok = false;
  long double Valore = 0;  // when Ok
  // The evaluator's message when not Ok (the grammar's own errors have an empty one), and the
  // 1-based position in the formula where it was found.
  std::string Messaggio;
  std::size_t Posizione = 0;
  bool DiCalcolo = false;  // the formula parsed but has no value ("Wrong expression")
};

// Parses and evaluates the formula with the variables (names in order, each with its value). A
// value beyond the range of a double is refused as "Wrong expression" at position 1.
[[nodiscard]] EsitoFormula ValutaFormula(std::string_view formula,
                                         const std::vector<VariabileFormula>& variabili = {},
                                         bool soloIntero = false);

// "NAME=VALUE" of the command line: a non-empty name and a plain number ("." as decimal point,
// optional exponent); nothing when either is missing or the number is not a whole finite number.
[[nodiscard]] std::optional<VariabileFormula> LeggiAssegnazione(std::string_view testo);

// What `sizerion-cli calc` prints: on success the value as the shortest text that reads back to the
// same double (TestoNumeroBreve) and a newline on standard output, exit code 0; otherwise the
// evaluator's message and a newline on standard error, exit code 1. An error of the grammar, whose
// message is empty, is printed as "Error in formula! (position N)", N its 1-based position.
struct UscitaCalc {
  int Codice = 0;
  std::string Uscita;
  std::string Errori;
};
[[nodiscard]] UscitaCalc EseguiCalc(std::string_view formula, const std::vector<VariabileFormula>& variabili,
                                    bool soloIntero);

}  // namespace sizerion::core
