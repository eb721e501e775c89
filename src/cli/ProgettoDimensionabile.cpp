/*
 * Reads the project into a fresh state and refuses it, in this order, when its stored inputs are
 * rejected or its device kind has no sizing. Only then does it load the catalogue and hand state
 * and catalogue to the verb. ErroreProgetto and ErroreFile become a message and exit code 1, and
 * other exceptions reach the caller.
 */
#include "cli/ProgettoDimensionabile.h"

#include <iostream>

#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/devices/Dispositivi.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"

namespace sizerion::cli {

using namespace sizerion::core;

int ConProgettoDimensionabile(const std::string& file, bool inglese,
                              const std::function<int(const StatoApplicazione&, const Catalogo&)>& verbo) {
  StatoApplicazione stato;
  if (inglese) stato.ApplicaInglese();
  try {
    LeggiProgetto(file, stato);
    if (const auto rifiuto = IngressoProgettoRifiutato(stato)) {
      std::cerr << "error: " << file << ": " << rifiuto->Testo() << "\n";
      return 1;
    }
    // A device whose Size is empty cannot be sized; the message names the kind by its byte value.
    if (!DatiDispositivo(stato.TipoDispositivo).Size) {
      std::cerr << "error: " << file << ": a project of device kind "
                << static_cast<int>(ByteTipo(stato.TipoDispositivo)) << " cannot be sized here\n";
      return 1;
    }
    Catalogo catalogo;
    // The catalogue is taken from the folder TrovaCartelleDati finds, searching from the working
    // directory and the executable's folder.
    CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo);
    return verbo(stato, catalogo);
  } catch (const ErroreProgetto& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    // The detail line is printed only when the error carries one.
    if (!e.Dettaglio().empty()) std::cerr << "detail: " << e.Dettaglio() << "\n";
    return 1;
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return 1;
  }
}

}  // namespace sizerion::cli
