#pragma once
// The most heap a reader held at once while this object lived, above what was held when it was
// made. The readers promise to allocate no more than a small multiple of their input: libFuzzer's
// own limits only see allocations of hundreds of megabytes, far beyond what a small input can
// reach, so the targets check the ratio themselves.
//
// Under AddressSanitizer the count comes from its allocation hooks; otherwise from replacements of
// the global operator new and delete, which every std::string and std::vector goes through.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sizerion::fuzz {

class HeapPeak {
 public:
  HeapPeak();
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;

  [[nodiscard]] std::size_t Bytes() const;

 private:
  std::int64_t base_;
};

// A finding when the peak is above perByte bytes for each input byte plus a fixed allowance for
// error messages and the records' fixed parts.
void RequireHeapWithin(const HeapPeak& peak, std::size_t inputBytes, std::size_t perByte,
                       const std::string& reader);

}  // namespace sizerion::fuzz
