/*
 * Tests the formula evaluator through three entry points: ValutaFormula, which returns an
 * EsitoFormula holding either a value or a message, a position and whether the error arose while
 * computing; the TVxCalcExpress class, which holds a parsed tree between SetFormula and Calculate;
 * and the command-line wrapper EseguiCalc, which turns the same outcomes into an exit code and
 * output text. The cases pin down precedence and sign rules, a power computed in single precision,
 * every function name, integer-only input, the message and position of each error, and the bounds
 * on length and nesting. LeggiAssegnazione, the name=number reader, is checked alongside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/expr/CalcoloFormula.h"
#include "core/expr/TVxCalcExpress.h"

namespace sizerion::core {
namespace {

// The value of a formula with x = 2 and y = 0.5, as a double.
double Valore(std::string_view formula, bool soloIntero = false) {
  // Both variables are passed as long double, so the cases below can use x = 2 and y = 0.5; "X*Y"
  // therefore gives 2 · 0.5 = 1.
  const EsitoFormula e = ValutaFormula(formula, {{"x", 2.0L}, {"y", 0.5L}}, soloIntero);
  // A failure is recorded here without stopping the caller, so the caller's own comparison still
  // runs and names the case.
  EXPECT_TRUE(e.Ok) << formula << ": \"" << e.Messaggio << "\" at " << e.Posizione;
  return static_cast<double>(e.Valore);
}

struct CasoValore {
  const char* formula;
  double atteso;
  const char* cosa;
};

// Worked cases with x = 2: "-2^2" is (-2)^2 = 4 because the sign joins the literal, while "-x^2"
// is -(2^2) = -4. Left association gives "2^3^2" = (2^3)^2 = 64 rather than 2^9 = 512.
TEST(TVxCalcExpress, PrecedenceAssociativityAndSigns) {
  const CasoValore casi[] = {
      {"1+2*3", 7, "* before +"},
      {"(1+2)*3", 9, "parentheses"},
      {"2*3^2", 18, "^ before *"},
      {"10-4-3", 3, "- to the left"},
      {"8/4/2", 1, "/ to the left"},
      {"2^3^2", 64, "^ to the left as well"},
      {"-2^2", 4, "a sign before a digit at the start belongs to the number"},
      {"-x^2", -4, "a sign before a name applies to the whole term"},
      {"- 2^2", -4, "a blank makes the sign a sign again"},
      {"-x*3+1", -5, "the leading sign takes the product, not the sum"},
      {"-(2+3)*2", -10, "sign over a parenthesis and its product"},
      {"+3", 3, "leading plus"},
      {"(+3)*2", 6, "plus after ("},
      {"2*(-3)", -6, "negative literal after ("},
      {"2+(-x)", 0, "sign after ( before a name"},
      {"(2)^2", 4, "^ after a parenthesis"},
      {"2^x", 4, "variable exponent"},
      {"2^(x)", 4, "variable exponent in parentheses"},
      {"2^(-1)", 0.5, "negative exponent in parentheses"},
      {"  2 *   3 ", 6, "blanks anywhere between tokens"},
      {"1,5+1.5", 3, "either decimal point"},
      {"3e2", 300, "exponent"},
      {"2.5E-1", 0.25, "upper-case exponent, signed"},
      {"SIN(PI/2)", 1, "upper case is read as lower case"},
      {"X*Y", 1, "variables regardless of case"},
      {"1e-5000", 0, "a number too small for extended precision is 0"},
  };
  // Exact equality holds because every expected value here is exactly representable, or is the
  // value of a well-defined rounding.
  for (const CasoValore& c : casi) EXPECT_EQ(Valore(c.formula), c.atteso) << c.formula << ": " << c.cosa;
}

// The expected values are floats widened to double, so any extra precision in the base, the
// exponent or the result would break the exact comparison.
TEST(TVxCalcExpress, PowerInSinglePrecision) {
  // Hand-checked with python3: operands and result rounded to float.
  const CasoValore casi[] = {
      {"2^(0.5)", 1.4142135381698608, "square root of 2 in single precision"},
      {"1.1^2", 1.2100000381469727, "the base is rounded to float first"},
      {"10^(0.1)", 1.258925437927246, "e^(0.1f·ln 10), rounded"},
      {"sin(y)^2", 0.22984886169433594, "^ applies to the function's value"},
      {"0^0", 1, "exponent 0"},
      {"0^2", 0, "base 0, positive exponent"},
      {"(-2)^3", -8, "integral exponent of a negative base"},
      {"(-1)^16777215", -1, "a large odd exponent done by multiplication"},
      {"(-1)^2147483520", 1, "the largest single-precision exponent done by multiplication"},
      {"1^3000000000", 1, "beyond it, through the logarithm"},
      {"2^(-2)", 0.25, "negative integral exponent as a reciprocal"},
  };
  // 16777215 is 2^24 - 1, the largest odd integer a float holds exactly. 2147483520 is the largest
  // float below 2^31, so both are still raised by repeated multiplication.
  for (const CasoValore& c : casi) EXPECT_EQ(Valore(c.formula), c.atteso) << c.formula << ": " << c.cosa;
}

TEST(TVxCalcExpress, EveryFunctionAndConstant) {
  // Constants are taken from <numbers> so that each expected value is the nearest double and needs
  // no hand rounding.
  constexpr double pi = std::numbers::pi;
  const double e = std::numbers::e;
  const CasoValore casi[] = {
      {"pi", pi, ""},
      {"cos(0)", 1, ""},
      {"sin(pi/6)", 0.5, ""},
      {"tg(pi/4)", 1, ""},
      {"tan(pi/4)", 1, ""},
      {"ctg(pi/4)", 1, ""},
      {"cotan(pi/4)", 1, ""},
      {"abs(-2.5)", 2.5, ""},
      {"sgn(-3)", -1, ""},
      {"sign(0)", 0, ""},
      {"sgn(0.001)", 1, ""},
      {"sqrt(16)", 4, ""},
      {"ln(1)", 0, ""},
      {"exp(1)", e, ""},
      {"arcsin(1)", pi / 2, ""},
      {"arccos(0)", pi / 2, ""},
      {"arctg(1)", pi / 4, ""},
      {"arctan(1)", pi / 4, ""},
      {"arcctg(1)", pi / 4, ""},
      {"arccotan(0)", pi / 2, ""},
      {"sh(1)", 1.1752011936438014, ""},
      {"sinh(0)", 0, ""},
      {"ch(0)", 1, ""},
      {"cosh(1)", (e + 1 / e) / 2, ""},
      {"th(1)", 0.7615941559557649, ""},
      {"tanh(0)", 0, ""},
      {"cth(1)", 1.3130352854993315, ""},
      {"coth(1)", 1.3130352854993315, ""},
      {"heaviside(0)", 1, ""},
      {"h(-0.5)", 0, ""},
      {"h(3)", 1, ""},
  };
  // The tolerance grows with the size of the expected value: for an expected value of 1 it is
  // 8e-16, a few units in the last place of a double.
  for (const CasoValore& c : casi)
    EXPECT_NEAR(Valore(c.formula), c.atteso, 4e-16 * (1 + std::fabs(c.atteso))) << c.formula;
  // The processor's sine and cosine stop at 2^63: beyond, 0.
  EXPECT_EQ(Valore("sin(1e19)"), 0);
  EXPECT_EQ(Valore("cos(1e19)"), 0);
  // 1e18 lies below 2^63 (about 9.22e18), so its cosine is computed. 1e19 lies above it and yields
  // 0.
  EXPECT_NE(Valore("cos(1e18)"), 0);
}

// Only a decimal separator is refused. Division, exponent notation and pi may still produce a
// non-integral value.
TEST(TVxCalcExpress, IntegerOnlyModeRefusesADecimalPointOnly) {
  EXPECT_EQ(Valore("7/2", true), 3.5);
  EXPECT_EQ(Valore("3e2", true), 300);
  EXPECT_EQ(Valore("2*pi", true), 2 * std::numbers::pi);
  for (const char* f : {"3.5", "1,5"}) {
    const EsitoFormula e = ValutaFormula(f, {}, true);
    EXPECT_FALSE(e.Ok) << f;
    EXPECT_EQ(e.Messaggio, "Wrong integer number.") << f;
    // Position 2 is the separator itself in both "3.5" and "1,5".
    EXPECT_EQ(e.Posizione, 2u) << f;
  }
}

// The diCalcolo field separates errors met while computing (division by zero, a domain error, an
// overflow) from errors in reading the text. Most reading errors carry an empty message.
struct CasoErrore {
  const char* formula;
  const char* messaggio;
  std::size_t posizione;
  bool diCalcolo;
  const char* cosa;
};

// When the error is only seen at the end of the text, the position points one past the last
// character. For example, "3." reports 3 and "((1+2)" reports 7.
TEST(TVxCalcExpress, EachMessageWithItsPosition) {
  const CasoErrore casi[] = {
      {"3.", "Wrong number.", 3, false, "no digit after the decimal point"},
      {"3.e2", "Wrong number.", 3, false, "no digit after the decimal point, exponent follows"},
      {"3e", "Wrong number.", 3, false, "e at the end"},
      {"3e+", "Wrong number.", 4, false, "no digit after the exponent's sign"},
      {"1+3e-x", "Wrong number.", 6, false, "a letter after the exponent's sign"},
      {"2*z", "Unknown variable", 3, false, "a name that is not known"},
      {"x+sine(1)", "Unknown variable", 3, false, "function names match whole"},
      {"", "", 1, false, "nothing at all"},
      {"2*-3", "", 3, false, "a sign after an operator"},
      {"2+-x", "", 3, false, "a sign after an operator, before a name"},
      {"2 3", "", 3, false, "two operands in a row"},
      {"(2)(3)", "", 4, false, "two parentheses in a row"},
      {"2+", "", 3, false, "an operator without operand"},
      {"*2", "", 1, false, "an operator without operand, at the start"},
      {"sin 2", "", 5, false, "a function without ("},
      {"2^-1", "", 3, false, "a sign as exponent"},
      {"2^sin(1)", "", 3, false, "an exponent that is not a number or a variable"},
      {"2^(1+1)", "", 5, false, "a parenthesised exponent must be alone"},
      {"2#3", "", 2, false, "a character outside the language"},
      {"2\t3", "", 2, false, "a tab is not a blank"},
      {"((1+2)", "Error in formula!", 7, false, "a parenthesis left open"},
      {"(1+2))", "Error in formula!", 6, false, "one parenthesis too many"},
      {"1)+2", "Error in formula!", 2, false, "a parenthesis closed first"},
      {"1/0", "Wrong expression", 2, true, "division by zero"},
      {"1/(1/0)", "Wrong expression", 5, true, "an infinity in between is an error too"},
      {"ln(0)", "Wrong expression", 1, true, "logarithm of zero"},
      {"2+ln(-1)", "Wrong expression", 3, true, "logarithm of a negative number"},
      {"sqrt(-1)", "Wrong expression", 1, true, "root of a negative number"},
      {"arcsin(2)", "Wrong expression", 1, true, "outside the domain"},
      {"exp(100000)", "Wrong expression", 1, true, "overflow"},
      {"10^39", "Wrong expression", 3, true, "overflow of the single-precision power"},
      {"0^(-1)", "Wrong expression", 2, true, "zero to a negative power"},
      {"(-8)^(0.5)", "Wrong expression", 5, true, "fractional power of a negative base"},
      {"cth(0)", "Wrong expression", 1, true, "hyperbolic cotangent of zero"},
      // 2147483647 is 2^31 in single precision, beyond the multiplications: through the logarithm.
      {"(-1)^2147483647", "Wrong expression", 5, true, "the logarithm of a negative base"},
      {"1e5000", "Wrong expression", 1, true, "a number beyond extended precision"},
      {"1e400*1", "Wrong expression", 1, true, "beyond double precision"},
  };
  for (const CasoErrore& c : casi) {
    // Only x is defined here, so any other name, such as z, is reported as an unknown variable.
    const EsitoFormula e = ValutaFormula(c.formula, {{"x", 2.0L}});
    EXPECT_FALSE(e.Ok) << c.formula;
    EXPECT_EQ(e.Messaggio, c.messaggio) << c.formula << ": " << c.cosa;
    EXPECT_EQ(e.Posizione, c.posizione) << c.formula << ": " << c.cosa;
    EXPECT_EQ(e.DiCalcolo, c.diCalcolo) << c.formula << ": " << c.cosa;
  }
}

// Names are matched without regard to case, and the first match in the list wins. In "massa*G",
// massa resolves to "Massa" at index 0 and G to "g" at index 1, giving 2 · 9.81, while the third
// value is never read.
TEST(TVxCalcExpress, VariablesByPositionInTheList) {
  TVxCalcExpress calc;
  calc.Variabili() = {"Massa", "g", "massa"};
  calc.SetFormula("massa*G");
  const long double valori[] = {2, 9.81L, 100};
  // The first equal name counts.
  EXPECT_EQ(calc.Calculate(valori), 2 * 9.81L);
  const long double pochi[] = {2};
  try {
    (void)calc.Calculate(pochi);
    FAIL() << "a variable without a value was evaluated";
  } catch (const ErroreFormula& e) {
    // With a single value, G at index 1 has no value. Position 7 is G's place in the
    // seven-character formula.
    EXPECT_EQ(e.Messaggio(), "Error in formula!");
    EXPECT_EQ(e.Posizione(), 7u);
  }
}

// A fresh object already evaluates "0". A failed SetFormula leaves no tree, so Calculate throws
// until a later SetFormula succeeds. The stored formula is kept in lower case.
TEST(TVxCalcExpress, StartsWithZeroAndHoldsNoTreeAfterAnError) {
  TVxCalcExpress calc;
  EXPECT_EQ(calc.Formula(), "0");
  EXPECT_EQ(calc.Calculate(), 0);
  EXPECT_FALSE(calc.Errore());
  EXPECT_THROW(calc.SetFormula("(1"), ErroreFormula);
  EXPECT_TRUE(calc.Errore());
  EXPECT_TRUE(calc.Nodi().empty());
  EXPECT_THROW((void)calc.Calculate(), ErroreFormula);
  calc.SetFormula("Pi*2");
  EXPECT_FALSE(calc.Errore());
  EXPECT_EQ(calc.Formula(), "pi*2");
  EXPECT_EQ(calc.Calculate(), 2 * std::numbers::pi_v<long double>);
}

// Nodes are stored children first, so each node's Left and Right refer to earlier entries, and -1
// marks an absent child. The negation comes last because the leading sign covers the whole
// product.
TEST(TVxCalcExpress, TreeOfAFormula) {
  TVxCalcExpress calc;
  calc.Variabili() = {"x"};
  calc.SetFormula("-x*sin(2)");
  const auto n = calc.Nodi();
  ASSERT_EQ(n.size(), 5u);
  // Children first: x, 2, sin, *, then the negation over the whole term.
  EXPECT_EQ(n[0].Kind, TVxCalcExpress::Variabile);
  EXPECT_EQ(n[0].Text, "0");
  EXPECT_EQ(n[1].Kind, TVxCalcExpress::Numero);
  EXPECT_EQ(n[1].Text, "2");
  EXPECT_EQ(n[2].Kind, TVxCalcExpress::Sin);
  EXPECT_EQ(n[2].Text, "sin");
  EXPECT_EQ(n[2].Left, 1);
  EXPECT_EQ(n[3].Kind, TVxCalcExpress::Per);
  EXPECT_EQ(n[3].Left, 0);
  EXPECT_EQ(n[3].Right, 2);
  EXPECT_EQ(n[4].Kind, TVxCalcExpress::Negazione);
  EXPECT_EQ(n[4].Left, 3);
  EXPECT_EQ(n[4].Right, -1);
}

// Builds the long and deeply nested formulas used by the bound checks.
std::string Ripeti(std::string_view s, std::size_t volte) {
  std::string r;
  for (std::size_t i = 0; i < volte; ++i) r += s;
  return r;
}

// "1" followed by 2047 copies of "+1" is 4095 characters, and the trailing blank makes 4096, which
// is still accepted. One more "+1" makes 4097 characters, refused at the position just past the
// bound.
TEST(TVxCalcExpress, LengthAndNestingAreBounded) {
  // 2048 ones added up, 4095 characters: a left-deep tree as long as the formula, evaluated without
  // recursion.
  EXPECT_EQ(Valore("1" + Ripeti("+1", 2047)), 2048);
  EXPECT_EQ(Valore("1" + Ripeti("+1", 2047) + " "), 2048) << "exactly the longest formula";
  EsitoFormula e = ValutaFormula("1" + Ripeti("+1", 2048));
  EXPECT_EQ(e.Messaggio, "Error in formula!");
  EXPECT_EQ(e.Posizione, TVxCalcExpress::kLunghezzaMassima + 1);
  // A huge formula is refused as quickly, whatever its nesting.
  e = ValutaFormula(Ripeti("(", 1000000));
  EXPECT_EQ(e.Messaggio, "Error in formula!");

  const int d = TVxCalcExpress::kProfonditaMassima;
  // Exactly kProfonditaMassima levels are accepted, whether they come from plain parentheses or
  // from function calls.
  EXPECT_EQ(Valore(Ripeti("(", d) + "1" + Ripeti(")", d)), 1);
  EXPECT_EQ(Valore(Ripeti("abs(", d) + "-1" + Ripeti(")", d)), 1);
  for (const std::string& profonda : {Ripeti("(", d + 1) + "1" + Ripeti(")", d + 1),
                                      Ripeti("sin(", d + 1) + "1" + Ripeti(")", d + 1), Ripeti("(", 2000)}) {
    e = ValutaFormula(profonda);
    EXPECT_EQ(e.Messaggio, "Error in formula!") << profonda.substr(0, 8);
    EXPECT_FALSE(e.DiCalcolo);
  }
  // The level over the bound is where it is refused.
  EXPECT_EQ(ValutaFormula(Ripeti("(", 2000)).Posizione, static_cast<std::size_t>(d + 1));
  // Each "sin(" adds four characters, so the (d+1)-th opening parenthesis falls at 4(d+1) = 4d +
  // 4.
  EXPECT_EQ(ValutaFormula(Ripeti("sin(", d + 1)).Posizione, static_cast<std::size_t>(4 * d + 4));
  // Long chains of the other operators and exponents.
  EXPECT_EQ(Valore("2" + Ripeti("*1", 2000)), 2);
  EXPECT_EQ(Valore("1" + Ripeti("^1", 2000)), 1);
  // The leading "-1" is a negative literal, so the chain is -1 - 2000 = -2001.
  EXPECT_EQ(Valore("-1" + Ripeti("-1", 2000)), -2001);
}

TEST(LeggiAssegnazione, NameAndPlainNumber) {
  const auto a = LeggiAssegnazione("Massa=1.5e3");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->first, "Massa");
  EXPECT_EQ(a->second, 1500);
  EXPECT_EQ(LeggiAssegnazione("x=-0.25")->second, -0.25);
  // A comma is rejected here although formulas accept it. Trailing blanks, "inf" and out-of-range
  // numbers such as 1e400 are also rejected.
  for (const char* sbagliata : {"=2", "x=", "x", "x=abc", "x=2=3", "x=1e400", "x=2 ", "x=inf", "x=1,5"})
    EXPECT_FALSE(LeggiAssegnazione(sbagliata).has_value()) << sbagliata;
}

// Exit code 0 comes with the value and a newline on the output. Exit code 1 comes with a message
// on the error stream. As the cases show, integral results print without a decimal point and large
// ones print in exponent form.
TEST(EseguiCalc, ValueOnStandardOutputOrMessageOnStandardError) {
  struct Caso {
    const char* formula;
    std::vector<VariabileFormula> variabili;
    bool intero;
    int codice;
    const char* uscita;
    const char* errori;
  };
  const Caso casi[] = {
      // 2·π·√3 = 10.88279618540530... (python3 with 60-digit decimals), the nearest double.
      {"2*pi*sqrt(3)", {}, false, 0, "10.882796185405308\n", ""},
      {"1500/60", {}, false, 0, "25\n", ""},
      {"2*9.81", {}, false, 0, "19.62\n", ""},
      {"x^2/v", {{"x", 3}, {"v", 2}}, false, 0, "4.5\n", ""},
      {"1e21*1", {}, false, 0, "1e+21\n", ""},
      {"1/0", {}, false, 1, "", "Wrong expression\n"},
      {"3.5", {}, true, 1, "", "Wrong integer number.\n"},
      {"q+1", {}, false, 1, "", "Unknown variable\n"},
      // The grammar's own errors have an empty message, which printed an empty line: the command
      // line names them with the 1-based position where they were found.
      {"2*-3", {}, false, 1, "", "Error in formula! (position 3)\n"},
      {"1+", {}, false, 1, "", "Error in formula! (position 3)\n"},
      {"", {}, false, 1, "", "Error in formula! (position 1)\n"},
      {"(((", {}, false, 1, "", "Error in formula! (position 4)\n"},
  };
  // All three outputs are compared for each case, so a success must leave the error text empty and
  // a failure must leave the output empty.
  for (const Caso& c : casi) {
    const UscitaCalc u = EseguiCalc(c.formula, c.variabili, c.intero);
    EXPECT_EQ(u.Codice, c.codice) << c.formula;
    EXPECT_EQ(u.Uscita, c.uscita) << c.formula;
    EXPECT_EQ(u.Errori, c.errori) << c.formula;
  }
  // The numeric field shows the evaluator's own message, which stays empty.
  EXPECT_EQ(ValutaFormula("2*-3").Messaggio, "");
}

}  // namespace
}  // namespace sizerion::core
