#pragma once
// Helpers for the readable JSON form of the binary files (catalogue sources, `catalog dump`,
// `project dump`). Numbers stored as Single are written with the shortest text that reads back to
// the same float, so a dump/build round trip is byte-identical and the sources stay readable.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

using Json = nlohmann::ordered_json;

// The JSON value of a source text. Text that is not JSON, or a number beyond what a double holds,
// throws ErroreFile naming origine.
[[nodiscard]] Json JsonDaTesto(std::string_view testo, const std::string& origine);

// A float as a JSON value: a number, or "NaN", "Infinity", "-Infinity".
[[nodiscard]] Json JsonSingle(float v);
[[nodiscard]] Json JsonDataCol(std::span<const float> v);

// Readers of a required field of a JSON object; a missing or ill-typed field throws ErroreFile
// naming the source and the field. Fields marked optional default to zero/empty.
class LettoreJson {
 public:
  LettoreJson(const Json& oggetto, std::string origine) : j_(oggetto), origine_(std::move(origine)) {}
  [[nodiscard]] std::int32_t Integer(const char* campo, bool opzionale = false) const;
  [[nodiscard]] float Single(const char* campo, bool opzionale = false) const;
  [[nodiscard]] std::uint8_t Byte(const char* campo, bool opzionale = false) const;
  [[nodiscard]] bool Flag(const char* campo, bool opzionale = false) const;
  [[nodiscard]] std::string Stringa(const char* campo, bool opzionale = false) const;
  [[nodiscard]] std::vector<float> DataCol(const char* campo, bool opzionale = false) const;
  [[nodiscard]] std::vector<std::int32_t> DataIdx(const char* campo, bool opzionale = false) const;
  // Exactly n strings.
  [[nodiscard]] std::vector<std::string> Stringhe(const char* campo, std::size_t n) const;
  [[noreturn]] void Errore(const std::string& motivo) const;
  // The field's value; nullptr for a missing optional field.
  [[nodiscard]] const Json* Campo(const char* campo, bool opzionale) const;
  [[nodiscard]] const std::string& Origine() const { return origine_; }

 private:
  const Json& j_;
  std::string origine_;
};

// A number of a source as the float it is stored as. "NaN", "Infinity", "-Infinity" (what a dump
// shows of a damaged file) and numbers that would be stored as infinity are refused, naming dove.
[[nodiscard]] float SingleDaJson(const Json& v, const std::string& dove);

}  // namespace sizerion::core
