#include <iostream>
#include <optional>
#include <string>

#include "cli/Comandi.h"
#include "cli/NumeriArgomenti.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"
#include "core/state/Dispositivi.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ComandoExplain(const Argomenti& args) {
  constexpr const char* kUsoExplain = "explain FILE CODE [--stroke X] [--lang it|en]";
  std::string file;
  std::optional<std::string> codice;
  float corsa = 0;
  bool inglese = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--lang") {
      if (i + 1 >= args.size() || (args[i + 1] != "it" && args[i + 1] != "en")) return ErroreUso(kUsoExplain);
      inglese = args[++i] == "en";
    } else if (args[i] == "--stroke") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoExplain);
      if (const auto errore = LeggiCorsa(args[++i], corsa)) return ErroreUso(*errore);
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else if (!codice && !args[i].starts_with("--")) {
      codice = args[i];
    } else {
      return ErroreUso(kUsoExplain);
    }
  }
  if (file.empty() || !codice) return ErroreUso(kUsoExplain);

  StatoApplicazione stato;
  if (inglese) stato.ApplicaInglese();
  try {
    LeggiProgetto(file, stato);
    if (const auto rifiuto = IngressoProgettoRifiutato(stato)) {
      std::cerr << "error: " << file << ": " << rifiuto->Testo() << "\n";
      return 1;
    }
    if (!DatiDispositivo(stato.TipoDispositivo).Size) {
      std::cerr << "error: " << file << ": a project of device kind "
                << static_cast<int>(ByteTipo(stato.TipoDispositivo)) << " cannot be sized here\n";
      return 1;
    }
    Catalogo catalogo;
    CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo);
    const EsitoExplain esito = EseguiExplain(stato, catalogo, *codice, corsa);
    if (esito.CodiceUscita != 0) {
      std::cerr << "error: " << file << ": " << esito.Errore << "\n";
      return esito.CodiceUscita;
    }
    std::cout << esito.Testo << std::flush;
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
