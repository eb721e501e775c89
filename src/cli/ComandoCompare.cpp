#include <iostream>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "cli/NumeriArgomenti.h"
#include "cli/ProgettoDimensionabile.h"
#include "core/compare/ConfrontoElementi.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoCompare(const Argomenti& args) {
  constexpr const char* kUsoCompare = "compare FILE CODE CODE... [--stroke X] [--lang it|en] [--json]";
  std::string file;
  std::vector<std::string> codici;
  float corsa = 0;
  bool inglese = true;
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoCompare);
      inglese = args[++i] == "en";
    } else if (args[i] == "--stroke") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoCompare);
      if (const auto errore = LeggiCorsa(args[++i], corsa)) return ErroreUso(*errore);
    } else if (args[i] == "--json") {
      json = true;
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
  return ConProgettoDimensionabile(
      file, inglese, [&](const StatoApplicazione& stato, const Catalogo& catalogo) {
        const EsitoConfronto esito = EseguiConfronto(stato, catalogo, codici, json, corsa);
        if (esito.CodiceUscita != 0) {
          std::cerr << "error: " << file << ": " << esito.Errore << "\n";
          return esito.CodiceUscita;
        }
        std::cout << esito.Testo << std::flush;
        return 0;
      });
}

}  // namespace sizerion::cli
