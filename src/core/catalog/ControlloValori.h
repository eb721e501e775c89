#pragma once
// Values no catalogue can hold: a negative or non-finite size, stroke, force, moment, mass or
// energy limit (the fields the field lists mark with a Grandezza). The readers accept them, since
// the file format allows any number; `sizerion-cli catalog check` warns about each, so that a
// maintainer sees a damaged or mis-exported file.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoColonne.h"

namespace sizerion::core {

// The name of a Grandezza in a message ("a negative force").
[[nodiscard]] const char* NomeGrandezza(Grandezza g);

class ControlloValori {
 public:
  static constexpr bool kOrdineFile = true;

  // Each finding is added to `avvisi` as "FILE: record N: finding" (records counted from 0), or
  // "FILE: finding" for the fields before the records (record -1).
  ControlloValori(std::vector<std::string>& avvisi, std::string_view file, std::int64_t record)
      : avvisi_(avvisi), file_(file), record_(record) {}

  void Integer(const char* nome, std::int32_t x, Grandezza g = Grandezza::Altro) {
    if (g != Grandezza::Altro && x < 0) Aggiungi(std::string(nome) + " is negative", g);
  }
  void Single(const char* nome, float x, Grandezza g = Grandezza::Altro) {
    if (g != Grandezza::Altro && !Possibile(x)) Aggiungi(std::string(nome) + Difetto(x), g);
  }
  void Byte(const char*, std::uint8_t) {}
  void Flag(const char*, std::uint8_t) {}
  void Carattere(const char*, std::uint8_t) {}
  void Stringa(const char*, const std::string&) {}
  void Riservato(const char*, std::int32_t) {}
  template <std::size_t N>
  void BloccoRiservato(const char*, const std::array<std::int32_t, N>&) {}
  void DataCol(const char* nome, const TDataCol& x, Grandezza g = Grandezza::Altro) {
    if (g != Grandezza::Altro) Serie(nome, -1, x, g);
  }
  void DataIdx(const char* nome, const TDataIdx& x, Grandezza g = Grandezza::Altro);
  void RiservatoIdx(const char*, const TDataIdx&) {}
  void Colonne(const char* nome, const ElencoColonne& x, Grandezza g = Grandezza::Altro);
  template <std::size_t N>
  void Stringhe(const char*, const std::array<std::string, N>&) {}

 private:
  // What a catalogue can hold: a finite value not below zero (-0 included).
  [[nodiscard]] static bool Possibile(float x) { return std::isfinite(x) && !(x < 0); }
  [[nodiscard]] static const char* Difetto(float x) {
    return std::isfinite(x) ? " is negative" : " is not a finite number";
  }
  // One finding per array (element j of a list of arrays when j >= 0): the first value that cannot
  // be, and how many there are. The array's name is spelled out only for a finding.
  void Serie(const char* nome, std::int64_t j, std::span<const float> x, Grandezza g);
  void Aggiungi(const std::string& cosa, Grandezza g);

  std::vector<std::string>& avvisi_;
  std::string_view file_;
  std::int64_t record_;
};

}  // namespace sizerion::core
