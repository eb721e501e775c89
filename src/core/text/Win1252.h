#pragma once
// Catalogue and project files hold text in the Windows-1252 code page; the program works in UTF-8.

#include <string>
#include <string_view>

namespace sizerion::core {

[[nodiscard]] std::string Win1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?', as the platform's own conversion does.
[[nodiscard]] std::string Utf8ToWin1252(std::string_view utf8);

}  // namespace sizerion::core
