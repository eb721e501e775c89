#pragma once

#include <optional>
#include <string>

namespace sizerion::cli {

// A number given on the command line (--stroke), the whole text read or nothing: "2x" is refused
// rather than read as 2. Stored as float, as the records keep it.
[[nodiscard]] bool LeggiNumero(const std::string& testo, float& valore);

// A row number (--row), the whole text read; a value beyond long long is refused.
[[nodiscard]] bool LeggiIntero(const std::string& testo, std::optional<long long>& valore);

}  // namespace sizerion::cli
