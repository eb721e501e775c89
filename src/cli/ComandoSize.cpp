#include <charconv>
#include <iostream>

#include "cli/Comandi.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/project/Progetto.h"
#include "core/state/Dispositivi.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

bool LeggiNumero(const std::string& testo, float& valore) {
  double v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
  if (ec != std::errc() || ptr != fine) return false;
  valore = static_cast<float>(v);
  return true;
}

}  // namespace

int ComandoSize(const Argomenti& args) {
  constexpr const char* kUsoSize = "size FILE [--stroke X] [--lang it|en]";
  std::string file;
  float corsa = 0;
  bool inglese = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--stroke") {
      if (i + 1 >= args.size() || !LeggiNumero(args[i + 1], corsa)) return ErroreUso(kUsoSize);
      ++i;
    } else if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoSize);
      inglese = args[++i] == "en";
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return ErroreUso(kUsoSize);
    }
  }
  if (file.empty()) return ErroreUso(kUsoSize);

  StatoApplicazione stato;
  if (inglese) stato.ApplicaInglese();
  try {
    LeggiProgetto(file, stato);
    const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
    if (!dispositivo.Size) {
      std::cerr << "error: " << file << ": a project of device kind "
                << static_cast<int>(ByteTipo(stato.TipoDispositivo))
                << " cannot be sized here (gripper projects only)\n";
      return 1;
    }
    Catalogo catalogo;
    CaricaCatalogo(".", catalogo);
    std::cout << dispositivo.Size(stato, catalogo, corsa) << std::flush;
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sizerion::cli
