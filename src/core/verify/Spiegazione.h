#pragma once
// The answer to "why this item, and why not that one?": every check a verification made for one
// catalogue item, in its order, and whether the selection lists the item; the items a user can
// pick from; and the texts made of a trace (the grid's utilisation column, the rows of the "why
// not?" dialog, the lines of `sizerion-cli explain`, the checks in `sizerion-cli size --json`).
// Nothing here decides anything: the checks are those the verification itself recorded through
// Traccia.h, and "listed" is read from the selection's own result.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/JsonCampi.h"
#include "core/verify/RaccoltaTracce.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

// One item of the searchable list of the "why not?" dialog.
struct CandidatoSpiegazione {
  std::string Codice;       // what the user types or picks; the explanation accepts it
  std::string Descrizione;  // shown beside the code
  std::size_t Indice = 0;   // the item's index in the route's catalogue array
};

// A code that an earlier candidate already has gets "#n" appended, n its record's number from 1, so
// that every code names one item and the first of equal codes keeps the code itself.
void RendiCodiciUnici(std::vector<CandidatoSpiegazione>& candidati);

// Every item of a catalogue array by its Codice, a repeated code with its "#n".
template <class R>
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiPerCodice(const std::vector<R>& catalogo) {
  std::vector<CandidatoSpiegazione> c;
  c.reserve(catalogo.size());
  for (std::size_t i = 0; i < catalogo.size(); ++i) c.push_back({catalogo[i].Codice, "", i});
  RendiCodiciUnici(c);
  return c;
}

// The search of the dialog's list: the candidates whose code or description holds the text, letters
// compared without regard to case (ASCII letters; other characters as they are), in list order. An
// empty text keeps them all.
[[nodiscard]] std::vector<CandidatoSpiegazione> FiltraCandidati(
    const std::vector<CandidatoSpiegazione>& candidati, std::string_view testo);

// The first candidate whose code is the text, nullptr when none is.
[[nodiscard]] const CandidatoSpiegazione* CercaCandidato(const std::vector<CandidatoSpiegazione>& candidati,
                                                         std::string_view codice);

struct Spiegazione {
  std::string Codice;      // the item as the candidates list it
  std::size_t Indice = 0;  // in the route's catalogue array
  bool Ammesso = false;    // the selection lists the item
  Traccia Controlli;       // every check made for the item, in order

  // The first check that failed: where the verification stopped, or, in the routines that go on
  // after a failure so that every figure shows, the first reason the item was refused. None when
  // every check passed.
  [[nodiscard]] std::optional<std::size_t> Fermata() const;
};

// One row of a route's result list with the checks of the item behind it: what the utilisation
// column and `sizerion-cli size --json` are made of.
struct RigaSpiegata {
  std::string Testo;                  // the row as `sizerion-cli size` prints it
  std::string Codice;                 // the order code the row lists
  std::optional<std::size_t> Indice;  // the item behind the row; none for a message line
  std::string Elemento;               // that item as the candidates list it
  Traccia Controlli;                  // its checks
};

// The utilisation column of rows (TestoUtilizzo of each; empty for a message line).
[[nodiscard]] std::vector<std::string> UtilizzoRighe(const std::vector<RigaSpiegata>& righe, bool inglese,
                                                     char separatore = '.');

// For the grids whose row 0 is a header and whose rows carry their item's catalogue index (-1 for
// the header and the "not found" row), with the traces of the run that filled the grid:
// the utilisation column, the caption in the header row, TestoUtilizzo in each item's row, an empty
// text in the "not found" row;
[[nodiscard]] std::vector<std::string> UtilizzoGriglia(const std::vector<std::int32_t>& indici,
                                                       int numTrovati, const RaccoltaTracce& tracce,
                                                       bool inglese, char separatore = '.');
// the rows after the header, each with its cells joined by TAB and its item's code.
[[nodiscard]] std::vector<RigaSpiegata> RigheSpiegateGriglia(
    const std::vector<std::vector<std::string>>& celle, const std::vector<std::int32_t>& indici,
    const RaccoltaTracce& tracce, const std::function<std::string(std::size_t indice)>& codice);

// The explanation of an item from the run that filled such a grid: listed when a row carries the
// item's index, the item's trace as the run recorded it.
[[nodiscard]] Spiegazione SpiegazioneDaGriglia(const CandidatoSpiegazione& elemento,
                                               const std::vector<std::int32_t>& indici,
                                               const RaccoltaTracce& tracce);

// The name of a check in the language.
[[nodiscard]] const std::string& NomeControllo(const Controllo& c, bool inglese);

// "<", "<=", ">", ">=", or "rule" for a check that is not a comparison of two numbers.
[[nodiscard]] std::string_view SimboloConfronto(Confronto tipo);

// Whether a check measures a margin of load, force, moment, torque, energy or speed against a limit.
// The range and membership checks — the stroke the item has or is built with, the pressure within
// the working range, the gripping distance within the catalogue's curves, the mounting — are not:
// they decide pass or fail only, however close the value lies to the range's end.
[[nodiscard]] bool MisuraMargine(const Controllo& c);

// The utilisation: the margin check (MisuraMargine) with the highest ratio of required to
// admissible. Only finite ratios count: a rule has none, and an infinite or undefined ratio says
// nothing of the margin. None when no check has one.
struct UtilizzoMassimo {
  double Rapporto = 0;
  std::size_t Indice = 0;  // of the check in the trace
};
[[nodiscard]] std::optional<UtilizzoMassimo> UtilizzoDi(const Traccia& t);

// Whether a check records that the item's figures were carried beyond the catalogue's data (a
// gripping distance beyond the curves, a mass beyond the chart): a rule that passes, and that every
// text made of the trace has to show, because the design's arithmetic extends the data silently.
[[nodiscard]] bool MarcaEstrapolazione(const Controllo& c);

// The full text of those checks of a trace, "name: value rule" joined by "; " ("L extrapolated
// beyond the catalogue's curves: 300 mm > 100 mm"); empty when the item's figures stay within the
// catalogue's data.
[[nodiscard]] std::string TestoEstrapolazione(const Traccia& t, bool inglese);

// TestoEstrapolazione of each row (empty for a message line).
[[nodiscard]] std::vector<std::string> EstrapolazioneRighe(const std::vector<RigaSpiegata>& righe,
                                                           bool inglese);

// The caption of the grids' utilisation column: "Utilizzo" / "Utilisation".
[[nodiscard]] std::string TitoloUtilizzo(bool inglese);

// The utilisation column's text of an item: the highest ratio as a percentage with one decimal and
// the name of its check, "78.4 % (Fs / gripping force)"; "—" when no check of the item has a ratio
// (every check a rule).
[[nodiscard]] std::string TestoUtilizzo(const Traccia& t, bool inglese, char separatore = '.');

// One row of the "why not?" dialog, every figure through the number formatter: value and limit with
// four decimals (the value and rule texts for a rule), the ratio as a percentage with one decimal
// ("—" for a rule or an undefined ratio), and "superato" / "passed" or "non superato" / "failed".
struct RigaControllo {
  std::string Nome;
  std::string Valore;
  std::string Confronto;
  std::string Limite;
  std::string Rapporto;
  std::string Esito;
  bool Superato = false;
};
[[nodiscard]] std::vector<RigaControllo> RigheControlli(const Traccia& t, bool inglese,
                                                        char separatore = '.');

// The line under the dialog's rows: "Ammesso: ogni controllo superato" / "Admitted: every check
// passed", or "Non ammesso: si ferma a «name»" / "Not admitted: stopped at “name”"; for an item
// listed in some code kind only, "Ammesso, non in ogni tipo di codice: «name» non superato" /
// "Admitted, not in every code kind: “name” failed", name the first check that failed.
[[nodiscard]] std::string TestoEsito(const Spiegazione& s, bool inglese);

// The lines `sizerion-cli explain` prints, one per check, each ending in '\n', the fields joined by
// TAB: name (language), value, comparison (SimboloConfronto), limit, ratio, "pass" or "fail". Numbers
// with '.' and four decimals ("NAN", "INF", "-INF" when not finite); a rule prints its value and rule
// texts ("-" for an empty one) and "-" as its ratio, as does a comparison whose ratio is undefined
// (an infinite ratio prints "INF").
[[nodiscard]] std::string RigheExplain(const Traccia& t, bool inglese);

// The checks as a JSON array of objects {name, comparison, value, limit, ratio, pass, margin}: value
// and limit numbers ("NaN", "Infinity", "-Infinity" when not finite; the texts for a rule), ratio the
// same, or null where the line of `explain` prints "-"; margin whether the check counts for the
// utilisation (MisuraMargine).
[[nodiscard]] Json JsonControlli(const Traccia& t, bool inglese);

// A figure of a check as a JSON value, as the catalogue sources write numbers: a value a float
// holds exactly in its shortest text, other doubles as they are, "NaN", "Infinity", "-Infinity".
[[nodiscard]] Json JsonNumero(double v);

}  // namespace sizerion::core
