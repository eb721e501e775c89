#include "core/catalog/CampiBinari.h"

namespace sizerion::core {
namespace {

// The largest chunk of array memory taken at once; a small file takes only what it could need.
constexpr std::size_t kPezzoArena = std::size_t{8} << 20;

}  // namespace

std::byte* LetturaCampi::NuovoPezzo(std::size_t n) {
  if (!arena_) arena_ = std::make_shared<ArenaColonne>();
  // Arrays never take more memory than their bytes in the file (a list of K arrays adds 4K), so
  // what is left of the file bounds what the arena can still be asked for. Once some of the file
  // is read, the share of arrays in it so far gives a closer guess, with a margin: the last chunk
  // of a large file is then about as large as what is left to place in it.
  const std::size_t resto = r_.Rimanenti();
  std::size_t pezzo = n + resto;
  const std::size_t letti = r_.Posizione() - inizio_;
  if (letti > 0) pezzo = std::min(pezzo, n + usati_ * resto / letti + resto / 64 + 256);
  return arena_->Alloca(n, std::min(pezzo, kPezzoArena));
}

void LetturaCampi::Colonne(const char*, ElencoColonne& x, Grandezza) {
  // Each array holds at least its own count.
  const std::size_t k = r_.LeggiLunghezza(4, "a list of arrays");
  if (k == 0) {
    x = ElencoColonne();
    return;
  }
  // Walk the K counts first, so that the arrays, which follow one another in the file, are checked
  // and then copied in one piece behind their offsets.
  std::size_t byte = 0;
  for (std::size_t j = 0; j < k; ++j) {
    const std::string_view c = r_.Anteprima(byte + 4, "an array count");
    std::int32_t n;
    std::memcpy(&n, c.data() + byte, 4);
    const std::size_t dove = r_.Posizione() + byte;
    if (n < 0) {
      r_.Errore("negative length " + std::to_string(n) + " of a number array at byte " +
                std::to_string(dove));
    }
    if (static_cast<std::uint64_t>(n) * 4 > r_.Rimanenti() - byte - 4) {
      r_.Errore("length " + std::to_string(n) + " of a number array at byte " + std::to_string(dove) +
                " exceeds the rest of the file");
    }
    byte += 4 + 4 * static_cast<std::size_t>(n);
  }
  const std::string_view curve = r_.LeggiByteGrezzi(byte, "a list of arrays");
  if (memoria_ == Memoria::Propria) {
    std::vector<TDataCol> proprie;
    proprie.reserve(k);
    for (std::size_t p = 0; p < byte;) {
      std::uint32_t n;
      std::memcpy(&n, curve.data() + p, 4);
      TDataCol& c = proprie.emplace_back(n);
      if (n > 0) std::memcpy(c.data(), curve.data() + p + 4, 4 * std::size_t{n});
      p += 4 + 4 * std::size_t{n};
    }
    x = ElencoColonne(std::move(proprie));
    return;
  }
  // The offsets of the curves only for a long list (see ElencoColonne).
  const bool indice = k > ElencoColonne::kMassimoSenzaIndice;
  const std::size_t testa = 4 + (indice ? 4 * k : 0);
  // The offsets are 4 bytes; no file within the size limits comes near.
  if (testa + byte > std::numeric_limits<std::uint32_t>::max()) r_.Errore("a list of arrays is too large");
  std::byte* blocco = Alloca(testa + byte);
  const auto conteggio = static_cast<std::uint32_t>(k);
  std::memcpy(blocco, &conteggio, 4);
  if (byte > 0) std::memcpy(blocco + testa, curve.data(), byte);
  if (indice) {
    std::size_t posizione = testa;
    for (std::size_t j = 0; j < k; ++j) {
      const auto offset = static_cast<std::uint32_t>(posizione);
      std::memcpy(blocco + 4 + 4 * j, &offset, 4);
      std::uint32_t n;
      std::memcpy(&n, blocco + posizione, 4);
      posizione += 4 + 4 * static_cast<std::size_t>(n);
    }
  }
  x.ImpostaVista(blocco);
}

}  // namespace sizerion::core
