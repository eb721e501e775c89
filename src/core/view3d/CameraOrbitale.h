#pragma once
// The camera of the 3D view: it orbits the origin with absolute Z up on the screen, zooms by its
// scene scale, and projects scene points onto a view of any size. It also keeps the last mouse
// position, so the view's mouse handlers only pass events on.
//
// Projection: a pinhole camera whose focal length in pixels is 2·s·f·96/25.4 (f = 60 mm on a
// 96 dpi screen, s the scene scale) for the view's nominal 300 × 305 pixels, scaled with the
// view, so a snapshot of another size shows the same picture.

#include <optional>

#include "core/view3d/ContenutoScena.h"
#include "core/view3d/Vec3.h"

namespace sizerion::core {

class CameraOrbitale {
 public:
  static constexpr Vec3 kPosizioneIniziale{9, 3, 6};
  static constexpr double kFocale = 60;
  static constexpr double kScalaIniziale = 1.6;
  static constexpr double kProfondita = 100;
  static constexpr double kVicino = 0.1;
  static constexpr double kLarghezzaNominale = 300;
  static constexpr double kAltezzaNominale = 305;

  [[nodiscard]] Vec3 Posizione() const { return posizione_; }
  [[nodiscard]] double Scala() const { return scala_; }
  // The far plane: the depth of view, or more once a fit has moved the camera back so far that the
  // scene's far side would be cut.
  [[nodiscard]] double Lontano() const;

  // Orbits about the origin at the same distance: `beccheggio` degrees away from the zenith
  // (positive moves the camera down; it stops just short of either pole), then `giro` degrees
  // about Z (positive turns the camera clockwise seen from above).
  void Orbita(double beccheggio, double giro);

  // The wheel: s := s + s·w/500 for a wheel amount w (120 per notch). A scale that would become
  // negative is reset to 1; so is one that becomes 0 or overflows, which would leave the view
  // blank for good.
  void Rotella(double w);

  // The fit (a double-click on the view): the camera keeps its direction and brings every object,
  // line and letter of the content into a view of that size with a margin: it moves back when a
  // point would lie behind it or too close, then takes the scale at which the farthest point still
  // shows. A rotation arrow far off the axis is brought in as much as the model.
  void Adatta(const ContenutoScena& contenuto, int larghezza, int altezza);
  // The start-up distance and scale, the direction kept (a new device kind).
  void AzzeraZoom();

  // Mouse: a press remembers the position; a move orbits by the change (pitch y - previous y,
  // turn previous x - x, one degree per pixel) when only the left button is down, and always
  // remembers the position.
  void PremiMouse(int x, int y);
  void MuoviMouse(int x, int y, bool soloSinistro);

  // Camera axes: right, up on the screen, forward (towards the origin).
  [[nodiscard]] Vec3 Destra() const;
  [[nodiscard]] Vec3 Alto() const;
  [[nodiscard]] Vec3 Avanti() const;

  [[nodiscard]] double FocalePixel(int larghezza, int altezza) const;

  // A point on the screen: x to the right and y down from the top-left corner of the view, in
  // pixels, and the depth along the view direction in scene units.
  struct PuntoSchermo {
    double x, y, profondita;
  };
  // Empty for a point closer than the near plane (behind the camera included).
  [[nodiscard]] std::optional<PuntoSchermo> Proietta(Vec3 p, int larghezza, int altezza) const;
  // Camera coordinates: (right, up, forward).
  [[nodiscard]] Vec3 InCamera(Vec3 p) const;

 private:
  Vec3 posizione_ = kPosizioneIniziale;
  double scala_ = kScalaIniziale;
  int mouseX_ = 0, mouseY_ = 0;
};

}  // namespace sizerion::core
