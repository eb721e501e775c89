#include "core/catalog/ArenaColonne.h"

namespace sizerion::core {

std::byte* ArenaColonne::NuovoPezzo(std::size_t n, std::size_t pezzo) {
  // Arrays are copied over at once: the chunk need not be zeroed first.
  MemoriaAllineata nuovo = AllocaPerPagineGrandi(n > pezzo ? n : pezzo);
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
