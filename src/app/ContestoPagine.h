#pragma once
// What a wizard page may use of the program: the shared state and the catalogue, the modified
// mark, the side panel (3D view, chart, memo), the wizard's navigation, the component page's
// choices, the route of a device kind, the program's messages and the external actions. Pages
// talk to this and never to the main window, which builds it and hands it to every route.

#include <QString>
#include <array>
#include <functional>
#include <string_view>

#include "app/AzioniProgramma.h"
#include "app/MessaggiUtente.h"
#include "core/catalog/Catalogo.h"
#include "core/state/StatoApplicazione.h"

class QWidget;

namespace sizerion::ui {

class PaginaComponente;
class PannelloLaterale;
class Percorso;
class WizardControl;

class ContestoPagine {
 public:
  ContestoPagine(QWidget& finestra, const core::Catalogo& catalogo, WizardControl& wizard);
  ContestoPagine(const ContestoPagine&) = delete;
  ContestoPagine& operator=(const ContestoPagine&) = delete;

  [[nodiscard]] core::StatoApplicazione& Stato() { return stato_; }
  [[nodiscard]] const core::StatoApplicazione& Stato() const { return stato_; }
  [[nodiscard]] const core::Catalogo& Catalogo() const { return catalogo_; }
  // A text built now, in the language of the state.
  [[nodiscard]] QString Tr(std::string_view italiano, std::string_view english) const;
  [[nodiscard]] QString CartellaDati() const;

  // Sets the modified mark. On a change the route of the current kind cuts the result list the
  // kind table names, and the window title shows the mark. A change that is not of the inputs the
  // list was computed from (the project written, another row chosen) keeps the list: tagliaRisultati
  // false.
  void ImpostaModificato(bool valore, bool tagliaRisultati = true);

  [[nodiscard]] PannelloLaterale& Pannello() { return *pannello_; }
  [[nodiscard]] WizardControl& Wizard() { return wizard_; }
  [[nodiscard]] PaginaComponente& Componente() { return *componente_; }
  [[nodiscard]] const PaginaComponente& Componente() const { return *componente_; }
  [[nodiscard]] Percorso& PercorsoDi(core::TipoDispositivo tipo);
  // The route of the kind being sized now.
  [[nodiscard]] Percorso& PercorsoCorrente() { return PercorsoDi(stato_.TipoDispositivo); }

  // A message box of the program over the main window.
  void Messaggio(TipoMessaggio tipo, const QString& testo);
  // The external actions (report, 3D-model program, online catalogue); tests replace them.
  [[nodiscard]] AzioniProgramma& Azioni() { return azioni_; }
  // The last report written in this session (full name), which Display PDF opens; empty before.
  [[nodiscard]] const QString& UltimoReport() const { return ultimoReport_; }
  void ImpostaUltimoReport(const QString& file) { ultimoReport_ = file; }

  // The device choice of the first page moves the document to another kind: a named project of the
  // old kind is not written over with the new one. False when the user keeps the old project
  // (Cancel, or a save that did not happen); the choice is then undone.
  [[nodiscard]] bool CambiaTipoDocumento(core::TipoDispositivo tipo) {
    return !cambioTipo_ || cambioTipo_(tipo);
  }
  void ImpostaCambioTipo(std::function<bool(core::TipoDispositivo)> cambio) {
    cambioTipo_ = std::move(cambio);
  }

  // Set once by the main window while it builds the window.
  void ImpostaPannello(PannelloLaterale& pannello) { pannello_ = &pannello; }
  void ImpostaComponente(PaginaComponente& componente) { componente_ = &componente; }
  void ImpostaPercorso(Percorso& percorso);

 private:
  QWidget& finestra_;
  const core::Catalogo& catalogo_;
  WizardControl& wizard_;
  PannelloLaterale* pannello_ = nullptr;
  core::StatoApplicazione stato_;
  AzioniProgramma azioni_;
  QString ultimoReport_;
  PaginaComponente* componente_ = nullptr;
  std::array<Percorso*, core::kNumeroTipiDispositivo> percorsi_{};
  std::function<bool(core::TipoDispositivo)> cambioTipo_;
};

}  // namespace sizerion::ui
