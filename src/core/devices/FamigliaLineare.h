#pragma once
// The seven linear actuator families. The number of each is the item index of the component
// page's type list and what a project file stores (StatoApplicazione::FamigliaLineare), so the
// record keeps the number and the code that decides by family turns it into this first.

#include <cstdint>
#include <optional>

namespace sizerion::core {

enum class FamigliaLin : std::int32_t {
  GuidaISO6432 = 0,
  GuidaISO15552 = 1,
  SenzaStelo = 2,
  SlittaT27 = 3,
  SlittaT28 = 4,
  CilindroCG = 5,
  UnitaNORV = 6,
};

inline constexpr int kNumeroFamiglieLineari = 7;

// The family a stored number names; nothing for a number no family has.
[[nodiscard]] constexpr std::optional<FamigliaLin> FamigliaLineareDi(std::int32_t numero) {
  if (numero < 0 || numero >= kNumeroFamiglieLineari) return std::nullopt;
  return static_cast<FamigliaLin>(numero);
}

[[nodiscard]] constexpr std::int32_t NumeroFamiglia(FamigliaLin famiglia) {
  return static_cast<std::int32_t>(famiglia);
}

// The two guide unit families share their record type and their checks.
[[nodiscard]] constexpr bool GuidaISO(std::int32_t numero) {
  return FamigliaLineareDi(numero) == FamigliaLin::GuidaISO6432 ||
         FamigliaLineareDi(numero) == FamigliaLin::GuidaISO15552;
}

// The families whose stroke is one of a list rather than typed.
[[nodiscard]] constexpr bool CorsaDaLista(std::int32_t numero) {
  return FamigliaLineareDi(numero) == FamigliaLin::SlittaT27 ||
         FamigliaLineareDi(numero) == FamigliaLin::CilindroCG;
}

}  // namespace sizerion::core
