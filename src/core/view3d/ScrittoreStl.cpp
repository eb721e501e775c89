/*
 * Lays out the binary STL bytes in one zero-filled string of the final size, then copies the
 * header, the count, and for each triangle its normal and corners into it.
 */
#include "core/view3d/ScrittoreStl.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace sizerion::core {

// Values are copied byte for byte, so the build host must be little-endian.
static_assert(std::endian::native == std::endian::little, "binary STL files are little-endian");

std::string StlBinario(const MeshStl& mesh, std::string_view intestazione) {
  if (intestazione.substr(0, 5) == "solid")
    throw std::invalid_argument("a binary STL header must not start with 'solid'");
  const std::size_t n = mesh.Triangoli();
  // 84 is the 80-byte header plus the 4-byte count; each triangle takes 50 bytes: a 12-byte
  // normal, 36 bytes of corners and 2 attribute bytes left zero.
  std::string b(84 + 50 * n, '\0');
  std::memcpy(b.data(), intestazione.data(), std::min<std::size_t>(intestazione.size(), 80));
  const auto conteggio = static_cast<std::uint32_t>(n);
  std::memcpy(b.data() + 80, &conteggio, 4);
  char* p = b.data() + 84;
  for (std::size_t i = 0; i < n; ++i, p += 50) {
    const Vec3 nn = mesh.Normale(i);
    const float normale[3] = {static_cast<float>(nn.x), static_cast<float>(nn.y), static_cast<float>(nn.z)};
    std::memcpy(p, normale, 12);
    std::memcpy(p + 12, mesh.Vertici().data() + i * 9, 36);
  }
  return b;
}

}  // namespace sizerion::core
