#pragma once
// The number fields of the linear order codes: fixed-width decimal texts of a size or a stroke, as
// the codes lay them out. A value too long for its field gives the field's fallback text instead of
// a longer code, so the characters after it stay at the positions the options page reads.

#include <cstdint>
#include <string>

namespace sizerion::core {

// Rodless cylinders: the stroke in four characters, "0"-padded on the left; five characters or
// more give "0000".
[[nodiscard]] std::string CorsaStr(std::int32_t corsa);

// Slides: the size with one "0" in front when its text has one character, other texts unchanged.
[[nodiscard]] std::string Taglia2Str(std::int32_t taglia);

// Slides: the stroke in three characters, "0"-padded on the left; any other length gives "000".
[[nodiscard]] std::string Corsa3Str(std::int32_t corsa);

}  // namespace sizerion::core
