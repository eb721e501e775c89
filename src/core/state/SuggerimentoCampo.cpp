/*
 * Builds a field's three-line tooltip: PulisciDidascalia tidies the caption, CercaIngresso finds
 * the input's description among every device's inputs to give the unit, with UnitaDidascalia as
 * the fallback, and the range is worded from the DatiCampo bounds the field itself checks.
 */
#include "core/state/SuggerimentoCampo.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/devices/Dispositivi.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

std::string Generale(double valore, char separatore) {
  char testo[64];
  std::snprintf(testo, sizeof testo, "%.15g", valore);
  std::string s = testo;
  for (char& c : s)
    if (c == '.') c = separatore;
  return s;
}

std::string PulisciDidascalia(std::string testo) {
  std::string pulito;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    // "&&" is a literal ampersand, a single one marks the accelerator.
    if (testo[i] == '&') {
      // "Load && Mass" keeps one ampersand; "&Mass (kg):" loses its accelerator mark and becomes
      // "Mass (kg)" once the trailing colon is stripped.
      if (i + 1 < testo.size() && testo[i + 1] == '&') pulito += testo[++i];
      continue;
    }
    // A caption of two lines ("Force L (N)" over "weight included") reads as one.
    pulito += testo[i] == '\n' ? ' ' : testo[i];
  }
  while (!pulito.empty() && (pulito.back() == ' ' || pulito.back() == ':')) pulito.pop_back();
  while (!pulito.empty() && pulito.front() == ' ') pulito.erase(pulito.begin());
  return pulito;
}

}  // namespace

std::optional<Ingresso> CercaIngresso(std::string_view nome) {
  for (const Dispositivo& d : Dispositivi())
    for (const Ingresso& i : d.Ingressi)
      if (i.Nome == nome) return i;
  return std::nullopt;
}

std::string UnitaDidascalia(std::string_view didascalia) {
  const auto chiusa = didascalia.rfind(')');
  if (chiusa == std::string_view::npos) return {};
  const auto aperta = didascalia.rfind('(', chiusa);
  // Empty parentheses, as in "Ratio ()", give no unit; searching back from the last ')' pairs it
  // with the nearest '(' before it.
  if (aperta == std::string_view::npos || chiusa <= aperta + 1) return {};
  return std::string(didascalia.substr(aperta + 1, chiusa - aperta - 1));
}

std::string TestoSuggerimento(const DatiCampo& campo, bool inglese, char separatore) {
  std::string testo = PulisciDidascalia(campo.Didascalia);
  testo += '\n';
  const std::optional<Ingresso> descrizione = CercaIngresso(campo.Nome);
  // A described input always takes its description's unit, even an empty one; the caption is read
  // only for a field described nowhere.
  std::string unita = descrizione ? std::string(descrizione->Unita) : UnitaDidascalia(campo.Didascalia);
  testo += Tr(inglese, "Unità: ", "Unit: ");
  if (!unita.empty())
    testo += unita;
  else if (descrizione)
    testo += Tr(inglese, "nessuna (un rapporto)", "none (a ratio)");
  else
    testo += Tr(inglese, "vedere la didascalia", "see the caption");
  testo += '\n';
  testo += Tr(inglese, "Ammesso: ", "Admitted: ");
  // The same lower bound as MinimoIngresso: a positive two-decimal field starts at 0.01.
  const double minimo = campo.Positivo ? std::pow(10.0, -campo.Decimali) : campo.Minimo;
  // A field that checks no range reads "any value" whatever bounds it carries.
  const bool conMinimo = campo.Limitato && std::isfinite(minimo);
  const bool conMassimo = campo.Limitato && std::isfinite(campo.Massimo);
  if (conMinimo && conMassimo)
    testo += Tr(inglese, "da ", "from ") + Generale(minimo, separatore) + Tr(inglese, " a ", " to ") +
             Generale(campo.Massimo, separatore);
  else if (conMinimo)
    testo += Tr(inglese, "almeno ", "at least ") + Generale(minimo, separatore);
  else if (conMassimo)
    testo += Tr(inglese, "al massimo ", "at most ") + Generale(campo.Massimo, separatore);
  else
    testo += Tr(inglese, "qualsiasi valore", "any value");
  return testo;
}

}  // namespace sizerion::core
