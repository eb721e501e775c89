#include <filesystem>
#include <iostream>
#include <new>
#include <string>

#include "cli/Comandi.h"

namespace sizerion::cli {
namespace {

// The files among a verb's arguments, for a message that has no reader to name them.
std::string FileNegliArgomenti(const Argomenti& args) {
  std::string file;
  for (const std::string& a : args) {
    std::error_code ec;
    if (a.empty() || a[0] == '-' || !std::filesystem::is_regular_file(a, ec)) continue;
    if (!file.empty()) file += ", ";
    file += a;
  }
  return file;
}

}  // namespace

}  // namespace sizerion::cli

int main(int argc, char** argv) {
  using namespace sizerion::cli;
  const Argomenti tutti(argv + 1, argv + argc);
  if (tutti.empty()) return ErroreUso("no command given");
  const std::string& verbo = tutti[0];
  const Argomenti resto(tutti.begin() + 1, tutti.end());
  try {
    if (verbo == "--help" || verbo == "-h") {
      std::cout << TestoUso();
      return 0;
    }
    if (verbo == "--version") {
      std::cout << "sizerion " << SIZERION_VERSION << "\n";
      return 0;
    }
    if (verbo == "catalog") return ComandoCatalogo(resto);
    if (verbo == "project") return ComandoProgetto(resto);
    if (verbo == "kavo3d") return ComandoKavo3d(resto);
    if (verbo == "size") return ComandoSize(resto);
    if (verbo == "model") return ComandoModello(resto);
    // The verbs that draw run in a module of their own: the others never load Qt.
    if (verbo == "view" || verbo == "report") return ComandoDisegno(verbo, resto);
    if (verbo == "options") return ComandoOpzioni(resto);
    if (verbo == "calc") return ComandoCalc(resto);
    if (verbo == "explain") return ComandoExplain(resto);
    if (verbo == "compare") return ComandoCompare(resto);
    if (verbo == "limits") return ComandoLimits(resto);
  } catch (const std::bad_alloc&) {
    // The readers check every count against the file before they allocate, so this is a file too
    // large for the memory there is, or a check that is missing: either way the user learns which
    // file, not the name of a C++ exception.
    const std::string file = FileNegliArgomenti(resto);
    std::cerr << "error: " << (file.empty() ? std::string("the input") : file)
              << ": cannot be read: not enough memory (is the file damaged?)\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return ErroreUso("unknown command '" + verbo + "'");
}
