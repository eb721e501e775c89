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

  // What the pages stored, kept here until the shock absorber record exists.
  int Tipo = 0;
  std::uint8_t Orientamento = 0;
  bool Segno = false;
  bool Lineare = false;

  void ApplicaInglese();

  // The type chosen on the component page (the list has one item).
  void cmbTipoChange(int tipo);
  // Fills the family filter of the verification page with the catalogue's families, all checked.
  void RiempiFamiglie();
  void ComponenteConfermato(int tipo, std::uint8_t orientamento, bool segno);

  void wdecTipoNextButtonClick(bool& stop);
  void wdecDatiLinNextButtonClick(bool& stop);
  void wdecDatiRotNextButtonClick(bool& stop);

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
