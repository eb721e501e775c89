#pragma once
// Every text the program builds at run time is an Italian/English pair; the member is chosen at
// the moment the text is built, from the language flag that the caller holds.

#include <string>
#include <string_view>

namespace sizerion::core {

[[nodiscard]] inline std::string Tr(bool inglese, std::string_view italiano, std::string_view english) {
  return std::string(inglese ? english : italiano);
}

}  // namespace sizerion::core
