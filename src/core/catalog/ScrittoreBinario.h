#pragma once
// Writes the little-endian encodings read by LettoreBinario; each Scrivi* is the exact inverse of
// the matching Leggi*.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

class ScrittoreBinario {
 public:
  void ScriviInteger(std::int32_t v);
  void ScriviSingle(float v);
  void ScriviByte(std::uint8_t v);
  void ScriviFlag(bool v) { ScriviByte(v ? 1 : 0); }
  void ScriviStringaGrezza(std::string_view win1252);
  // UTF-8 text written as Windows-1252.
  void ScriviStringa(std::string_view utf8);
  void ScriviDataCol(const TDataCol& v) { ScriviColonna(v); }
  void ScriviDataIdx(const TDataIdx& v) { ScriviColonna(v); }
  // A counted array from any contiguous values (a TDataCol or TDataIdx, or one curve of a list).
  void ScriviColonna(std::span<const float> v);
  void ScriviColonna(std::span<const std::int32_t> v);
  // A count of strings, arrays or records; throws std::length_error beyond what an Integer holds.
  void ScriviConteggio(std::size_t n);
  void ScriviZeri(std::size_t n) { dati_.append(n, '\0'); }

  [[nodiscard]] const std::string& Dati() const { return dati_; }
  [[nodiscard]] std::string Prendi() { return std::move(dati_); }

 private:
  std::string dati_;
};

// Writes the bytes through the program's one safe writer (core/io/ScritturaSicura.h): a failed
// write never harms the file that was there. Throws ErroreFile.
void ScriviFileAtomico(const std::string& percorso, std::string_view dati);

}  // namespace sizerion::core
