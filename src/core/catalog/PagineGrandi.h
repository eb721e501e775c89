#pragma once
// Large catalogue memory (the records of a big file, its shared array memory) is filled once, right
// after it is allocated. Touching fresh memory one 4 KiB page at a time costs a page fault per page,
// which on some virtual machines costs more than decoding the page's records; on Linux, memory that
// asks for transparent huge pages takes one fault per 2 MiB instead. A hint only: where the system
// does not follow it, nothing changes.

#include <cstddef>
#include <memory>

namespace sizerion::core {

// Below this size a block gains nothing from huge pages.
inline constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

// Asks for huge pages for the whole 2 MiB pages inside [inizio, inizio + byte), before they are
// first touched.
void ConsigliaPagineGrandi(const void* inizio, std::size_t byte) noexcept;

// n bytes, aligned to a huge page when they fill at least one, with the hint given; freed by the
// unique_ptr.
struct LiberaAllineato {
  std::size_t allineamento = 0;
  void operator()(std::byte* p) const noexcept;
};
using MemoriaAllineata = std::unique_ptr<std::byte[], LiberaAllineato>;
[[nodiscard]] MemoriaAllineata AllocaPerPagineGrandi(std::size_t n);

}  // namespace sizerion::core
