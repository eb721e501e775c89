#include "HeapPeak.h"

#include <cstdlib>
#include <new>

#include "Finding.h"

#if defined(__SANITIZE_ADDRESS__)
#define SIZERION_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIZERION_FUZZ_ASAN 1
#endif
#endif

#ifdef SIZERION_FUZZ_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC installs only some of the sanitizer headers, but its AddressSanitizer runtime has the same
// allocator hooks as clang's: declared here as that header declares them.
extern "C" {
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif
#else
#include <malloc.h>
#endif

namespace sizerion::fuzz {
namespace {

// One thread only: the targets and the readers never start another.
std::int64_t gLive = 0;
std::int64_t gPeak = 0;

void Allocated(std::size_t n) {
  gLive += static_cast<std::int64_t>(n);
  if (gLive > gPeak) gPeak = gLive;
}

void Released(std::size_t n) { gLive -= static_cast<std::int64_t>(n); }

// The fixed allowance: error messages naming file and record, a copy of the application state,
// the empty containers of a record.
constexpr std::size_t kFixed = 64 * 1024;

}  // namespace

HeapPeak::HeapPeak() : base_(gLive) { gPeak = gLive; }

std::size_t HeapPeak::Bytes() const { return static_cast<std::size_t>(gPeak - base_); }

void RequireHeapWithin(const HeapPeak& peak, std::size_t inputBytes, std::size_t perByte,
                       const std::string& reader) {
  const std::size_t limit = perByte * inputBytes + kFixed;
  if (peak.Bytes() > limit) {
    Finding(reader + " held " + std::to_string(peak.Bytes()) + " bytes of heap for " +
            std::to_string(inputBytes) + " bytes of input (limit " + std::to_string(limit) + ")");
  }
}

}  // namespace sizerion::fuzz

#ifdef SIZERION_FUZZ_ASAN

namespace {

void OnMalloc(const volatile void*, std::size_t size) { sizerion::fuzz::Allocated(size); }

void OnFree(const volatile void* p) {
  sizerion::fuzz::Released(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

[[maybe_unused]] const int kHooks = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

}  // namespace

#else

// Counted by the usable size, which free() gives back, so new and delete agree without a header.
namespace {

void* Take(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p != nullptr) sizerion::fuzz::Allocated(malloc_usable_size(p));
  return p;
}

void Give(void* p) noexcept {
  if (p == nullptr) return;
  sizerion::fuzz::Released(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = Take(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

#endif
