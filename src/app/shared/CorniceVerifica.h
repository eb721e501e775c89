#pragma once
// The frame the verification pages of the gripper and shock absorber routes share: a panel of
// commands with the family and code filters and the "Select - Verify" and "Why not?" buttons, the
// result grid below it and the bar of external actions under the grid. The page places its own
// inputs and the two buttons on the panel and connects them; the frame only builds and lays out.

#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/shared/BarraAzioni.h"
#include "app/shared/FiltroFamiglieCodici.h"

namespace sizerion::ui {

class ContestoPagine;
class Didascalie;
class GrigliaRisultati;

struct NomiCorniceVerifica {
  const char* Comandi;
  FiltroFamiglieCodici::Nomi Filtro;
  const char* SelezionaVerifica;
  const char* PercheNo;
  const char* Griglia;
  int ColonneGriglia;
  BarraAzioni::Nomi Barra;
};

struct CorniceVerifica {
  QWidget* Comandi = nullptr;
  FiltroFamiglieCodici* Filtro = nullptr;
  QPushButton* SelezionaVerifica = nullptr;
  QPushButton* PercheNo = nullptr;
  GrigliaRisultati* Griglia = nullptr;
  BarraAzioni* Barra = nullptr;
};

// Builds the frame in the page's body. Print Report asks risultatiCorrenti first and, when the grid
// holds no current list, says that Select - Verify comes first.
[[nodiscard]] CorniceVerifica CostruisciCorniceVerifica(
    QWidget* corpo, const NomiCorniceVerifica& nomi, int altezzaComandi, ContestoPagine& contesto,
    std::function<std::vector<std::string>(const std::vector<std::string>&)> codiciDi,
    std::function<bool()> risultatiCorrenti);

// The frame's captions into the page's table: the filters, the two buttons, the bar.
void DidascalieCorniceVerifica(const CorniceVerifica& cornice, Didascalie& didascalie);

}  // namespace sizerion::ui
