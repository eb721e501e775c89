/*
 * Handles the "project" verb. "dump" reads a binary project file and prints it as JSON indented by
 * two spaces. "build" reads a JSON source and writes its binary form to OUT. Both report a refused
 * file in the project's own message form, not as "FILE: reason".
 */
#include <iostream>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/project/Progetto.h"
#include "core/project/ProgettoJson.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

// The program runs in English; so does its command line.
constexpr bool kInglese = true;

int Dump(const Argomenti& args) {
  if (args.size() != 1) return ErroreUso("project dump FILE");
  return RiportaRifiuti(
      [&] {
        const std::string dati = LeggiFileProgetto(args[0]);
        std::cout << JsonDaByteProgetto(dati, args[0], kInglese).dump(2) << "\n";
        return 0;
      },
      FormaRifiuto::MessaggioProgetto);
}

int Build(const Argomenti& args) {
  if (args.size() != 2) return ErroreUso("project build SRC.json OUT");
  const std::string& src = args[0];
  return RiportaRifiuti(
      [&] {
        const std::string testo = LeggiFileIntero(src, src);
        const Json sorgente = JsonDaTesto(testo, src);
        // The binary is built in full before ScriviFileAtomico is called. A source that fails to
        // convert therefore throws before OUT is touched.
        ScriviFileAtomico(args[1], ByteDaJsonProgetto(sorgente, src));
        return 0;
      },
      FormaRifiuto::MessaggioProgetto);
}

}  // namespace

int ComandoProgetto(const Argomenti& args) {
  if (args.empty()) return ErroreUso("project needs dump or build");
  const Argomenti resto(args.begin() + 1, args.end());
  if (args[0] == "dump") return Dump(resto);
  if (args[0] == "build") return Build(resto);
  return ErroreUso("unknown project command '" + args[0] + "'");
}

}  // namespace sizerion::cli
