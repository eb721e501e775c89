#pragma once
// A scratch folder of its own for a test or a test run, removed with everything in it when the
// object goes.

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace sizerion::test {

class CartellaTemporanea {
 public:
  // mkdtemp gives a fresh name each time, so runs at the same time never share a folder. A folder
  // that cannot be made throws: an empty path would send the test's files into the working folder,
  // which is the folder of the built catalogue.
  explicit CartellaTemporanea(const std::string& prefisso) {
    std::string modello = (std::filesystem::temp_directory_path() / (prefisso + "-XXXXXX")).string();
    if (::mkdtemp(modello.data()) == nullptr) {
      throw std::filesystem::filesystem_error("cannot make a scratch folder", modello,
                                              std::error_code(errno, std::generic_category()));
    }
    percorso_ = modello;
  }
  ~CartellaTemporanea() {
    std::error_code ec;
    std::filesystem::remove_all(percorso_, ec);
  }
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

  [[nodiscard]] const std::filesystem::path& Percorso() const { return percorso_; }

 private:
  std::filesystem::path percorso_;
};

}  // namespace sizerion::test
