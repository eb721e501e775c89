/*
 * Reads the options that several verbs share and opens a project for them. LeggiOpzioneComune
 * matches args[i] against the kOpzioni table, limited to the bits the verb accepts, and runs the
 * matching reader on the value. RiportaRifiuti turns an ErroreFile thrown by a verb's work into
 * FileRifiutato's stderr message and exit code 1. ApriProgetto reads the project into the state,
 * applies the request's checks and only then loads the catalogue.
 */
#include "cli/OpzioniComuni.h"

#include <iostream>

#include "cli/NumeriArgomenti.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/devices/Dispositivi.h"
#include "core/project/ErroreProgetto.h"
#include "core/project/Progetto.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

// A shared option: its name, its bit, and its reader, which takes the value (the text after the
// name; nullptr for an option without one) and gives nothing when read, or the reason of the usage
// error ("" for the verb's usage line alone).
struct VoceOpzione {
  const char* Nome;
  OpzioneComune Bit;
  // When ConValore is set, LeggiOpzioneComune takes the next argument as the value. Only these
  // entries get a non-null pointer, and their readers dereference it.
  bool ConValore;
  std::optional<std::string> (*Leggi)(const std::string* valore, unsigned accettate, OpzioniComuni& valori);
};

constexpr VoceOpzione kOpzioni[] = {
    {"--lang", kOpzioneLingua, true,
     [](const std::string* valore, unsigned accettate, OpzioniComuni& o) -> std::optional<std::string> {
       // With kLinguaNominata set, the bad value is named: "--lang fr" prints "--lang takes it or
       // en, not 'fr'". Without it, "" makes only the usage line appear.
       if (*valore != "it" && *valore != "en") {
         if (accettate & kLinguaNominata) return "--lang takes it or en, not '" + *valore + "'";
         return std::string();
       }
       o.Inglese = *valore == "en";
       return std::nullopt;
     }},
    {"--stroke", kOpzioneCorsa, true,
     [](const std::string* valore, unsigned, OpzioniComuni& o) { return LeggiCorsa(*valore, o.Corsa); }},
    {"--row", kOpzioneRiga, true,
     [](const std::string* valore, unsigned, OpzioniComuni& o) -> std::optional<std::string> {
       // A --row text that is not wholly a long long gives "", so only the usage line is printed.
       if (!LeggiIntero(*valore, o.Riga)) return std::string();
       return std::nullopt;
     }},
    {"--json", kOpzioneJson, false,
     [](const std::string*, unsigned, OpzioniComuni& o) -> std::optional<std::string> {
       o.Json = true;
       return std::nullopt;
     }},
};

}  // namespace

std::optional<int> LeggiOpzioneComune(const Argomenti& args, std::size_t& i, unsigned accettate,
                                      const char* uso, OpzioniComuni& valori) {
  for (const VoceOpzione& voce : kOpzioni) {
    // An option the verb does not accept is not matched here and is left to the verb's own loop.
    if ((accettate & voce.Bit) == 0 || args[i] != voce.Nome) continue;
    const std::string* valore = nullptr;
    if (voce.ConValore) {
      // An option that needs a value but comes last is a usage error.
      if (i + 1 >= args.size()) return ErroreUso(uso);
      // i now points at the value, so the verb's loop increment steps past it.
      valore = &args[++i];
    }
    if (const auto motivo = voce.Leggi(valore, accettate, valori))
      return ErroreUso(motivo->empty() ? std::string(uso) : *motivo);
    return 0;
  }
  return std::nullopt;
}

int FileRifiutato(const ErroreFile& errore, FormaRifiuto forma) {
  // Only a project error carries a cause and a detail. Any other ErroreFile, or any error told as
  // FileEMotivo, is printed as "FILE: reason".
  const auto* progetto = dynamic_cast<const ErroreProgetto*>(&errore);
  if (progetto && forma == FormaRifiuto::MessaggioProgetto) {
    std::cerr << "error: " << progetto->Motivo();
    // The version message does not name the file; the command line always does.
    if (progetto->Causa() == ErroreProgetto::CausaRifiuto::VersioneNonCompatibile)
      std::cerr << " (" << progetto->File() << ")";
    std::cerr << "\n";
  } else {
    std::cerr << "error: " << errore.File() << ": " << errore.Motivo() << "\n";
  }
  // The message names the file; the detail names the field.
  if (progetto && !progetto->Dettaglio().empty()) std::cerr << "detail: " << progetto->Dettaglio() << "\n";
  return 1;
}

int RiportaRifiuti(const std::function<int()>& lavoro, FormaRifiuto forma) {
  try {
    return lavoro();
  } catch (const ErroreFile& e) {
    return FileRifiutato(e, forma);
  }
}

std::optional<int> ApriProgetto(const std::string& file, const RichiestaProgetto& richiesta,
                                StatoApplicazione& stato, Catalogo& catalogo) {
  const EsitoCoda coda = LeggiProgetto(file, stato);
  // DopoLettura runs before the input and kind checks, so it hears of the tail even when the
  // project is refused afterwards.
  if (richiesta.DopoLettura) richiesta.DopoLettura(coda);
  if (richiesta.IngressiAmmessi) {
    if (const auto rifiuto = IngressoProgettoRifiutato(stato)) {
      std::cerr << "error: " << file << ": " << rifiuto->Testo() << "\n";
      return 1;
    }
  }
  if (richiesta.Serve && !richiesta.Serve(DatiDispositivo(stato.TipoDispositivo))) {
    // The device kind is shown as its byte number, followed by the request's Manca text.
    std::cerr << "error: " << file << ": a project of device kind "
              << static_cast<int>(ByteTipo(stato.TipoDispositivo)) << richiesta.Manca << "\n";
    return 1;
  }
  // The catalogue is loaded only after every check passes. A catalogue that fails to load throws
  // ErroreFile to the caller's RiportaRifiuti.
  CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo);
  return std::nullopt;
}

}  // namespace sizerion::cli
