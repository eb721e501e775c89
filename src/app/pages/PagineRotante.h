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

  // What the component page stored, kept here until the rotary record exists.
  int Serie = 0;
  std::uint8_t Orientamento = 0;
  bool Segno = false;

  void ApplicaInglese();

  // The series chosen on the component page (item index of cmbTipo).
  void cmbTipoChange(int serie);
  void ComponenteConfermato(int serie, std::uint8_t orientamento, bool segno);

  void wAttRotNextButtonClick(bool& stop);

 private:
  MainWindow& mw_;
};

}  // namespace sizerion::ui
