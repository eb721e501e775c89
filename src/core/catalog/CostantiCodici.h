#pragma once
// The order-code constants as `sizerion-cli catalog constants` prints them: one JSON object keyed by
// role, each value the text of the constant in CodiciOrdine (arrays where a role has one value per
// item or variant), so that a catalogue maintainer sees the very characters the program writes.

#include <string>

#include "core/catalog/JsonCampi.h"

namespace sizerion::core {

[[nodiscard]] Json CostantiCodiciJson();

// The object indented by two blanks, with a final line break.
[[nodiscard]] std::string TestoCostantiCodici();

}  // namespace sizerion::core
