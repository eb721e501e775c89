#include "core/catalog/ArenaColonne.h"

namespace sizerion::core {

std::byte* ArenaColonne::Alloca(std::size_t n, std::size_t pezzo) {
  n = (n + 3) & ~std::size_t{3};
  if (n <= resto_) {
    std::byte* p = libero_;
    libero_ += n;
    resto_ -= n;
    return p;
  }
  // Arrays are copied over at once: the chunk need not be zeroed first.
  auto nuovo = std::make_unique_for_overwrite<std::byte[]>(n > pezzo ? n : pezzo);
  std::byte* p = nuovo.get();
  pezzi_.push_back(std::move(nuovo));
  if (n >= pezzo) {
    tenuti_ += n;
    return p;
  }
  tenuti_ += pezzo;
  libero_ = p + n;
  resto_ = pezzo - n;
  return p;
}

}  // namespace sizerion::core
