#pragma once
// The application record of the two guide-unit families (ISO 6432 and ISO 15552 cylinders), one
// instance per family. Zero at start-up; project files store every field up to Riservato.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TDatiGuidaxISO {
  std::uint8_t Tipo = 0;          // linear family index (0 or 1)
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 while "+" is down
  std::int32_t Corsa = 0;         // mm
  float Massa = 0;                // kg
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float QuotaS = 0;               // mm, dimension s
  float QuotaT = 0;               // mm, dimension t
  float ForzaF = 0;               // N, axial
  float ForzaG = 0;               // N, transverse
  float ForzaL = 0;               // N, transverse
  std::int32_t Riservato = 0;     // unused by the family, carried through project files unchanged
  bool EnergiaOk = false;         // the shock absorber energy check as the last verification left it
  std::string Codice;

  bool operator==(const TDatiGuidaxISO&) const = default;
};

}  // namespace sizerion::core
