#pragma once
// The rotary route on the selection page without its widgets: the chosen row's code in DatiAR, and
// the project carried as far as the options page for the report of `sizerion-cli report`.

#include <string>
#include <string_view>
#include <vector>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

struct Catalogo;

// Entering the selection page on the remembered row: DatiAR.Codice becomes that row, whole.
void EntraSelezioneRotante(StatoApplicazione& stato, std::string_view riga);

// A row chosen in the grid: DatiAR.Codice becomes the text before its first blank (the whole row
// without one).
void ScegliRigaRotante(StatoApplicazione& stato, std::string_view riga);

// Next on the selection page with the grid's current row (0-based index and text; row 0 is chosen
// again first). False when the code is empty: the wizard stays. Otherwise CodiceSelezionato takes it.
[[nodiscard]] bool AvantiSelezioneRotante(StatoApplicazione& stato, int indiceRiga, std::string_view riga);

// A rotary project carried as far as the options page: the project put back on the application page
// and its Next (the verification), row `riga` (from 1) chosen on the selection page and its Next,
// then the options page entered, which completes the code with its preselected choices (Opzioni).
// RigaScelta is false, with the code left as the application page's Next set it and the options page
// not entered, when the list has no such row or the row carries no code.
struct EsitoRigaRotante {
  StatoApplicazione Stato;
  std::vector<std::string> Righe;  // the grid
  bool RigaScelta = false;
};
[[nodiscard]] EsitoRigaRotante SelezionaRigaRotante(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                    long long riga);

}  // namespace sizerion::core
