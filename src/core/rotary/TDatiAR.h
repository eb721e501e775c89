#pragma once
// The rotary route's application record. Zero at start-up; project files store every field but
// Codice, Cr being optional in files of earlier versions.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TDatiAR {
  std::uint8_t Serie = 0;         // 0 KA, 1 KB, 2 KC, 3 HUTR
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 while "+" is down
  std::int32_t Riservato = 0;     // unused by the route, carried through project files unchanged
  float CorsaAng = 0;             // degrees
  float Inerzia = 0;              // kg·m²
  float Tempo = 0;                // s
  float Press = 0;                // bar
  float ParA = 0;                 // mm, lever arm of the radial force
  float ParB = 0;                 // mm, lever arm of the axial force
  float Fa = 0;                   // N, axial
  float Fr = 0;                   // N, radial
  float MApp = 0;                 // Nm, overturning moment applied directly
  float Cr = 0;                   // Nm, resistant torque
  std::string Codice;             // the code chosen and being completed on the options page

  bool operator==(const TDatiAR&) const = default;
};

}  // namespace sizerion::core
