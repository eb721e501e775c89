#pragma once
// The gripper route's pages: load, sizing choice, static sizing, dynamic sizing and the gripper
// verification with its result grid StringGridPnz and the bar of external actions. The main window
// creates this object, puts its pages in wizard order and calls the entry points below from the
// component page and from File > Open. Every figure comes from the engine (core/gripper); the pages
// only read the fields, call it and show what it returns.

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "core/gripper/ForzePinza.h"
#include "core/gripper/SelezionePinze.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace sizerion::ui {

class CheckedComboBox;
class MainWindow;
class RadioGroup;
class TBoundFloatLabel;
class TFloatEdit;
class TLabeledFloatEdit;
class WizardPage;

class PaginePinza : public QObject {
  Q_OBJECT

 public:
  explicit PaginePinza(MainWindow& mw);

  WizardPage* wpnzCarico;
  WizardPage* wpnzTipoDim;
  WizardPage* wpnzDimStat;
  WizardPage* wpnzDimDin;
  WizardPage* wpnzCalcola;
  RadioGroup* rgDimensionamento;

  // Load page.
  TLabeledFloatEdit* edtMassa;
  TLabeledFloatEdit* edtPrL;
  TLabeledFloatEdit* edtPrS;
  TLabeledFloatEdit* edtPrT;
  TLabeledFloatEdit* edtPrd;
  TLabeledFloatEdit* edtCoeffAttr;
  TLabeledFloatEdit* edtX;
  TLabeledFloatEdit* edtY;
  TLabeledFloatEdit* edtZ;
  QGroupBox* grpAreaPresa;
  QLabel* lblSpiegazione;
  QGroupBox* grpEsempio;
  QLabel* imgEsempio;

  // Static page.
  TLabeledFloatEdit* edtFx;
  TLabeledFloatEdit* edtFy;
  TLabeledFloatEdit* edtFz;

  // Dynamic page.
  TLabeledFloatEdit* edtAx;
  TLabeledFloatEdit* edtAy;
  TLabeledFloatEdit* edtAz;
  TLabeledFloatEdit* edtW;
  QLabel* lblAsseRot;
  QToolButton* btnRotX;
  QToolButton* btnRotY;
  QToolButton* btnRotZ;
  QToolButton* btnRaggioX;
  QToolButton* btnRaggioY;
  QToolButton* btnRaggioZ;
  TFloatEdit* edtRaggioX;
  TFloatEdit* edtRaggioY;
  TFloatEdit* edtRaggioZ;

  // Verification page.
  QLabel* lblFamiglia;
  CheckedComboBox* chkcmbpnzFamiglia;
  QLabel* lblCodice;
  CheckedComboBox* chkcmbpnzCodice;
  TLabeledFloatEdit* edtCorsa;
  TBoundFloatLabel* lblCorsa;  // the caption of edtCorsa
  TLabeledFloatEdit* edtPressione;
  QPushButton* btnPnzSelVer;
  // Row 0 holds the header texts (shown in the grid's header) or the "Code not found" line; a change
  // of the modified mark cuts the grid to it.
  QTableWidget* StringGridPnz;
  QPushButton* JvSpeedButton1;  // Print Report
  QToolButton* JvSpeedButton2;  // 3D model, with the menu of the 3D-model program
  QMenu* mnuKavo3D;
  QAction* Anteprima1;        // tag 0
  QAction* Email1;            // tag 1
  QAction* Download1;         // tag 2
  QPushButton* btnURLCatPnz;  // Display PDF

  // Window state of the route.
  int NumTrovati = 0;
  bool RiempimentoGriglia = false;
  // The three radius values last applied to the rotation arrow.
  core::Vettore3 VettoreRaggio{};

  void ApplicaInglese();

  // --- Component page ----------------------------------------------------------------------------
  // The gripper type chosen on the component page (item index of cmbTipo): its model, its families
  // (all checked, which refills the codes) and the stroke caption; sets the modified mark.
  void cmbTipoChange(int tipo);
  // Fills the family list of the verification page for a gripper type and checks every family.
  void RiempiFamiglie(int tipo);
  // Caption of the minimum stroke field for a gripper type (degrees for type 1, mm otherwise).
  void ImpostaDidascaliaCorsa(int tipo);

  // --- Page handlers ------------------------------------------------------------------------------
  void wpnzCaricoNextButtonClick(bool& stop);
  void wpnzTipoDimNextButtonClick(bool& stop);
  void wpnzDimStatNextButtonClick(bool& stop);
  void wpnzDimDinNextButtonClick(bool& stop);
  void wpnzCalcolaEnterPage(WizardPage* from);

  // Rotation axis (0 X, 1 Y, 2 Z) and radius rules of the dynamic page.
  void btnRotClick(int asse);
  void btnRaggioClick(int asse);
  void edtRaggioEnter(int asse);
  void edtRaggioAccept(int asse);

  void chkcmbpnzFamigliaChange();
  void chkcmbpnzCodiceChange();
  void edtCorsaAccept();
  void edtPressioneAccept();
  // Select - Verify: the forces and memo, the grid of admissible grippers, its first row chosen.
  void btnPnzSelVerClick();
  // A row of the grid chosen: Pinza.IndiceSel, Pinza.RigaSel and CodiceSelezionato.
  void StringGridPnzSelectCell(int riga);
  // Selects the whole row in the grid, as the user would, and runs the row selection.
  void SelezionaRiga(int riga);

  // The bottom bar and its 3D-model menu.
  void JvSpeedButton1Click();
  void Kavo3DClick(int tag);
  void btnURLCatClick();

  // Cuts the grid to its first row; its list is no longer current.
  void TagliaGriglia();
  // True once Select - Verify has filled the grid and nothing has cut it since: only then do the
  // grid, the memo and the computed forces belong to the inputs on screen.
  [[nodiscard]] bool RisultatiCorrenti() const { return risultatiCorrenti_; }
  // The last result of Select - Verify (the rows and the catalogue index of each).
  [[nodiscard]] const core::GrigliaPinze& Griglia() const { return griglia_; }

  // The inputs of the force computation as they are on screen now.
  [[nodiscard]] core::IngressiForze IngressiDaSchermo() const;
  // The checked items of the code list, in list order.
  [[nodiscard]] std::vector<std::string> CodiciSpuntati() const;
  // The decimal separator of the system, as the memo writes numbers.
  [[nodiscard]] static char SeparatoreDecimale();

  // Puts a gripper project held in the application state onto the pages, as File > Open does once
  // it has read the file into the state, selected the device kind (setting up the component page)
  // and restored the type and the orientation: model of the type, load fields, sizing choice,
  // marker, static and dynamic fields, radius and rotation axis, the family and code lists with
  // their check marks, stroke and pressure; then it enables the route, clears the modified mark,
  // shows the verification page, runs Select - Verify and selects the stored row. Showing the 3D
  // view afterwards is the opener's last step.
  void RipristinaProgetto();

 private:
  void CreaPaginaCarico();
  void CreaPaginaStatica();
  void CreaPaginaDinamica();
  void CreaPaginaVerifica();
  void CaricaImmagineEsempio();
  void ScriviIntestazione();
  void RiempiGriglia(const core::GrigliaPinze& griglia);
  // Every input handler that only invalidates the memo.
  void CancellaMemo();
  // The copies of the load page's Next.
  void CopiaCarico();
  // Copies into Pinza what the computation read from the screen, so the report prints the inputs
  // that the printed forces come from.
  void CopiaSchermoInPinza();
  void ApplicaPulsantiRaggio(int asseRotazione, int premuto);
  [[nodiscard]] int AsseRotazioneScelto() const;
  [[nodiscard]] TFloatEdit* CampoRaggio(int asse) const;
  [[nodiscard]] QToolButton* PulsanteRaggio(int asse) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  MainWindow& mw_;
  QButtonGroup* grpAsseRot_ = nullptr;
  QButtonGroup* grpRaggio_ = nullptr;
  core::GrigliaPinze griglia_;
  bool risultatiCorrenti_ = false;
};

}  // namespace sizerion::ui
