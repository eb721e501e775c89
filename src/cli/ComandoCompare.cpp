/*
 * Handles "compare". It reads a project file, a bounded number of element codes and the shared
 * --lang, --stroke and --json options. It opens the project only for a device kind that has a Size
 * call. EseguiConfronto then builds the comparison, which is printed on stdout; a failure is told
 * on stderr with the comparison's own exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/Catalogo.h"
#include "core/compare/ConfrontoElementi.h"
#include "core/devices/Dispositivi.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoCompare(const Argomenti& args) {
  constexpr const char* kUsoCompare = "compare FILE CODE CODE... [--stroke X] [--lang it|en] [--json]";
  std::string file;
  std::vector<std::string> codici;
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto uscita = LeggiOpzioneComune(args, i, kOpzioneLingua | kOpzioneCorsa | kOpzioneJson,
                                               kUsoCompare, opzioni)) {
      // A nonzero value means the option was malformed and its usage error is already printed.
      // Zero means the option was consumed.
      if (*uscita != 0) return *uscita;
    } else if (args[i].starts_with("--")) {
      return ErroreUso(kUsoCompare);
    } else if (file.empty()) {
      file = args[i];
    } else {
      codici.push_back(args[i]);
    }
  }
  if (file.empty()) return ErroreUso(kUsoCompare);
  if (codici.size() < kMinimoConfronto || codici.size() > kMassimoConfronto)
    return ErroreUso(std::string(kUsoCompare) + ": from 2 to 6 codes");
  StatoApplicazione stato;
  // The language is set before the project is read, as ApriProgetto expects.
  if (opzioni.Inglese) stato.ApplicaInglese();
  return RiportaRifiuti([&] {
    Catalogo catalogo;
    // The request keeps the stored-input check on and refuses a device kind whose table entry has
    // no Size call.
    const RichiestaProgetto richiesta{
        true, [](const Dispositivo& d) { return d.Size != nullptr; }, " cannot be sized here", {}};
    if (const auto uscita = ApriProgetto(file, richiesta, stato, catalogo)) return *uscita;
    const EsitoConfronto esito = EseguiConfronto(stato, catalogo, codici, opzioni.Json, opzioni.Corsa);
    if (esito.CodiceUscita != 0) {
      std::cerr << "error: " << file << ": " << esito.Errore << "\n";
      return esito.CodiceUscita;
    }
    std::cout << esito.Testo << std::flush;
    return 0;
  });
}

}  // namespace sizerion::cli
