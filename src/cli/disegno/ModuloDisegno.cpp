/*
 * Exports the drawing module's two C entry points: the version compiled in, and a dispatcher that
 * turns the C argument array into Argomenti and runs `view` or `report`. Any other verb is a usage
 * error with exit code 2.
 */
#include "cli/disegno/ModuloDisegno.h"

#include <string>
#include <type_traits>

#include "cli/Comandi.h"

// Default visibility keeps both symbols findable even when the library is built with hidden
// visibility.
#define SIZERION_ESPORTA __attribute__((visibility("default")))

extern "C" SIZERION_ESPORTA const char* sizerion_cli_disegno_versione() { return SIZERION_VERSION; }

extern "C" SIZERION_ESPORTA int sizerion_cli_disegno_comando(const char* verbo, int n,
                                                             const char* const* args) {
  using namespace sizerion::cli;
  // `args` must point to `n` strings; with n of 0 the verb gets an empty list.
  const Argomenti argomenti(args, args + n);
  const std::string v(verbo);
  if (v == "view") return ComandoVista(argomenti);
  if (v == "report") return ComandoReport(argomenti);
  return ErroreUso("unknown command '" + v + "'");
}

// The loader calls these through the pointer types of the header.
static_assert(
    std::is_same_v<decltype(&sizerion_cli_disegno_versione), sizerion::cli::FunzioneVersioneDisegno>);
static_assert(std::is_same_v<decltype(&sizerion_cli_disegno_comando), sizerion::cli::FunzioneComandoDisegno>);
