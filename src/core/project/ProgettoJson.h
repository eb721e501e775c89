#pragma once
// The readable JSON form of a project file, for `sizerion-cli project dump / build`: an object with
// "TipoDispositivo", for a linear project "Famiglia" (the family index), then the block's fields by
// their record names in file order. An optional last field missing from the file is missing from the
// JSON too, and the other way round, so that dump then build gives back the same bytes.

#include <string>
#include <string_view>

#include "core/catalog/JsonCampi.h"

namespace sizerion::core {

// Reads the project bytes as the program opens them (ErroreProgetto on a refused file, with the
// message in English or Italian).
[[nodiscard]] Json JsonDaByteProgetto(std::string_view dati, const std::string& nomeFile, bool inglese);

// The project bytes described by the JSON; a missing or ill-typed field, an unknown kind or family
// throws ErroreFile naming origine. "Riservato" may be left out (written as zero).
[[nodiscard]] std::string ByteDaJsonProgetto(const Json& sorgente, const std::string& origine);

}  // namespace sizerion::core
