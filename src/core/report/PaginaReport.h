#pragma once
// A one-page report as plain data: the page, its layout panel and the items in drawing order. The
// engine builds it (one builder per device kind); one renderer draws any page.

#include <string>
#include <string_view>
#include <vector>

#include "core/report/ElementoReport.h"

namespace sizerion::core {

struct PaginaReport {
  float Larghezza = 750;  // PDF points
  float Altezza = 900;
  float Margine = 32;
  // Top-left corner of the layout panel on the page; item boxes are relative to it.
  float PannelloX = 33;
  float PannelloY = 33;
  float LarghezzaPannello = 684;
  std::vector<ElementoReport> Elementi;

  // The item of that name, or nullptr.
  [[nodiscard]] const ElementoReport* Trova(std::string_view nome) const;
  [[nodiscard]] ElementoReport* Trova(std::string_view nome);

  // Appends an item; its name must be new on the page.
  ElementoReport& Aggiungi(ElementoReport elemento);
};

}  // namespace sizerion::core
