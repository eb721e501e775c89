#include <iostream>
#include <optional>
#include <string>

#include "cli/Comandi.h"
#include "cli/NumeriArgomenti.h"
#include "cli/ProgettoDimensionabile.h"
#include "core/limits/LimitiElemento.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoLimits(const Argomenti& args) {
  constexpr const char* kUsoLimits = "limits FILE CODE [--stroke X] [--lang it|en] [--json]";
  std::string file;
  std::optional<std::string> codice;
  float corsa = 0;
  bool inglese = true;
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoLimits);
      inglese = args[++i] == "en";
    } else if (args[i] == "--stroke") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoLimits);
      if (const auto errore = LeggiCorsa(args[++i], corsa)) return ErroreUso(*errore);
    } else if (args[i] == "--json") {
      json = true;
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else if (!codice && !args[i].starts_with("--")) {
      codice = args[i];
    } else {
      return ErroreUso(kUsoLimits);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoLimits);
  return ConProgettoDimensionabile(
      file, inglese, [&](const StatoApplicazione& stato, const Catalogo& catalogo) {
        const EsitoLimiti esito = EseguiLimiti(stato, catalogo, *codice, json, corsa);
        if (esito.CodiceUscita != 0) {
          std::cerr << "error: " << file << ": " << esito.Errore << "\n";
          return esito.CodiceUscita;
        }
        std::cout << esito.Testo << std::flush;
        return 0;
      });
}

}  // namespace sizerion::cli
