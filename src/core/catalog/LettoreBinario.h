#pragma once
// Reads the little-endian encodings of the catalogue and project files (Integer, Single, byte,
// String, TDataCol, TDataIdx), either from bytes already in memory or straight from an open file.
//
// Every read is checked against the bytes that are left: a value the file does not hold, a
// negative count, or a count whose data cannot fit in the rest of the file throws ErroreFile naming
// the file and the record being read. A half-read catalogue must never yield zero-valued items that
// the sizing would then admit, and a corrupt count must never make us allocate more than the file.
//
// From a file, the reader keeps only a window of the file in memory (a megabyte, or one array when
// an array is larger), so a large catalogue is never held twice while it is decoded.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

class FileInLettura;

class LettoreBinario {
 public:
  // Bytes in memory; they must outlive the reader.
  LettoreBinario(std::string_view dati, std::string nomeFile);
  // An open file, read from its start.
  explicit LettoreBinario(std::unique_ptr<FileInLettura> file);
  ~LettoreBinario();
  LettoreBinario(const LettoreBinario&) = delete;
  LettoreBinario& operator=(const LettoreBinario&) = delete;

  // The record index named in error messages; -1 while reading the file's count or header.
  void ImpostaRecord(std::int64_t record) { record_ = record; }

  [[nodiscard]] std::int32_t LeggiInteger() {
    Richiedi(4, "an integer");
    return Prendi<std::int32_t>();
  }
  [[nodiscard]] float LeggiSingle() {
    Richiedi(4, "a number");
    return Prendi<float>();
  }
  [[nodiscard]] std::uint8_t LeggiByte() {
    Richiedi(1, "a byte");
    return static_cast<std::uint8_t>(finestra_[pos_++]);
  }
  [[nodiscard]] bool LeggiFlag() { return LeggiByte() != 0; }
  // The raw Windows-1252 bytes of a String.
  [[nodiscard]] std::string LeggiStringaGrezza() { return std::string(LeggiStringaVista()); }
  // The bytes of a String, valid until the next read.
  [[nodiscard]] std::string_view LeggiStringaVista() {
    const std::string_view b = LeggiContato(1, "a string");
    return b.substr(4);
  }
  // A String converted to UTF-8.
  [[nodiscard]] std::string LeggiStringa();
  // The same into an existing string (one allocation at most).
  void LeggiStringaIn(std::string& s) {
    const std::string_view b = LeggiStringaVista();
    if (SoloAscii(b)) {
      // A record's strings start empty: constructed whole, then moved in.
      s = std::string(b);
    } else {
      ConvertiIn(s, b);
    }
  }
  [[nodiscard]] TDataCol LeggiDataCol();
  [[nodiscard]] TDataIdx LeggiDataIdx();
  void Salta(std::size_t n);

  // A counted item (String, TDataCol, TDataIdx) as it stands in the file, its 4-byte count
  // included: the count's elements of `larghezza` bytes each must all be in the rest of the file.
  // Valid until the next read.
  [[nodiscard]] std::string_view LeggiContato(std::size_t larghezza, const char* cosa) {
    // Nearly always the whole item is in the window already.
    if (finestra_.size() - pos_ >= 4) {
      std::int32_t n;
      std::memcpy(&n, finestra_.data() + pos_, 4);
      if (n >= 0 && static_cast<std::uint64_t>(n) * larghezza <= finestra_.size() - pos_ - 4) {
        const std::string_view b = finestra_.substr(pos_, 4 + static_cast<std::size_t>(n) * larghezza);
        pos_ += b.size();
        return b;
      }
    }
    const std::size_t n = LeggiLunghezza(larghezza, cosa);
    pos_ -= 4;  // the count, read last, is still in the window
    return LeggiByteGrezzi(4 + n * larghezza, cosa);
  }

  // A count of elements of `larghezza` bytes each that must all fit in the rest of the file
  // (negative counts refused); `cosa` names them in the message.
  [[nodiscard]] std::size_t LeggiLunghezza(std::size_t larghezza, const char* cosa) {
    const std::size_t inizio = Posizione();
    const std::int32_t n = LeggiInteger();
    if (n < 0 || static_cast<std::uint64_t>(n) * larghezza > Rimanenti()) [[unlikely]] {
      ErroreLunghezza(n, cosa, inizio);
    }
    return static_cast<std::size_t>(n);
  }
  // A record count: not negative, and each record needs at least minimoPerRecord bytes that must
  // still be in the file.
  [[nodiscard]] std::int32_t LeggiConteggio(std::size_t minimoPerRecord);

  // The next n bytes, which must be in the file, without reading them; valid until the next read.
  [[nodiscard]] std::string_view Anteprima(std::size_t n, const char* cosa) {
    Richiedi(n, cosa);
    return finestra_.substr(pos_, n);
  }
  // The next n bytes, read; valid until the next read.
  [[nodiscard]] std::string_view LeggiByteGrezzi(std::size_t n, const char* cosa) {
    Richiedi(n, cosa);
    const std::string_view v = finestra_.substr(pos_, n);
    pos_ += n;
    return v;
  }

  // Position from the start of the file, and bytes of the file after it.
  [[nodiscard]] std::size_t Posizione() const { return base_ + pos_; }
  [[nodiscard]] std::size_t Rimanenti() const { return totale_ - Posizione(); }
  [[nodiscard]] bool Finito() const { return Rimanenti() == 0; }
  [[nodiscard]] const std::string& NomeFile() const { return nomeFile_; }

  [[noreturn]] void Errore(const std::string& motivo) const;

 private:
  // Catalogue texts are nearly always plain ASCII, which needs no conversion; looked at eight bytes
  // at a time.
  static bool SoloAscii(std::string_view b) {
    std::size_t i = 0;
    for (; i + 8 <= b.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, b.data() + i, 8);
      if (w & 0x8080808080808080ull) return false;
    }
    for (; i < b.size(); ++i) {
      if (static_cast<unsigned char>(b[i]) >= 0x80) return false;
    }
    return true;
  }
  static void ConvertiIn(std::string& s, std::string_view win1252);
  void Richiedi(std::size_t n, const char* cosa) {
    if (n > finestra_.size() - pos_) Riempi(n, cosa);
  }
  void Riempi(std::size_t n, const char* cosa);
  [[noreturn]] void ErroreLunghezza(std::int32_t n, const char* cosa, std::size_t inizio) const;
  template <class T>
  T Prendi() {
    T v;
    std::memcpy(&v, finestra_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }

  std::string_view finestra_;  // the bytes at hand: all of them, or a window of the file
  std::size_t base_ = 0;       // file position of finestra_[0]
  std::size_t pos_ = 0;        // position in finestra_
  std::size_t totale_ = 0;     // size of the file
  std::string nomeFile_;
  std::int64_t record_ = -1;
  std::unique_ptr<FileInLettura> file_;
  std::unique_ptr<char[]> memoria_;  // the window's memory when reading from a file
  std::size_t capacita_ = 0;
};

// An open catalogue or project file with its size, checked before anything is read: a file that is
// missing, not a regular file, or larger than `limite` bytes throws ErroreFile naming it by
// nomeMostrato ("is too large to be a <tipo> file").
class FileInLettura {
 public:
  FileInLettura(const std::string& percorso, std::string nomeMostrato, std::size_t limite,
                std::string_view tipo);
  ~FileInLettura();
  FileInLettura(const FileInLettura&) = delete;
  FileInLettura& operator=(const FileInLettura&) = delete;

  [[nodiscard]] std::size_t Dimensione() const { return dimensione_; }
  [[nodiscard]] const std::string& NomeMostrato() const { return nome_; }
  // Reads up to n bytes at the current position; fewer only at the end of the file. Throws
  // ErroreFile on a read error.
  [[nodiscard]] std::size_t Leggi(char* dove, std::size_t n);

 private:
  int fd_ = -1;
  std::size_t dimensione_ = 0;
  std::string nome_;
};

// Limits checked before a file is read.
inline constexpr std::size_t kMassimoFileCatalogo = std::size_t{256} << 20;
inline constexpr std::size_t kMassimoFileProgetto = std::size_t{16} << 20;
inline constexpr std::size_t kSenzaLimite = static_cast<std::size_t>(-1);

// For a writer, before anything is written: bytes that a reader with this limit would refuse
// throw ErroreFile naming nomeMostrato ("would be too large to be a <tipo> file").
void RifiutaOltreLimite(const std::string& nomeMostrato, std::size_t byte, std::size_t limite,
                        std::string_view tipo);

// The whole file in memory; throws ErroreFile when it is missing, unreadable, or larger than limite
// ("is too large to be a <tipo> file").
[[nodiscard]] std::string LeggiFileIntero(const std::string& percorso, const std::string& nomeMostrato,
                                          std::size_t limite = kSenzaLimite, std::string_view tipo = {});

}  // namespace sizerion::core
