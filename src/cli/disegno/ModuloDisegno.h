#pragma once
// The entry of the drawing module: the two symbols the command line looks up in it, with plain C
// types. A module of another build is refused by its version before anything runs in it.

namespace sizerion::cli {

// The file name of the module, as the build writes it.
inline constexpr const char* kNomeModuloDisegno = "libsizerion-cli-draw.so";

// const char* sizerion_cli_disegno_versione(): the version the module was built as.
inline constexpr const char* kSimboloVersioneDisegno = "sizerion_cli_disegno_versione";
using FunzioneVersioneDisegno = const char* (*)();

// int sizerion_cli_disegno_comando(verb, n, args): runs `view` or `report` with its n arguments and
// returns the exit code as the verbs do. std::bad_alloc passes through to the caller, which names
// the files of the command.
inline constexpr const char* kSimboloComandoDisegno = "sizerion_cli_disegno_comando";
using FunzioneComandoDisegno = int (*)(const char* verbo, int n, const char* const* args);

}  // namespace sizerion::cli
