/*
 * Moves a camera over a sphere about the origin and projects scene points through it. The position
 * is the whole orientation state: forward, right and up are rebuilt from it on each call, with
 * world Z fixing right. Orbita turns the position at fixed distance, Rotella and Adatta change the
 * scale that multiplies the focal length, and the mouse methods feed pixel changes to Orbita.
 * Adatta measures points with the same InCamera and FocalePixel that Proietta uses.
 */
#include "core/view3d/CameraOrbitale.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sizerion::core {

namespace {
constexpr double kGradi = std::numbers::pi / 180;
// How close the orbit may come to the poles, where the screen's up direction is undefined.
constexpr double kMarginePolo = 0.025;
constexpr double kPixelPerMm = 96 / 25.4;
// What share of the view's half width and half height the fitted scene may fill.
constexpr double kMargineAdatta = 0.85;
// Scales a fit may take: a scene of one point must not zoom without end.
constexpr double kScalaMinima = 0.02, kScalaMassima = 50;

// Collects the eight bounding-box corners of each non-empty mesh mapped through its placement,
// both ends of each line and each label's anchor.
std::vector<Vec3> PuntiDa(const ContenutoScena& c) {
  std::vector<Vec3> punti;
  for (const OggettoScena& o : c.oggetti) {
    if (!o.mesh || o.mesh->Vuota()) continue;
    const Vec3 a = o.mesh->Minimo(), b = o.mesh->Massimo();
    for (int k = 0; k < 8; ++k)
      punti.push_back(o.posa.Applica({(k & 1) ? b.x : a.x, (k & 2) ? b.y : a.y, (k & 4) ? b.z : a.z}));
  }
  for (const LineaScena& l : c.linee) {
    punti.push_back(l.da);
    punti.push_back(l.a);
  }
  for (const EtichettaScena& e : c.etichette) punti.push_back(e.punto);
  return punti;
}

}  // namespace

// At the start-up distance, about 11.2, the depth 100 decides; only beyond about 33.3 does three
// times the distance.
double CameraOrbitale::Lontano() const { return kVicino + std::max(kProfondita, 3 * Length(posizione_)); }

void CameraOrbitale::AzzeraZoom() {
  posizione_ = Length(kPosizioneIniziale) * Normalized(posizione_);
  scala_ = kScalaIniziale;
}

void CameraOrbitale::Adatta(const ContenutoScena& contenuto, int larghezza, int altezza) {
  const std::vector<Vec3> punti = PuntiDa(contenuto);
  if (punti.empty() || larghezza <= 0 || altezza <= 0) return;
  double raggio = 0;
  for (const Vec3& p : punti)
    if (std::isfinite(Length(p))) raggio = std::max(raggio, Length(p));
  // Every point at least the scene's radius in front of the camera, never nearer than at start-up.
  posizione_ = std::max(Length(kPosizioneIniziale), 2 * raggio) * Normalized(posizione_);
  // Focal length at scale 1; the projection is linear in the scale, so each bound below is
  // directly a scale.
  const double fUnitaria = FocalePixel(larghezza, altezza) / scala_;
  double scala = kScalaMassima;
  for (const Vec3& p : punti) {
    const Vec3 c = InCamera(p);
    // Points on or behind the near plane, or with a NaN depth, set no bound.
    if (!(c.z > kVicino)) continue;
    if (std::abs(c.x) > 0)
      scala = std::min(scala, kMargineAdatta * (larghezza / 2.0) * c.z / (std::abs(c.x) * fUnitaria));
    if (std::abs(c.y) > 0)
      scala = std::min(scala, kMargineAdatta * (altezza / 2.0) * c.z / (std::abs(c.y) * fUnitaria));
  }
  if (std::isfinite(scala)) scala_ = std::clamp(scala, kScalaMinima, kScalaMassima);
}

void CameraOrbitale::Orbita(double beccheggio, double giro) {
  const double r = Length(posizione_);
  // The clamp keeps the camera off the Z axis, where Destra would cross parallel vectors.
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
  // The smaller ratio keeps the nominal picture whole: 600 × 305 gives 1, 600 × 610 gives 2.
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
  // Row y is flipped because camera up is positive while pixel rows grow downward.
  return PuntoSchermo{larghezza / 2.0 + f * c.x / c.z, altezza / 2.0 - f * c.y / c.z, c.z};
}

}  // namespace sizerion::core
