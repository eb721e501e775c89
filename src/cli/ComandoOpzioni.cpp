#include "core/linear/ComandoOpzioni.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoOpzioni(const Argomenti& args) {
  constexpr const char* kUsoOpzioni =
      "options FILE.aln|FILE.art --code CODE [--choose GROUP=ITEM ...] [--lang it|en]";
  std::string file;
  std::optional<std::string> codice;
  std::vector<std::string> scelte;
  bool inglese = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--code" && i + 1 < args.size()) {
      codice = args[++i];
    } else if (args[i] == "--choose" && i + 1 < args.size()) {
      scelte.push_back(args[++i]);
    } else if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoOpzioni);
      inglese = args[++i] == "en";
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return ErroreUso(kUsoOpzioni);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoOpzioni);

  StatoApplicazione stato;
  if (inglese) stato.ApplicaInglese();
  try {
    LeggiProgetto(file, stato);
    Catalogo catalogo;
    CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo);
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
    std::cerr << esito.Nota << std::flush;
  } catch (const ErroreProgetto& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    if (!e.Dettaglio().empty()) std::cerr << "detail: " << e.Dettaglio() << "\n";
    return 1;
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sizerion::cli
