#pragma once
// Value and rule texts of the rule checks that leave an item out before any figure is compared (a
// filter of the selection page, the record a code is looked up by). Language-neutral, like the
// other rule texts: symbols, codes and record numbers.

#include <cstddef>
#include <string>
#include <vector>

namespace sizerion::core {

// "∈ {A, B, C, D, E, …}": the texts an item's text must be one of, the first five of them.
[[nodiscard]] std::string TestoInsieme(const std::vector<std::string>& voci);

// "#3": a record by its position in its catalogue file, from 1.
[[nodiscard]] std::string TestoRecord(std::size_t indice);

// "= #3".
[[nodiscard]] std::string TestoUgualeRecord(std::size_t indice);

}  // namespace sizerion::core
