/*
 * Allocates large blocks aligned to a 2 MiB huge page and hints the kernel to back them with
 * transparent huge pages. AllocaPerPagineGrandi picks the alignment, ConsigliaPagineGrandi gives
 * the hint, and LiberaAllineato releases each block with the delete that matches how it was
 * allocated.
 */
#include "core/catalog/PagineGrandi.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace sizerion::core {

void ConsigliaPagineGrandi(const void* inizio, std::size_t byte) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto a = reinterpret_cast<std::uintptr_t>(inizio);
  // Start rounds up and end rounds down to 2 MiB boundaries, so only whole huge pages are advised:
  // with inizio at 1 MiB and byte 4 MiB, primo is 2 MiB and fine 4 MiB, which is one page; a range
  // holding no whole page is skipped.
  const std::uintptr_t primo = (a + kPaginaGrande - 1) & ~(std::uintptr_t{kPaginaGrande} - 1);
  const std::uintptr_t fine = (a + byte) & ~(std::uintptr_t{kPaginaGrande} - 1);
  // The memory is this process's own; a refusal (no huge pages here) changes nothing.
  if (fine > primo) (void)::madvise(reinterpret_cast<void*>(primo), fine - primo, MADV_HUGEPAGE);
#else
  (void)inizio;
  (void)byte;
#endif
}

void LiberaAllineato::operator()(std::byte* p) const noexcept {
  // Zero marks a block from plain new[]; an aligned block must be freed with the alignment it was
  // allocated with.
  if (allineamento > 0) {
    ::operator delete[](p, std::align_val_t{allineamento});
  } else {
    delete[] p;
  }
}

MemoriaAllineata AllocaPerPagineGrandi(std::size_t n) {
  // A block smaller than one huge page gets ordinary memory and no hint.
  if (n < kPaginaGrande) return MemoriaAllineata(new std::byte[n], LiberaAllineato{0});
  auto* p = static_cast<std::byte*>(::operator new[](n, std::align_val_t{kPaginaGrande}));
  ConsigliaPagineGrandi(p, n);
  return MemoriaAllineata(p, LiberaAllineato{kPaginaGrande});
}

}  // namespace sizerion::core
