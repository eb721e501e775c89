#pragma once
// Finds a shock absorber by its order code. The rodless cylinder check looks a code up for every
// cylinder it checks, so a scan per code would make that check quadratic in the catalogue sizes;
// the catalogue carries this index, built once when the shock absorber file is loaded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/shock/TDatiDecel.h"

namespace sizerion::core {

struct Catalogo;

// Code -> index of the first record holding it. The codes are copied into the index, so copying a
// catalogue never leaves the index pointing into another one.
class IndiceDecel {
 public:
  IndiceDecel() = default;
  explicit IndiceDecel(const TArrDatiDecel& decel);

  // The index of the first record with that code byte for byte, or -1.
  [[nodiscard]] std::int32_t Cerca(std::string_view codice) const;
  [[nodiscard]] std::size_t NumeroRecord() const { return numeroRecord_; }

 private:
  struct HashTesto {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  std::unordered_map<std::string, std::int32_t, HashTesto, std::equal_to<>> indici_;
  std::size_t numeroRecord_ = 0;
};

// The catalogue index of the first shock absorber with that code (byte-wise, case-sensitive), -1
// when there is none: the scan in catalogue order that defines the result.
[[nodiscard]] std::int32_t CercaDecel(const TArrDatiDecel& decel, std::string_view codice);

// The same result through the catalogue's index; falls back to the scan when the index was not
// built for the catalogue's current shock absorber array.
[[nodiscard]] std::int32_t CercaDecel(const Catalogo& catalogo, std::string_view codice);

// Replaces the shock absorber array of the catalogue and rebuilds its index.
void ImpostaDatiDecel(Catalogo& catalogo, TArrDatiDecel decel);

}  // namespace sizerion::core
