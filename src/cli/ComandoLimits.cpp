/*
 * Handles "limits". It takes a project file and one code, with --lang, --stroke and --json. It
 * opens the project only when its device kind has a Size call, then prints the text that
 * EseguiLimiti builds for that code. A failure from EseguiLimiti is told on stderr with its own
 * exit code.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/limits/LimitiElemento.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoLimits(const Argomenti& args) {
  constexpr const char* kUsoLimits = "limits FILE CODE [--stroke X] [--lang it|en] [--json]";
  std::string file;
  std::optional<std::string> codice;
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto uscita =
            LeggiOpzioneComune(args, i, kOpzioneLingua | kOpzioneCorsa | kOpzioneJson, kUsoLimits, opzioni)) {
      if (*uscita != 0) return *uscita;
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else if (!codice && !args[i].starts_with("--")) {
      codice = args[i];
    } else {
      return ErroreUso(kUsoLimits);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoLimits);
  StatoApplicazione stato;
  // The language is applied before reading, so messages from the project reader already use it.
  if (opzioni.Inglese) stato.ApplicaInglese();
  return RiportaRifiuti([&] {
    Catalogo catalogo;
    const RichiestaProgetto richiesta{
        true, [](const Dispositivo& d) { return d.Size != nullptr; }, " cannot be sized here", {}};
    if (const auto uscita = ApriProgetto(file, richiesta, stato, catalogo)) return *uscita;
    // Corsa stays 0 and Json stays false when their options are absent.
    const EsitoLimiti esito = EseguiLimiti(stato, catalogo, *codice, opzioni.Json, opzioni.Corsa);
    if (esito.CodiceUscita != 0) {
      std::cerr << "error: " << file << ": " << esito.Errore << "\n";
      return esito.CodiceUscita;
    }
    std::cout << esito.Testo << std::flush;
    return 0;
  });
}

}  // namespace sizerion::cli
