#pragma once
// The application record of the compact guided cylinder. Zero at start-up; project files store every
// field up to Riservato (forces L, G, F before the torque there).

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TALCG {
  std::uint8_t Tipo = 0;          // linear family index (5)
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 while "+" is down
  std::int32_t Corsa = 0;         // mm; 0 when no stroke is picked
  float Massa = 0;                // kg
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float Mr = 0;                   // Nm, torque on the guide
  float ForzaF = 0;               // N, axial
  float ForzaG = 0;               // N
  float ForzaL = 0;               // N
  std::int32_t Riservato = 0;     // unused by the family, carried through project files unchanged
  std::string Codice;

  bool operator==(const TALCG&) const = default;
};

}  // namespace sizerion::core
