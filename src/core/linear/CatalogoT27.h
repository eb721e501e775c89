#pragma once
// The slide series T27: its catalogue and the speed-mass limit curves of each catalogue record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

struct TDatiALT27 {
  std::int32_t Taglia = 0;
  std::int32_t Riservato1 = 0;  // two unused 4-byte fields, kept so a file is rewritten unchanged
  std::int32_t Riservato2 = 0;
  std::string Corse;     // the strokes made, as text ("10,25,50")
  float Spinta6 = 0;     // N at 6 bar
  float EnergiaMax = 0;  // J
  float MassaV1 = 0;     // kg; vertical curve
  float VelV1 = 0;       // mm/s
  float MassaV2 = 0;     // kg
  float VelV2 = 0;       // mm/s
};
using TArrDatiALT27 = std::vector<TDatiALT27>;

// One limit curve, valid for one value of the load dimension L; speeds in mm/s.
struct TCurvaVM {
  float QuotaL = 0;  // mm
  float Massa1 = 0;
  float VelAmmessa1 = 0;
  float Massa2 = 0;
  float VelAmmessa2 = 0;
};
// Element i: the curves of catalogue record i, by ascending QuotaL.
using TArrDatiALT27CurveH = std::vector<std::vector<TCurvaVM>>;

[[nodiscard]] TArrDatiALT27 LeggiDatiALT27(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALT27(const TArrDatiALT27& dati);
[[nodiscard]] TArrDatiALT27CurveH LeggiCurveT27(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviCurveT27(const TArrDatiALT27CurveH& curve);

// The check takes the curve set of catalogue record i as element i: a curve file with fewer sets
// than the catalogue has records is refused (ErroreFile naming the curve file).
void ControllaCurveT27(const TArrDatiALT27CurveH& curve, std::size_t recordCatalogo,
                       const std::string& nomeFile);

}  // namespace sizerion::core
