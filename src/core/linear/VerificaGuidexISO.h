#pragma once
// Guide units for ISO 6432 (linear family 0) and ISO 15552 (family 1) cylinders: the stroke range
// of a unit, the admissible transverse load of its guide, the energy the shock absorbers of the
// units with end stops take, the order codes, and the verification behind Next of the linear
// application page, which lists the admissible units' codes sorted and sets the family's EnergiaOk
// for the options page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/devices/FamigliaLineare.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/TDatiGuidaxISO.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

inline constexpr std::int32_t kFamigliaISO6432 = NumeroFamiglia(FamigliaLin::GuidaISO6432);
inline constexpr std::int32_t kFamigliaISO15552 = NumeroFamiglia(FamigliaLin::GuidaISO15552);

// The stroke range of the unit: the first i with CorseMax[i] >= stroke, provided CorseMin[0] <=
// stroke <= the last CorseMax; -1 otherwise, and for a unit without stroke bounds.
[[nodiscard]] int IndiceCorsa(const TDatiGuidexISO& guida, float corsa);

// Admissible transverse load of the guide at the distance (mm), N: the polynomial of CoeffCarico in
// (distance - DistRif), with the distance held within DistMin..DistMax. NaN for a unit with fewer
// than six coefficients.
[[nodiscard]] float CaricoGuida(const TDatiGuidexISO& guida, float distanza);

// The ISO 15552 units' conversion of CaricoGuida: piecewise linear through (0, 0), (417, 200),
// (915.6, 800) and on with the slope 1000/422.
[[nodiscard]] float ScalaCarico15552(float valore);

// The transverse load on the guide at both ends of the stroke, with and without the cushioning
// force and for both cushion lengths; stops at the first case that fails. A unit without a cushion
// length for its bore fails.
[[nodiscard]] bool VerificaGuida6432(const Catalogo& catalogo, const TDatiGuidaxISO& applicazione,
                                     const TDatiGuidexISO& guida, Traccia* traccia = nullptr);
[[nodiscard]] bool VerificaGuida15552(const Catalogo& catalogo, const TDatiGuidaxISO& applicazione,
                                      const TDatiGuidexISO& guida, Traccia* traccia = nullptr);

// Energy the shock absorbers of a unit with end stops admit, J, by bore (0 for a bore without).
[[nodiscard]] float EnergiaLimiteISO(std::int32_t alesaggio);

// True when the kinetic energy at 1.5 times the mean speed (m/s) of the mass (kg) is within what
// the shock absorbers of that bore admit.
[[nodiscard]] bool EnergiaAmmessa(std::int32_t alesaggio, float massa, float velocita,
                                  Traccia* traccia = nullptr);

// Position 8 of the code: '1', '2', '3' for the guide types "QFA", "QFB", "QFC", '?' for any other.
[[nodiscard]] char CifraTipoGuida(std::string_view tipoGuida);

// The three forms of a unit's code.
enum class FormaCodiceISO {
  Semplice,          // prefix, bore, guide type, stroke: 11 characters
  EsecuzioneAperta,  // plus "__" (the execution the options page writes) and the end-stop letter
  Esecuzione4,       // plus the fixed execution digit, "4" and the end-stop letter
};

// The code of the unit in its stroke range i (which must hold a code stroke).
[[nodiscard]] std::string CodiceGuidaISO(const TDatiGuidexISO& guida, std::size_t i, FormaCodiceISO forma);

// What one unit gives: the codes it adds, in order, and the value it leaves in the family's
// EnergiaOk when it sets it.
struct EsitoGuidaISO {
  std::vector<std::string> Codici;
  std::optional<bool> EnergiaOk;
};

// Checks one unit of the family (kFamigliaISO6432 or kFamigliaISO15552) in the order the
// verification does: stroke range, net thrust, guide load, then the cushioning that decides which
// codes the unit gives. `separatore` is the decimal separator of the figures in the trace's rule
// texts.
[[nodiscard]] EsitoGuidaISO VerificaGuidaISO(const Catalogo& catalogo, std::int32_t famiglia,
                                             const TDatiGuidaxISO& applicazione, const TDatiGuidexISO& guida,
                                             Traccia* traccia = nullptr, char separatore = '.');

// The verification of each family: the codes of every admissible unit, sorted as the platform's
// string lists sort (OrdineTesti.h); equal codes of two units both stay. Sets applicazione.EnergiaOk
// to what the last unit that sets it left, and leaves it as it was when none does. `recordRighe`,
// when given, receives the catalogue index behind each line.
[[nodiscard]] std::vector<std::string> VerificaISO6432(const Catalogo& catalogo, TDatiGuidaxISO& applicazione,
                                                       const TracciaPerElemento& tracce = {},
                                                       std::vector<std::int32_t>* recordRighe = nullptr,
                                                       char separatore = '.');
[[nodiscard]] std::vector<std::string> VerificaISO15552(const Catalogo& catalogo,
                                                        TDatiGuidaxISO& applicazione,
                                                        const TracciaPerElemento& tracce = {},
                                                        std::vector<std::int32_t>* recordRighe = nullptr,
                                                        char separatore = '.');

// A maintenance aid that the program keeps out of sight: the converted admissible load of ISO 15552
// record 9 (the tenth) at the distances 0, 25, ..., 600 mm, one line "distance value" each, both
// with two decimals and the given separator. Empty when the catalogue has no record 9.
[[nodiscard]] std::vector<std::string> DiagnosticaCarico15552(const Catalogo& catalogo,
                                                              char separatore = '.');

}  // namespace sizerion::core
