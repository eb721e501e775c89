#pragma once
// The number fields of the linear order codes: fixed-width decimal texts of a size, a bore or a
// stroke, as the codes lay them out. A value too long for its field gives the field's fallback text
// instead of a longer code, so the characters after it stay at the positions the options page reads.

#include <cstdint>
#include <string>

namespace sizerion::core {

// Rodless cylinders: the stroke in four characters, "0"-padded on the left; five characters or
// more give "0000".
[[nodiscard]] std::string CorsaStr(std::int32_t corsa);

// Slides: the size with one "0" in front when its text has one character, other texts unchanged.
[[nodiscard]] std::string Taglia2Str(std::int32_t taglia);

// The decimal text of the stroke in three positions: "00" before one character, "0" before two,
// three unchanged; any other length (four or more characters) gives "000".
[[nodiscard]] std::string Corsa3Str(std::int64_t corsa);

// The same for a stroke held as a Single: its integer part (fraction cut off). A value whose integer
// part is undefined or has more than three digits gives "000".
[[nodiscard]] std::string Corsa3StrTroncata(float corsa);

// The decimal text of a bore: "00" before one character, "0" before two, three or more unchanged.
[[nodiscard]] std::string AlesaggioStr(std::int64_t alesaggio);

}  // namespace sizerion::core
