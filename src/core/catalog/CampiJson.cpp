/*
 * Converts the one-byte fields, byte flags and integer arrays of the records to and from JSON, and
 * reads a JSON array of arrays into an ElencoColonne whose arrays hold values of their own rather
 * than views into an arena.
 */
#include "core/catalog/CampiJson.h"

#include "core/text/Win1252.h"

namespace sizerion::core {

Json JsonCarattere(std::uint8_t c) {
  if (c == 0) return "";
  return Win1252ToUtf8(std::string(1, static_cast<char>(c)));
}

std::uint8_t CarattereDaJson(const LettoreJson& j, const char* campo) {
  const std::string s = j.Stringa(campo);
  const std::string b = Utf8ToWin1252(s);
  // An empty conversion gives the zero byte, matching JsonCarattere. Otherwise there must be
  // exactly one byte, and it must turn back into the same text. "ab" becomes two bytes and is
  // refused.
  if (b.empty()) return 0;
  if (b.size() != 1 || Win1252ToUtf8(b) != s) {
    j.Errore(std::string("field \"") + campo + "\" must be one Windows-1252 character or empty");
  }
  return static_cast<std::uint8_t>(b[0]);
}

Json JsonFlagByte(std::uint8_t b) {
  if (b <= 1) return b == 1;
  return b;
}

Json JsonDataIdx(std::span<const std::int32_t> v) {
  Json a = Json::array();
  for (const auto x : v) a.push_back(x);
  return a;
}

// An empty outer array gives an empty list. An element that is not an array stops the read with
// the same error as a non-array field.
void CampiDaJson::Colonne(const char* nome, ElencoColonne& x, Grandezza) {
  // An array of arrays, which the field readers do not cover.
  const Json* curve = j_.Campo(nome, false);
  const std::string errore = std::string("field \"") + nome + "\" is not an array of arrays";
  if (!curve->is_array()) j_.Errore(errore);
  std::vector<TDataCol> v;
  v.reserve(curve->size());
  // Names the field for errors raised by SingleDaJson on any value that is not a valid Single.
  const std::string dove = j_.Origine() + ": field \"" + nome + "\"";
  for (const auto& c : *curve) {
    if (!c.is_array()) j_.Errore(errore);
    TDataCol colonna;
    colonna.reserve(c.size());
    for (const auto& y : c) colonna.push_back(SingleDaJson(y, dove));
    v.push_back(std::move(colonna));
  }
  x = ElencoColonne(std::move(v));
}

}  // namespace sizerion::core
