#include "core/catalog/LettoreBinario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "core/text/Win1252.h"

namespace sizerion::core {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

namespace {

// The part of a file held in memory while it is read: large enough that the reads cost nothing
// next to the decoding (as for `cat`), small enough that its pages are few.
constexpr std::size_t kFinestra = std::size_t{128} << 10;

std::string TestoDimensione(std::size_t byte) {
  if (byte % (std::size_t{1} << 20) == 0) return std::to_string(byte >> 20) + " MiB";
  return std::to_string(byte) + " bytes";
}

}  // namespace

LettoreBinario::LettoreBinario(std::string_view dati, std::string nomeFile)
    : finestra_(dati), totale_(dati.size()), nomeFile_(std::move(nomeFile)) {}

LettoreBinario::LettoreBinario(std::unique_ptr<FileInLettura> file)
    : totale_(file->Dimensione()), nomeFile_(file->NomeMostrato()), file_(std::move(file)) {}

LettoreBinario::~LettoreBinario() = default;

void LettoreBinario::Errore(const std::string& motivo) const {
  std::string m = record_ >= 0 ? "record " + std::to_string(record_) + ": " + motivo : motivo;
  throw ErroreFile(nomeFile_, m);
}

void LettoreBinario::Riempi(std::size_t n, const char* cosa) {
  if (!file_ || n > Rimanenti()) {
    Errore(std::string("file ends inside ") + cosa + " at byte " + std::to_string(Posizione()));
  }
  // Keep the bytes not read yet, then fill the window from the file, never past its end. The window
  // grows when n bytes do not fit, at least twice over, so that a look far ahead (the counts of a
  // long list of arrays) costs a few refills, not one per count.
  const std::size_t tenuti = finestra_.size() - pos_;
  std::size_t capacita = std::max(capacita_, kFinestra);
  if (n > capacita) capacita = std::max(n, 2 * capacita);
  const std::size_t voluti = std::min(capacita, Rimanenti());
  if (voluti > capacita_) {
    auto nuova = std::make_unique_for_overwrite<char[]>(voluti);
    // The first fill has no window yet: its data pointer is null, which memcpy may not be given.
    if (tenuti > 0) std::memcpy(nuova.get(), finestra_.data() + pos_, tenuti);
    memoria_ = std::move(nuova);
    capacita_ = voluti;
  } else if (tenuti > 0) {
    std::memmove(memoria_.get(), finestra_.data() + pos_, tenuti);
  }
  base_ += pos_;
  pos_ = 0;
  std::size_t letti = tenuti;
  while (letti < voluti) {
    const std::size_t r = file_->Leggi(memoria_.get() + letti, voluti - letti);
    if (r == 0) break;
    letti += r;
  }
  finestra_ = std::string_view(memoria_.get(), letti);
  // The file got shorter while it was being read.
  if (letti < n) Errore(std::string("file ends inside ") + cosa + " at byte " + std::to_string(Posizione()));
}

void LettoreBinario::Salta(std::size_t n) {
  while (n > 0) {
    // A long reserved stretch need not fit in the window.
    const std::size_t passo = std::min(n, kFinestra);
    Richiedi(passo, "a reserved field");
    pos_ += passo;
    n -= passo;
  }
}

void LettoreBinario::ErroreLunghezza(std::int32_t n, const char* cosa, std::size_t inizio) const {
  if (n < 0) {
    Errore(std::string("negative length ") + std::to_string(n) + " of " + cosa + " at byte " +
           std::to_string(inizio));
  }
  Errore(std::string("length ") + std::to_string(n) + " of " + cosa + " at byte " + std::to_string(inizio) +
         " exceeds the rest of the file");
}

std::string LettoreBinario::LeggiStringa() {
  std::string s;
  LeggiStringaIn(s);
  return s;
}

void LettoreBinario::ConvertiIn(std::string& s, std::string_view win1252) { s = Win1252ToUtf8(win1252); }

TDataCol LettoreBinario::LeggiDataCol() {
  const std::size_t n = LeggiLunghezza(4, "a number array");
  const std::string_view b = LeggiByteGrezzi(n * 4, "a number array");
  TDataCol v(n);
  if (n > 0) std::memcpy(v.data(), b.data(), n * 4);
  return v;
}

TDataIdx LettoreBinario::LeggiDataIdx() {
  const std::size_t n = LeggiLunghezza(4, "an integer array");
  const std::string_view b = LeggiByteGrezzi(n * 4, "an integer array");
  TDataIdx v(n);
  if (n > 0) std::memcpy(v.data(), b.data(), n * 4);
  return v;
}

std::int32_t LettoreBinario::LeggiConteggio(std::size_t minimoPerRecord) {
  return static_cast<std::int32_t>(
      LeggiLunghezza(minimoPerRecord == 0 ? 1 : minimoPerRecord, "the record count"));
}

FileInLettura::FileInLettura(const std::string& percorso, std::string nomeMostrato, std::size_t limite,
                             std::string_view tipo)
    : nome_(std::move(nomeMostrato)) {
  // Without O_NONBLOCK a named pipe would wait for a writer here; the type is checked next.
  fd_ = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) throw ErroreFile(nome_, "cannot be opened (missing or unreadable)");
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    const int err = errno;
    ::close(fd_);
    throw ErroreFile(nome_, std::string("cannot be read: ") + std::strerror(err));
  }
  // A folder or a device opens as well, and would report a meaningless size.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw ErroreFile(nome_, "is not a regular file");
  }
  dimensione_ = static_cast<std::size_t>(st.st_size);
  if (dimensione_ > limite) {
    ::close(fd_);
    throw ErroreFile(nome_, "is too large to be a " + std::string(tipo) + " file (" +
                                std::to_string(dimensione_) + " bytes; the largest is " +
                                TestoDimensione(limite) + ")");
  }
}

FileInLettura::~FileInLettura() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileInLettura::Leggi(char* dove, std::size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd_, dove, n);
    if (r >= 0) return static_cast<std::size_t>(r);
    if (errno != EINTR) throw ErroreFile(nome_, std::string("cannot be read: ") + std::strerror(errno));
  }
}

void RifiutaOltreLimite(const std::string& nomeMostrato, std::size_t byte, std::size_t limite,
                        std::string_view tipo) {
  if (byte <= limite) return;
  throw ErroreFile(nomeMostrato, "would be too large to be a " + std::string(tipo) + " file (" +
                                     std::to_string(byte) + " bytes; the largest is " +
                                     TestoDimensione(limite) + ")");
}

std::string LeggiFileIntero(const std::string& percorso, const std::string& nomeMostrato, std::size_t limite,
                            std::string_view tipo) {
  FileInLettura f(percorso, nomeMostrato, limite, tipo);
  std::string dati(f.Dimensione(), '\0');
  std::size_t letti = 0;
  while (letti < dati.size()) {
    const std::size_t r = f.Leggi(dati.data() + letti, dati.size() - letti);
    if (r == 0) break;
    letti += r;
  }
  // A file that changed size while it was read is taken as it stood at its end.
  dati.resize(letti);
  return dati;
}

}  // namespace sizerion::core
