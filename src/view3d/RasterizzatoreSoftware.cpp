/*
 * Rasterises the scene on the CPU. Disegna takes each mesh triangle to world space and lights it
 * flat with core::Illuminazione. It moves the triangle to camera coordinates through Proiettore,
 * clips it at the near plane with TagliaVicino and fills it into a Tela, then draws the scene's
 * lines after all surfaces. The Tela holds a colour buffer and a 1/depth buffer at k times the
 * requested size. Riduci averages each k × k block into one final pixel, and the axis letters are
 * then painted on the reduced image with QPainter, by the same routine the OpenGL view calls.
 */
#include "view3d/RasterizzatoreSoftware.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/view3d/Illuminazione.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::view3d {

namespace {

using core::ColoreScena;
using core::Vec3;

// 96 dots per inch.
constexpr int kPuntiPerMetro = 3780;

// A projected corner as Proiettore::Schermo makes it, with y growing downwards; invZ is what the
// barycentric weights interpolate, because 1/depth, unlike depth, varies linearly across a
// projected triangle.
struct Vertice {
  double x, y;  // pixels
  double invZ;  // 1 / depth, linear on the screen
};

// Depth buffer of 1/depth: larger is nearer, 0 is empty.
class Tela {
 public:
  // Every pixel starts as the background with depth 0, so any surface nearer than the far plane
  // wins its first write; with lontano 100, minimoInvZ_ is 0.01 and Scrivi drops anything with a
  // smaller invZ.
  Tela(int w, int h, ColoreScena sfondo, double lontano)
      : w_(w),
        h_(h),
        colore_(static_cast<std::size_t>(w) * h, Pack(sfondo)),
        invZ_(static_cast<std::size_t>(w) * h, 0.0f),
        minimoInvZ_(1.0 / lontano) {}

  // Packs into QImage::Format_RGB32's 0xAARRGGBB with alpha forced to 255: r=200, g=100, b=50
  // gives 0xFFC86432.
  static std::uint32_t Pack(ColoreScena c) { return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b; }

  void Triangolo(Vertice a, Vertice b, Vertice c, std::uint32_t colore) {
    // Twice the signed area; the negated test below also rejects NaN, so degenerate or non-finite
    // triangles draw nothing.
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-12)) return;
    // Swapping two corners makes the winding positive, so the same inside test serves triangles of
    // either orientation and no face is culled.
    if (area < 0) {
      std::swap(b, c);
      area = -area;
    }
    // Clamped before the conversion: a corner far off screen must not overflow an int.
    const int x0 = static_cast<int>(std::clamp(std::floor(std::min({a.x, b.x, c.x})), 0.0, w_ - 1.0));
    const int x1 = static_cast<int>(std::clamp(std::ceil(std::max({a.x, b.x, c.x})), 0.0, w_ - 1.0));
    const int y0 = static_cast<int>(std::clamp(std::floor(std::min({a.y, b.y, c.y})), 0.0, h_ - 1.0));
    const int y1 = static_cast<int>(std::clamp(std::ceil(std::max({a.y, b.y, c.y})), 0.0, h_ - 1.0));
    // Dividing the edge functions by the area turns them into barycentric weights that sum to 1,
    // so w2 is found by subtraction.
    const double inv = 1.0 / area;
    for (int y = y0; y <= y1; ++y) {
      // Pixels are sampled at their centres.
      const double py = y + 0.5;
      for (int x = x0; x <= x1; ++x) {
        const double px = x + 0.5;
        const double w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inv;
        const double w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inv;
        const double w2 = 1 - w0 - w1;
        // A pixel is inside only when all three weights are non-negative.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const double z = w0 * a.invZ + w1 * b.invZ + w2 * c.invZ;
        Scrivi(x, y, z, colore);
      }
    }
  }

  // A line `spessore` pixels wide, drawn over the surfaces it lies on.
  void Linea(Vertice a, Vertice b, std::uint32_t colore, int spessore) {
    // Clipping first keeps the step count bounded by the picture's size, even for an end far off
    // screen.
    if (!TagliaAlloSchermo(a, b)) return;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // One step per pixel along the longer axis, at least one: dx=3.2 and dy=1 give ceil(3.2)=4
    // steps, so 5 points.
    const int passi = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)))));
    for (int i = 0; i <= passi; ++i) {
      const double t = static_cast<double>(i) / passi;
      const int x = static_cast<int>(std::floor(a.x + t * dx));
      const int y = static_cast<int>(std::floor(a.y + t * dy));
      // Raising 1/depth by 0.2% puts the line slightly nearer than the surface it lies on, so it
      // passes the depth test against that surface.
      const double z = (a.invZ + t * (b.invZ - a.invZ)) * 1.002;
      // Each point becomes a spessore × spessore square growing right and down; Disegna passes k,
      // so after Riduci the line is about one final pixel wide.
      for (int oy = 0; oy < spessore; ++oy) {
        for (int ox = 0; ox < spessore; ++ox) Scrivi(x + ox, y + oy, z, colore);
      }
    }
  }

  // The picture averaged down by k in each direction.
  QImage Riduci(int k) const {
    // Integer division would drop leftover rows and columns, but Disegna always makes w_ and h_
    // exact multiples of k.
    const int w = w_ / k, h = h_ / k;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      auto* riga = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        unsigned r = 0, g = 0, b = 0;
        for (int sy = 0; sy < k; ++sy) {
          for (int sx = 0; sx < k; ++sx) {
            const std::uint32_t c = colore_[static_cast<std::size_t>(y * k + sy) * w_ + (x * k + sx)];
            r += (c >> 16) & 0xFF;
            g += (c >> 8) & 0xFF;
            b += c & 0xFF;
          }
        }
        // Adding n/2 before dividing rounds to nearest: with k=2 a channel sum of 510 gives
        // (510+2)/4 = 128.
        const unsigned n = static_cast<unsigned>(k * k);
        riga[x] = 0xFF000000u | (((r + n / 2) / n) << 16) | (((g + n / 2) / n) << 8) | ((b + n / 2) / n);
      }
    }
    return img;
  }

 private:
  // Cuts the segment to the picture (Liang-Barsky), so the steps along it stay few.
  bool TagliaAlloSchermo(Vertice& a, Vertice& b) const {
    // A point that is not finite (an offset typed as infinity) draws nothing.
    for (const double v : {a.x, a.y, a.invZ, b.x, b.y, b.invZ}) {
      if (!std::isfinite(v)) return false;
    }
    // t0 and t1 bound the part of the segment kept, as fractions of the way from a to b.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    // The window is the picture widened by one pixel on each side (x from -1 to w_+1), so lines
    // along the border survive.
    const double q[4] = {a.x + 1, w_ + 1 - a.x, a.y + 1, h_ + 1 - a.y};
    for (int i = 0; i < 4; ++i) {
      // A segment parallel to a boundary is dropped only if it lies wholly outside it.
      if (p[i] == 0) {
        if (q[i] < 0) return false;
        continue;
      }
      const double r = q[i] / p[i];
      // A boundary the segment enters raises t0; one it leaves lowers t1.
      if (p[i] < 0) {
        t0 = std::max(t0, r);
      } else {
        t1 = std::min(t1, r);
      }
    }
    // The negated test also rejects NaN ratios.
    if (!(t0 <= t1)) return false;
    // a0 keeps the original start, because a is overwritten before b is computed from it.
    const Vertice a0 = a;
    a = {a0.x + t0 * dx, a0.y + t0 * dy, a0.invZ + t0 * (b.invZ - a0.invZ)};
    b = {a0.x + t1 * dx, a0.y + t1 * dy, a0.invZ + t1 * (b.invZ - a0.invZ)};
    return true;
  }

  void Scrivi(int x, int y, double invZ, std::uint32_t colore) {
    // The only place the buffers change: bounds, then far plane, then the nearer-wins test, which
    // keeps the first colour written on a tie.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    if (!(invZ >= minimoInvZ_)) return;  // beyond the depth of view
    const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
    if (invZ > invZ_[i]) {
      invZ_[i] = static_cast<float>(invZ);
      colore_[i] = colore;
    }
  }

  int w_, h_;
  std::vector<std::uint32_t> colore_;
  std::vector<float> invZ_;
  double minimoInvZ_;
};

// Camera coordinates and the projection onto a view of w × h pixels, with the camera axes worked
// out once for the whole frame.
class Proiettore {
 public:
  // cx_ and cy_ put the optical axis at the picture's centre; w and h must be the supersampled
  // size, since f_ is the focal length in pixels for them.
  Proiettore(const core::CameraOrbitale& camera, int w, int h)
      : origine_(camera.Posizione()),
        destra_(camera.Destra()),
        alto_(camera.Alto()),
        avanti_(camera.Avanti()),
        f_(camera.FocalePixel(w, h)),
        cx_(w / 2.0),
        cy_(h / 2.0) {}

  [[nodiscard]] Vec3 InCamera(Vec3 p) const {
    const Vec3 d = p - origine_;
    // Projects the offset from the camera onto its right, up and forward axes; z grows along
    // Avanti.
    return {Dot(d, destra_), Dot(d, alto_), Dot(d, avanti_)};
  }
  [[nodiscard]] Vertice Schermo(Vec3 c) const {
    // Perspective divide, with y negated because rows run downward; callers pass only points whose
    // z is at least kVicino.
    return {cx_ + f_ * c.x / c.z, cy_ - f_ * c.y / c.z, 1.0 / c.z};
  }

 private:
  Vec3 origine_, destra_, alto_, avanti_;
  double f_, cx_, cy_;
};

// Cuts a triangle in camera coordinates at the near plane; returns the corners left (0, 3 or 4).
int TagliaVicino(const Vec3 (&in)[3], Vec3 (&out)[4]) {
  // One plane of Sutherland–Hodgman: for each edge p→q, p is kept when in front and the crossing
  // point is added when the edge crosses, so one corner behind yields 4 corners and two behind
  // yield 3.
  const double vicino = core::CameraOrbitale::kVicino;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec3& p = in[i];
    const Vec3& q = in[(i + 1) % 3];
    const bool pDentro = p.z >= vicino, qDentro = q.z >= vicino;
    if (pDentro) out[n++] = p;
    if (pDentro != qDentro) {
      // Where z reaches vicino: p.z=0.5, q.z=2 and vicino 1 give t=1/3; the divisor is non-zero
      // because exactly one end is in front.
      const double t = (vicino - p.z) / (q.z - p.z);
      out[n++] = p + t * (q - p);
    }
  }
  return n;
}

}  // namespace

QImage RasterizzatoreSoftware::Disegna(const core::ContenutoScena& contenuto,
                                       const core::CameraOrbitale& camera, QSize dimensione,
                                       int campionamento) {
  // A 2048 × 2048 picture at k=2 needs 16.78e6 samples and keeps k; 2100 × 2100 needs 17.6e6 and
  // falls to k=1.
  int k = std::max(1, campionamento);
  // Large pictures are drawn without supersampling, to bound the memory of the buffers.
  while (k > 1 && static_cast<double>(dimensione.width()) * dimensione.height() * k * k > 16.8e6) --k;
  // A zero or negative size becomes one pixel.
  const int w = std::max(1, dimensione.width()) * k;
  const int h = std::max(1, dimensione.height()) * k;
  Tela tela(w, h, core::Scena3D::kSfondo, camera.Lontano());
  const Proiettore proiettore(camera, w, h);
  // The lights are placed from the camera, as in the OpenGL view, so the shading matches.
  const auto luci = core::Illuminazione::PosizioniLuci(camera);

  for (const core::OggettoScena& o : contenuto.oggetti) {
    if (!o.mesh) continue;
    const std::vector<float>& v = o.mesh->Vertici();
    const std::size_t n = o.mesh->Triangoli();
    for (std::size_t t = 0; t < n; ++t) {
      // Nine floats per triangle, three corners of x, y, z in model coordinates; the pose takes
      // them to world space.
      const float* f = &v[t * 9];
      Vec3 mondo[3];
      for (int c = 0; c < 3; ++c) mondo[c] = o.posa.Applica({f[c * 3], f[c * 3 + 1], f[c * 3 + 2]});
      // Flat shading: one normal and one intensity per triangle, taken at its centroid before
      // clipping, so the pieces of a cut triangle share one colour.
      const Vec3 normale = Normalized(Cross(mondo[1] - mondo[0], mondo[2] - mondo[0]));
      const Vec3 centro = (1.0 / 3) * (mondo[0] + mondo[1] + mondo[2]);
      const double luce = core::Illuminazione::Intensita(normale, centro, luci);
      const std::uint32_t colore = Tela::Pack(core::Illuminazione::Illumina(o.colore, luce));
      const Vec3 cam[3] = {proiettore.InCamera(mondo[0]), proiettore.InCamera(mondo[1]),
                           proiettore.InCamera(mondo[2])};
      Vec3 tagliato[4];
      const int m = TagliaVicino(cam, tagliato);
      // The clipped polygon is convex, so it is fanned from its first corner: 3 corners give one
      // triangle, 4 give two.
      for (int i = 1; i + 1 < m; ++i) {
        tela.Triangolo(proiettore.Schermo(tagliato[0]), proiettore.Schermo(tagliato[i]),
                       proiettore.Schermo(tagliato[i + 1]), colore);
      }
    }
  }
  for (const core::LineaScena& l : contenuto.linee) {
    Vec3 a = proiettore.InCamera(l.da), b = proiettore.InCamera(l.a);
    const double vicino = core::CameraOrbitale::kVicino;
    // Lines are cut at the near plane here (both ends behind: dropped; one behind: moved onto the
    // plane) and at the picture's edges in Tela::Linea.
    if (a.z < vicino && b.z < vicino) continue;
    if (a.z < vicino) a = a + (vicino - a.z) / (b.z - a.z) * (b - a);
    if (b.z < vicino) b = b + (vicino - b.z) / (a.z - b.z) * (a - b);
    tela.Linea(proiettore.Schermo(a), proiettore.Schermo(b), Tela::Pack(l.colore), k);
  }

  // The letters are drawn after the reduction, so their 13-pixel size is in pixels of the returned
  // image.
  QImage img = tela.Riduci(k);
  img.setDotsPerMeterX(kPuntiPerMetro);
  img.setDotsPerMeterY(kPuntiPerMetro);
  QPainter painter(&img);
  DisegnaEtichette(painter, img.size(), contenuto, camera);
  // Ending the painter finishes all drawing on img before it is returned.
  painter.end();
  return img;
}

void RasterizzatoreSoftware::DisegnaEtichette(QPainter& p, QSize dimensione,
                                              const core::ContenutoScena& contenuto,
                                              const core::CameraOrbitale& camera) {
  // Bold sans-serif at 13 pixels, taken from the first of the three families that is installed.
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font;
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "Arial"});
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(13);
  p.setFont(font);
  for (const core::EtichettaScena& e : contenuto.etichette) {
    const auto s = camera.Proietta(e.punto, dimensione.width(), dimensione.height());
    // A label whose point camera.Proietta cannot place on screen is skipped.
    if (!s) continue;
    p.setPen(QColor(e.colore.r, e.colore.g, e.colore.b));
    // A single character, its baseline starting at the projected point shifted across by
    // spostamentoX.
    p.drawText(QPointF(s->x + e.spostamentoX, s->y), QString(QChar(e.testo)));
  }
}

}  // namespace sizerion::view3d
