#pragma once
// The project files (.pnz gripper, .aln linear, .art rotary, .dcl shock absorber): the device kind
// byte followed by that route's application record, field by field.

#include <string>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// Writes the project of stato.TipoDispositivo. The write is atomic: on failure (ErroreFile) the
// previous file at that path is untouched.
void ScriviProgetto(const std::string& percorso, const StatoApplicazione& stato);

// Reads a project into stato (device kind and the route's record). A refused file throws
// ErroreFile with a bilingual message chosen by stato.Inglese, and leaves stato exactly as it was.
void LeggiProgetto(const std::string& percorso, StatoApplicazione& stato);

}  // namespace sizerion::core
