#include "core/view3d/CameraOrbitale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sizerion::core {

namespace {
constexpr double kGradi = std::numbers::pi / 180;
// How close the orbit may come to the poles, where the screen's up direction is undefined.
constexpr double kMarginePolo = 0.025;
constexpr double kPixelPerMm = 96 / 25.4;
}  // namespace

void CameraOrbitale::Orbita(double beccheggio, double giro) {
  const double r = Length(posizione_);
  const double teta = std::clamp(std::acos(posizione_.z / r) + beccheggio * kGradi, kMarginePolo,
                                 std::numbers::pi - kMarginePolo);
  const double fi = std::atan2(posizione_.y, posizione_.x) - giro * kGradi;
  posizione_ = r * Vec3{std::sin(teta) * std::cos(fi), std::sin(teta) * std::sin(fi), std::cos(teta)};
}

void CameraOrbitale::Rotella(double w) {
  const double s = scala_ + scala_ * w / 500;
  scala_ = (s > 0 && std::isfinite(s)) ? s : 1;
}

void CameraOrbitale::PremiMouse(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void CameraOrbitale::MuoviMouse(int x, int y, bool soloSinistro) {
  if (soloSinistro) Orbita(y - mouseY_, mouseX_ - x);
  mouseX_ = x;
  mouseY_ = y;
}

Vec3 CameraOrbitale::Avanti() const { return Normalized(-posizione_); }
Vec3 CameraOrbitale::Destra() const { return Normalized(Cross(Avanti(), {0, 0, 1})); }
Vec3 CameraOrbitale::Alto() const { return Cross(Destra(), Avanti()); }

double CameraOrbitale::FocalePixel(int larghezza, int altezza) const {
  const double adatta = std::min(larghezza / kLarghezzaNominale, altezza / kAltezzaNominale);
  return 2 * scala_ * kFocale * kPixelPerMm * adatta;
}

Vec3 CameraOrbitale::InCamera(Vec3 p) const {
  const Vec3 d = p - posizione_;
  return {Dot(d, Destra()), Dot(d, Alto()), Dot(d, Avanti())};
}

std::optional<CameraOrbitale::PuntoSchermo> CameraOrbitale::Proietta(Vec3 p, int larghezza,
                                                                     int altezza) const {
  const Vec3 c = InCamera(p);
  if (!(c.z >= kVicino)) return std::nullopt;
  const double f = FocalePixel(larghezza, altezza);
  return PuntoSchermo{larghezza / 2.0 + f * c.x / c.z, altezza / 2.0 - f * c.y / c.z, c.z};
}

}  // namespace sizerion::core
