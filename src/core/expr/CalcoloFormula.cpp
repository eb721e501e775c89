#include "core/expr/CalcoloFormula.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/expr/TVxCalcExpress.h"
#include "core/text/TestoNumeroBreve.h"

namespace sizerion::core {

EsitoFormula ValutaFormula(std::string_view formula, const std::vector<VariabileFormula>& variabili,
                           bool soloIntero) {
  EsitoFormula e;
  TVxCalcExpress calc;
  std::vector<long double> valori;
  valori.reserve(variabili.size());
  for (const auto& [nome, valore] : variabili) {
    calc.Variabili().push_back(nome);
    valori.push_back(valore);
  }
  calc.SetSoloIntero(soloIntero);
  try {
    calc.SetFormula(formula);
    e.Valore = calc.Calculate(valori);
    // The field and the command line hold doubles: a value beyond them has no value either.
    if (!std::isfinite(static_cast<double>(e.Valore))) {
      e.Messaggio = kMsgEspressione;
      e.Posizione = 1;
      e.DiCalcolo = true;
      return e;
    }
    e.Ok = true;
  } catch (const ErroreFormula& err) {
    e.Messaggio = err.Messaggio();
    e.Posizione = err.Posizione();
    e.DiCalcolo = err.FaseErrore() == ErroreFormula::Fase::Calcolo;
  }
  return e;
}

std::optional<VariabileFormula> LeggiAssegnazione(std::string_view testo) {
  const std::size_t uguale = testo.find('=');
  if (uguale == std::string_view::npos || uguale == 0) return std::nullopt;
  const std::string_view numero = testo.substr(uguale + 1);
  double valore = 0;
  const char* fine = numero.data() + numero.size();
  const auto [ptr, ec] = std::from_chars(numero.data(), fine, valore, std::chars_format::general);
  if (numero.empty() || ec != std::errc() || ptr != fine || !std::isfinite(valore)) return std::nullopt;
  return VariabileFormula{std::string(testo.substr(0, uguale)), valore};
}

UscitaCalc EseguiCalc(std::string_view formula, const std::vector<VariabileFormula>& variabili,
                      bool soloIntero) {
  UscitaCalc u;
  const EsitoFormula e = ValutaFormula(formula, variabili, soloIntero);
  if (!e.Ok) {
    u.Codice = 1;
    // The grammar's own errors carry an empty message, which the numeric field shows as it is (the
    // caret marks the place); on a terminal an empty line says nothing.
    u.Errori = e.Messaggio.empty()
                   ? std::string(kMsgFormula) + " (position " + std::to_string(e.Posizione) + ")\n"
                   : e.Messaggio + "\n";
    return u;
  }
  u.Uscita = TestoNumeroBreve(static_cast<double>(e.Valore)) + "\n";
  return u;
}

}  // namespace sizerion::core
