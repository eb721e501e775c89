#pragma once
// Writes a mesh as a binary STL file (little-endian): 80-byte header, triangle count, then per
// triangle the normal, the three corners and a zero attribute word.

#include <string>
#include <string_view>

#include "core/view3d/MeshStl.h"

namespace sizerion::core {

// The file's bytes. The header text is cut to 80 bytes; a text starting with "solid" is refused
// (std::invalid_argument), as readers would take the file for ASCII.
[[nodiscard]] std::string StlBinario(const MeshStl& mesh, std::string_view intestazione);

}  // namespace sizerion::core
