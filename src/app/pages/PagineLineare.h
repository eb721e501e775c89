#pragma once
// The linear route's pages: the application page wAttLSS, the selection page wAttSlz and the
// options page wAttLinRot (the last two shared with the rotary route).

#include <QObject>
#include <cstdint>

class QComboBox;

namespace sizerion::ui {

class MainWindow;
class WizardPage;

class PagineLineare : public QObject {
  Q_OBJECT

 public:
  explicit PagineLineare(MainWindow& mw);

  WizardPage* wAttLSS;
  WizardPage* wAttSlz;
  WizardPage* wAttLinRot;
  // Stroke list of the slides T27 and compact guided cylinders, and the rodless variant list; both
  // belong to the application page and stay hidden until that page is laid out.
  QComboBox* cmbSSCorsa;
  QComboBox* cbSS;

  // The linear family index (item of cmbTipo when the family was confirmed).
  int FamigliaLineare = 0;
  // What the component page stored for the family, kept here until the family records exist.
  std::uint8_t Orientamento = 0;
  bool Segno = false;

  void ApplicaInglese();
  // Fills the rodless variant list with the current language's texts and selects the first.
  void RiempiVariantiSenzaStelo();

  // The family chosen on the component page (item index of cmbTipo).
  void cmbTipoChange(int famiglia);
  void ComponenteConfermato(int famiglia, std::uint8_t orientamento, bool segno);

  void wAttLSSEnterPage(WizardPage* from);
  void wAttLSSNextButtonClick(bool& stop);
  void wAttLSSBackButtonClick(bool& stop);
  void wAttSlzNextButtonClick(bool& stop);
  void wAttLinRotEnterPage(WizardPage* from);

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
