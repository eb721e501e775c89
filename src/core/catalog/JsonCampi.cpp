#include "core/catalog/JsonCampi.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace sizerion::core {

Json JsonDaTesto(std::string_view testo, const std::string& origine) {
  try {
    return Json::parse(testo);
  } catch (const nlohmann::json::exception& e) {
    // Not only parse_error: a number too large for a double is an out_of_range of the parser.
    throw ErroreFile(origine, std::string("not valid JSON: ") + e.what());
  }
}

Json JsonSingle(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  // An integral value stays an integer in the text ("40", not "40.0").
  if (d == std::trunc(d) && std::fabs(d) < 1e15 && !std::signbit(d)) return static_cast<std::int64_t>(d);
  return d;
}

Json JsonDataCol(std::span<const float> v) {
  Json a = Json::array();
  for (const float x : v) a.push_back(JsonSingle(x));
  return a;
}

namespace {

// What a JSON value is, for a message. An array or object is named, never printed: it may be
// nested deeper than the printer's recursion can go.
std::string Descrizione(const Json& v) {
  if (v.is_structured()) return std::string("an ") + v.type_name();
  return v.dump();
}

// The value of an integer JSON number when it lies in [minimo, massimo]. The parser keeps every
// non-negative integer unsigned, so the range is checked before any conversion that could wrap.
std::optional<std::int64_t> InteroInIntervallo(const Json& v, std::int64_t minimo, std::int64_t massimo) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (massimo < 0 || u > static_cast<std::uint64_t>(massimo)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  const auto x = v.get<std::int64_t>();
  if (x < minimo || x > massimo) return std::nullopt;
  return x;
}

constexpr std::int64_t kMinInteger = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMaxInteger = std::numeric_limits<std::int32_t>::max();

}  // namespace

float SingleDaJson(const Json& v, const std::string& dove) {
  if (v.is_number()) {
    const double d = v.get<double>();
    // From here up a double rounds to infinity as a float; below it, to at most the largest float
    // (so the largest float's own shortest text, a little above it, still reads back).
    constexpr double kPrimoInfinito = 0x1p128 - 0x1p103;
    if (std::fabs(d) >= kPrimoInfinito) {
      throw ErroreFile(dove, "beyond the range of a stored number: " + v.dump() + " (at most " +
                                 JsonSingle(std::numeric_limits<float>::max()).dump() + ")");
    }
    return static_cast<float>(d);
  }
  // The dump of a damaged file spells these out; no source may hold them: NaN compares false,
  // so a check that meets it passes.
  if (v.is_string()) {
    const auto s = v.get<std::string>();
    if (s == "NaN" || s == "Infinity" || s == "-Infinity") {
      throw ErroreFile(dove, "not a finite number: " + Descrizione(v));
    }
  }
  throw ErroreFile(dove, "not a number: " + Descrizione(v));
}

void LettoreJson::Errore(const std::string& motivo) const { throw ErroreFile(origine_, motivo); }

const Json* LettoreJson::Campo(const char* campo, bool opzionale) const {
  if (!j_.is_object()) Errore("a record is not a JSON object");
  const auto it = j_.find(campo);
  if (it == j_.end()) {
    if (opzionale) return nullptr;
    Errore(std::string("missing field \"") + campo + "\"");
  }
  return &*it;
}

std::int32_t LettoreJson::Integer(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return 0;
  if (!v->is_number_integer()) Errore(std::string("field \"") + campo + "\" is not an integer");
  const auto x = InteroInIntervallo(*v, kMinInteger, kMaxInteger);
  if (!x) Errore(std::string("field \"") + campo + "\" is out of range");
  return static_cast<std::int32_t>(*x);
}

std::uint8_t LettoreJson::Byte(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  const auto x = v->is_number_integer() ? InteroInIntervallo(*v, 0, 255) : std::nullopt;
  if (!x) Errore(std::string("field \"") + campo + "\" is not a byte (0 to 255)");
  return static_cast<std::uint8_t>(*x);
}

bool LettoreJson::Flag(const char* campo, bool opzionale) const { return Byte(campo, opzionale) != 0; }

float LettoreJson::Single(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return 0;
  return SingleDaJson(*v, origine_ + ": field \"" + campo + "\"");
}

std::string LettoreJson::Stringa(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return {};
  if (!v->is_string()) Errore(std::string("field \"") + campo + "\" is not a string");
  return v->get<std::string>();
}

std::vector<float> LettoreJson::DataCol(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return {};
  if (!v->is_array()) Errore(std::string("field \"") + campo + "\" is not an array");
  std::vector<float> out;
  out.reserve(v->size());
  for (const auto& x : *v) out.push_back(SingleDaJson(x, origine_ + ": field \"" + campo + "\""));
  return out;
}

std::vector<std::int32_t> LettoreJson::DataIdx(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return {};
  if (!v->is_array()) Errore(std::string("field \"") + campo + "\" is not an array");
  std::vector<std::int32_t> out;
  out.reserve(v->size());
  for (const auto& x : *v) {
    if (!x.is_number_integer()) Errore(std::string("field \"") + campo + "\" holds a non-integer");
    const auto n = InteroInIntervallo(x, kMinInteger, kMaxInteger);
    if (!n) Errore(std::string("field \"") + campo + "\" holds a number out of range");
    out.push_back(static_cast<std::int32_t>(*n));
  }
  return out;
}

std::vector<std::string> LettoreJson::Stringhe(const char* campo, std::size_t n) const {
  const std::string errore =
      std::string("\"") + campo + "\" must be an array of " + std::to_string(n) + " strings";
  if (!j_.is_object()) Errore("a record is not a JSON object");
  const auto it = j_.find(campo);
  if (it == j_.end() || !it->is_array() || it->size() != n) Errore(errore);
  std::vector<std::string> out;
  out.reserve(n);
  for (const auto& s : *it) {
    if (!s.is_string()) Errore(errore);
    out.push_back(s.get<std::string>());
  }
  return out;
}

}  // namespace sizerion::core
