#pragma once
// The gripper route's verification page wpnzCalcola: the family and code filters, the minimum
// stroke and the pressure, "Select - Verify" with the result grid StringGridPnz and its memo, and
// the bar of external actions. Select - Verify reads the inputs of the load and sizing pages as
// they are on screen and hands them to the engine (core/gripper); the page shows what it returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Pagina.h"
#include "core/gripper/ForzePinza.h"
#include "core/gripper/SelezionePinze.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/gripper/TPinza.h"

class QPushButton;

namespace sizerion::ui {

class BarraAzioni;
class FiltroFamiglieCodici;
class GrigliaRisultati;
class PaginaCarico;
class PaginaDimDinamico;
class PaginaDimStatico;
class TBoundFloatLabel;
class TLabeledFloatEdit;

class PaginaVerificaPinza : public Pagina {
  Q_OBJECT

 public:
  PaginaVerificaPinza(ContestoPagine& contesto, const PaginaCarico& carico, const PaginaDimStatico& statico,
                      const PaginaDimDinamico& dinamico);

  // The families of a gripper type (type -1: none), all checked, which refills the codes.
  void RiempiFamiglie(int tipo);
  // The caption of the minimum stroke for a gripper type (degrees for type 1, mm otherwise).
  void ImpostaDidascaliaCorsa(int tipo);

  // A project's lists (restored without their change handlers), minimum stroke and pressure. Each
  // list and field goes into the record by its own change handler as the user changes it.
  void Scrivi(const core::TPinza& pinza);

  // Select - Verify: the forces and the memo, the grid of admissible grippers, its first row chosen.
  void SelezionaVerifica();
  // Selects the whole row in the grid, as the user would, and makes it the chosen gripper.
  void SelezionaRiga(int riga);
  // Cuts the grid to its first row; its list is no longer current.
  void TagliaGriglia();
  // True once Select - Verify has filled the grid and nothing has cut it since.
  [[nodiscard]] bool RisultatiCorrenti() const;
  // The rows of the grid with the checks of their grippers, while the grid is current.
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> RigheDaEsportare() const;
  // The last result of Select - Verify and the number of grippers it listed.
  [[nodiscard]] const core::GrigliaPinze& Griglia() const { return griglia_; }
  [[nodiscard]] int NumTrovati() const { return griglia_.NumTrovati; }
  // The inputs of the force computation as they are on screen now.
  [[nodiscard]] core::IngressiForze IngressiDaSchermo() const;
  // The checked items of the code list, in list order.
  [[nodiscard]] std::vector<std::string> CodiciSpuntati() const;

 protected:
  void RicostruisciTesti() override;

 private:
  // Set while the program moves the chosen row itself (a list filled, a project restored).
  bool rigaDelProgramma_ = false;
  void FamiglieCambiate();
  void CodiciCambiati();
  void RigaScelta(int riga);
  // The memo and the rows of a result on screen, with the utilisation of each gripper as the
  // selection on those inputs checks it.
  void MostraGriglia(const std::vector<std::string>& righeMemo, core::GrigliaPinze griglia,
                     const core::IngressiSelezionePinze& ingressi);
  // What Select - Verify checks the grippers with, the required force given.
  [[nodiscard]] core::IngressiSelezionePinze IngressiSelezione(float fs) const;
  // "Why not?": the grippers of the checked families, explained on the inputs on screen.
  void PercheNo();
  // "Compare": the marked grippers, explained on the inputs on screen, the first marked the reference.
  void Confronta();
  // The "Limits" panel for the gripper of a row (cleared for a row without one).
  void MostraLimiti(int riga);
  void ScriviIntestazione();
  void AggiornaCampoCorsa();
  // Copies into Pinza what the computation reads from the screen, so the report prints the inputs
  // that the printed forces come from.
  void CopiaSchermoInPinza();

  const PaginaCarico& carico_;
  const PaginaDimStatico& statico_;
  const PaginaDimDinamico& dinamico_;
  FiltroFamiglieCodici* filtro_;
  TLabeledFloatEdit* edtCorsa_;
  TBoundFloatLabel* lblCorsa_;
  TLabeledFloatEdit* edtPressione_;
  QPushButton* btnPnzSelVer_;
  QPushButton* btnPnzPercheNo_;
  QPushButton* btnPnzConfronta_;
  GrigliaRisultati* grigliaPnz_;
  BarraAzioni* barra_;
  core::GrigliaPinze griglia_;
  int tipoCorsa_ = 0;
  // The gripper type whose families the family list holds.
  std::uint8_t tipoFamiglie_ = 0;
};

}  // namespace sizerion::ui
