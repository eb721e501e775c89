/*
 * Handles "explain". It takes a project file and exactly one code, with --lang and --stroke. It
 * opens the project only for a kind that can be sized, then prints the text that EseguiExplain
 * builds for that code. A failure goes to stderr with its own exit code.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoExplain(const Argomenti& args) {
  constexpr const char* kUsoExplain = "explain FILE CODE [--stroke X] [--lang it|en]";
  std::string file;
  std::optional<std::string> codice;
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto uscita =
            LeggiOpzioneComune(args, i, kOpzioneLingua | kOpzioneCorsa, kUsoExplain, opzioni)) {
      if (*uscita != 0) return *uscita;
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else if (!codice && !args[i].starts_with("--")) {
      codice = args[i];
    } else {
      return ErroreUso(kUsoExplain);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoExplain);

  StatoApplicazione stato;
  // The language must be chosen before ApriProgetto reads the project.
  if (opzioni.Inglese) stato.ApplicaInglese();
  return RiportaRifiuti([&] {
    Catalogo catalogo;
    const RichiestaProgetto richiesta{
        true, [](const Dispositivo& d) { return d.Size != nullptr; }, " cannot be sized here", {}};
    if (const auto uscita = ApriProgetto(file, richiesta, stato, catalogo)) return *uscita;
    // opzioni.Corsa is 0 unless --stroke was given.
    const EsitoExplain esito = EseguiExplain(stato, catalogo, *codice, opzioni.Corsa);
    if (esito.CodiceUscita != 0) {
      std::cerr << "error: " << file << ": " << esito.Errore << "\n";
      return esito.CodiceUscita;
    }
    std::cout << esito.Testo << std::flush;
    return 0;
  });
}

}  // namespace sizerion::cli
