#pragma once
// The linear units NORV: fixed 62-byte records; the two one-byte letters at offsets 20 and 21 put
// every later number at an odd offset.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

struct TDatiALNORV {
  std::int32_t Versione = 0;      // 1 or 2
  std::int32_t NumeroCodice = 0;  // three-digit number of the order code
  std::int32_t CorsaMin = 0;      // mm
  std::int32_t CorsaMax = 0;      // mm
  std::int32_t Riservato1 = 0;    // unused 4 bytes at offset 16, kept so a file is rewritten unchanged
  std::uint8_t Lettera = 0;       // Windows-1252 code letter
  std::uint8_t Montaggio = 0;     // Windows-1252 mounting letter (horizontal or vertical)
  float Spinta6A = 0;             // N at 6 bar
  float Spinta6B = 0;             // N at 6 bar
  std::int32_t Riservato2 = 0;    // unused 4 bytes at offset 30
  float EnergiaMax = 0;           // J
  float DistLx = 0;               // mm
  float FyMax = 0;                // N
  float FzMax = 0;                // N
  float MxMax = 0;                // Nm
  float MyMax = 0;                // Nm
  float MzMax = 0;                // Nm
};
using TArrDatiALNORV = ElencoRecord<TDatiALNORV>;

template <class V, class R>
requires RecordDi<R, TDatiALNORV>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Versione", d.Versione);
  v.Integer("NumeroCodice", d.NumeroCodice);
  v.Integer("CorsaMin", d.CorsaMin, Grandezza::Corsa);
  v.Integer("CorsaMax", d.CorsaMax, Grandezza::Corsa);
  v.Riservato("Riservato1", d.Riservato1);
  v.Carattere("Lettera", d.Lettera);
  v.Carattere("Montaggio", d.Montaggio);
  v.Single("Spinta6A", d.Spinta6A, Grandezza::Forza);
  v.Single("Spinta6B", d.Spinta6B, Grandezza::Forza);
  v.Riservato("Riservato2", d.Riservato2);
  v.Single("EnergiaMax", d.EnergiaMax, Grandezza::Energia);
  v.Single("DistLx", d.DistLx);
  v.Single("FyMax", d.FyMax, Grandezza::Forza);
  v.Single("FzMax", d.FzMax, Grandezza::Forza);
  v.Single("MxMax", d.MxMax, Grandezza::Momento);
  v.Single("MyMax", d.MyMax, Grandezza::Momento);
  v.Single("MzMax", d.MzMax, Grandezza::Momento);
}

[[nodiscard]] TArrDatiALNORV LeggiDatiALNORV(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALNORV(const TArrDatiALNORV& dati);

}  // namespace sizerion::core
