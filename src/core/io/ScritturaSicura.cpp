#include "core/io/ScritturaSicura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// Linux's own limit on the links followed while resolving one name.
constexpr int kMassimoCollegamenti = 40;
// One write call at most this long: Linux moves no more than about 2 GiB per call anyway.
constexpr std::size_t kMassimoPerScrittura = std::size_t{1} << 30;
// Room left in a file name for the temporary's dot and suffix.
constexpr std::size_t kMassimoNomeBase = 200;

// The error of every failed step: the file the caller named and the system's reason.
[[noreturn]] void Rifiuta(const std::string& percorso, int err) {
  throw ErroreFile(percorso, std::string("cannot be written: ") + std::strerror(err));
}

// Follows a symbolic link (and a link to a link) to the path it finally names, which may not exist
// yet: writing "through" a link replaces its target and leaves the link itself alone.
fs::path RisolviCollegamenti(const std::string& percorso) {
  fs::path p(percorso);
  for (int salti = 0;; ++salti) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    if (salti == kMassimoCollegamenti) Rifiuta(percorso, ELOOP);
    std::string destinazione(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), destinazione.data(), destinazione.size());
    if (n < 0) Rifiuta(percorso, errno);
    // A link that grew between lstat and readlink: read it again on the next turn.
    if (static_cast<std::size_t>(n) == destinazione.size()) continue;
    destinazione.resize(static_cast<std::size_t>(n));
    const fs::path d(destinazione);
    p = d.is_absolute() ? d : p.parent_path() / d;
  }
}

std::string SuffissoCasuale() {
  static const char kSimboli[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generatore{std::random_device{}() ^
                                          (static_cast<std::uint64_t>(::getpid()) << 32)};
  std::string s(6, 'X');
  for (char& c : s) c = kSimboli[generatore() % (sizeof kSimboli - 1)];
  return s;
}

}  // namespace

int ScritturaSicura::Apri(const char* percorso, int flag, mode_t modo) {
  return ::open(percorso, flag, modo);
}
ssize_t ScritturaSicura::ScriviBlocco(int fd, const void* dati, std::size_t n) {
  return ::write(fd, dati, n);
}
int ScritturaSicura::Sincronizza(int fd) { return ::fsync(fd); }
int ScritturaSicura::Chiudi(int fd) { return ::close(fd); }
int ScritturaSicura::Rinomina(const char* da, const char* a) { return ::rename(da, a); }

void ScritturaSicura::Scrivi(const std::string& percorso, std::string_view dati) {
  if (percorso.empty()) Rifiuta(percorso, ENOENT);
  const fs::path destinazione = RisolviCollegamenti(percorso);

  struct stat vecchio {};
  const bool esiste = ::stat(destinazione.c_str(), &vecchio) == 0;
  if (!esiste && errno != ENOENT) Rifiuta(percorso, errno);
  if (esiste) {
    if (S_ISDIR(vecchio.st_mode)) Rifiuta(percorso, EISDIR);
    // A device or a pipe would be replaced by a plain file: not what anyone asking to write meant.
    if (!S_ISREG(vecchio.st_mode)) throw ErroreFile(percorso, "cannot be written: it is not a regular file");
    // The rename below needs only the folder's permission; the file's own must be asked for.
    if (::access(destinazione.c_str(), W_OK) != 0) Rifiuta(percorso, errno);
  }

  const fs::path cartella = destinazione.has_parent_path() ? destinazione.parent_path() : fs::path(".");
  const std::string nome = destinazione.filename().string();
  std::string base(1, '.');
  base.append(nome, 0, std::min(nome.size(), kMassimoNomeBase)).push_back('.');
  std::string temporaneo;
  int fd = -1;
  for (int tentativo = 0; fd < 0; ++tentativo) {
    temporaneo = (cartella / (base + SuffissoCasuale())).string();
    // A new file gets 0666 less the umask from the kernel; a replacement starts private and gets
    // the old file's bits below, before anyone can read it.
    fd = Apri(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, esiste ? 0600 : 0666);
    if (fd < 0 && (errno != EEXIST || tentativo == 100)) Rifiuta(percorso, errno);
  }

  const auto fallisci = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaneo.c_str());
    Rifiuta(percorso, err);
  };

  for (std::size_t fatti = 0; fatti < dati.size();) {
    const std::size_t passo = std::min(dati.size() - fatti, kMassimoPerScrittura);
    const ssize_t n = ScriviBlocco(fd, dati.data() + fatti, passo);
    if (n < 0) {
      if (errno == EINTR) continue;
      fallisci(errno);
    }
    // No progress on a non-empty write: the disk has no room left.
    if (n == 0) fallisci(ENOSPC);
    fatti += static_cast<std::size_t>(n);
  }
  if (esiste) {
    // Only root may give the file away; anyone else keeps their own ownership, as with any editor.
    if (vecchio.st_uid != ::geteuid() || vecchio.st_gid != ::getegid()) {
      (void)::fchown(fd, vecchio.st_uid, vecchio.st_gid);
    }
    // After the chown, which clears the set-id bits.
    if (::fchmod(fd, vecchio.st_mode & 07777) != 0) fallisci(errno);
  }
  if (Sincronizza(fd) != 0) fallisci(errno);
  const int chiuso = Chiudi(fd);
  // Linux releases the descriptor even when close reports an error (a network file system's late
  // write error): it must not be closed twice.
  fd = -1;
  if (chiuso != 0) fallisci(errno);
  if (Rinomina(temporaneo.c_str(), destinazione.c_str()) != 0) fallisci(errno);

  // The rename itself reaches the disk with the folder. The new file is in place whether or not
  // this succeeds, so a failure here is not reported as a lost write.
  const int fdCartella = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdCartella >= 0) {
    (void)::fsync(fdCartella);
    ::close(fdCartella);
  }
}

void ScriviFileSicuro(const std::string& percorso, std::string_view dati) {
  ScritturaSicura scrittura;
  scrittura.Scrivi(percorso, dati);
}

}  // namespace sizerion::core
