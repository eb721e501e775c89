#pragma once
// The rotary verification: the torque and kinetic energy the application asks for, the checks of
// one catalogue record (torque, axial and radial load, overturning moment, energy, the series'
// angle rule) and the walk over the series that builds the order codes of the admissible records.
// Used by the application page's Next (PaginaAttRot.h), `sizerion-cli size` and the "why not?"
// explanation, which replays the per-record check with a trace.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rotary/TDatiAR.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

inline constexpr std::uint8_t kSerieKA = 0;
inline constexpr std::uint8_t kSerieKB = 1;
inline constexpr std::uint8_t kSerieKC = 2;
inline constexpr std::uint8_t kSerieHUTR = 3;
inline constexpr std::uint8_t kNumeroSerieAR = 4;

// The catalogue array of a series, nullptr for an index outside 0..3 (a damaged project).
[[nodiscard]] const TArrDatiARSerie* SerieAR(const Catalogo& catalogo, std::uint8_t serie);

// The size as the order code writes it: the shortest decimal text, with a "0" in front when that
// text is exactly two characters long ("32" -> "032", "8" -> "8", "100" -> "100").
[[nodiscard]] std::string TagliaStr(std::int32_t taglia);

// The order code of a record of the series with the angle text of the series' rule ("090", "180",
// ...; empty for HUTR): series KC with the placeholder at the version position.
[[nodiscard]] std::string CodiceAR(std::uint8_t serie, const TDatiAttRot& record, std::string_view angolo);

// What the application asks of every record, computed once per verification. Teta, CReq and Ek are
// single-precision values: each is worked out in double from the stored floats and rounded to float
// once, as they are kept. A time of 0 leaves both figures undefined (NaN), so no record passes.
struct FabbisognoAR {
  float Teta = 0;  // rad
  float CReq = 0;  // Nm, 4.5·J·θ/t²
  float Ek = 0;    // J, 2·J·(θ/t)²
};
[[nodiscard]] FabbisognoAR CalcolaFabbisognoAR(const TDatiAR& dati);

// The usable torque of a record at the application's pressure, less the resistant torque
// (0.5·Coppia6·Press/6 − Cr, rounded to float as it is kept).
[[nodiscard]] float CoppiaUtileAR(const TDatiAttRot& record, const TDatiAR& dati);

// True when the record at the index carries the application's loads: |Fa|/FaMax, |Fr|/FrMax and the
// signed moment (Fr·a/1000 + Fa·b/1000 + MApp)/MMax each at most 1. An index outside the array, or a
// limit of 0 (the ratio is undefined), is not admitted.
[[nodiscard]] bool VerificaCarichiAR(const TDatiAR& dati, const TArrDatiARSerie& serie, std::size_t indice,
                                     Traccia* traccia = nullptr);

// The whole check of one record of the series dati.Serie: torque (strictly above CReq), loads,
// energy (Ek at most EkMax) and the series' angle rule. Returns the code the record gets when it
// passes (series KC: with the placeholder at the version position), nothing otherwise. Every check
// is made, also after a failed one, so that a trace shows them all.
[[nodiscard]] std::optional<std::string> VerificaRecordAR(const TDatiAR& dati, const FabbisognoAR& fabbisogno,
                                                          const TDatiAttRot& record,
                                                          Traccia* traccia = nullptr, char separatore = '.');

struct EsitoVerificaAR {
  // The codes of the admissible records in catalogue order: one entry per record for KA, KB and
  // HUTR (equal codes give equal rows); KC lists a code once and decides the version of a code that
  // only one record is behind (sizes 22 and 40).
  std::vector<std::string> Righe;
  // One per entry of Righe: the index in the series of the record that listed it (KC: the first
  // record behind the code).
  std::vector<std::size_t> RecordRighe;
  // One per record of the series: the code it got when admissible (KC: with the placeholder at
  // the version position), else empty; always empty for KA and KB. The options page sums the
  // version masks of the KC records whose code equals the current code.
  std::vector<std::string> CodiciRecord;
  // Records left out because a figure of theirs is undefined (a limit of 0, a time of 0, a
  // figure that is not a number), by index in the series; they are never admitted.
  std::vector<std::size_t> NonValutabili;
  bool SerieSconosciuta = false;  // dati.Serie is outside 0..3: nothing was checked
};

// The verification of the series dati.Serie. perElemento, when given, is asked for the trace of
// each record by its index in the series' array; `separatore` is the decimal separator of the
// figures in the traces' rule texts.
[[nodiscard]] EsitoVerificaAR VerificaAR(const Catalogo& catalogo, const TDatiAR& dati,
                                         const TracciaPerElemento& perElemento = {}, char separatore = '.');

// The sum of the version masks (Varianti modulo 128) of the KC records whose code, as the last
// verification gave it (EsitoVerificaAR::CodiciRecord), equals the code: what the options page
// offers the versions by.
[[nodiscard]] std::int32_t SommaVersioniKC(const TArrDatiARSerie& kc,
                                           const std::vector<std::string>& codiciRecord,
                                           std::string_view codice);

// The version masks (Varianti modulo 128) of the same records, one per record in catalogue order:
// the versions a buyer can order behind the code are these and no others.
[[nodiscard]] std::vector<std::int32_t> MaschereVersioniKC(const TArrDatiARSerie& kc,
                                                           const std::vector<std::string>& codiciRecord,
                                                           std::string_view codice);

// The version (index of CodiciOrdine::VersioneKC: 0 with flange ... 4 external) of a version mask 2,
// 4, 8, 16 or 32; nothing for any other value.
[[nodiscard]] std::optional<std::size_t> VersioneDiMascheraKC(std::int32_t maschera);

}  // namespace sizerion::core
