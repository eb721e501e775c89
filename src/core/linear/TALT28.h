#pragma once
// The application record of the slide series T28. Zero at start-up; project files store every field
// up to Riservato.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TALT28 {
  std::uint8_t Tipo = 0;          // linear family index (4)
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 while "+" is down
  std::int32_t Corsa = 0;         // mm, required stroke
  float Massa = 0;                // kg
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float ForzaL = 0;               // N
  float ForzaG = 0;               // N
  float ForzaF = 0;               // N, axial
  float hr = 0;                   // mm
  float hv = 0;                   // mm
  float ha = 0;                   // mm
  std::int32_t Riservato = 0;     // unused by the family, carried through project files unchanged
  std::string Codice;

  bool operator==(const TALT28&) const = default;
};

}  // namespace sizerion::core
