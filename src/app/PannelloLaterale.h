#pragma once
// The side panel of the main window, from the top: the 3D view, the chart slot of the shock
// absorber route and the memo. The pages drive the 3D view through the calls below, and an opened
// project's scene is built by the engine code that `sizerion-cli view` uses (MostraProgetto).

#include <QImage>
#include <QSplitter>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/gripper/ForzePinza.h"
#include "core/limits/LimitiElemento.h"
#include "core/state/StatoApplicazione.h"

class QPlainTextEdit;
class QTableWidget;

namespace sizerion::view3d {
class Vista3D;
}

namespace sizerion::ui {

class PannelloLaterale : public QSplitter {
  Q_OBJECT

 public:
  // The panel reads the language (for messages) and the data folder from the state.
  PannelloLaterale(const core::StatoApplicazione& stato, QWidget* parent = nullptr);

  // Puts a view in place of the current one (the panel takes ownership); the real program installs
  // a view3d::Vista3D, tests may install any widget. The new view keeps the old one's visibility.
  void InstallaVista3D(QWidget* vista);
  [[nodiscard]] QWidget* Vista3D() const { return vista3D_; }
  // The 3D view when it is the real one (null otherwise).
  [[nodiscard]] view3d::Vista3D* VistaModello() const { return vistaModello_; }
  void MostraVista3D(bool visibile);
  // Likewise for the chart of the shock absorber route (hidden unless that route shows it).
  void InstallaGrafico(QWidget* grafico);
  [[nodiscard]] QWidget* Grafico() const { return grafico_; }
  // True once a chart took the place of the empty slot.
  [[nodiscard]] bool GraficoInstallato() const { return graficoInstallato_; }
  void MostraGrafico(bool visibile);

  [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }
  // Clears the memo and the "Limits" panel.
  void CancellaMemo();
  void ScriviMemo(const QStringList& righe);

  // The "Limits" panel under the memo: for the chosen item, each main input's value now, its limit
  // and the margin, as core::CalcolaLimiti found them (the texts of core::TestiDi). Hidden until an
  // item's limits are shown; cleared (and hidden) when the list they belong to is cut.
  [[nodiscard]] QTableWidget* Limiti() const { return limiti_; }
  void MostraLimiti(const core::LimitiElemento& limiti, bool inglese, char separatore);
  void CancellaLimiti();
  // The language switch: the limits on show written again in the language (the figures stay).
  void ApplicaLinguaLimiti(bool inglese);

  // The data folder of the models changed (start-up).
  void AggiornaCartellaDati();

  // --- 3D view -------------------------------------------------------------------------------------
  // Loads "<data folder>/<nomeBase>.stl" as the component model; a model that cannot be loaded is
  // reported in a message naming the file and the previous model stays. An empty name loads nothing.
  void CaricaModello(const QString& nomeBase);
  // The model of a device kind and its type (family, series) index, from the kind table; nothing
  // when the index has no model.
  void CaricaModelloDi(core::TipoDispositivo tipo, int indice);
  [[nodiscard]] QString UltimoModelloRichiesto() const { return ultimoModello_; }
  void PosizionaModelloOrigine();
  // The device kind the view shows: a kind other than the last one starts from the start-up zoom.
  void ImpostaTipoDispositivo(core::TipoDispositivo tipo);
  void MostraMarcatore(bool visibile);
  [[nodiscard]] bool MarcatoreVisibile() const { return marcatoreVisibile_; }
  void OrientaModello(std::uint8_t codice, bool segno);
  // The load marker and the model's distance from the load page (mm).
  void AggiornaMarcatore(float distanzaL, float ax, float ay, float az);
  // The rotation arrow: its axis (0 X, 1 Y, 2 Z) and the radius vector it passes through (mm).
  void ImpostaAsseRotazione(int asse);
  void ImpostaVettoreRaggio(const core::Vettore3& raggio);
  // The scene of an opened project: core::ParametriVistaDaStato and core::PreparaScena, the path of
  // `sizerion-cli view`, tolerant of values it cannot show.
  void MostraProgetto(const core::StatoApplicazione& stato);
  // The view as a picture for the reports (null without a 3D view).
  [[nodiscard]] QImage CatturaVista() const;

 private:
  void ErroreModello(const QString& file, const QString& motivo);

  const core::StatoApplicazione& stato_;
  QWidget* vista3D_ = nullptr;
  QWidget* grafico_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QTableWidget* limiti_ = nullptr;
  // The limits on show and the separator they were written with, for the language switch.
  std::unique_ptr<core::LimitiElemento> limitiMostrati_;
  char separatoreLimiti_ = '.';
  view3d::Vista3D* vistaModello_ = nullptr;
  QString ultimoModello_;
  bool marcatoreVisibile_ = false;
  bool graficoInstallato_ = false;
  std::optional<core::TipoDispositivo> tipoMostrato_;
};

}  // namespace sizerion::ui
