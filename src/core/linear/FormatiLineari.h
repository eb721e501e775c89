#pragma once
// The readable JSON forms of the linear actuator catalogue layouts, registered in
// ElencoFormatiCatalogo(). Keys are the record field names; the unused fields (Libero, Riservato) are
// written only when not zero and read as zero when absent; one-byte letters are one-character
// strings ("" for a zero byte).

#include "core/catalog/FormatoCatalogo.h"

namespace sizerion::core {

[[nodiscard]] FormatoCatalogo FormatoALSSStandard();   // "alss-standard": standard, V guide, Gemra
[[nodiscard]] FormatoCatalogo FormatoALSSRicircolo();  // "alss-ricircolo": ball recirculating, LX too
[[nodiscard]] FormatoCatalogo FormatoALSSLX();         // "alss-lx": LX standard and LX V guide
[[nodiscard]] FormatoCatalogo FormatoALT27();          // "alt27"
[[nodiscard]] FormatoCatalogo FormatoCurveT27();       // "curve-t27": each record is an array of curves
[[nodiscard]] FormatoCatalogo FormatoALT28();          // "alt28"
[[nodiscard]] FormatoCatalogo FormatoCurveT28();       // "curve-t28": the four curve files
[[nodiscard]] FormatoCatalogo FormatoGuidexISO();      // "guide-iso": ISO 6432 and ISO 15552
[[nodiscard]] FormatoCatalogo FormatoALCG();           // "alcg": CorseCG, Riservato, ListeCorseCG, records
[[nodiscard]] FormatoCatalogo FormatoALNORV();         // "alnorv"

}  // namespace sizerion::core
