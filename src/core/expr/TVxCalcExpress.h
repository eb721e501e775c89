#pragma once
// Parses an arithmetic formula once into a tree and evaluates it for given values of named
// variables. Serves the numeric entry field (a field that takes formulas such as «2*pi*sqrt(3)»)
// and `sizerion-cli calc`.
//
// The language: numbers (either "." or "," as the decimal point, an optional exponent), "pi",
// variables, + - * / ^, parentheses and the functions of the table in the .cpp. "^" binds tighter
// than * and /, and every operator level associates to the left (2^3^2 is 64). A sign is allowed
// only at the start of the formula or after "(", and then applies to the whole term (-x^2 is
// -(x²)); before a digit there it is part of the number instead (-2^2 is 4). An exponent is a
// number, pi or a variable, or one of them alone in parentheses.
//
// A formula comes from outside: it may be at most kLunghezzaMassima characters long and nest
// parentheses and function calls at most kProfonditaMassima deep; beyond that it is refused with
// "Error in formula!". Parsing recurses only per nesting level and evaluation does not recurse.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/expr/ErroreFormula.h"

namespace sizerion::core {

class TVxCalcExpress {
 public:
  static constexpr std::size_t kLunghezzaMassima = 4096;
  static constexpr int kProfonditaMassima = 100;

  // Token kinds, also the kinds of the tree's nodes.
  enum Kind : std::int32_t {
    Fine = 0,
    Aperta = 1,
    Chiusa = 2,
    Piu = 3,
    Meno = 4,
    Per = 5,
    Diviso = 6,
    Numero = 7,  // a number or the constant "pi"
    Variabile = 8,
    Negazione = 9,  // node only, never a token
    Cos = 10,
    Sin = 11,
    Tg = 12,
    Ctg = 13,
    Abs = 14,
    Sgn = 15,
    Sqrt = 16,
    Ln = 17,
    Exp = 18,
    Arcsin = 19,
    Arccos = 20,
    Arctg = 21,
    Arcctg = 22,
    Sh = 23,
    Ch = 24,
    Th = 25,
    Cth = 26,
    Heaviside = 27,
    Potenza = 31,
  };

  // One node of the tree: its kind, its text (the number's text, the variable's index as decimal
  // text, the function's name), its operands by index (-1: none; unary nodes use Left only) and the
  // 1-based position of its token in the formula.
  struct TExprNode {
    std::int32_t Kind = Fine;
    std::string Text;
    std::int32_t Left = -1;
    std::int32_t Right = -1;
    std::size_t Posizione = 0;
    long double Valore = 0;  // Numero: the value of Text; Variabile: unused
    std::size_t Indice = 0;  // Variabile: the index into the values
  };

  // The formula "0", parsed; no variables; integer-only mode off.
  TVxCalcExpress();

  // Lower-cases the text and parses it, replacing the previous tree. Throws ErroreFormula (phase
  // Analisi) on any error; the object then holds no tree until the next formula parses.
  void SetFormula(std::string_view testo);
  [[nodiscard]] const std::string& Formula() const { return formula_; }

  // Evaluates the tree in extended precision; valori[k] is the value of Variabili()[k]. Throws
  // ErroreFormula (phase Calcolo, "Wrong expression", at the operation's position) when a step has no
  // finite value, and "Error in formula!" when no formula is parsed or a variable has no value.
  [[nodiscard]] long double Calculate(std::span<const long double> valori = {}) const;

  // Integer-only mode for later formulas: a decimal point in a number is an error.
  void SetSoloIntero(bool soloIntero) { soloIntero_ = soloIntero; }
  [[nodiscard]] bool SoloIntero() const { return soloIntero_; }

  // The variable names, set before the formula; a name of the formula matches regardless of case,
  // the first equal name counting.
  [[nodiscard]] std::vector<std::string>& Variabili() { return variabili_; }
  [[nodiscard]] const std::vector<std::string>& Variabili() const { return variabili_; }

  // Set when the last formula raised an error.
  [[nodiscard]] bool Errore() const { return errore_; }

  // The tree of the last formula, children before their parents; the root is the last node.
  [[nodiscard]] std::span<const TExprNode> Nodi() const { return nodi_; }

 private:
  void Analizza();
  void Avanza();
  void LeggiNumero(std::size_t inizio);
  void LeggiNome();
  std::int32_t Espressione();
  std::int32_t Termine();
  std::int32_t Fattore();
  std::int32_t Primario();
  std::int32_t Esponente();
  std::int32_t Foglia();
  std::int32_t Nodo(std::int32_t kind, std::int32_t left, std::int32_t right, std::size_t posizione);
  void Apri(std::size_t posizione);
  [[noreturn]] void ErroreSintassi(std::string_view messaggio, std::size_t posizione) const;

  bool errore_ = false;
  int livello_ = 0;  // open parentheses while parsing
  std::int32_t tokenPrec_ = Fine;
  std::int32_t token_ = Fine;
  std::size_t pos_ = 1;  // 1-based position of the next character to read
  std::string formula_;
  std::int32_t radice_ = -1;
  std::vector<std::string> variabili_;
  bool soloIntero_ = false;

  std::string testoToken_;          // text of the current token
  std::size_t inizioToken_ = 1;     // its 1-based position
  std::size_t posChiusaInPiu_ = 0;  // the ")" that closed more than was opened
  std::vector<TExprNode> nodi_;
};

}  // namespace sizerion::core
