#pragma once
// The rodless cylinder catalogues: seven files, one per variant, in three record layouts. The LX
// ball-recirculating file uses the ball-recirculating layout, not the LX one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

class LettoreBinario;

// Standard, V guide and Gemra carriages share this layout.
struct TDatiALSSStandard {
  std::uint8_t Valido = 0;     // memory only: 1 once every field of the record was read
  std::string Ammortizzatore;  // order code of the matching shock absorber
  std::int32_t Taglia = 0;     // bore, mm
  std::int32_t CorsaMax = 0;   // mm
  float DistA = 0;             // mm
  std::int32_t Libero = 0;     // unused 4 bytes, kept so a file is rewritten unchanged
  float LMax = 0;              // N
  float MaMax = 0;             // Nm
  float MrMax = 0;             // Nm
  float MvMax = 0;             // Nm
  float VelAmmessa1 = 0;       // m/s
  float Massa1 = 0;            // kg
  float VelAmmessa2 = 0;       // m/s
  float Massa2 = 0;            // kg
};
using TDatiALSSGuidaV = TDatiALSSStandard;
using TDatiALSSGemra = TDatiALSSStandard;
using TArrDatiALSSStandard = ElencoRecord<TDatiALSSStandard>;
using TArrDatiALSSGuidaV = ElencoRecord<TDatiALSSGuidaV>;
using TArrDatiALSSGemra = ElencoRecord<TDatiALSSGemra>;

// The fields in file order; Valido is not stored.
template <class V, class R>
requires RecordDi<R, TDatiALSSStandard>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("Ammortizzatore", d.Ammortizzatore);
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Integer("CorsaMax", d.CorsaMax, Grandezza::Corsa);
  v.Single("DistA", d.DistA);
  v.Riservato("Libero", d.Libero);
  v.Single("LMax", d.LMax, Grandezza::Forza);
  v.Single("MaMax", d.MaMax, Grandezza::Momento);
  v.Single("MrMax", d.MrMax, Grandezza::Momento);
  v.Single("MvMax", d.MvMax, Grandezza::Momento);
  v.Single("VelAmmessa1", d.VelAmmessa1);
  v.Single("Massa1", d.Massa1, Grandezza::Massa);
  v.Single("VelAmmessa2", d.VelAmmessa2);
  v.Single("Massa2", d.Massa2, Grandezza::Massa);
}

// Ball-recirculating carriages (variants 2 and 6). In the file the one-byte Lettera lies between
// Taglia and CorsaMax.
struct TDatiALSSRicircolo {
  std::uint8_t Valido = 0;
  std::string Ammortizzatore;
  std::uint8_t Lettera = 0;  // Windows-1252 code letter
  std::int32_t Taglia = 0;
  std::int32_t CorsaMax = 0;
  float DistV = 0;
  float DistVL = 0;
  float DistA = 0;
  float DistAG = 0;
  std::int32_t Libero = 0;
  float LMax = 0;
  float GMax = 0;
  float MaMax = 0;
  float MrMax = 0;
  float MvMax = 0;
  float VelAmmessa1 = 0;
  float Massa1 = 0;
  float VelAmmessa2 = 0;
  float Massa2 = 0;
};
using TArrDatiALSSRicircolo = ElencoRecord<TDatiALSSRicircolo>;

template <class V, class R>
requires RecordDi<R, TDatiALSSRicircolo>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("Ammortizzatore", d.Ammortizzatore);
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Carattere("Lettera", d.Lettera);
  v.Integer("CorsaMax", d.CorsaMax, Grandezza::Corsa);
  v.Single("DistV", d.DistV);
  v.Single("DistVL", d.DistVL);
  v.Single("DistA", d.DistA);
  v.Single("DistAG", d.DistAG);
  v.Riservato("Libero", d.Libero);
  v.Single("LMax", d.LMax, Grandezza::Forza);
  v.Single("GMax", d.GMax, Grandezza::Forza);
  v.Single("MaMax", d.MaMax, Grandezza::Momento);
  v.Single("MrMax", d.MrMax, Grandezza::Momento);
  v.Single("MvMax", d.MvMax, Grandezza::Momento);
  v.Single("VelAmmessa1", d.VelAmmessa1);
  v.Single("Massa1", d.Massa1, Grandezza::Massa);
  v.Single("VelAmmessa2", d.VelAmmessa2);
  v.Single("Massa2", d.Massa2, Grandezza::Massa);
}

// LX standard and LX V guide (variants 4 and 5).
struct TDatiALSSLX {
  std::uint8_t Valido = 0;
  std::string Ammortizzatore;
  std::int32_t Taglia = 0;
  std::int32_t CorsaMax = 0;
  float DistA = 0;
  std::int32_t Libero1 = 0;
  std::int32_t Libero2 = 0;
  float LMaxPos = 0;  // N, for L > 0
  float LMaxNeg = 0;  // N as a magnitude, for L <= 0
  float MaMax = 0;
  float MrMax = 0;
  float MvMax = 0;
  float VelAmmessa1 = 0;
  float Massa1 = 0;
  float VelAmmessa2 = 0;
  float Massa2 = 0;
};
using TArrDatiALSSLX = ElencoRecord<TDatiALSSLX>;

template <class V, class R>
requires RecordDi<R, TDatiALSSLX>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("Ammortizzatore", d.Ammortizzatore);
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Integer("CorsaMax", d.CorsaMax, Grandezza::Corsa);
  v.Single("DistA", d.DistA);
  v.Riservato("Libero1", d.Libero1);
  v.Riservato("Libero2", d.Libero2);
  v.Single("LMaxPos", d.LMaxPos, Grandezza::Forza);
  v.Single("LMaxNeg", d.LMaxNeg, Grandezza::Forza);
  v.Single("MaMax", d.MaMax, Grandezza::Momento);
  v.Single("MrMax", d.MrMax, Grandezza::Momento);
  v.Single("MvMax", d.MvMax, Grandezza::Momento);
  v.Single("VelAmmessa1", d.VelAmmessa1);
  v.Single("Massa1", d.Massa1, Grandezza::Massa);
  v.Single("VelAmmessa2", d.VelAmmessa2);
  v.Single("Massa2", d.Massa2, Grandezza::Massa);
}

// Readers of the whole file's bytes; a corrupt or truncated file throws ErroreFile naming the file
// and the record.
[[nodiscard]] TArrDatiALSSStandard LeggiDatiALSSStandard(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] TArrDatiALSSGuidaV LeggiDatiALSSGuidaV(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] TArrDatiALSSGemra LeggiDatiALSSGemra(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] TArrDatiALSSRicircolo LeggiDatiALSSRicircolo(std::string_view dati,
                                                           const std::string& nomeFile);
[[nodiscard]] TArrDatiALSSLX LeggiDatiALSSLX(std::string_view dati, const std::string& nomeFile);

// The same from a reader standing at the file's record count, left after the last record (start-up
// reads the files this way and looks at what follows).
[[nodiscard]] TArrDatiALSSStandard LeggiDatiALSSStandard(LettoreBinario& r);
[[nodiscard]] TArrDatiALSSRicircolo LeggiDatiALSSRicircolo(LettoreBinario& r);
[[nodiscard]] TArrDatiALSSLX LeggiDatiALSSLX(LettoreBinario& r);

// Writers, each the exact inverse of its reader (Valido is not stored).
[[nodiscard]] std::string ScriviDatiALSSStandard(const TArrDatiALSSStandard& dati);
[[nodiscard]] std::string ScriviDatiALSSRicircolo(const TArrDatiALSSRicircolo& dati);
[[nodiscard]] std::string ScriviDatiALSSLX(const TArrDatiALSSLX& dati);

}  // namespace sizerion::core
