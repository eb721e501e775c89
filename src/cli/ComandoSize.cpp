#include <iostream>
#include <optional>
#include <stdexcept>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/export/ListaCsv.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoSize(const Argomenti& args) {
  constexpr const char* kUsoSize = "size FILE [--stroke X] [--row N | --json | --csv] [--lang it|en]";
  std::string file;
  OpzioniComuni opzioni;
  bool csv = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto uscita = LeggiOpzioneComune(
            args, i, kOpzioneCorsa | kOpzioneRiga | kOpzioneJson | kOpzioneLingua, kUsoSize, opzioni)) {
      if (*uscita != 0) return *uscita;
    } else if (args[i] == "--csv") {
      csv = true;
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return ErroreUso(kUsoSize);
    }
  }
  // The JSON document and the CSV list every row, so a chosen row (whose memo the plain output ends
  // with) has no place in them.
  if (file.empty() || ((opzioni.Json || csv) && opzioni.Riga) || (opzioni.Json && csv))
    return ErroreUso(kUsoSize);

  StatoApplicazione stato;
  if (opzioni.Inglese) stato.ApplicaInglese();
  return RiportaRifiuti([&] {
    try {
      Catalogo catalogo;
      const RichiestaProgetto richiesta{
          true, [](const Dispositivo& d) { return d.Size != nullptr; }, " cannot be sized here", {}};
      if (const auto uscita = ApriProgetto(file, richiesta, stato, catalogo)) return *uscita;
      const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
      if (opzioni.Json)
        std::cout << EseguiSizeJson(stato, catalogo, opzioni.Corsa) << std::flush;
      else if (csv)
        std::cout << CsvProgetto(stato, catalogo, opzioni.Corsa) << std::flush;
      else
        std::cout << dispositivo.Size(stato, catalogo, opzioni.Corsa, opzioni.Riga) << std::flush;
      // Nothing admitted: why, on stderr after the list's own line, so that stdout stays the list.
      if (!opzioni.Json)
        std::cerr << TestoPiuVicini(PiuViciniProgetto(stato, catalogo, opzioni.Corsa), stato.Inglese);
      if (dispositivo.AvvisiSize) {
        for (const std::string& avviso : dispositivo.AvvisiSize(stato, catalogo))
          std::cerr << "warning: " << file << ": " << avviso << "\n";
      }
    } catch (const std::out_of_range& e) {
      // A row the list does not have.
      std::cerr << "error: " << file << ": " << e.what() << "\n";
      return 1;
    }
    return 0;
  });
}

}  // namespace sizerion::cli
