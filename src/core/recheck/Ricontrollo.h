#pragma once
// Saved projects checked against another catalogue: `sizerion-cli recheck` and the program's
// "Check projects against this catalogue…". Each project is sized as `sizerion-cli size` sizes it,
// with the new catalogue and (when given) the catalogue it was saved against, and what the project
// chose is looked up in both lists. Projects are independent of one another: they are checked on
// as many threads as asked, and only the result of each is kept, never the project itself.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sizerion::core {

struct Catalogo;

struct EsitoRicontrollo {
  enum class Stato { Invariato, SceltaNonAmmessa, ListaCambiata, Rifiutato };
  std::string File;
  Stato Esito = Stato::Invariato;
  std::string Messaggio;             // with Rifiutato: why, naming nothing but the file's own fault
  std::string Dispositivo;           // "gripper", "linear actuator", "rotary actuator", "shock absorber"
  std::string Scelta;                // the chosen item as `explain` names it; empty when none is known
  std::string NotaScelta;            // why no chosen item is known, when Scelta is empty
  std::optional<bool> AmmessaPrima;  // with a reference catalogue
  bool AmmessaOra = false;
  std::optional<double> UtilizzoPrima;  // highest margin ratio of the chosen item's checks
  std::optional<double> UtilizzoOra;
  std::vector<std::string> NuoveAmmesse;   // items admitted now and not before
  std::vector<std::string> NonPiuAmmesse;  // items admitted before and not now
  [[nodiscard]] bool Cambiato() const { return Esito != Stato::Invariato; }
};

// One project file against the catalogue `nuovo` and, when given, the one it was saved against. The
// chosen item is the row the project stores (a gripper or shock absorber its grid row, a linear or
// rotary project the row of its saved choice), taken in the list of the catalogue it was saved
// against, or without `prima` in the new list; "before" is then that item only. Never throws for a
// file: a refused one comes back Rifiutato with its message (in the language asked for, as the
// notes).
[[nodiscard]] EsitoRicontrollo RicontrollaProgetto(const std::string& file, const Catalogo& nuovo,
                                                   const Catalogo* prima, bool inglese = true);

// The project files named: a file as it is, a folder walked (sub-folders too) for the project
// extensions of the kind table, a path that is neither reported as a refused result. Sorted by path,
// each once.
struct FileDaControllare {
  std::vector<std::string> File;
  std::vector<EsitoRicontrollo> Rifiutati;  // paths that could not be walked or do not exist
};
[[nodiscard]] FileDaControllare RaccogliProgetti(const std::vector<std::string>& percorsi);

// Every file checked on `lavori` threads (0: the machine's processors); results in the order of
// `file`, whatever the threads. `avanzamento` (may be empty) is called after each project with the
// count done and the total, from any of the threads, never two at a time. With `ferma` set the
// threads stop taking projects; the projects not checked then have no result (the vector holds
// only those done, still in order of `file`).
[[nodiscard]] std::vector<EsitoRicontrollo> RicontrollaTutti(
    const std::vector<std::string>& file, const Catalogo& nuovo, const Catalogo* prima, unsigned lavori,
    const std::function<void(std::size_t fatti, std::size_t totale)>& avanzamento = {},
    const std::atomic<bool>* ferma = nullptr, bool inglese = true);

struct SommaRicontrollo {
  std::size_t Controllati = 0;  // every result, refused ones included
  std::size_t Invariati = 0;
  std::size_t SceltaNonAmmessa = 0;
  std::size_t ListaCambiata = 0;
  std::size_t Rifiutati = 0;
};
[[nodiscard]] SommaRicontrollo SommaDi(const std::vector<EsitoRicontrollo>& esiti);

// The exit code of `recheck`: 1 when a file was refused, else 3 when something changed, else 0.
[[nodiscard]] int CodiceUscitaRicontrollo(const SommaRicontrollo& s);

// A ratio as the results show it: "78.4 %", "—" for none.
[[nodiscard]] std::string TestoRapporto(const std::optional<double>& r, char separatore = '.');
// The status in words: "unchanged", "chosen item no longer admitted", "list changed", "refused"
// ("invariato", "articolo scelto non più ammesso", "lista cambiata", "rifiutato").
[[nodiscard]] std::string TestoStato(EsitoRicontrollo::Stato s, bool inglese = true);

// The outputs of `recheck`, each ending in '\n'. Text: one line per result, then the summary line
// "checked N, unchanged N, chosen item no longer admitted N, list changed N, refused N". CSV: a header
// and one row per result (RFC 4180 quoting), no summary. JSON: {"catalog", "was", "projects": [...],
// "summary": {...}}.
[[nodiscard]] std::string TestoRicontrollo(const std::vector<EsitoRicontrollo>& esiti);
[[nodiscard]] std::string CsvRicontrollo(const std::vector<EsitoRicontrollo>& esiti);
[[nodiscard]] std::string JsonRicontrollo(const std::vector<EsitoRicontrollo>& esiti,
                                          const std::string& catalogo,
                                          const std::optional<std::string>& prima);

}  // namespace sizerion::core
