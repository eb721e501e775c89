#pragma once
// The application record of the linear units NORV, with forces and arms along three axes. Zero at
// start-up; project files store every field up to Riservato.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TALNORV {
  std::uint8_t Tipo = 0;          // linear family index (6)
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 while "+" is down
  std::int32_t Corsa = 0;         // mm
  float Massa = 0;                // kg
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float Fx = 0;                   // N, axial
  float Fy = 0;                   // N
  float Fz = 0;                   // N
  float Lx = 0;                   // mm
  float Ly = 0;                   // mm
  float Lz = 0;                   // mm
  std::int32_t Riservato = 0;     // unused by the family, carried through project files unchanged
  std::string Codice;

  bool operator==(const TALNORV&) const = default;
};

}  // namespace sizerion::core
