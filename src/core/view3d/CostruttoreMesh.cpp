/*
 * Builds closed solids as triangles in a mesh, every corner first mapped through the builder's
 * current placement. Quad splits into two triangles sharing the a–c diagonal, and the solids order
 * corners for outward winding. Cylinders and cones take their cross-section frame from Base.
 */
#include "core/view3d/CostruttoreMesh.h"

#include <cmath>
#include <numbers>

namespace sizerion::core {

namespace {

// Two unit vectors u, v with (u, v, w) a right-handed orthonormal basis.
void Base(Vec3 w, Vec3& u, Vec3& v) {
  // The helper axis is kept away from w: for w near ±x, x would make the cross product tiny, so y
  // is used.
  const Vec3 a = std::abs(w.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  u = Normalized(Cross(a, w));
  v = Cross(w, u);
}

}  // namespace

Affine3 Rotazione(Vec3 asse, double gradi, Vec3 spostamento) {
  const Vec3 k = Normalized(asse);
  const double a = gradi * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  // Rodrigues' formula applied to the unit vectors.
  auto ruota = [&](Vec3 v) { return c * v + s * Cross(k, v) + (1 - c) * Dot(k, v) * k; };
  // The columns are the images of the unit axes; for example 90° about z sends x to y, giving X =
  // (0, 1, 0).
  return {ruota({1, 0, 0}), ruota({0, 1, 0}), ruota({0, 0, 1}), spostamento};
}

void CostruttoreMesh::Triangolo(Vec3 a, Vec3 b, Vec3 c) {
  mesh_.AggiungiTriangolo(posa_.Applica(a), posa_.Applica(b), posa_.Applica(c));
}

void CostruttoreMesh::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Triangolo(a, b, c);
  Triangolo(a, c, d);
}

void CostruttoreMesh::Scatola(Vec3 p, Vec3 q) {
  const double x0 = p.x, y0 = p.y, z0 = p.z, x1 = q.x, y1 = q.y, z1 = q.z;
  // With p below q in every coordinate, each face is counter-clockwise from outside: +x, -x, +y,
  // -y, +z, -z in turn.
  Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1});
  Quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0});
  Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0});
  Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});
  Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1});
  Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});
}

void CostruttoreMesh::Cilindro(Vec3 base, Vec3 cima, double raggio, int lati) {
  const Vec3 w = Normalized(cima - base);
  Vec3 u, v;
  Base(w, u, v);
  // Corner lati is corner 0 again: the same bits, so the surface closes exactly.
  auto punto = [&](Vec3 centro, int i) {
    const double a = 2 * std::numbers::pi * (i % lati) / lati;
    return centro + raggio * (std::cos(a) * u + std::sin(a) * v);
  };
  for (int i = 0; i < lati; ++i) {
    const Vec3 a0 = punto(base, i), a1 = punto(base, i + 1);
    const Vec3 b0 = punto(cima, i), b1 = punto(cima, i + 1);
    // Side quad, then a fan triangle on each cap; the base cap lists a1 before a0 so it faces -w.
    Quad(a0, a1, b1, b0);
    Triangolo(cima, b0, b1);
    Triangolo(base, a1, a0);
  }
}

void CostruttoreMesh::Cono(Vec3 base, Vec3 punta, double raggio, int lati) {
  const Vec3 w = Normalized(punta - base);
  Vec3 u, v;
  Base(w, u, v);
  auto punto = [&](int i) {
    const double a = 2 * std::numbers::pi * (i % lati) / lati;
    return base + raggio * (std::cos(a) * u + std::sin(a) * v);
  };
  for (int i = 0; i < lati; ++i) {
    Triangolo(punto(i), punto(i + 1), punta);
    // The base fan is listed in reverse, so it faces away from the tip.
    Triangolo(base, punto(i + 1), punto(i));
  }
}

void CostruttoreMesh::Sfera(Vec3 c, double r, int meridiani, int paralleli) {
  auto punto = [&](int i, int j) {
    // The poles exactly, so their triangles share one corner.
    if (j == 0) return c + Vec3{0, 0, r};
    if (j == paralleli) return c - Vec3{0, 0, r};
    const double teta = std::numbers::pi * j / paralleli;  // from the north pole
    const double fi = 2 * std::numbers::pi * (i % meridiani) / meridiani;
    return c + r * Vec3{std::sin(teta) * std::cos(fi), std::sin(teta) * std::sin(fi), std::cos(teta)};
  };
  for (int j = 0; j < paralleli; ++j) {
    for (int i = 0; i < meridiani; ++i) {
      const Vec3 a = punto(i, j), b = punto(i, j + 1), cc = punto(i + 1, j + 1), d = punto(i + 1, j);
      // At the north band a and d are both the pole, so only b, cc, d is kept; at the south band b
      // and cc coincide, so only a, b, d.
      if (j > 0) Triangolo(a, b, d);
      if (j + 1 < paralleli) Triangolo(b, cc, d);
    }
  }
}

}  // namespace sizerion::core
