#pragma once
// The text of `sizerion-cli options`: the options page entered for a code of a linear or rotary
// project, the user's choices applied in order, and the groups and the completed code printed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/linear/PaginaOpzioni.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// A group's caption as the command prints it and as --choose names it: the page's caption without
// its leading and trailing blanks (" Tipo esecuzione " prints "Tipo esecuzione").
[[nodiscard]] std::string DidascaliaStampata(GruppoOpzioni gruppo, bool inglese);

// One printed line of a group: the caption, then each item, TAB-joined, the selected item with a
// "*" in front; no line break.
[[nodiscard]] std::string RigaGruppoOpzioni(const PaginaOpzioni& pagina, GruppoOpzioni gruppo, bool inglese);

struct EsitoOpzioni {
  std::string Testo;   // stdout: one line per group shown, in page order, then "code: " and the code
  std::string Errore;  // when not empty the command fails: the message for stderr, exit 1
  // A completed code that still has open positions: "note: " and its open-positions note, for stderr
  // (the command succeeds; the code is printed, but it is not orderable as it stands).
  std::string Nota;
};

// The project in stato (a linear or rotary project as read from its file, language stato.Inglese)
// carried to its selection page as Next on its application page does (the verification sets what the
// options read: the ISO energy flag, the KC records' codes); then `codice` chosen there, the options
// page entered, and each choice "GROUP=ITEM" applied in the order given. GROUP is a shown group's
// printed caption, ITEM one of its items' texts, both in the project's language and exact. A choice
// without "=", an unknown group or item, an empty code or a project of another kind is an error.
// The error of `sizerion-cli options` for a code that no row of the project's selection page gives
// (a message line, a code of other inputs, a made-up code): the page never goes on with it. None
// when the code is a row's code, or for a project the options page has no list for (EseguiOpzioni
// says why).
[[nodiscard]] std::optional<std::string> CodiceFuoriElenco(const StatoApplicazione& stato,
                                                           const Catalogo& catalogo, std::string_view codice);

[[nodiscard]] EsitoOpzioni EseguiOpzioni(const StatoApplicazione& stato, const Catalogo& catalogo,
                                         std::string_view codice, const std::vector<std::string>& scelte);

}  // namespace sizerion::core
