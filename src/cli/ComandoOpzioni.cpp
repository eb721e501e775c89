/*
 * Handles "options". It reads an .aln or .art project together with --code and any number of
 * --choose GROUP=ITEM. The project is opened without the stored-input or device-kind checks. A
 * code outside the catalogue's list is refused; otherwise the options that EseguiOpzioni reports
 * are printed on stdout and its note on stderr.
 */
#include "core/linear/ComandoOpzioni.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/Catalogo.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoOpzioni(const Argomenti& args) {
  constexpr const char* kUsoOpzioni =
      "options FILE.aln|FILE.art --code CODE [--choose GROUP=ITEM ...] [--lang it|en]";
  std::string file;
  std::optional<std::string> codice;
  std::vector<std::string> scelte;
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // If --code or --choose is the last argument, this branch is skipped. The word then reaches
    // the usage error below, because it starts with "--".
    if (args[i] == "--code" && i + 1 < args.size()) {
      // When --code is repeated, the last value wins.
      codice = args[++i];
    } else if (args[i] == "--choose" && i + 1 < args.size()) {
      // The choices keep the order given and are passed unparsed to EseguiOpzioni.
      scelte.push_back(args[++i]);
    } else if (const auto uscita = LeggiOpzioneComune(args, i, kOpzioneLingua, kUsoOpzioni, opzioni)) {
      if (*uscita != 0) return *uscita;
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return ErroreUso(kUsoOpzioni);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoOpzioni);

  StatoApplicazione stato;
  if (opzioni.Inglese) stato.ApplicaInglese();
  return RiportaRifiuti([&] {
    Catalogo catalogo;
    // No check of the stored inputs: the verb reads a code's options, not the sizing.
    if (const auto uscita = ApriProgetto(file, {false, nullptr, "", {}}, stato, catalogo)) return *uscita;
    // CodiceFuoriElenco returns a reason only when the code is not in the list, and this check
    // runs before any option is worked out.
    if (const auto fuori = CodiceFuoriElenco(stato, catalogo, *codice)) {
      std::cerr << "error: " << file << ": " << *fuori << "\n";
      return 1;
    }
    const EsitoOpzioni esito = EseguiOpzioni(stato, catalogo, *codice, scelte);
    if (!esito.Errore.empty()) {
      std::cerr << "error: " << file << ": " << esito.Errore << "\n";
      return 1;
    }
    std::cout << esito.Testo << std::flush;
    // The note goes to stderr so that stdout holds only the options text.
    std::cerr << esito.Nota << std::flush;
    return 0;
  });
}

}  // namespace sizerion::cli
