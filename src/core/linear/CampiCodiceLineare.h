#pragma once
// Number fields of the linear actuator order codes: a stroke or a bore written with leading zeros
// into a fixed number of positions.

#include <cstdint>
#include <string>

namespace sizerion::core {

// The decimal text of the stroke in three positions: "00" before one character, "0" before two,
// three unchanged; any other length (four or more characters) gives "000".
[[nodiscard]] std::string Corsa3Str(std::int64_t corsa);

// The same for a stroke held as a Single: its integer part (fraction cut off). A value whose integer
// part is undefined or has more than three digits gives "000".
[[nodiscard]] std::string Corsa3StrTroncata(float corsa);

// The decimal text of a bore: "00" before one character, "0" before two, three or more unchanged.
[[nodiscard]] std::string AlesaggioStr(std::int64_t alesaggio);

}  // namespace sizerion::core
