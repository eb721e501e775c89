#pragma once
// A project file that is refused on opening. Motivo() is the message for the user, already in the
// program's language; Dettaglio() says in English what exactly was wrong and where (for the command
// line and for logs). A refused file never changes the application state.

#include <string>

#include "core/catalog/ErroreFile.h"
#include "core/text/Tr.h"

namespace sizerion::core {

class ErroreProgetto : public ErroreFile {
 public:
  enum class CausaRifiuto {
    // A shock absorber project written by an earlier version (shown as a warning).
    VersioneNonCompatibile,
    // Not a project at all, or damaged: unknown kind or family, a cut block, an impossible length.
    FileNonValido,
  };

  ErroreProgetto(std::string file, CausaRifiuto causa, std::string messaggio, std::string dettaglio)
      : ErroreFile(std::move(file), std::move(messaggio)), causa_(causa), dettaglio_(std::move(dettaglio)) {}

  [[nodiscard]] CausaRifiuto Causa() const { return causa_; }
  [[nodiscard]] const std::string& Dettaglio() const { return dettaglio_; }

  [[nodiscard]] static std::string MessaggioVersione(bool inglese) {
    return Tr(inglese, "File non compatibile con la versione corrente.",
              "File is not compatible with the current version.");
  }

  [[nodiscard]] static std::string MessaggioNonValido(bool inglese, const std::string& file) {
    return Tr(
        inglese,
        "Il file \"" + file + "\" non è un file di progetto valido o è danneggiato: non è stato aperto.",
        "The file \"" + file + "\" is not a valid project file or is damaged: it was not opened.");
  }

 private:
  CausaRifiuto causa_;
  std::string dettaglio_;
};

}  // namespace sizerion::core
