#pragma once
// The shock absorber route's verification page wdecCalcola: the family and model filters, "Select -
// Verify" with the result grid StringGridDec (row 0 the header row; a change of the modified mark
// cuts the grid to it), the memo lines and the chart of the chosen row, and the bar of external
// actions. The selection, the memo lines and the chart's points come from the engine
// (core/shock/SelezioneDecel); the page shows them.

#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Pagina.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/verify/Spiegazione.h"

class QPushButton;

namespace sizerion::ui {

class BarraAzioni;
class FiltroFamiglieCodici;
class GrigliaRisultati;
class TVxChart;

class PaginaVerificaDecel : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaVerificaDecel(ContestoPagine& contesto);

  // The chart of the side panel this page draws on; the page gives it its axes and three series
  // (band low, band high, working point).
  void ImpostaGrafico(TVxChart* grafico);
  // Asked before Select - Verify: the route copies what is on screen into Decel.
  std::function<void()> PrimaDiVerificare;

  // The family filter with the catalogue's families, all checked, which refills the models.
  void RiempiFamiglie();
  // A project's filters, shown without running their change handlers.
  void RipristinaFiltri(const core::FiltriDecel& salvati);

  // Select - Verify: the grid of admissible models, its first row chosen.
  void SelezionaVerifica();
  // Opening a project: Select - Verify on the stored filters, the stored row chosen again when the
  // list has it.
  void RipristinaSelezione(const core::FiltriDecel& salvati);
  // Selects the whole row as the user would and makes it the chosen model.
  void SelezionaRiga(int riga);
  // Cuts the grid to its first row; its list is no longer current.
  void TagliaGriglia();
  // True once Select - Verify has filled the grid and nothing has cut it since.
  [[nodiscard]] bool RisultatiCorrenti() const;
  // The rows of the grid with the checks of their models, while the grid is current.
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> RigheDaEsportare() const;
  // The last result of Select - Verify.
  [[nodiscard]] const core::GrigliaDecel& Griglia() const { return griglia_; }

 protected:
  void RicostruisciTesti() override;

 private:
  // Set while the program moves the chosen row itself (a list filled, a project restored).
  bool rigaDelProgramma_ = false;
  // Set while the page is on screen: the side panel's memo is then this page's.
  bool inVista_ = false;
  void FamiglieCambiate();
  void ModelliCambiati();
  // The grid of a run on those checked models, with the utilisation of each model.
  void MostraEsito(const core::EsitoSelezioneVerificaDecel& esito, std::vector<std::string> modelli);
  // "Why not?": the models of the checked families, explained on the inputs on screen.
  void PercheNo();
  // "Compare": the marked models, explained on the inputs on screen, the first marked the reference.
  void Confronta();
  // The "Limits" panel for the model of a row (cleared for a row without one).
  void MostraLimiti(int riga);
  void RigaScelta(int riga);
  void ScriviMemo(const core::RigaDecel& scelta);
  // The memo of a grid row again, in the language now on.
  void RiscriviMemo(int riga);
  void DisegnaGrafico(const core::GraficoDecel& grafico);
  void SvuotaGrafico();

  FiltroFamiglieCodici* filtro_;
  QPushButton* btnDecSelVer_;
  QPushButton* btnDecPercheNo_;
  QPushButton* btnDecConfronta_;
  GrigliaRisultati* grigliaDec_;
  BarraAzioni* barra_;
  QPointer<TVxChart> grafico_;
  core::GrigliaDecel griglia_;
  // The checked models of the run the grid shows.
  std::vector<std::string> modelliGriglia_;
};

}  // namespace sizerion::ui
