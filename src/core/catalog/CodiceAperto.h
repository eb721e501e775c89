#pragma once
// A code that still holds the placeholder "_" after the options page is not an item a buyer can
// order: the maker's code has positions nothing in the catalogue decides. The options page, the
// reports, the 3D-model actions and `sizerion-cli` all ask here whether a code is open and print the
// same note, which names the open positions and what they stand for.

#include <string>
#include <string_view>

namespace sizerion::core {

// True when the code holds the placeholder anywhere.
[[nodiscard]] bool CodiceAperto(std::string_view codice);

// The note of an open code in the language asked for, empty for a code without placeholder. Each run
// of placeholders is named by its positions (counted from 1) and its meaning; runs are joined by "; ".
// The NORV Z-Grip fixing digits (13-17) are agreed with the maker; a KC code open at its version
// position has no version of the catalogue behind it, so no order code. Any other run is named as
// open, to be agreed with the maker.
[[nodiscard]] std::string NotaCodiceAperto(std::string_view codice, bool inglese);

}  // namespace sizerion::core
