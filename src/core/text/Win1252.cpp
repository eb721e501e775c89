#include "core/text/Win1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace sizerion::core {
namespace {

// 0x80..0x9F; the five bytes Windows leaves undefined map to the C1 control of the same value so
// that any byte string survives a round trip.
constexpr std::array<char32_t, 32> kAlti = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToWin1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kAlti.size(); ++i) {
    if (kAlti[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

namespace {

constexpr std::uint64_t kBitAlti = 0x8080808080808080ull;

std::uint64_t Parola(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Bytes of UTF-8 for the Windows-1252 byte b (0x80 and above).
std::size_t LunghezzaUtf8(std::uint8_t b) { return b < 0xA0 && kAlti[b - 0x80] >= 0x800 ? 3 : 2; }

}  // namespace

std::string Win1252ToUtf8(std::string_view bytes) {
  // Catalogue texts are converted once each, at start-up, a hundred thousand at a time, and nearly
  // all of their characters are ASCII: the exact length first, then the ASCII runs copied whole,
  // both looking at eight bytes at a time.
  const char* const inizio = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t lunghezza = n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    if ((Parola(inizio + i) & kBitAlti) == 0) continue;
    for (std::size_t k = i; k < i + 8; ++k) {
      const auto b = static_cast<std::uint8_t>(inizio[k]);
      if (b >= 0x80) lunghezza += LunghezzaUtf8(b) - 1;
    }
  }
  for (; i < n; ++i) {
    const auto b = static_cast<std::uint8_t>(inizio[i]);
    if (b >= 0x80) lunghezza += LunghezzaUtf8(b) - 1;
  }
  std::string out(lunghezza, '\0');
  char* d = out.data();
  i = 0;
  while (i < n) {
    // The ASCII run from i.
    std::size_t j = i;
    while (j + 8 <= n && (Parola(inizio + j) & kBitAlti) == 0) j += 8;
    while (j < n && static_cast<std::uint8_t>(inizio[j]) < 0x80) ++j;
    std::memcpy(d, inizio + i, j - i);
    d += j - i;
    if (j == n) break;
    const auto b = static_cast<std::uint8_t>(inizio[j]);
    const char32_t c = b < 0xA0 ? kAlti[b - 0x80] : b;
    if (c < 0x800) {
      *d++ = static_cast<char>(0xC0 | (c >> 6));
      *d++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *d++ = static_cast<char>(0xE0 | (c >> 12));
      *d++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *d++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    i = j + 1;
  }
  return out;
}

std::string Utf8ToWin1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    char32_t c = 0;
    std::size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      len = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    if (i + len > utf8.size()) {
      out += '?';
      break;
    }
    bool ok = true;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += ToWin1252(c);
    i += len;
  }
  return out;
}

}  // namespace sizerion::core
