#pragma once
// The shock absorber route's application record: the filters and inputs of its pages, the figures of
// the energy update and the chosen row. Zero at start-up. Project files store the filters, the inputs
// and RigaSel (optional in files of earlier versions); VImp and VAngImp are recomputed on reading.

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TDecel {
  std::string FamiglieTesto;      // family filter items as comma text
  std::string FamiglieSpunte;     // one "1"/"0" per family item
  std::string CodiciTesto;        // model filter items as comma text
  std::string CodiciSpunte;       // one "1"/"0" per model item
  std::uint8_t Tipo = 0;          // item index of the component page's type list
  std::uint8_t Orientamento = 0;  // orientation code 0..5
  std::uint8_t Segno = 0;         // 1 for "+"
  bool Lineare = false;           // linear load (else rotary)
  float Massa = 0;                // kg
  float Frequenza = 0;            // cycles per hour
  float Corsa = 0;                // mm
  float CorsaAng = 0;             // degrees
  float Tempo = 0;                // s
  float KCoeff = 0;               // impact speed over average speed
  float VImp = 0;                 // m/s
  float Spinta = 0;               // N
  float Inerzia = 0;              // kg·m²
  float VAngImp = 0;              // rad/s
  float Coppia = 0;               // Nm
  float Distanza = 0;             // m, from the shock absorber to the axis
  float FProp = 0;                // N
  float Ek = 0;                   // J
  std::int32_t IndiceSel = 0;     // catalogue index of the chosen model, -1 for none
  std::int32_t RigaSel = 0;       // grid row of the chosen model

  bool operator==(const TDecel&) const = default;
};

}  // namespace sizerion::core
