#pragma once
// The gripper route's pages: load, sizing choice, static sizing, dynamic sizing and the gripper
// verification with its result grid StringGridPnz. The main window creates this object, puts its
// pages in wizard order and calls the entry points below from the component page.

#include <QObject>

class QTableWidget;

namespace sizerion::ui {

class MainWindow;
class RadioGroup;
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
  // Row 0 is the header row; a change of the modified mark cuts the grid to it.
  QTableWidget* StringGridPnz;

  void ApplicaInglese();

  // The gripper type chosen on the component page (item index of cmbTipo).
  void cmbTipoChange(int tipo);
  // Fills the family list of the verification page for a gripper type (from the catalogue).
  void RiempiFamiglie(int tipo);
  // Caption of the minimum stroke field for a gripper type (degrees for type 1, mm otherwise).
  void ImpostaDidascaliaCorsa(int tipo);

  void wpnzCaricoNextButtonClick(bool& stop);
  void wpnzTipoDimNextButtonClick(bool& stop);
  void wpnzDimStatNextButtonClick(bool& stop);
  void wpnzDimDinNextButtonClick(bool& stop);
  void wpnzCalcolaEnterPage(WizardPage* from);

  // TEMPORARY DECLARATION for the project file commands (MainWindow::ApriProgetto calls it after the
  // device kind, type, orientation and sign are back on the component page). The gripper pages'
  // own work defines the real method: when the two meet, keep that declaration and delete this one
  // and PaginePinzaRipristinoProvvisorio.cpp.
  // Opening a gripper project: every value of Pinza back on the gripper pages, then the route's
  // pages enabled, the modified mark cleared, "Check gripper" shown, Select - Verify run and row
  // RigaSel chosen.
  void RipristinaProgetto();

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
