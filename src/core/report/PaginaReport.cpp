/*
 * Finds report items by name and appends new ones, refusing a name already on the page so each
 * name picks out one item.
 */
#include "core/report/PaginaReport.h"

#include <algorithm>
#include <stdexcept>

namespace sizerion::core {

const ElementoReport* PaginaReport::Trova(std::string_view nome) const {
  const auto it =
      std::find_if(Elementi.begin(), Elementi.end(), [&](const auto& e) { return e.Nome == nome; });
  return it == Elementi.end() ? nullptr : &*it;
}

ElementoReport* PaginaReport::Trova(std::string_view nome) {
  // Reuses the const search; casting the result back is sound because this page itself is not
  // const.
  return const_cast<ElementoReport*>(static_cast<const PaginaReport*>(this)->Trova(nome));
}

ElementoReport& PaginaReport::Aggiungi(ElementoReport elemento) {
  // A duplicate name throws before the push, leaving the page unchanged.
  if (Trova(elemento.Nome))
    throw std::logic_error("report item '" + elemento.Nome + "' is already on the page");
  Elementi.push_back(std::move(elemento));
  // The reference lasts only until the next Aggiungi, since push_back may reallocate Elementi.
  return Elementi.back();
}

}  // namespace sizerion::core
