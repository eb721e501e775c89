#pragma once
// The catalogue the build compiled from data/catalog, loaded once for the command-line test program
// (the only test program that has the built binary files beside it).

#include "core/catalog/Catalogo.h"

namespace sizerion::test {

inline const core::Catalogo& CatalogoCostruito() {
  static const core::Catalogo c = [] {
    core::Catalogo x;
    core::CaricaCatalogo(SIZERION_BIN_DIR, x);
    return x;
  }();
  return c;
}

}  // namespace sizerion::test
