#pragma once
// The fixed fragments of the maker's order codes (prefixes, tails, option letters and digits of
// every family), kept in one place so that the code builders, the 3D-model program's command line
// and the sample catalogue agree.

#include <string_view>

namespace sizerion::core::CodiciOrdine {

// The two families of codes that the maker's 3D-model program splits into fields: codes that
// begin with the four characters F4, and codes that begin with the two characters F2.
inline constexpr std::string_view F4 = "QGPA";
inline constexpr std::string_view F2 = "QH";

}  // namespace sizerion::core::CodiciOrdine
