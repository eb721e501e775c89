/*
 * Builds the note for an order code that still holds placeholders. NotaCodiceAperto scans for runs
 * of consecutive placeholders; for each run, Posizioni names its positions counted from 1 and
 * Significato picks a meaning from the code's prefix and the run's exact span. Both helpers write
 * English or Italian.
 */
#include "core/catalog/CodiceAperto.h"

#include <cstddef>

#include "core/catalog/CodiciOrdine.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// The positions of one run of placeholders, "13–17" or "8", and its verb agreeing with the number.
std::string Posizioni(std::size_t da, std::size_t a, bool inglese) {
  std::string t;
  if (da == a) {
    t = inglese ? "position " : "posizione ";
    t += std::to_string(da);
    t += inglese ? " open" : " aperta";
  } else {
    t = inglese ? "positions " : "posizioni ";
    t += std::to_string(da) + "\u2013" + std::to_string(a);
    t += inglese ? " open" : " aperte";
  }
  return t;
}

// What the run stands for in the code's layout (positions from 1).
std::string Significato(std::string_view codice, std::size_t da, std::size_t a, bool inglese) {
  // Only an exact match of the span counts: a NORV run covering just 14–16 gets the generic
  // meaning.
  if (codice.starts_with(co::PrefissoNORV) && da == 13 && a == 17)
    return inglese ? "Z-Grip fixing, to be agreed with the maker"
                   : "fissaggio Z-Grip, da concordare con il produttore";
  if (codice.starts_with(co::PrefissoKC) && da == 8 && a == 8)
    return inglese ? "no version of the catalogue fits this combination, which has no order code"
                   : "nessuna versione del catalogo per questa combinazione, che non ha codice d'ordine";
  return inglese ? "to be agreed with the maker" : "da concordare con il produttore";
}

}  // namespace

bool CodiceAperto(std::string_view codice) { return codice.find(co::Segnaposto) != std::string_view::npos; }

std::string NotaCodiceAperto(std::string_view codice, bool inglese) {
  std::string nota;
  for (std::size_t i = codice.find(co::Segnaposto); i != std::string_view::npos;) {
    std::size_t fine = i;
    while (fine + 1 < codice.size() && codice[fine + 1] == co::Segnaposto) ++fine;
    if (!nota.empty()) nota += "; ";
    nota += Posizioni(i + 1, fine + 1, inglese) + ": " + Significato(codice, i + 1, fine + 1, inglese);
    // The search resumes past the run, so no run is reported twice.
    i = codice.find(co::Segnaposto, fine + 1);
  }
  return nota;
}

}  // namespace sizerion::core
