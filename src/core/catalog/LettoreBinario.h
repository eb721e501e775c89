#pragma once
// Reads the little-endian encodings of the catalogue and project files (Integer, Single, byte,
// String, TDataCol, TDataIdx) from bytes already in memory.
//
// Every read is checked against the bytes that are left: a value the file does not hold, a
// negative count, or a count whose data cannot fit in the rest of the file throws ErroreFile naming
// the file and the record being read. A half-read catalogue must never yield zero-valued items that
// the sizing would then admit, and a corrupt count must never make us allocate more than the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

using TDataCol = std::vector<float>;
using TDataIdx = std::vector<std::int32_t>;

class LettoreBinario {
 public:
  LettoreBinario(std::string_view dati, std::string nomeFile) : dati_(dati), nomeFile_(std::move(nomeFile)) {}

  // The record index named in error messages; -1 while reading the file's count or header.
  void ImpostaRecord(std::int64_t record) { record_ = record; }

  [[nodiscard]] std::int32_t LeggiInteger();
  [[nodiscard]] float LeggiSingle();
  [[nodiscard]] std::uint8_t LeggiByte();
  [[nodiscard]] bool LeggiFlag() { return LeggiByte() != 0; }
  // The raw Windows-1252 bytes of a String.
  [[nodiscard]] std::string LeggiStringaGrezza();
  // A String converted to UTF-8.
  [[nodiscard]] std::string LeggiStringa();
  [[nodiscard]] TDataCol LeggiDataCol();
  [[nodiscard]] TDataIdx LeggiDataIdx();
  void Salta(std::size_t n);

  // A record count: not negative, and each record needs at least minimoPerRecord bytes that must
  // still be in the file.
  [[nodiscard]] std::int32_t LeggiConteggio(std::size_t minimoPerRecord);

  [[nodiscard]] std::size_t Posizione() const { return pos_; }
  [[nodiscard]] std::size_t Rimanenti() const { return dati_.size() - pos_; }
  [[nodiscard]] bool Finito() const { return pos_ == dati_.size(); }
  [[nodiscard]] const std::string& NomeFile() const { return nomeFile_; }

  [[noreturn]] void Errore(const std::string& motivo) const;

 private:
  void Richiedi(std::size_t n, const char* cosa) const;
  [[nodiscard]] std::size_t LeggiLunghezza(std::size_t larghezzaElemento, const char* cosa);

  std::string_view dati_;
  std::string nomeFile_;
  std::size_t pos_ = 0;
  std::int64_t record_ = -1;
};

// The whole file in memory; throws ErroreFile when it is missing or unreadable.
[[nodiscard]] std::string LeggiFileIntero(const std::string& percorso, const std::string& nomeMostrato);

}  // namespace sizerion::core
