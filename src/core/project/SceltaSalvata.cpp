/*
 * Writes and reads the saved-choice trailer that follows a linear or rotary project block.
 * ByteCodaScelta builds the payload (row, code length and bytes, group count, one item per group),
 * wraps it with version and length, puts the magic in front and appends an FNV-1a checksum over
 * everything but the magic. LeggiCodaScelta walks the same layout in the same order: magic,
 * header, announced length, checksum, then the payload's fields and their ranges. At the first
 * failure it returns Danneggiata with an English detail instead of throwing. Integers are written
 * and read byte by byte as little-endian, whatever the host's byte order.
 */
#include "core/project/SceltaSalvata.h"

#include <cstring>
#include <stdexcept>

#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

std::uint32_t Fnv1a(std::string_view byte) {
  std::uint32_t h = 2166136261u;
  for (const char c : byte) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

void AggiungiU32(std::string& s, std::uint32_t v) {
  // Lowest byte first: 0x01020304 is pushed as 04 03 02 01.
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

std::uint32_t U32(std::string_view s, std::size_t pos) {
  std::uint32_t v = 0;
  // Starting from the highest byte and shifting left rebuilds the little-endian value: bytes 04 03
  // 02 01 give 0x01020304. The caller must make sure four bytes exist from pos.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(s[pos + static_cast<std::size_t>(i)]);
  return v;
}

std::int32_t I32(std::string_view s, std::size_t pos) {
  const std::uint32_t u = U32(s, pos);
  std::int32_t v;
  // Copies the bit pattern, so 0xFFFFFFFF becomes -1, the value of a group with no item.
  std::memcpy(&v, &u, 4);
  return v;
}

EsitoCoda Danneggiata(std::string dettaglio) {
  EsitoCoda e;
  e.Esito = EsitoCoda::Stato::Danneggiata;
  e.Dettaglio = std::move(dettaglio);
  return e;
}

// The fixed prefix before the payload. The checksum's four bytes come after the payload and are
// not counted here.
constexpr std::size_t kTesta = 4 + 1 + 4;  // magic, version, length

}  // namespace

std::string ByteCodaScelta(const SceltaSalvata& scelta) {
  // Refused before anything is built, so no written file can hold a code that the reader's length
  // check would reject.
  if (scelta.Codice.size() > kMassimoCodiceScelta) {
    throw std::invalid_argument("the chosen code has " + std::to_string(scelta.Codice.size()) +
                                " bytes, more than the " + std::to_string(kMassimoCodiceScelta) +
                                " a project keeps");
  }
  std::string carico;
  AggiungiU32(carico, static_cast<std::uint32_t>(scelta.Riga));
  AggiungiU32(carico, static_cast<std::uint32_t>(scelta.Codice.size()));
  carico += scelta.Codice;
  carico.push_back(static_cast<char>(kNumeroGruppiOpzioni));
  // A -1 item goes through the unsigned cast as the bit pattern 0xFFFFFFFF and comes back as -1
  // through I32.
  for (const std::int32_t v : scelta.Voci) AggiungiU32(carico, static_cast<std::uint32_t>(v));

  std::string coperto;
  coperto.push_back(static_cast<char>(kVersioneCodaScelta));
  AggiungiU32(coperto, static_cast<std::uint32_t>(carico.size()));
  coperto += carico;
  std::string coda(kMagicoCodaScelta);
  coda += coperto;
  // The checksum covers version, length and payload but not the magic, which the reader matches
  // before it looks at the checksum.
  AggiungiU32(coda, Fnv1a(coperto));
  return coda;
}

EsitoCoda LeggiCodaScelta(std::string_view resto) {
  // Any other bytes, an empty rest included, mean no saved choice rather than damage.
  if (!resto.starts_with(kMagicoCodaScelta)) return {};  // nothing, or padding of an earlier version
  if (resto.size() < kTesta) return Danneggiata("the saved choice ends inside its header");
  const std::uint8_t versione = static_cast<std::uint8_t>(resto[4]);
  if (versione != kVersioneCodaScelta)
    return Danneggiata("the saved choice has version " + std::to_string(versione) + ", not 1");
  const std::uint32_t lunghezza = U32(resto, 5);
  // Checked before the size test, so an absurd announced length is reported as such and the sum
  // below stays small.
  if (lunghezza > kMassimoCodaScelta) {
    return Danneggiata("the saved choice announces " + std::to_string(lunghezza) + " bytes, more than " +
                       std::to_string(kMassimoCodaScelta));
  }
  // resto.size() >= kTesta holds here, so the subtraction cannot wrap. A payload of 20 bytes needs
  // a rest of 9 + 20 + 4 = 33 bytes.
  if (resto.size() - kTesta < static_cast<std::size_t>(lunghezza) + 4) {
    return Danneggiata("the saved choice announces " + std::to_string(lunghezza) +
                       " bytes and a checksum, but only " + std::to_string(resto.size() - kTesta) +
                       " follow");
  }
  // From offset 4, past the magic: the version byte, the four length bytes and the payload, the
  // same bytes ByteCodaScelta hashed.
  const std::string_view coperto = resto.substr(4, 1 + 4 + lunghezza);
  if (Fnv1a(coperto) != U32(resto, kTesta + lunghezza))
    return Danneggiata("the saved choice fails its checksum");

  const std::string_view carico = resto.substr(kTesta, lunghezza);
  SceltaSalvata s;
  if (carico.size() < 8) return Danneggiata("the saved choice ends inside its row");
  s.Riga = I32(carico, 0);
  const std::int32_t n = I32(carico, 4);
  // n is compared with what the payload holds after its two int32 fields; carico.size() >= 8 is
  // already known, so that subtraction cannot wrap.
  if (n < 0 || static_cast<std::size_t>(n) > kMassimoCodiceScelta ||
      static_cast<std::size_t>(n) > carico.size() - 8)
    return Danneggiata("the saved code's length " + std::to_string(n) + " does not fit the saved choice");
  std::size_t pos = 8;
  s.Codice = std::string(carico.substr(pos, static_cast<std::size_t>(n)));
  pos += static_cast<std::size_t>(n);
  // pos equal to the size means the payload ends right after the code, with no group-count byte.
  if (pos >= carico.size() || static_cast<std::uint8_t>(carico[pos]) != kNumeroGruppiOpzioni)
    return Danneggiata("the saved choice does not hold " + std::to_string(kNumeroGruppiOpzioni) + " groups");
  ++pos;
  // Exactly four bytes per group must remain: extra bytes are damage just as missing ones are.
  if (carico.size() - pos != 4 * kNumeroGruppiOpzioni)
    return Danneggiata("the saved choice's groups take " + std::to_string(carico.size() - pos) +
                       " bytes, not " + std::to_string(4 * kNumeroGruppiOpzioni));
  for (std::size_t g = 0; g < kNumeroGruppiOpzioni; ++g) s.Voci[g] = I32(carico, pos + 4 * g);
  // The value checks run only after the whole layout has been parsed, so a layout error is
  // reported before a value error.
  if (s.Riga < 0 || s.Riga > kMassimaRigaScelta)
    return Danneggiata("the saved row is " + std::to_string(s.Riga) + ", not within 0-" +
                       std::to_string(kMassimaRigaScelta));
  for (const char c : s.Codice) {
    if (static_cast<std::uint8_t>(c) < 0x20 || static_cast<std::uint8_t>(c) > 0x7E)
      return Danneggiata("the saved code holds a byte that is not a printable character");
  }
  for (std::size_t g = 0; g < kNumeroGruppiOpzioni; ++g) {
    // -1 is the only negative value admitted, meaning no item chosen in that group.
    if (s.Voci[g] < -1 || s.Voci[g] > kMassimaVoceScelta)
      return Danneggiata("the saved item of group " + std::to_string(g + 1) + " is " +
                         std::to_string(s.Voci[g]) + ", not within -1-" + std::to_string(kMassimaVoceScelta));
  }
  EsitoCoda e;
  e.Esito = EsitoCoda::Stato::Letta;
  e.Scelta = std::move(s);
  return e;
}

std::string MessaggioSceltaNonRipristinata(bool inglese, const std::string& file) {
  return Tr(
      inglese,
      "Il file \"" + file +
          "\" è stato aperto, ma la scelta salvata non è stata ripristinata: la riga, il codice e le opzioni "
          "salvati sono danneggiati.",
      "The file \"" + file +
          "\" was opened, but the saved choice was not restored: its saved row, code and options are "
          "damaged.");
}

}  // namespace sizerion::core
