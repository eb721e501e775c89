#pragma once
// The rodless cylinder route's application record: the inputs of the linear application page, the
// chosen order code and the figures of its grid row. Zero at start-up; project files store the fields
// from Tipo to hv, not the two strings.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TDatiALSS {
  std::uint8_t Tipo = 0;          // linear family index (2)
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  bool Segno = false;             // "+" down
  std::uint8_t Variante = 0;      // rodless variant 0..6
  bool CodiceABC = false;         // the chosen code's fourth character is "A", "B" or "C"
  std::int32_t Corsa = 0;         // mm
  float Massa = 0;                // kg
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float ForzaL = 0;               // N
  float ForzaG = 0;               // N
  float ForzaF = 0;               // N, along the stroke
  float hr = 0;                   // mm
  float hv = 0;                   // mm
  std::string Codice;
  std::string Valori;  // the text inside the parentheses of the chosen row: Fu, Ma, Mr, Mv

  bool operator==(const TDatiALSS&) const = default;
};

}  // namespace sizerion::core
