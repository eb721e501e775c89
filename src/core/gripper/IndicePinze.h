#pragma once
// Finds a gripper by its order code. The selection looks up every checked code, and a large
// catalogue checked in full would make a scan per code quadratic, so the catalogue carries this
// index, built once when the gripper file is loaded.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/gripper/DatiPinze.h"

namespace sizerion::core {

struct Catalogo;

class IndicePinze {
 public:
  IndicePinze() = default;
  explicit IndicePinze(const TArrDatiPinze& pinze);

  // The index of the first record whose code equals the code byte for byte, or -1. Valid only for
  // the array the index was built from: use CercaPinza, which checks that.
  [[nodiscard]] std::int32_t Cerca(std::string_view codice) const;
  [[nodiscard]] std::size_t NumeroRecord() const { return numeroRecord_; }

 private:
  struct HashTesto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::int32_t, HashTesto, std::equal_to<>> primo_;
  std::size_t numeroRecord_ = 0;
};

// The catalogue index of the first gripper with that code (byte-wise, case-sensitive), -1 when
// there is none. The scan in catalogue order that defines the result.
[[nodiscard]] std::int32_t CercaPinza(const TArrDatiPinze& pinze, std::string_view codice);

// The same result through the catalogue's index; falls back to the scan when the index was not
// built for the catalogue's current gripper array.
[[nodiscard]] std::int32_t CercaPinza(const Catalogo& catalogo, std::string_view codice);

// Replaces the gripper array of the catalogue and rebuilds its index.
void ImpostaDatiPinze(Catalogo& catalogo, TArrDatiPinze pinze);

}  // namespace sizerion::core
