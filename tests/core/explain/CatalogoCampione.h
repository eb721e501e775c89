#pragma once
// The sample catalogue of data/catalog, compiled from its JSON sources by the program's own catalogue
// formats and loaded by the start-up list's loaders, so engine tests see exactly what the program
// loads without needing the build's compiled files.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/JsonCampi.h"

namespace sizerion::core::test {

inline std::filesystem::path CartellaCatalogoCampione() {
  return std::filesystem::path(SIZERION_SOURCE_DIR) / "data" / "catalog";
}

inline const Catalogo& CatalogoCampione() {
  static const Catalogo catalogo = [] {
    Catalogo c;
    for (const FileCatalogo& f : ElencoFileCatalogo()) {
      const std::filesystem::path sorgente = CartellaCatalogoCampione() / (f.Nome + ".json");
      std::ifstream in(sorgente, std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + sorgente.string());
      std::ostringstream testo;
      testo << in.rdbuf();
      const FormatoCatalogo* formato = FormatoPerFile(f.Nome);
      if (formato == nullptr) throw std::runtime_error("no format for " + f.Nome);
      const std::string dati = formato->Build(JsonDaTesto(testo.str(), sorgente.string()), sorgente.string());
      (void)f.Carica(dati, f.Nome, c);
    }
    return c;
  }();
  return catalogo;
}

}  // namespace sizerion::core::test
