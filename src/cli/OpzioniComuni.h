#pragma once
// What the verbs that read a project share: the options that mean the same to each of them
// (--lang, --stroke, --row, --json), read from one table, and the opening of the project with the
// catalogue of the working folder, with the one way a refused file is told on stderr.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "cli/Comandi.h"

namespace sizerion::core {
struct EsitoCoda;
class ErroreFile;
struct Catalogo;
struct Dispositivo;
struct StatoApplicazione;
}  // namespace sizerion::core

namespace sizerion::cli {

// The values of the shared options, at their defaults until read. The program runs in English, so
// does its command line.
struct OpzioniComuni {
  bool Inglese = true;
  // --stroke: a gripper's minimum stroke.
  float Corsa = 0;
  // --row: none given is the row the verb chooses itself.
  std::optional<long long> Riga;
  bool Json = false;
};

// The shared options a verb takes, as bits.
enum OpzioneComune : unsigned {
  kOpzioneLingua = 1u << 0,
  kOpzioneCorsa = 1u << 1,
  kOpzioneRiga = 1u << 2,
  kOpzioneJson = 1u << 3,
  // A --lang value other than it or en is named in the usage error (kavo3d's form); without this
  // bit the verb's usage line alone is printed.
  kLinguaNominata = 1u << 4,
};

// Reads args[i] when it is a shared option the verb takes and moves i past its value. Nothing when
// args[i] is not such an option (the verb reads it itself); 0 when it was read; otherwise the exit
// code of the usage error, already printed (with the option's reason where it has one, else uso).
[[nodiscard]] std::optional<int> LeggiOpzioneComune(const Argomenti& args, std::size_t& i, unsigned accettate,
                                                    const char* uso, OpzioniComuni& valori);

// How a refused file is told.
enum class FormaRifiuto {
  // "error: FILE: reason", then for a project "detail: what exactly, where".
  FileEMotivo,
  // A project's message as the program shows it (it names the file itself), then its detail.
  MessaggioProgetto,
};

// Tells a refused file on stderr and returns 1.
int FileRifiutato(const core::ErroreFile& errore, FormaRifiuto forma = FormaRifiuto::FileEMotivo);

// Runs a verb's work; a file the engine refuses (core::ErroreFile, a project's included) ends it
// with FileRifiutato. Any other exception goes on to the caller.
int RiportaRifiuti(const std::function<int()>& lavoro, FormaRifiuto forma = FormaRifiuto::FileEMotivo);

// What a verb asks of the project before it loads the catalogue.
struct RichiestaProgetto {
  // A stored input that the program's field refuses ends the verb, as opening it would.
  bool IngressiAmmessi = true;
  // The kind must have this (its table entry's calls the verb makes); otherwise the verb ends with
  // "a project of device kind N" + Manca.
  std::function<bool(const core::Dispositivo&)> Serve;
  const char* Manca = "";
  // Told what the file kept after its block (a saved choice, or why it was not read), right after
  // the reading and before any check.
  std::function<void(const core::EsitoCoda&)> DopoLettura;
};

// Reads the project file into stato (its language set before), checks it as richiesta asks and
// loads the catalogue of the working folder. The exit code when the verb ends here (told on stderr);
// nothing when stato and catalogo are ready. Throws core::ErroreFile as the readers do.
[[nodiscard]] std::optional<int> ApriProgetto(const std::string& file, const RichiestaProgetto& richiesta,
                                              core::StatoApplicazione& stato, core::Catalogo& catalogo);

}  // namespace sizerion::cli
