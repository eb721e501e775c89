/*
 * Converts lists to and from comma text, and lists of booleans to and from "1"/"0" patterns. The
 * writer quotes just the items the reader would otherwise split or trim, so a list written here
 * reads back equal. The patterns relate to a list only by position.
 */
#include "core/text/TestoVirgole.h"

namespace sizerion::core {
namespace {

// Blanks and control characters: every byte up to and including the space. Bytes of UTF-8
// sequences are above 0x7F and so belong to the text.
bool Spazio(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool DaQuotare(std::string_view voce) {
  for (const char c : voce) {
    if (Spazio(c) || c == ',' || c == '"') return true;
  }
  return false;
}

}  // namespace

std::string ScriviTestoVirgole(const std::vector<std::string>& voci) {
  // A lone empty item would otherwise be written as an empty text, which reads back as an empty
  // list; the pair of quotation marks reads back as one empty item.
  if (voci.size() == 1 && voci.front().empty()) return "\"\"";
  std::string out;
  for (std::size_t i = 0; i < voci.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& v = voci[i];
    if (!DaQuotare(v)) {
      out += v;
      continue;
    }
    out += '"';
    for (const char c : v) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::vector<std::string> LeggiTestoVirgole(std::string_view testo) {
  std::vector<std::string> voci;
  std::size_t p = 0;
  const std::size_t n = testo.size();
  auto saltaSpazi = [&] {
    while (p < n && Spazio(testo[p])) ++p;
  };
  saltaSpazi();
  while (p < n) {
    std::string voce;
    if (testo[p] == '"') {
      ++p;
      while (p < n) {
        if (testo[p] == '"') {
          if (p + 1 < n && testo[p + 1] == '"') {
            voce += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        voce += testo[p++];
      }
    } else {
      // An unquoted item also ends at a blank, so "a b" reads as two items. A comma met at once
      // yields an empty item: "a,,b" reads as a, "", b.
      const std::size_t inizio = p;
      while (p < n && !Spazio(testo[p]) && testo[p] != ',') ++p;
      voce.assign(testo.substr(inizio, p - inizio));
    }
    voci.push_back(std::move(voce));
    saltaSpazi();
    if (p < n && testo[p] == ',') {
      // Without this, "a," would read as one item. The writer produces that text for the list a,
      // "", so the final empty item restores it.
      if (p + 1 == n) voci.emplace_back();
      ++p;
      saltaSpazi();
    }
  }
  return voci;
}

std::string ScriviSpunte(const std::vector<bool>& spunte) {
  std::string out;
  out.reserve(spunte.size());
  for (const bool s : spunte) out += s ? '1' : '0';
  return out;
}

std::vector<bool> LeggiSpunte(std::string_view spunte, std::size_t n) {
  std::vector<bool> out(n, false);
  for (std::size_t i = 0; i < n && i < spunte.size(); ++i) out[i] = spunte[i] == '1';
  return out;
}

std::vector<std::string> VociSpuntate(const std::vector<std::string>& voci, std::string_view spunte) {
  std::vector<std::string> out;
  // Any character but "1" leaves an item unchecked, and a pattern shorter than the list drops the
  // later items.
  for (std::size_t i = 0; i < voci.size() && i < spunte.size(); ++i) {
    if (spunte[i] == '1') out.push_back(voci[i]);
  }
  return out;
}

}  // namespace sizerion::core
