#pragma once
// Checks one catalogue gripper against the user's stroke, pressure and gripping distance, and
// obtains its gripping force from the catalogue curves: a tabulated point when the distance and the
// pressure are tabulated, otherwise an exponential least-squares fit (used to interpolate and to
// extrapolate alike). An undefined fit gives NaN, which never passes a check.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/gripper/DatiPinze.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

struct FitEsponenzialeRisultato {
  double A = 0;
  double B = 0;
};

// Least-squares line through (x, ln|y|), taken back to y = A·e^(B·x); A is negative when y[0] is.
// Fewer than two points, or points sharing one abscissa, give NaN or infinite coefficients.
[[nodiscard]] FitEsponenzialeRisultato FitEsponenziale(std::span<const double> x, std::span<const double> y);

// The force of curve j at the distance L: the tabulated value itself when L is within 0.0001 mm of
// a distance with a value, else the fit over the points with a value (0 or a missing element means
// none). A curve the record does not hold has no points.
[[nodiscard]] float ForzaCurva(const TDatiPinza& pinza, std::size_t j, float L);

struct EsitoVerificaPinza {
  bool CampoAmmesso = false;  // found, stroke and pressure range passed
  std::int32_t Indice = -1;   // catalogue index, -1 when the code is not in the catalogue
  float Forza = 0;            // N, the gripping force at the pressure and L; only when CampoAmmesso
};

// The range checks of one record, in this order, the first failure ending them: Corsa >= stroke,
// PressMin <= pressure, pressure <= PressMax (both ends included, NaN fails). When they pass, the
// force at the pressure and L; nothing otherwise.
[[nodiscard]] std::optional<float> VerificaRecordPinza(const TDatiPinza& pinza, float corsa, float pressione,
                                                       float L, Traccia* t = nullptr);

// Looks the code up (first record with that code) and runs VerificaRecordPinza on it.
[[nodiscard]] EsitoVerificaPinza VerificaPinza(const Catalogo& catalogo, std::string_view codice, float corsa,
                                               float pressione, float L, Traccia* t = nullptr);

// The force of a record at the pressure and L (the pressure range is not checked here).
[[nodiscard]] float ForzaPinza(const TDatiPinza& pinza, float pressione, float L);

}  // namespace sizerion::core
