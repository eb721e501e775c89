#include "core/catalog/JsonCampi.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sizerion::core {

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

Json JsonDataCol(const std::vector<float>& v) {
  Json a = Json::array();
  for (const float x : v) a.push_back(JsonSingle(x));
  return a;
}

float SingleDaJson(const Json& v, const std::string& dove) {
  if (v.is_number()) return static_cast<float>(v.get<double>());
  if (v.is_string()) {
    const auto s = v.get<std::string>();
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  throw ErroreFile(dove, "not a number: " + v.dump());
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
  const auto x = v->get<std::int64_t>();
  if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) {
    Errore(std::string("field \"") + campo + "\" is out of range");
  }
  return static_cast<std::int32_t>(x);
}

std::uint8_t LettoreJson::Byte(const char* campo, bool opzionale) const {
  const Json* v = Campo(campo, opzionale);
  if (!v) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  if (!v->is_number_integer() || v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > 255) {
    Errore(std::string("field \"") + campo + "\" is not a byte (0 to 255)");
  }
  return static_cast<std::uint8_t>(v->get<std::int64_t>());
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
    out.push_back(static_cast<std::int32_t>(x.get<std::int64_t>()));
  }
  return out;
}

}  // namespace sizerion::core
