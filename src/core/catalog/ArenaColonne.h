#pragma once
// The shared memory of one catalogue file's arrays. The reader copies each array, in its file
// layout, into the arena and the record keeps a view of it (ColonnaNumeri, ElencoColonne), so a
// file of a hundred thousand records costs a handful of allocations instead of several per record.
// The arena lives as long as the ElencoRecord that holds the file's records.

#include <cstddef>
#include <vector>

#include "core/catalog/PagineGrandi.h"

namespace sizerion::core {

class ArenaColonne {
 public:
  ArenaColonne() = default;
  ArenaColonne(const ArenaColonne&) = delete;
  ArenaColonne& operator=(const ArenaColonne&) = delete;

  // Room for n bytes, 4-aligned, that stays where it is for the life of the arena. When the current
  // chunk is full, the next one gets `pezzo` bytes: the reader passes what the rest of its file could
  // still need (at most a fixed size), so a small file gets a small chunk. A request larger than
  // `pezzo` gets a chunk of its own and leaves the current one in use.
  [[nodiscard]] std::byte* Alloca(std::size_t n, std::size_t pezzo) {
    n = (n + 3) & ~std::size_t{3};
    if (n > resto_) return NuovoPezzo(n, pezzo);
    std::byte* p = libero_;
    libero_ += n;
    resto_ -= n;
    return p;
  }

  // Bytes left in the current chunk.
  [[nodiscard]] std::size_t Resto() const noexcept { return resto_; }
  // Bytes allocated for the arena's chunks.
  [[nodiscard]] std::size_t ByteTenuti() const noexcept { return tenuti_; }

 private:
  [[nodiscard]] std::byte* NuovoPezzo(std::size_t n, std::size_t pezzo);

  std::vector<MemoriaAllineata> pezzi_;
  std::byte* libero_ = nullptr;
  std::size_t resto_ = 0;
  std::size_t tenuti_ = 0;
};

}  // namespace sizerion::core
