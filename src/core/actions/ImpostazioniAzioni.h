#pragma once
// The settings of the external actions: the 3D-model program, found by the system's usual search
// when no folder is given, and the maker's online catalogue page in each language.

#include <string>

namespace sizerion::core {

struct ImpostazioniAzioni {
  std::string ProgrammaKavo3D = "Kavo3D";
  std::string IndirizzoCatalogoIt = "https://www.quandor.example/catalogo/it";
  std::string IndirizzoCatalogoEn = "https://www.quandor.example/catalogo/en";

  [[nodiscard]] const std::string& IndirizzoCatalogo(bool inglese) const {
    return inglese ? IndirizzoCatalogoEn : IndirizzoCatalogoIt;
  }
};

}  // namespace sizerion::core
