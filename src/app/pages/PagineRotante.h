#pragma once
// The rotary route's own page wAttRot; the route goes on through the selection and options pages
// of PagineLineare.

#include <QObject>
#include <cstdint>

namespace sizerion::ui {

class MainWindow;
class WizardPage;

class PagineRotante : public QObject {
  Q_OBJECT

 public:
  explicit PagineRotante(MainWindow& mw);

  WizardPage* wAttRot;

  void ApplicaInglese();

  // The series chosen on the component page (item index of cmbTipo).
  void cmbTipoChange(int serie);
  // Next on the component page: series, orientation code and sign into the rotary record DatiAR.
  void ComponenteConfermato(int serie, std::uint8_t orientamento, bool segno);
  // Opening a rotary project: the values of DatiAR go back on the rotary page.
  void RipristinaProgetto();

  void wAttRotNextButtonClick(bool& stop);

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
