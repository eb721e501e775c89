#include "core/catalog/LettoreBinario.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/text/Win1252.h"

namespace sizerion::core {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

void LettoreBinario::Errore(const std::string& motivo) const {
  std::string m = record_ >= 0 ? "record " + std::to_string(record_) + ": " + motivo : motivo;
  throw ErroreFile(nomeFile_, m);
}

void LettoreBinario::Richiedi(std::size_t n, const char* cosa) const {
  if (n > dati_.size() - pos_) {
    Errore(std::string("file ends inside ") + cosa + " at byte " + std::to_string(pos_));
  }
}

std::int32_t LettoreBinario::LeggiInteger() {
  Richiedi(4, "an integer");
  std::int32_t v;
  std::memcpy(&v, dati_.data() + pos_, 4);
  pos_ += 4;
  return v;
}

float LettoreBinario::LeggiSingle() {
  Richiedi(4, "a number");
  float v;
  std::memcpy(&v, dati_.data() + pos_, 4);
  pos_ += 4;
  return v;
}

std::uint8_t LettoreBinario::LeggiByte() {
  Richiedi(1, "a byte");
  return static_cast<std::uint8_t>(dati_[pos_++]);
}

void LettoreBinario::Salta(std::size_t n) {
  Richiedi(n, "a reserved field");
  pos_ += n;
}

std::size_t LettoreBinario::LeggiLunghezza(std::size_t larghezzaElemento, const char* cosa) {
  const std::size_t inizio = pos_;
  const std::int32_t n = LeggiInteger();
  if (n < 0) {
    pos_ = inizio;
    Errore(std::string("negative length ") + std::to_string(n) + " of " + cosa + " at byte " +
           std::to_string(inizio));
  }
  if (static_cast<std::uint64_t>(n) * larghezzaElemento > dati_.size() - pos_) {
    pos_ = inizio;
    Errore(std::string("length ") + std::to_string(n) + " of " + cosa + " at byte " + std::to_string(inizio) +
           " exceeds the rest of the file");
  }
  return static_cast<std::size_t>(n);
}

std::string LettoreBinario::LeggiStringaGrezza() {
  const std::size_t n = LeggiLunghezza(1, "a string");
  std::string s(dati_.substr(pos_, n));
  pos_ += n;
  return s;
}

std::string LettoreBinario::LeggiStringa() { return Win1252ToUtf8(LeggiStringaGrezza()); }

TDataCol LettoreBinario::LeggiDataCol() {
  const std::size_t n = LeggiLunghezza(4, "a number array");
  TDataCol v(n);
  if (n) std::memcpy(v.data(), dati_.data() + pos_, n * 4);
  pos_ += n * 4;
  return v;
}

TDataIdx LettoreBinario::LeggiDataIdx() {
  const std::size_t n = LeggiLunghezza(4, "an integer array");
  TDataIdx v(n);
  if (n) std::memcpy(v.data(), dati_.data() + pos_, n * 4);
  pos_ += n * 4;
  return v;
}

std::int32_t LettoreBinario::LeggiConteggio(std::size_t minimoPerRecord) {
  return static_cast<std::int32_t>(LeggiLunghezza(minimoPerRecord == 0 ? 1 : minimoPerRecord, "the record count"));
}

std::string LeggiFileIntero(const std::string& percorso, const std::string& nomeMostrato) {
  std::ifstream f(percorso, std::ios::binary);
  if (!f) throw ErroreFile(nomeMostrato, "cannot be opened (missing or unreadable)");
  f.seekg(0, std::ios::end);
  const std::streamoff size = f.tellg();
  if (size < 0) throw ErroreFile(nomeMostrato, "cannot be read");
  f.seekg(0, std::ios::beg);
  std::string dati(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !f.read(dati.data(), size)) throw ErroreFile(nomeMostrato, "cannot be read");
  return dati;
}

}  // namespace sizerion::core
