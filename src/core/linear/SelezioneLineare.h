#pragma once
// The linear route from the application page's Next to the chosen code, without widgets: the call of
// the family's verification, the result grid, the choice of a row on the selection page, and the text
// `sizerion-cli size` prints for a linear project.

#include <string>
#include <string_view>
#include <vector>

#include "core/linear/PaginaLineare.h"
#include "core/state/StatoApplicazione.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

// The verification of a linear family on its record in stato: the lines of the result grid, one per
// admissible code (optionally followed by its figures) or the family's message lines; empty when
// nothing is admissible. `separatore` is the decimal separator of the figures and messages; `tracce`
// is asked for the trace of each catalogue item checked (indexes of the family's catalogue array);
// `recordRighe`, when given, receives the catalogue index behind each line (-1 for a message line).
// The rodless check also sets stato.CoeffM and clears DatiALSS.Valori.
[[nodiscard]] std::vector<std::string> VerificaFamigliaLineare(
    const Catalogo& catalogo, StatoApplicazione& stato, int famiglia, char separatore = '.',
    const TracciaPerElemento& tracce = {}, std::vector<std::int32_t>* recordRighe = nullptr);

// Next on the application page: the page goes into the record of stato.FamigliaLineare, the project
// is marked modified, the verification runs and the record's code becomes the first line. With no
// line the grid is one empty row, the code is cleared and the user stays on the page with Messaggio.
struct EsitoAvantiLineare {
  std::vector<std::string> Righe;  // rows of the grid
  // One per row: true when the row carries a code. A message row ("Velocità troppo elevata!") is
  // shown but never chosen; the record's code is the first row that carries one (empty when none).
  std::vector<bool> RigheCodice;
  bool Avanti = false;  // the selection page is enabled and shown, its row 0 chosen
  // When Avanti is false: "Nessun codice trovato" / "Code not found", or for a stroke list with no
  // stroke chosen (families 3 and 5) "Scegliere una corsa dall'elenco" / "Choose a stroke from the
  // list", with no verification.
  std::string Messaggio;
};
[[nodiscard]] EsitoAvantiLineare AvantiApplicazioneLineare(const Catalogo& catalogo, StatoApplicazione& stato,
                                                           const ValoriPaginaLineare& pagina,
                                                           char separatore = '.');

// A grid row split at its first blank: the code before it (the whole row without a blank), and the
// figures text from two characters after it to just before the first ")" (empty without a blank or a
// ")" after it).
[[nodiscard]] std::string CodiceDaRiga(std::string_view riga);
[[nodiscard]] std::string ValoriDaRiga(std::string_view riga);

// Entering the selection page on the remembered row: the family's code becomes that row whole, except
// for the rodless cylinders (family 2), whose code is the text before the first blank (empty when the
// row has none).
void EntraSelezioneLineare(StatoApplicazione& stato, int famiglia, std::string_view riga);

// A row chosen in the grid: the code before the first blank; for family 2 also DatiALSS.Valori.
void ScegliRigaLineare(StatoApplicazione& stato, int famiglia, std::string_view riga);

// Next on the selection page with the grid's current row (0-based index and text; row 0 is chosen
// again first). False when the code is empty: the wizard stays. Otherwise CodiceSelezionato takes the
// code and, for family 2, DatiALSS.CodiceABC tells whether its fourth character is "A", "B" or "C".
[[nodiscard]] bool AvantiSelezioneLineare(StatoApplicazione& stato, int famiglia, int indiceRiga,
                                          std::string_view riga);

// A linear project as Next on the application page leaves it after opening it and walking there:
// the weight added to the force that the record's orientation chooses (stato.ForzaPeso set), then
// the page's fields copied back into the record; the fields hold every stored value as stored (a T27
// or compact guided stroke that is not in the stroke list gives 0).
[[nodiscard]] StatoApplicazione StatoLineareSullaPagina(const StatoApplicazione& stato);

// A linear project carried as far as the options page, for the report of `sizerion-cli report`: the
// page's Next (StatoLineareSullaPagina and the verification), then row `riga` (from 1) chosen on the
// selection page and its Next. RigaScelta is false, with the code left as the page's Next set it,
// when the list has no such row or the row is a message that carries no code.
struct EsitoRigaLineare {
  StatoApplicazione Stato;
  std::vector<std::string> Righe;  // the grid
  std::vector<bool> RigheCodice;   // one per row: the row carries a code (not a message)
  bool RigaScelta = false;
};
[[nodiscard]] EsitoRigaLineare SelezionaRigaLineare(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                    int riga, char separatore = '.');

// The codes the selection page of a linear project offers (the code of each row that carries one, in
// list order), as Next on its application page computes the list.
[[nodiscard]] std::vector<std::string> CodiciSelezioneLineare(const StatoApplicazione& stato,
                                                              const Catalogo& catalogo);

// The output of `sizerion-cli size` for a linear project in stato (of family stato.FamigliaLineare):
// the verification's lines on the page's inputs (StatoLineareSullaPagina), one per line with '.' as
// the decimal separator, or "Nessun codice trovato" / "Code not found" by stato.Inglese; every line
// ends in '\n'.
[[nodiscard]] std::string EseguiSizeLineare(const StatoApplicazione& stato, const Catalogo& catalogo);

}  // namespace sizerion::core
