#pragma once
// Draws the 3D scene into an image without OpenGL: a small depth-buffered rasteriser with the
// camera and lighting of the OpenGL view, then the axis letters with QPainter. Used for the
// snapshot when no OpenGL context can be had (sizerion-cli, reports on a headless machine), so
// a report always carries a picture of the component. Needs a QGuiApplication for the letters.

#include <QImage>
#include <QPainter>
#include <QSize>

#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/ContenutoScena.h"

namespace sizerion::view3d {

class RasterizzatoreSoftware {
 public:
  // The picture at `dimensione` pixels, 32 bits per pixel, 96 dpi. The scene is drawn at
  // `campionamento` times the size in each direction and averaged down, which smooths the edges.
  [[nodiscard]] static QImage Disegna(const core::ContenutoScena& contenuto,
                                      const core::CameraOrbitale& camera, QSize dimensione,
                                      int campionamento = 2);

  // Writes the axis letters over a picture of the scene of the given size (both renderers use it).
  static void DisegnaEtichette(QPainter& painter, QSize dimensione, const core::ContenutoScena& contenuto,
                               const core::CameraOrbitale& camera);
};

}  // namespace sizerion::view3d
