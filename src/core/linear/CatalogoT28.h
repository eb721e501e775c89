#pragma once
// The slide series T28: its catalogue and the four sets of speed limit curves (horizontal or
// vertical mounting, end-stop variant F or D).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoRecord.h"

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
using TArrDatiALT28 = ElencoRecord<TDatiALT28>;

template <class V, class R>
requires RecordDi<R, TDatiALT28>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Integer("Curva", d.Curva);
  v.Integer("CorsaSlitta", d.CorsaSlitta, Grandezza::Corsa);
  v.Riservato("Riservato", d.Riservato);
  v.Single("DistHa", d.DistHa);
  v.Single("DistHr", d.DistHr);
  v.Single("GMax", d.GMax, Grandezza::Forza);
  v.Single("LMax", d.LMax, Grandezza::Forza);
  v.Single("M1Max", d.M1Max, Grandezza::Momento);
  v.Single("M2Max", d.M2Max, Grandezza::Momento);
  v.Single("M3Max", d.M3Max, Grandezza::Momento);
}

// Admissible speed (m/s) at each grid mass (kg) for 2, 4, 6 and 8 bar; five arrays meant to be of
// one length.
struct TALT28Curve {
  TDataCol Masse;
  TDataCol VelP2;
  TDataCol VelP4;
  TDataCol VelP6;
  TDataCol VelP8;
};
using TArrDatiALT28Curve = ElencoRecord<TALT28Curve>;

template <class V, class R>
requires RecordDi<R, TALT28Curve>
void CampiRecordCatalogo(V& v, R& c) {
  v.DataCol("Masse", c.Masse, Grandezza::Massa);
  v.DataCol("VelP2", c.VelP2);
  v.DataCol("VelP4", c.VelP4);
  v.DataCol("VelP6", c.VelP6);
  v.DataCol("VelP8", c.VelP8);
}

[[nodiscard]] TArrDatiALT28 LeggiDatiALT28(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALT28(const TArrDatiALT28& dati);
// Curves are read as they stand, also those that cannot be interpolated (see below).
[[nodiscard]] TArrDatiALT28Curve LeggiCurveT28(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviCurveT28(const TArrDatiALT28Curve& curve);

// Why the speed limit check cannot interpolate this curve (a grid of fewer than two masses, or a
// speed column whose length differs from the grid's), or nothing when it can.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TALT28Curve& curva);
// Why a catalogue record cannot be checked against one curve set (the set has no curve Curva, or
// that curve cannot be interpolated), or nothing when it can. The check leaves such a record out
// for the mounting that uses the set; `catalog check` warns about each missing curve and each curve
// that cannot be interpolated.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TDatiALT28& record,
                                                             const TArrDatiALT28Curve& set);

}  // namespace sizerion::core
