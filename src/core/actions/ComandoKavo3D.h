#pragma once
// The command line handed to the maker's 3D-model program: eleven arguments (action, language, order
// code, then eight fields that split the code by its family). Built as an argument list, so the
// program is started without a shell and a code can never be read as anything but one argument.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

enum class AzioneKavo3D : char { Anteprima = 'A', Email = 'E', Download = 'D', Preferenze = 'P' };

// The action of a letter A, E, D or P; nothing for any other letter.
[[nodiscard]] std::optional<AzioneKavo3D> AzioneDaLettera(std::string_view lettera);

// The eleven arguments for `codice` (ignored for Preferenze). Empty when an action other than
// Preferenze has no code: there is nothing to hand over, so nothing is started.
// A code shorter than the characters its family splits gets "#" in every field it cannot fill
// whole: a truncated field could name another variant of the model.
[[nodiscard]] std::vector<std::string> ArgomentiKavo3D(AzioneKavo3D azione, bool inglese,
                                                       std::string_view codice);

}  // namespace sizerion::core
