#pragma once
// The linear route's pages: the application page wAttLSS, the selection page wAttSlz and the
// options page wAttLinRot (the last two shared with the rotary route).

#include <QObject>
#include <cstdint>

class QComboBox;

namespace sizerion::core {
struct StatoApplicazione;
}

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

  void ApplicaInglese();
  // Fills the rodless variant list with the current language's texts and selects the first.
  void RiempiVariantiSenzaStelo();

  // The family chosen on the component page (item index of cmbTipo).
  void cmbTipoChange(int famiglia);
  // Next on the component page: the family becomes the one being sized and its record takes the
  // family index, the orientation code and the sign.
  void ComponenteConfermato(int famiglia, std::uint8_t orientamento, bool segno);

  // The load's weight in the stored weight force (ForzaPeso) of the family being sized: added when
  // the application page is entered from the component page, taken out by its Back step. Each
  // happens only once: a weight already in a record is taken out before it is added again, and
  // taken out only from the record it was added to.
  void AggiungiPeso();
  void TogliPeso();
  // The family whose record carries the weight now, -1 for none.
  [[nodiscard]] int FamigliaConPeso() const { return famigliaConPeso_; }
  // Saving: daScrivere, a copy of the state, gets the forces without the weight, as files hold them,
  // while the record on screen keeps it.
  void PrimaDiSalvare(core::StatoApplicazione& daScrivere) const;
  // Opening a linear project: the values of the family record just read go back on the pages.
  void RipristinaProgetto();

  void wAttLSSEnterPage(WizardPage* from);
  void wAttLSSNextButtonClick(bool& stop);
  void wAttLSSBackButtonClick(bool& stop);
  void wAttSlzNextButtonClick(bool& stop);
  void wAttLinRotEnterPage(WizardPage* from);

 private:
  MainWindow& mw_;
  int famigliaConPeso_ = -1;
  std::uint8_t forzaConPeso_ = 0;
};

}  // namespace sizerion::ui
