#include <iostream>
#include <optional>
#include <stdexcept>

#include "cli/Comandi.h"
#include "cli/NumeriArgomenti.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/export/ListaCsv.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"
#include "core/state/Dispositivi.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoSize(const Argomenti& args) {
  constexpr const char* kUsoSize = "size FILE [--stroke X] [--row N | --json | --csv] [--lang it|en]";
  std::string file;
  float corsa = 0;
  std::optional<long long> riga;
  bool inglese = true;
  bool json = false;
  bool csv = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--stroke") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoSize);
      if (const auto errore = LeggiCorsa(args[++i], corsa)) return ErroreUso(*errore);
    } else if (args[i] == "--row") {
      if (i + 1 >= args.size() || !LeggiIntero(args[i + 1], riga)) return ErroreUso(kUsoSize);
      ++i;
    } else if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--csv") {
      csv = true;
    } else if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoSize);
      inglese = args[++i] == "en";
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return ErroreUso(kUsoSize);
    }
  }
  // The JSON document and the CSV list every row, so a chosen row (whose memo the plain output ends
  // with) has no place in them.
  if (file.empty() || ((json || csv) && riga) || (json && csv)) return ErroreUso(kUsoSize);

  StatoApplicazione stato;
  if (inglese) stato.ApplicaInglese();
  try {
    LeggiProgetto(file, stato);
    if (const auto rifiuto = IngressoProgettoRifiutato(stato)) {
      std::cerr << "error: " << file << ": " << rifiuto->Testo() << "\n";
      return 1;
    }
    const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
    if (!dispositivo.Size) {
      std::cerr << "error: " << file << ": a project of device kind "
                << static_cast<int>(ByteTipo(stato.TipoDispositivo)) << " cannot be sized here\n";
      return 1;
    }
    Catalogo catalogo;
    CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo);
    if (json)
      std::cout << EseguiSizeJson(stato, catalogo, corsa) << std::flush;
    else if (csv)
      std::cout << CsvProgetto(stato, catalogo, corsa) << std::flush;
    else
      std::cout << dispositivo.Size(stato, catalogo, corsa, riga) << std::flush;
    // Nothing admitted: why, on stderr after the list's own line, so that stdout stays the list.
    if (!json) std::cerr << TestoPiuVicini(PiuViciniProgetto(stato, catalogo, corsa), stato.Inglese);
    if (dispositivo.AvvisiSize) {
      for (const std::string& avviso : dispositivo.AvvisiSize(stato, catalogo))
        std::cerr << "warning: " << file << ": " << avviso << "\n";
    }
  } catch (const ErroreProgetto& e) {
    // The message names the file; the detail names the field.
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    if (!e.Dettaglio().empty()) std::cerr << "detail: " << e.Dettaglio() << "\n";
    return 1;
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return 1;
  } catch (const std::out_of_range& e) {
    // A row the list does not have.
    std::cerr << "error: " << file << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sizerion::cli
