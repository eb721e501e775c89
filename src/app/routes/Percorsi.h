#pragma once
// The routes of the wizard, one per device kind.

#include <memory>
#include <vector>

#include "app/Percorso.h"

namespace sizerion::ui {

class ContestoPagine;

// Every route, in the order its pages take in the wizard; the pages the linear and rotary routes
// share are made here once.
[[nodiscard]] std::vector<std::unique_ptr<Percorso>> CreaPercorsi(ContestoPagine& contesto);

}  // namespace sizerion::ui
