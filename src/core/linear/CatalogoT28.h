#pragma once
// The slide series T28: its catalogue and the four sets of speed limit curves (horizontal or
// vertical mounting, end-stop variant F or D).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

struct TDatiALT28 {
  std::int32_t Taglia = 0;       // piston bore, mm
  std::int32_t Curva = 0;        // index of the record's curve in each curve set
  std::int32_t CorsaSlitta = 0;  // mm
  std::int32_t Riservato = 0;    // unused 4 bytes, kept so a file is rewritten unchanged
  float DistHa = 0;              // mm
  float DistHr = 0;              // mm
  float GMax = 0;                // N
  float LMax = 0;                // N
  float M1Max = 0;               // Nm
  float M2Max = 0;               // Nm
  float M3Max = 0;               // Nm
};
using TArrDatiALT28 = std::vector<TDatiALT28>;

// Admissible speed (m/s) at each grid mass (kg) for 2, 4, 6 and 8 bar; five arrays of one length.
struct TALT28Curve {
  TDataCol Masse;
  TDataCol VelP2;
  TDataCol VelP4;
  TDataCol VelP6;
  TDataCol VelP8;
};
using TArrDatiALT28Curve = std::vector<TALT28Curve>;

[[nodiscard]] TArrDatiALT28 LeggiDatiALT28(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALT28(const TArrDatiALT28& dati);
// A curve whose five arrays differ in length, or whose grid is empty, cannot be interpolated and
// is refused like a corrupt file.
[[nodiscard]] TArrDatiALT28Curve LeggiCurveT28(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviCurveT28(const TArrDatiALT28Curve& curve);

// Every catalogue record must find its curve Curva in the set (ErroreFile naming the curve file).
void ControllaCurveT28(const TArrDatiALT28Curve& curve, const TArrDatiALT28& catalogo,
                       const std::string& nomeFile);

}  // namespace sizerion::core
