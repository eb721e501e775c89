#pragma once
// The device kind: which route the wizard walks, which project block a file holds (its first byte),
// which result list a change of the modified mark cuts and which 3D model is shown. What differs by
// kind is kept in one table, core/devices/Dispositivi.h.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sizerion::core {

enum class TipoDispositivo : std::uint8_t {
  Pinza = 0,
  AttuatoreLineare = 1,
  AttuatoreRotante = 2,
  Deceleratore = 3,
};

inline constexpr std::size_t kNumeroTipiDispositivo = 4;

// The byte of a project file and the item index of the device choice.
[[nodiscard]] constexpr std::uint8_t ByteTipo(TipoDispositivo tipo) {
  return static_cast<std::uint8_t>(tipo);
}

// The kind a byte or an item index names; none for a value outside 0..3.
[[nodiscard]] constexpr std::optional<TipoDispositivo> TipoDaByte(int valore) {
  if (valore < 0 || valore >= static_cast<int>(kNumeroTipiDispositivo)) return std::nullopt;
  return static_cast<TipoDispositivo>(valore);
}

}  // namespace sizerion::core
