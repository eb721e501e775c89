#pragma once
// The error a formula raises: its message, exactly as the user reads it (the grammar's own errors
// carry an empty one), and the 1-based position in the formula where it was found.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sizerion::core {

// The evaluator's messages.
inline constexpr std::string_view kMsgInteroErrato = "Wrong integer number.";
inline constexpr std::string_view kMsgNumeroErrato = "Wrong number.";
inline constexpr std::string_view kMsgVariabileIgnota = "Unknown variable";
inline constexpr std::string_view kMsgSintassi = "";
inline constexpr std::string_view kMsgFormula = "Error in formula!";
// A formula that parses but has no value (a division by zero, the root or logarithm of a negative
// number, an overflow): the numeric field's hint text.
inline constexpr std::string_view kMsgEspressione = "Wrong expression";

class ErroreFormula : public std::runtime_error {
 public:
  enum class Fase { Analisi, Calcolo };  // raised while parsing, or while evaluating

  ErroreFormula(std::string_view messaggio, std::size_t posizione, Fase fase)
      : std::runtime_error(std::string(messaggio)), posizione_(posizione), fase_(fase) {}

  [[nodiscard]] std::string Messaggio() const { return what(); }
  [[nodiscard]] std::size_t Posizione() const { return posizione_; }
  [[nodiscard]] Fase FaseErrore() const { return fase_; }

 private:
  std::size_t posizione_;
  Fase fase_;
};

}  // namespace sizerion::core
