/*
 * Tests the calc command of the command-line program end to end. Each case runs it through
 * EseguiCli with an argument list and compares the exit code, stdout and stderr exactly with the
 * expected text. The cases fall into four groups: exit code 0 with the printed value, code 1 with
 * the evaluator's message on stderr, code 2 for a malformed command line, and one very deeply
 * nested formula. Each case's perche text is streamed into every failed expectation, so a failure
 * names the rule that case covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/EseguiCli.h"

namespace {

using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;

// One command line and its exact expected result; out and err are compared whole, trailing newline
// included.
struct Caso {
  std::vector<std::string> argomenti;
  int codice;
  const char* out;
  const char* err;
  const char* perche;
};

// Uses EXPECT rather than ASSERT, so one case can report a wrong code, stdout and stderr together
// and the loop still runs the remaining cases.
void Verifica(const Caso& c) {
  const EsitoCli u = EseguiCli(c.argomenti);
  EXPECT_EQ(u.codice, c.codice) << c.perche;
  EXPECT_EQ(u.out, c.out) << c.perche;
  EXPECT_EQ(u.err, c.err) << c.perche;
}

TEST(CalcCli, PrintsTheValueAsTheShortestTextThatReadsBack) {
  // Traced through the cases: 2^3^2 reads as (2^3)^2 = 8^2 = 64, not 2^9 = 512; -2^2 reads as
  // (-2)^2 = 4; but -x^2 with x=2 reads as -(2^2) = -4.
  const Caso casi[] = {
      {{"calc", "1500/60"}, 0, "25\n", "", "a whole value has no decimal point"},
      {{"calc", "2*9.81"}, 0, "19.62\n", "", "decimal point"},
      {{"calc", "1,5+1.5"}, 0, "3\n", "", "both separators read as the decimal point"},
      {{"calc", "-2^2"}, 0, "4\n", "", "a leading minus before a digit is part of the number"},
      {{"calc", "2^3^2"}, 0, "64\n", "", "^ associates to the left"},
      {{"calc", "2^(0.5)"}, 0, "1.4142135381698608\n", "", "powers are in single precision"},
      {{"calc", "SIN(PI/2)"}, 0, "1\n", "", "upper case is read as lower case"},
      {{"calc", "2*pi*r", "--var", "r=0.5"}, 0, "3.141592653589793\n", "", "a named value"},
      {{"calc", "-x^2", "--var", "x=2"}, 0, "-4\n", "", "a leading sign takes the whole term"},
      {{"calc", "--var", "a=3", "a*b", "--var", "b=1e-3"}, 0, "0.003\n", "", "options anywhere"},
      {{"calc", "7", "--integer"}, 0, "7\n", "", "a whole number in integer mode"},
  };
  for (const Caso& c : casi) Verifica(c);
}

TEST(CalcCli, PrintsTheEvaluatorsMessageOnStandardError) {
  // Positions count from 1: "1+" reports position 3, one past its last character, and an empty
  // formula reports position 1.
  const Caso casi[] = {
      {{"calc", "3e"}, 1, "", "Wrong number.\n", "exponent without digits"},
      {{"calc", "3.e2"}, 1, "", "Wrong number.\n", "no digit after the point"},
      {{"calc", "x+1"}, 1, "", "Unknown variable\n", "a name that is not given"},
      {{"calc", "((1+2)"}, 1, "", "Error in formula!\n", "unbalanced parentheses"},
      {{"calc", "(1+2))"}, 1, "", "Error in formula!\n", "unbalanced parentheses"},
      {{"calc", "3.5", "--integer"}, 1, "", "Wrong integer number.\n", "integer mode"},
      {{"calc", "1/0"}, 1, "", "Wrong expression\n", "no value"},
      {{"calc", "ln(-1)"}, 1, "", "Wrong expression\n", "no value"},
      // A grammar error has an empty message: "Error in formula!" and where it was found instead.
      {{"calc", "2*-3"}, 1, "", "Error in formula! (position 3)\n", "a grammar error"},
      {{"calc", "1+"}, 1, "", "Error in formula! (position 3)\n", "an operand missing at the end"},
      {{"calc", ""}, 1, "", "Error in formula! (position 1)\n", "an empty formula"},
      {{"calc", "((("}, 1, "", "Error in formula! (position 4)\n", "only parentheses"},
  };
  for (const Caso& c : casi) Verifica(c);
}

TEST(CalcCli, RefusesAMalformedCommandLine) {
  // Exit code 2 separates a bad command line from a bad formula (code 1). Covered here: no
  // formula, two formulas, --var without a value, without '=', with an empty name, with a value
  // that is not a number, and with a value that is not finite.
  const std::vector<std::vector<std::string>> casi = {
      {"calc"},
      {"calc", "1", "2"},
      {"calc", "x", "--var"},
      {"calc", "x", "--var", "x"},
      {"calc", "x", "--var", "=3"},
      {"calc", "x", "--var", "x=abc"},
      {"calc", "x", "--var", "x=inf"},
  };
  for (const auto& argomenti : casi) {
    const EsitoCli u = EseguiCli(argomenti);
    // Only the code and an empty stdout are checked, not the message; the last argument labels
    // each failure.
    EXPECT_EQ(u.codice, 2) << argomenti.back();
    EXPECT_EQ(u.out, "") << argomenti.back();
  }
}

TEST(CalcCli, ADeeplyNestedFormulaGetsAMessageNotACrash) {
  // 50000 nested parentheses must end with exit code 1 and some message on stderr rather than a
  // crash; the wording of the message is not fixed.
  const std::string formula = std::string(50000, '(') + "1" + std::string(50000, ')');
  const EsitoCli u = EseguiCli({"calc", formula});
  EXPECT_EQ(u.codice, 1);
  EXPECT_EQ(u.out, "");
  EXPECT_FALSE(u.err.empty());
}

}  // namespace
