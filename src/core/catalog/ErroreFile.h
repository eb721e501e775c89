#pragma once
// A catalogue, project or model file that cannot be used. The message always names the file, and
// the record when one is concerned, so the user knows what to replace.

#include <stdexcept>
#include <string>

namespace sizerion::core {

class ErroreFile : public std::runtime_error {
 public:
  ErroreFile(std::string file, std::string motivo)
      : std::runtime_error(file + ": " + motivo), file_(std::move(file)), motivo_(std::move(motivo)) {}
  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] const std::string& Motivo() const { return motivo_; }

 private:
  std::string file_;
  std::string motivo_;
};

}  // namespace sizerion::core
