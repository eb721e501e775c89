#pragma once
// Finds a gripper by its order code. The selection looks up every checked code, and a large
// catalogue checked in full would make a scan per code quadratic, so the catalogue carries this
// index, built once when the gripper file is loaded.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/gripper/DatiPinze.h"

namespace sizerion::core {

struct Catalogo;

// An open-addressing table of record indexes keyed by the hash of the code. It holds no text of its
// own: a lookup compares with the codes of the array it was built from, so copying a catalogue
// never leaves it pointing elsewhere. Each slot keeps, above the record index, as many bits of the
// code's hash as the index leaves free, so that a probe reads a record's code only when those bits
// match (a record read from memory is what costs, at a hundred thousand grippers).
class IndicePinze {
 public:
  IndicePinze() = default;
  explicit IndicePinze(const TArrDatiPinze& pinze);

  // The index of the first record of pinze whose code equals the code byte for byte, or -1; pinze
  // must be the array the index was built from (CercaPinza checks that).
  [[nodiscard]] std::int32_t Cerca(const TArrDatiPinze& pinze, std::string_view codice) const;
  [[nodiscard]] std::size_t NumeroRecord() const { return numeroRecord_; }

 private:
  // A slot: 0 when free, else (hash bits << bitIndice_) | (record index + 1). The table's size is a
  // power of 2.
  std::vector<std::uint32_t> posti_;
  std::size_t numeroRecord_ = 0;
  unsigned bitIndice_ = 32;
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
