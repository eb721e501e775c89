#pragma once
// The compact guided cylinder (linear family 5): the stroke position in the family's stroke list,
// the transverse load and torque on the guide, which of the five kinds of code a cylinder is made
// in for the stroke and the energy, and the verification behind Next of the linear application page.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/devices/FamigliaLineare.h"
#include "core/linear/CatalogoCG.h"
#include "core/linear/TALCG.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

inline constexpr std::int32_t kFamigliaCG = NumeroFamiglia(FamigliaLin::CilindroCG);

// The strokes the application page offers for this family; a stored stroke that is not one of them
// leaves the page's list without a selection, and Next then passes 0.
inline constexpr std::array<std::int32_t, 11> kCorsePaginaCG = {10, 20,  25,  30,  40, 50,
                                                                75, 100, 150, 175, 200};

// The first position j with CorseCG[j] = stroke, or -1.
[[nodiscard]] int IndiceCorsaCG(const Catalogo& catalogo, std::int32_t corsa);

// √(G² + L²) <= CaricoMax[j] and Mr < MrMax[j] (strict; Mr with its sign). A cylinder without a
// load or torque for position j fails.
[[nodiscard]] bool VerificaCarichiCG(const TALCG& applicazione, const TDatiALCG& cilindro, int j,
                                     Traccia* traccia = nullptr);

// Positions 5-7 of the code: the bore with leading zeros, bore 100 as its own catalogue constant.
[[nodiscard]] std::string AlesaggioStrCG(std::int32_t alesaggio);

// The five kinds of code: A and B within EnergiaMax, C, D and E within twice it. A and C are plain
// codes, B and E leave the fixing side open, D has the side "side" fixed.
enum class TipoCodiceCG { A, B, C, D, E };

// Whether the cylinder is made in the stroke for that kind of code: the stroke's decimal text
// occurs in the stroke-list string the kind and bore name (kind D: bore 32 with stroke 25 only).
[[nodiscard]] bool CorsaDisponibileCG(const TListeCorseCG& liste, const TDatiALCG& cilindro,
                                      std::int32_t corsa, TipoCodiceCG tipo);

// True for the open-side codes that cannot be fixed on the upper side: the end-stop letter at 13,
// and bore 40 with stroke 25 in a second-digit code or bore 16 with stroke 30 in a first-digit one.
[[nodiscard]] bool CodiceSenzaLatoSopra(std::string_view codice);

// The codes of one cylinder, in the order A, B, C, then D or (when D is not made) E. Empty when the
// stroke is not in the list, the net thrust is short or the loads fail. `separatore` is the decimal
// separator of the figures in the trace's rule texts.
[[nodiscard]] std::vector<std::string> VerificaCilindroCG(const Catalogo& catalogo, const TALCG& applicazione,
                                                          const TDatiALCG& cilindro,
                                                          Traccia* traccia = nullptr, char separatore = '.');

// The verification: above 0.5 m/s mean speed the two Italian message lines (speed with two
// decimals and the given separator; each cylinder's trace then holds that failed speed check), else
// the codes of every cylinder in catalogue order. `recordRighe`, when given, receives the catalogue
// index behind each line (-1 for a message line).
[[nodiscard]] std::vector<std::string> VerificaCG(const Catalogo& catalogo, const TALCG& applicazione,
                                                  const TracciaPerElemento& tracce = {},
                                                  char separatore = '.',
                                                  std::vector<std::int32_t>* recordRighe = nullptr);

}  // namespace sizerion::core
