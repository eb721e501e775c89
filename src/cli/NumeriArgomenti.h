#pragma once

#include <optional>
#include <string>

namespace sizerion::cli {

// The value of --stroke, a gripper's minimum stroke (mm; degrees for the angular type): the whole
// text read, a finite number of 0 or more, stored as float as the records keep it. "2x" is not read
// as 2, and "nan", "inf" or 1e39 (infinity as a float) would pass every stroke check, since NaN
// compares false. Nothing when it is taken; otherwise the reason, naming the option, for the usage
// error.
[[nodiscard]] std::optional<std::string> LeggiCorsa(const std::string& testo, float& valore);

// A row number (--row), the whole text read; a value beyond long long is refused.
[[nodiscard]] bool LeggiIntero(const std::string& testo, std::optional<long long>& valore);

}  // namespace sizerion::cli
