#pragma once
// Lists held as a "comma text" (the form the family and code lists of the gripper and shock absorber
// verification pages take in project files), and the parallel "1"/"0" check patterns.
//
// Writing quotes an item only when it must be quoted; reading accepts what writing produces and the
// looser forms older files may hold (blanks around items, unquoted items separated by blanks).

#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

// Items joined by ","; an item holding a blank, a control character, a comma or a quotation mark is
// quoted, inner quotation marks doubled. A single empty item is written as two quotation marks, an
// empty list as an empty text.
[[nodiscard]] std::string ScriviTestoVirgole(const std::vector<std::string>& voci);

// The inverse reading: leading blanks and control characters are skipped; a quoted item runs to its
// closing quotation mark (two in a row stand for one; a missing closing mark runs to the end);
// any other item runs to the next blank, control character or comma. After each item blanks, then
// one comma and the blanks after it, are skipped. A comma that ends the text adds a final empty item.
[[nodiscard]] std::vector<std::string> LeggiTestoVirgole(std::string_view testo);

// One character per item, "1" checked, "0" not.
[[nodiscard]] std::string ScriviSpunte(const std::vector<bool>& spunte);

// The check marks of n items: item i is checked when character i of the pattern is "1"; items
// beyond the end of the pattern stay unchecked.
[[nodiscard]] std::vector<bool> LeggiSpunte(std::string_view spunte, std::size_t n);

// The checked items, in list order.
[[nodiscard]] std::vector<std::string> VociSpuntate(const std::vector<std::string>& voci,
                                                    std::string_view spunte);

}  // namespace sizerion::core
