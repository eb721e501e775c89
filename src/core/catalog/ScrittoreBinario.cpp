/*
 * Builds a file's bytes in one growing string: each value is appended as its bytes in native
 * order, which the reader's static_assert requires to be little-endian. Every count is a 4-byte
 * signed integer written ahead of its data. The finished bytes are then written out through
 * ScriviFileAtomico.
 */
#include "core/catalog/ScrittoreBinario.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/io/ScritturaSicura.h"
#include "core/text/Win1252.h"

namespace sizerion::core {

void ScrittoreBinario::ScriviInteger(std::int32_t v) {
  char b[4];
  std::memcpy(b, &v, 4);
  dati_.append(b, 4);
}

void ScrittoreBinario::ScriviSingle(float v) {
  char b[4];
  std::memcpy(b, &v, 4);
  dati_.append(b, 4);
}

void ScrittoreBinario::ScriviByte(std::uint8_t v) { dati_ += static_cast<char>(v); }

void ScrittoreBinario::ScriviStringaGrezza(std::string_view win1252) {
  // The length must fit a non-negative int32, because the reader refuses negative lengths; a
  // longer string throws before anything is appended, so dati_ keeps only whole values.
  if (win1252.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("string too long for the file format");
  }
  ScriviInteger(static_cast<std::int32_t>(win1252.size()));
  dati_.append(win1252);
}

void ScrittoreBinario::ScriviStringa(std::string_view utf8) { ScriviStringaGrezza(Utf8ToWin1252(utf8)); }

void ScrittoreBinario::ScriviConteggio(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("too many items for the file format");
  }
  ScriviInteger(static_cast<std::int32_t>(n));
}

void ScrittoreBinario::ScriviColonna(std::span<const float> v) {
  ScriviConteggio(v.size());
  // An empty span writes the count 0 alone; otherwise each element is its 4 bytes as held in
  // memory, the n * 4 bytes that LeggiDataCol and LeggiDataIdx copy back.
  if (!v.empty()) dati_.append(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

void ScrittoreBinario::ScriviColonna(std::span<const std::int32_t> v) {
  ScriviConteggio(v.size());
  if (!v.empty()) dati_.append(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

void ScriviFileAtomico(const std::string& percorso, std::string_view dati) {
  ScriviFileSicuro(percorso, dati);
}

}  // namespace sizerion::core
