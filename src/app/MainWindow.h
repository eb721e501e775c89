#pragma once
// The main window: the wizard with the four device routes, the side panel (3D view, chart, memo),
// the menu bar, and the state the routes share (core::StatoApplicazione). It builds the first two
// pages (device choice, component) and the routing between routes itself; each route's own pages
// live in a class of their own under app/pages/, created and ordered by this window.
//
// Window layout texts are Italian; ApplicaInglese switches them once at start-up. Every text built
// at run time goes through Tr at the moment it is built.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/AzioniProgramma.h"
#include "core/catalog/Catalogo.h"
#include "core/gripper/Orientamento.h"
#include "core/state/StatoApplicazione.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTableWidget;
class QToolButton;

namespace sizerion::view3d {
class Vista3D;
}

namespace sizerion::ui {

class DialoghiProgetto;
class PagineDeceleratore;
class PagineLineare;
class PaginePinza;
class PagineRotante;
class RadioGroup;
class WizardControl;
class WizardPage;

// What the program decides at start-up and tests choose freely.
struct OpzioniAvvio {
  int DurataSplashMs = 3000;  // 0: no splash window
  bool Inglese = true;        // apply the English switch (the program always does)
  QString CartellaLavoro;     // where file dialogs open when given no folder; empty: current directory
  QString CartellaDati;       // models and pictures; empty: the executable's folder
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const core::Catalogo& catalogo, const OpzioniAvvio& opzioni, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- State and texts -------------------------------------------------------------------------
  [[nodiscard]] core::StatoApplicazione& Stato() { return stato_; }
  [[nodiscard]] const core::StatoApplicazione& Stato() const { return stato_; }
  [[nodiscard]] const core::Catalogo& Catalogo() const { return catalogo_; }
  [[nodiscard]] QString Tr(std::string_view italiano, std::string_view english) const;
  // Sets the modified mark; on a change cuts the gripper or shock absorber result grid to one row.
  void ImpostaModificato(bool valore);
  void ApplicaInglese();
  [[nodiscard]] QString CartellaDati() const;
  [[nodiscard]] QString CartellaLavoro() const { return cartellaLavoro_; }
  // File dialog filters in Qt form ("Gripper file (*.pnz);;..."). Save As sets its filter to the
  // single type of the current device kind before each use.
  [[nodiscard]] QString FiltroApri() const { return filtroApri_; }
  [[nodiscard]] QString FiltroSalvaCome() const { return filtroSalvaCome_; }
  void SetFiltroSalvaCome(const QString& filtro) { filtroSalvaCome_ = filtro; }

  // --- Side panel --------------------------------------------------------------------------------
  // Puts the real 3D view in place of the placeholder (the window takes ownership). The view keeps
  // the placeholder's visibility; MostraVista3D shows or hides whichever is installed.
  void InstallaVista3D(QWidget* vista);
  [[nodiscard]] QWidget* Vista3D() const { return vista3D_; }
  void MostraVista3D(bool visibile);
  // Likewise for the chart of the shock absorber route (hidden unless that route shows it).
  void InstallaGrafico(QWidget* grafico);
  [[nodiscard]] QWidget* Grafico() const { return grafico_; }
  void MostraGrafico(bool visibile);
  QPlainTextEdit* Memo1 = nullptr;

  // --- Wizard and the two shared pages ---------------------------------------------------------
  WizardControl* JvWizard1 = nullptr;
  WizardPage* wApplicazione = nullptr;
  WizardPage* wComponente = nullptr;
  WizardPage* wCat1 = nullptr;
  QList<WizardPage*> PagineVuote;
  RadioGroup* rgTipoDispositivo = nullptr;
  QLabel* lblTipo = nullptr;
  QComboBox* cmbTipo = nullptr;
  QLabel* lblOrientamento = nullptr;
  QToolButton* btnXy = nullptr;
  QToolButton* btnXz = nullptr;
  QToolButton* btnYx = nullptr;
  QToolButton* btnYz = nullptr;
  QToolButton* btnZx = nullptr;
  QToolButton* btnZy = nullptr;
  QToolButton* btnPos = nullptr;
  QToolButton* btnNeg = nullptr;
  // The orientation button pressed last.
  QAbstractButton* UltimoOrientamento = nullptr;
  // Orientation code 0..5 of UltimoOrientamento, and whether "+" is down.
  [[nodiscard]] std::uint8_t CodiceOrientamento() const;
  [[nodiscard]] bool SegnoPositivo() const;

  // The pages of each route.
  [[nodiscard]] PaginePinza& PagPinza() const { return *pagPinza_; }
  [[nodiscard]] PagineLineare& PagLineare() const { return *pagLineare_; }
  [[nodiscard]] PagineRotante& PagRotante() const { return *pagRotante_; }
  [[nodiscard]] PagineDeceleratore& PagDecel() const { return *pagDecel_; }
  [[nodiscard]] QTableWidget* StringGridPnz() const;
  [[nodiscard]] QTableWidget* StringGridDec() const;

  // --- Menu bar ----------------------------------------------------------------------------------
  QMenu* File1 = nullptr;
  QMenu* Strumenti1 = nullptr;
  QMenu* Aiuto1 = nullptr;
  QAction* Nuovo1 = nullptr;
  QAction* Apri1 = nullptr;
  QAction* Salva1 = nullptr;
  QAction* SalvaCome1 = nullptr;
  QAction* Stampa1 = nullptr;
  QAction* Preferenze1 = nullptr;
  QAction* Esci1 = nullptr;
  QAction* AiutoAiuto1 = nullptr;
  QAction* Informazioni1 = nullptr;

  // --- Handlers ----------------------------------------------------------------------------------
  void rgTipoDispositivoClick(int item);
  void wApplicazioneNextButtonClick(bool& stop);
  // Caption, title and type list of the component page for a device kind.
  void ImpostaPaginaComponente(std::uint8_t tipo);
  void wComponenteEnterPage(WizardPage* from);
  void cmbTipoChange();
  void wComponenteNextButtonClick(bool& stop);
  // The branch choices (sizing kind, shock absorber load): cut the route after the branch and
  // enable the page linked to the chosen item.
  void rgDimensionamentoClick(RadioGroup* gruppo, int item);
  void JvWizard1StartButtonClick();
  // What Main menu resets (the pages after the first, the three choices, the 3D view), leaving the
  // page on screen where it is.
  void AzzeraPercorso();
  void ApplicaOrientamento(QAbstractButton* bottone);

  // File menu commands.
  void Nuovo1Click();
  void Apri1Click();
  void Salva1Click();
  void SalvaCome1Click();
  void Preferenze1Click();

  // --- Project files -----------------------------------------------------------------------------
  // The dialogs of the file commands; tests put their own in place.
  void ImpostaDialoghi(std::unique_ptr<DialoghiProgetto> dialoghi);
  [[nodiscard]] DialoghiProgetto& Dialoghi() const { return *dialoghi_; }
  // "Save current project" when the project is modified; Yes saves. The caller goes on either way.
  void DomandaSalvataggio();
  // Opens a project file and restores the screen. A file that is refused or cannot be read changes
  // nothing: the user is told why, naming the file, and the result is false.
  bool ApriProgetto(const QString& nomeFile);
  // Save: Save As while the project has no name. True when the project was written.
  bool SalvaProgetto();
  // Save As: asks for a name (a name without extension gets the current kind's). True when written.
  bool SalvaProgettoCome();
  // Writes the project to the file and takes that name; on failure the user is told, naming the
  // file, and name, mark and any file already there stay as they were.
  bool ScriviFileProgetto(const QString& nomeFile);
  // Extension of the project files of the current device kind, without the dot.
  [[nodiscard]] QString EstensioneProgetto() const;
  // "Sizerion <version> by Quandor", the project's file name, and the modified mark.
  void AggiornaTitolo();

  // --- 3D view hooks: they drive the installed view3d::Vista3D (no effect with another widget) ----
  // Loads the STL model "<data folder>/<nomeBase>.stl" as the component model; a model that cannot
  // be loaded is reported in a message naming the file and the previous model stays.
  void CaricaModello(const QString& nomeBase);
  [[nodiscard]] QString UltimoModelloRichiesto() const { return ultimoModello_; }
  void PosizionaModelloOrigine();
  void MostraMarcatore(bool visibile);
  [[nodiscard]] bool MarcatoreVisibile() const { return marcatoreVisibile_; }
  void OrientaModello(std::uint8_t codice, bool segno);
  // Clears the memo, moves the model and the load marker after the load page's L and offsets, and
  // sets the modified mark.
  void AggiornaMarcatore();
  // The rotation arrow: its axis (0 X, 1 Y, 2 Z) and the radius vector it passes through (mm).
  void ImpostaAsseRotazione(int asse);
  void ImpostaVettoreRaggio(const core::Vettore3& raggio);
  // The view as a picture for the reports (null without a 3D view).
  [[nodiscard]] QImage CatturaVista() const;
  // The 3D view when it is the real one.
  [[nodiscard]] view3d::Vista3D* VistaModello() const { return vistaModello_; }

  // The external actions (report, 3D-model program, online catalogue); tests replace them.
  [[nodiscard]] AzioniProgramma& Azioni() { return azioni_; }

  // Base name of the 3D model for a device kind and type (family, series) index; empty if none.
  [[nodiscard]] QString NomeModello(std::uint8_t tipoDispositivo, int item) const;

 protected:
  // Closing with unsaved changes asks first: Cancel, or a save that did not happen, keeps the
  // program open. The menu's Exit and the wizard's Exit come here too.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreaMenu();
  void CreaPannelloLaterale();
  void CreaPaginaApplicazione();
  void CreaPaginaComponente();
  void MostraSplash(int durataMs);
  void TagliaGriglia(QTableWidget* griglia);
  // The folder a file dialog starts in: the current project's, else the working directory.
  [[nodiscard]] QString CartellaDialoghi() const;
  void RipristinaComponente();

  const core::Catalogo& catalogo_;
  core::StatoApplicazione stato_;
  QString cartellaLavoro_;
  QString filtroApri_;
  QString filtroSalvaCome_;
  QString ultimoModello_;
  std::unique_ptr<DialoghiProgetto> dialoghi_;
  bool marcatoreVisibile_ = false;
  view3d::Vista3D* vistaModello_ = nullptr;
  AzioniProgramma azioni_;

  QSplitter* splitter_ = nullptr;
  QSplitter* pannello_ = nullptr;
  QWidget* vista3D_ = nullptr;
  QWidget* grafico_ = nullptr;
  QButtonGroup* grpOrientamento_ = nullptr;
  QButtonGroup* grpSegno_ = nullptr;

  PaginePinza* pagPinza_ = nullptr;
  PagineLineare* pagLineare_ = nullptr;
  PagineRotante* pagRotante_ = nullptr;
  PagineDeceleratore* pagDecel_ = nullptr;

  // The pages tied to the items of each choice group.
  QHash<const RadioGroup*, QList<WizardPage*>> collegamenti_;
};

}  // namespace sizerion::ui
