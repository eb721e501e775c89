#pragma once
// The readable JSON form of the catalogue records, walked from their field lists (CampiCatalogo.h):
// one JSON object per record, keys in the record's order. Used by `catalog dump` / `catalog build`
// and by the build, which compiles the sources in data/catalog.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoColonne.h"
#include "core/catalog/JsonCampi.h"

namespace sizerion::core {

// A one-byte letter as a one-character string ("" for a zero byte), and back.
[[nodiscard]] Json JsonCarattere(std::uint8_t c);
[[nodiscard]] std::uint8_t CarattereDaJson(const LettoreJson& j, const char* campo);
// A flag stored as a byte: true/false for 0 and 1, the number itself for any other byte.
[[nodiscard]] Json JsonFlagByte(std::uint8_t b);
[[nodiscard]] Json JsonDataIdx(std::span<const std::int32_t> v);

// Record -> JSON object.
class JsonDaCampi {
 public:
  static constexpr bool kOrdineFile = false;

  void Integer(const char* nome, std::int32_t x, Grandezza = Grandezza::Altro) { j_[nome] = x; }
  void Single(const char* nome, float x, Grandezza = Grandezza::Altro) { j_[nome] = JsonSingle(x); }
  void Byte(const char* nome, std::uint8_t x) { j_[nome] = x; }
  void Flag(const char* nome, std::uint8_t x) { j_[nome] = JsonFlagByte(x); }
  void Carattere(const char* nome, std::uint8_t x) { j_[nome] = JsonCarattere(x); }
  void Stringa(const char* nome, const std::string& x) { j_[nome] = x; }
  void Riservato(const char* nome, std::int32_t x) {
    if (x != 0) j_[nome] = x;
  }
  template <std::size_t N>
  void BloccoRiservato(const char* nome, const std::array<std::int32_t, N>& a) {
    if (std::any_of(a.begin(), a.end(), [](std::int32_t x) { return x != 0; })) j_[nome] = a;
  }
  void DataCol(const char* nome, const TDataCol& x, Grandezza = Grandezza::Altro) {
    j_[nome] = JsonDataCol(x);
  }
  void DataIdx(const char* nome, const TDataIdx& x, Grandezza = Grandezza::Altro) {
    j_[nome] = JsonDataIdx(x);
  }
  void RiservatoIdx(const char* nome, const TDataIdx& x) {
    if (!x.empty()) j_[nome] = JsonDataIdx(x);
  }
  void Colonne(const char* nome, const ElencoColonne& x, Grandezza = Grandezza::Altro) {
    Json a = Json::array();
    for (const std::span<const float> c : x) a.push_back(JsonDataCol(c));
    j_[nome] = std::move(a);
  }
  template <std::size_t N>
  void Stringhe(const char* nome, const std::array<std::string, N>& a) {
    Json v = Json::array();
    for (const auto& s : a) v.push_back(s);
    j_[nome] = std::move(v);
  }

  [[nodiscard]] Json Prendi() { return std::move(j_); }

 private:
  Json j_ = Json::object();
};

// JSON object -> record. A missing or ill-typed field throws ErroreFile naming the source (which
// names the record) and the field; the unused fields may be missing and are then zero.
class CampiDaJson {
 public:
  static constexpr bool kOrdineFile = false;

  explicit CampiDaJson(const LettoreJson& j) : j_(j) {}

  void Integer(const char* nome, std::int32_t& x, Grandezza = Grandezza::Altro) { x = j_.Integer(nome); }
  void Single(const char* nome, float& x, Grandezza = Grandezza::Altro) { x = j_.Single(nome); }
  void Byte(const char* nome, std::uint8_t& x) { x = j_.Byte(nome); }
  void Flag(const char* nome, std::uint8_t& x) { x = j_.Byte(nome); }
  void Carattere(const char* nome, std::uint8_t& x) { x = CarattereDaJson(j_, nome); }
  void Stringa(const char* nome, std::string& x) { x = j_.Stringa(nome); }
  void Riservato(const char* nome, std::int32_t& x) { x = j_.Integer(nome, true); }
  template <std::size_t N>
  void BloccoRiservato(const char* nome, std::array<std::int32_t, N>& a) {
    a = {};
    const std::vector<std::int32_t> v = j_.DataIdx(nome, true);
    if (v.empty()) return;
    if (v.size() != N)
      j_.Errore(std::string("field \"") + nome + "\" needs " + std::to_string(N) + " integers");
    std::copy(v.begin(), v.end(), a.begin());
  }
  void DataCol(const char* nome, TDataCol& x, Grandezza = Grandezza::Altro) { x = j_.DataCol(nome); }
  void DataIdx(const char* nome, TDataIdx& x, Grandezza = Grandezza::Altro) { x = j_.DataIdx(nome); }
  void RiservatoIdx(const char* nome, TDataIdx& x) { x = j_.DataIdx(nome, true); }
  void Colonne(const char* nome, ElencoColonne& x, Grandezza = Grandezza::Altro);
  template <std::size_t N>
  void Stringhe(const char* nome, std::array<std::string, N>& a) {
    const std::vector<std::string> v = j_.Stringhe(nome, N);
    std::copy(v.begin(), v.end(), a.begin());
  }

 private:
  const LettoreJson& j_;
};

template <class T>
[[nodiscard]] Json JsonDaRecord(const T& d) {
  JsonDaCampi v;
  CampiRecordCatalogo(v, d);
  return v.Prendi();
}

// origine names the record in errors ("src.json: record 3").
template <class T>
[[nodiscard]] T RecordDaJson(const Json& oggetto, const std::string& origine) {
  const LettoreJson j(oggetto, origine);
  CampiDaJson v(j);
  T d{};
  CampiRecordCatalogo(v, d);
  return d;
}

}  // namespace sizerion::core
