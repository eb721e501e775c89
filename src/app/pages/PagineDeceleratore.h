#pragma once
// The shock absorber route's pages: load kind (wdecTipo with rgTipoDeceleratore), linear and
// rotary data pages, and the verification page with its result grid StringGridDec.

#include <QObject>
#include <cstdint>

class QTableWidget;

namespace sizerion::ui {

class MainWindow;
class RadioGroup;
class WizardPage;

class PagineDeceleratore : public QObject {
  Q_OBJECT

 public:
  explicit PagineDeceleratore(MainWindow& mw);

  WizardPage* wdecTipo;
  WizardPage* wdecDatiLin;
  WizardPage* wdecDatiRot;
  WizardPage* wdecCalcola;
  RadioGroup* rgTipoDeceleratore;
  // Row 0 is the header row; a change of the modified mark cuts the grid to it.
  QTableWidget* StringGridDec;

  void ApplicaInglese();

  // The type chosen on the component page (the list has one item).
  void cmbTipoChange(int tipo);
  // Fills the family filter of the verification page with the catalogue's families, all checked.
  void RiempiFamiglie();
  // Next on the component page: type, orientation code and sign into the shock absorber record Decel.
  void ComponenteConfermato(int tipo, std::uint8_t orientamento, bool segno);
  // Opening a shock absorber project: the load kind and the filters of Decel go back on the pages,
  // the route's pages are enabled and the verification page is shown.
  void RipristinaProgetto();

  void wdecTipoNextButtonClick(bool& stop);
  void wdecDatiLinNextButtonClick(bool& stop);
  void wdecDatiRotNextButtonClick(bool& stop);

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
