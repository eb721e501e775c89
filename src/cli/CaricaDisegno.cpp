// Loading the drawing module. Only `view` and `report` need Qt; keeping them in a module of their
// own lets every other verb start without loading Qt's libraries at all.

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Comandi.h"
#include "cli/disegno/ModuloDisegno.h"

namespace sizerion::cli {
namespace {

namespace fs = std::filesystem;

// Where the module may be, from the executable's own location (never from the arguments, the
// environment or the working directory): beside it, as in the build tree, or in
// <prefix>/lib/sizerion when the executable is installed in <prefix>/bin.
std::vector<fs::path> PercorsiModulo() {
  std::error_code ec;
  const fs::path eseguibile = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !eseguibile.is_absolute()) return {};
  const fs::path cartella = eseguibile.parent_path();
  return {cartella / kNomeModuloDisegno, cartella.parent_path() / "lib" / "sizerion" / kNomeModuloDisegno};
}

}  // namespace

int ComandoDisegno(const std::string& verbo, const Argomenti& args) {
  const std::vector<fs::path> percorsi = PercorsiModulo();
  if (percorsi.empty()) {
    std::cerr << "error: cannot find the program's own folder (/proc/self/exe), where the module for '"
              << verbo << "' is\n";
    return 1;
  }
  fs::path percorso = percorsi.front();
  for (const fs::path& p : percorsi) {
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) {
      percorso = p;
      break;
    }
  }
  // Loaded for the rest of the process: Qt keeps handlers until exit, so it is never unloaded.
  void* modulo = dlopen(percorso.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!modulo) {
    const char* motivo = dlerror();
    std::cerr << "error: " << percorso.string() << ": the module for '" << verbo
              << "' cannot be loaded: " << (motivo ? motivo : "unknown reason") << "\n";
    return 1;
  }
  const auto versione = reinterpret_cast<FunzioneVersioneDisegno>(dlsym(modulo, kSimboloVersioneDisegno));
  const auto comando = reinterpret_cast<FunzioneComandoDisegno>(dlsym(modulo, kSimboloComandoDisegno));
  if (!versione || !comando || std::string(versione()) != SIZERION_VERSION) {
    std::cerr << "error: " << percorso.string() << ": the module for '" << verbo
              << "' is not the one of sizerion " << SIZERION_VERSION << "\n";
    return 1;
  }
  std::vector<const char*> argomenti;
  argomenti.reserve(args.size());
  for (const std::string& a : args) argomenti.push_back(a.c_str());
  return comando(verbo.c_str(), static_cast<int>(argomenti.size()), argomenti.data());
}

}  // namespace sizerion::cli
