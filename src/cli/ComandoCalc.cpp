/*
 * Handles the "calc" verb. It collects one formula, any number of --var assignments and the
 * --integer flag, then hands them to EseguiCalc. Its output, its error text and its exit code are
 * passed straight through.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "core/expr/CalcoloFormula.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoCalc(const Argomenti& args) {
  constexpr const char* kUsoCalc = "calc FORMULA [--var NAME=VALUE ...] [--integer]";
  std::optional<std::string> formula;
  std::vector<VariabileFormula> variabili;
  bool soloIntero = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--var") {
      // A --var given as the last argument has no value to read.
      if (i + 1 >= args.size()) return ErroreUso(kUsoCalc);
      const std::optional<VariabileFormula> v = LeggiAssegnazione(args[++i]);
      if (!v) return ErroreUso("--var " + args[i] + ": expected NAME=VALUE with a plain number");
      variabili.push_back(*v);
    } else if (args[i] == "--integer") {
      soloIntero = true;
    } else if (!formula) {
      // A formula may begin with "-" (a negative number), so anything that is not one of the
      // options above is the formula.
      formula = args[i];
    } else {
      // A second bare argument is a usage error, because only one formula is taken.
      return ErroreUso(kUsoCalc);
    }
  }
  if (!formula) return ErroreUso(kUsoCalc);
  const UscitaCalc u = EseguiCalc(*formula, variabili, soloIntero);
  // Output is flushed before the errors are written, so the two streams appear in order on a
  // shared terminal.
  std::cout << u.Uscita << std::flush;
  std::cerr << u.Errori << std::flush;
  return u.Codice;
}

}  // namespace sizerion::cli
