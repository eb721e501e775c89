/*
 * Builds the three unit solids once, on first use, and returns that same instance on every later
 * call.
 */
#include "core/view3d/PrimitiveScena.h"

#include "core/view3d/CostruttoreMesh.h"

namespace sizerion::core {

const PrimitiveScena& PrimitiveScena::Istanza() {
  // A function-local static, so it is built once even when several threads ask for it first.
  static const PrimitiveScena p = [] {
    PrimitiveScena q;
    CostruttoreMesh(q.cilindro).Cilindro({0, 0, 0}, {0, 0, 1}, 1, 20);
    CostruttoreMesh(q.cono).Cono({0, 0, 0}, {0, 0, 1}, 1, 24);
    CostruttoreMesh(q.sfera).Sfera({0, 0, 0}, 1, 24, 12);
    return q;
  }();
  return p;
}

}  // namespace sizerion::core
