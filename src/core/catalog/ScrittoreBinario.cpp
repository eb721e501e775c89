#include "core/catalog/ScrittoreBinario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "core/text/Win1252.h"

namespace sizerion::core {

void ScrittoreBinario::ScriviInteger(std::int32_t v) {
  char b[4];
  std::memcpy(b, &v, 4);
  dati_.append(b, 4);
}

void ScrittoreBinario::ScriviSingle(float v) {
  char b[4];
  std::memcpy(b, &v, 4);
  dati_.append(b, 4);
}

void ScrittoreBinario::ScriviByte(std::uint8_t v) { dati_ += static_cast<char>(v); }

void ScrittoreBinario::ScriviStringaGrezza(std::string_view win1252) {
  if (win1252.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("string too long for the file format");
  }
  ScriviInteger(static_cast<std::int32_t>(win1252.size()));
  dati_.append(win1252);
}

void ScrittoreBinario::ScriviStringa(std::string_view utf8) { ScriviStringaGrezza(Utf8ToWin1252(utf8)); }

void ScrittoreBinario::ScriviConteggio(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("too many items for the file format");
  }
  ScriviInteger(static_cast<std::int32_t>(n));
}

void ScrittoreBinario::ScriviColonna(std::span<const float> v) {
  ScriviConteggio(v.size());
  if (!v.empty()) dati_.append(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

void ScrittoreBinario::ScriviColonna(std::span<const std::int32_t> v) {
  ScriviConteggio(v.size());
  if (!v.empty()) dati_.append(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

void ScriviFileAtomico(const std::string& percorso, std::string_view dati) {
  namespace fs = std::filesystem;
  const fs::path target(percorso);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string nomeTemp(".");
  nomeTemp.append(target.filename().string()).append(".XXXXXX");
  std::string modello = (dir / nomeTemp).string();
  const int fd = ::mkstemp(modello.data());
  if (fd < 0) throw ErroreFile(percorso, std::string("cannot be written: ") + std::strerror(errno));
  auto fallisci = [&](int err) {
    ::close(fd);
    ::unlink(modello.c_str());
    throw ErroreFile(percorso, std::string("cannot be written: ") + std::strerror(err));
  };
  std::size_t scritti = 0;
  while (scritti < dati.size()) {
    const ssize_t n = ::write(fd, dati.data() + scritti, dati.size() - scritti);
    if (n < 0) {
      if (errno == EINTR) continue;
      fallisci(errno);
    }
    scritti += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) fallisci(errno);
  // mkstemp creates 0600; a saved file gets the usual permissions.
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  ::fchmod(fd, 0666 & ~maschera);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(modello.c_str());
    throw ErroreFile(percorso, std::string("cannot be written: ") + std::strerror(err));
  }
  if (std::rename(modello.c_str(), percorso.c_str()) != 0) {
    const int err = errno;
    ::unlink(modello.c_str());
    throw ErroreFile(percorso, std::string("cannot be written: ") + std::strerror(err));
  }
}

}  // namespace sizerion::core
