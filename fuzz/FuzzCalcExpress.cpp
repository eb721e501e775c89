// The formula evaluator (TVxCalcExpress, behind the numeric fields that take formulas and
// `sizerion-cli calc`): any text as a formula, with or without variables, in either mode. A formula
// either parses or is refused with one of the evaluator's messages at a position inside it; a
// parsed one either has a value or is refused with "Wrong expression"; the same tree always gives
// the same value; the printed value reads back to the same double.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Finding.h"
#include "FuzzInput.h"
#include "HeapPeak.h"
#include "core/expr/TVxCalcExpress.h"
#include "core/text/TestoNumeroBreve.h"

namespace {

using namespace sizerion;
using core::ErroreFormula;
using core::TVxCalcExpress;

// The tree holds at most a node per character, and evaluation a value per node.
constexpr std::size_t kHeapPerByte = 256;

constexpr std::array<std::string_view, 3> kNomi = {"x", "Massa", "v_2"};
constexpr std::array<long double, 8> kValori = {2, -0.5L, 0, 1e300L, -1e-300L, 3.5L, 1e4000L, 100};

bool MessaggioDiAnalisi(const std::string& m) {
  return m == core::kMsgInteroErrato || m == core::kMsgNumeroErrato || m == core::kMsgVariabileIgnota ||
         m == core::kMsgSintassi || m == core::kMsgFormula;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::uint8_t modo = in.Byte();
  const std::uint8_t scelta = in.Byte();
  const std::string_view formula = in.Rest();

  TVxCalcExpress calc;
  calc.SetSoloIntero((modo & 1U) != 0);
  std::vector<long double> valori;
  for (std::size_t k = 0; k < ((modo >> 1U) & 3U) && k < kNomi.size(); ++k) {
    calc.Variabili().emplace_back(kNomi[k]);
    valori.push_back(kValori[(scelta >> (3 * k)) & 7U]);
  }

  const fuzz::HeapPeak peak;
  bool analizzata = false;
  try {
    calc.SetFormula(formula);
    analizzata = true;
  } catch (const ErroreFormula& e) {
    fuzz::Require(e.FaseErrore() == ErroreFormula::Fase::Analisi,
                  "a parse error raised as an evaluation error");
    fuzz::Require(MessaggioDiAnalisi(e.Messaggio()), "unknown parse message \"" + e.Messaggio() + "\"");
    const std::size_t ultima = std::min(formula.size(), TVxCalcExpress::kLunghezzaMassima) + 1;
    fuzz::Require(e.Posizione() >= 1 && e.Posizione() <= ultima,
                  "parse error at position " + std::to_string(e.Posizione()));
    fuzz::Require(calc.Errore() && calc.Nodi().empty(), "a refused formula left a tree");
  }

  if (!analizzata) {
    try {
      (void)calc.Calculate(valori);
      fuzz::Finding("a refused formula was evaluated");
    } catch (const ErroreFormula& e) {
      fuzz::Require(e.Messaggio() == core::kMsgFormula,
                    "evaluating no formula said \"" + e.Messaggio() + "\"");
    }
    fuzz::RequireHeapWithin(peak, formula.size(), kHeapPerByte, "formula evaluator");
    return 0;
  }

  const auto nodi = calc.Nodi();
  fuzz::Require(!nodi.empty(), "a parsed formula without a tree");
  for (std::size_t i = 0; i < nodi.size(); ++i) {
    fuzz::Require(nodi[i].Left < static_cast<std::int32_t>(i) && nodi[i].Right < static_cast<std::int32_t>(i),
                  "a node before its operands");
  }

  long double primo = 0;
  bool valore = false;
  try {
    primo = calc.Calculate(valori);
    valore = true;
  } catch (const ErroreFormula& e) {
    fuzz::Require(e.FaseErrore() == ErroreFormula::Fase::Calcolo && e.Messaggio() == core::kMsgEspressione,
                  "evaluation refused with \"" + e.Messaggio() + "\"");
    fuzz::Require(e.Posizione() >= 1 && e.Posizione() <= formula.size(),
                  "evaluation error at position " + std::to_string(e.Posizione()));
  }
  fuzz::RequireHeapWithin(peak, formula.size(), kHeapPerByte, "formula evaluator");
  if (!valore) return 0;

  fuzz::Require(std::isfinite(primo), "a value that is not finite");
  const long double secondo = calc.Calculate(valori);
  fuzz::Require(primo == secondo, "the same tree gave two values");

  const double d = static_cast<double>(primo);
  if (std::isfinite(d)) {
    const std::string testo = core::TestoNumeroBreve(d);
    double letto = 0;
    const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), letto);
    fuzz::Require(ec == std::errc() && fine == testo.data() + testo.size() &&
                      std::bit_cast<std::uint64_t>(letto) == std::bit_cast<std::uint64_t>(d),
                  "printed " + testo + " does not read back");
  }
  return 0;
}
