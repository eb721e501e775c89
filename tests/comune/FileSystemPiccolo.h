#pragma once
// A tmpfs of a few kilobytes mounted on a scratch folder, for tests of what happens when a disk is
// full or read-only. Mounting needs root (CI runs as root): elsewhere, or where the container
// forbids it, Montato() is false and the test skips with Motivo().

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "comune/CartellaTemporanea.h"

namespace sizerion::test {

class FileSystemPiccolo {
 public:
  // opzioni as for mount -o, e.g. "size=64k"; solaLettura mounts it read-only.
  explicit FileSystemPiccolo(const std::string& opzioni, bool solaLettura = false)
      : cartella_("sizerion_fs_piccolo") {
    if (::geteuid() != 0) {
      motivo_ = "mounting a small file system needs root";
      return;
    }
    const unsigned long flag = MS_NOSUID | MS_NODEV | MS_NOEXEC | (solaLettura ? MS_RDONLY : 0);
    if (::mount("tmpfs", cartella_.Percorso().c_str(), "tmpfs", flag, opzioni.c_str()) != 0) {
      motivo_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
      return;
    }
    montato_ = true;
  }
  ~FileSystemPiccolo() {
    if (montato_) ::umount2(cartella_.Percorso().c_str(), MNT_DETACH);
  }
  FileSystemPiccolo(const FileSystemPiccolo&) = delete;
  FileSystemPiccolo& operator=(const FileSystemPiccolo&) = delete;

  [[nodiscard]] bool Montato() const { return montato_; }
  [[nodiscard]] const std::string& Motivo() const { return motivo_; }
  [[nodiscard]] const std::filesystem::path& Percorso() const { return cartella_.Percorso(); }

 private:
  CartellaTemporanea cartella_;
  bool montato_ = false;
  std::string motivo_;
};

}  // namespace sizerion::test
