/*
 * Stores checks in a trace: each Controllo keeps its names, kind, figures or texts and outcome,
 * and a trace passes when all its checks did.
 */
#include "core/verify/Traccia.h"

#include <algorithm>

namespace sizerion::core {

double Controllo::Rapporto() const {
  switch (Tipo) {
    case Confronto::Minore:
    case Confronto::MinoreUguale:
      return Valore / Limite;
    case Confronto::Maggiore:
    case Confronto::MaggioreUguale:
      return Limite / Valore;
    case Confronto::Regola:
      break;
  }
  // Reached for Regola, which has no two figures to divide.
  return std::numeric_limits<double>::quiet_NaN();
}

bool Traccia::Superata() const {
  // An empty trace counts as passed, since all_of is true over no elements.
  return std::all_of(Controlli.begin(), Controlli.end(), [](const Controllo& c) { return c.Superato; });
}

void RegistraConfronto(Traccia& t, std::string_view nomeIt, std::string_view nomeEn, Confronto tipo,
                       double valore, double limite, bool ok) {
  Controllo c;
  c.NomeIt = std::string(nomeIt);
  c.NomeEn = std::string(nomeEn);
  c.Tipo = tipo;
  c.Valore = valore;
  c.Limite = limite;
  c.Superato = ok;
  t.Aggiungi(std::move(c));
}

bool Regola(Traccia* t, std::string_view nomeIt, std::string_view nomeEn, bool ok,
            const std::function<std::string()>& testoValore,
            const std::function<std::string()>& testoRegola) {
  if (t != nullptr) {
    Controllo c;
    c.NomeIt = std::string(nomeIt);
    c.NomeEn = std::string(nomeEn);
    c.Tipo = Confronto::Regola;
    // An empty function leaves its text empty; the texts are built only when a trace exists.
    if (testoValore) c.TestoValore = testoValore();
    if (testoRegola) c.TestoRegola = testoRegola();
    c.Superato = ok;
    t->Aggiungi(std::move(c));
  }
  // ok is returned unchanged whether or not it was recorded.
  return ok;
}

}  // namespace sizerion::core
