#pragma once
// The gripper route's load page wpnzCarico: mass, gripping distance L, friction, gripping area and
// the offset of the centre of gravity, with an example picture. Mass, L and the offset move the
// model and the load marker of the 3D view.

#include <QPixmap>
#include <QString>

#include "app/shared/Pagina.h"
#include "core/gripper/ForzePinza.h"
#include "core/gripper/TPinza.h"

class QGroupBox;
class QLabel;

namespace sizerion::ui {

class TLabeledFloatEdit;

class PaginaCarico : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaCarico(ContestoPagine& contesto);

  // The page that Next opens.
  void ImpostaSeguente(WizardPage* seguente) { seguente_ = seguente; }

  // The fields and the record: Massa, XG, YG, ZG, ParL, ParS, ParT, ParD, ParAttr.
  void Leggi(core::TPinza& pinza) const;
  void Scrivi(const core::TPinza& pinza);
  // The load part of the force computation, from the fields as they are (before any rounding to
  // the record's float).
  void LeggiIngressi(core::IngressiForze& ingressi) const;
  // The gripping distance L of the selection, as the field holds it.
  [[nodiscard]] float DistanzaL() const;

  // Clears the memo, moves the model and the load marker after L and the offset, and sets the
  // modified mark.
  void AggiornaMarcatore();

 protected:
  void RicostruisciTesti() override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CancellaMemo();
  void CaricaImmagineEsempio();
  void ScalaImmagine();

  TLabeledFloatEdit* edtMassa_;
  TLabeledFloatEdit* edtPrL_;
  TLabeledFloatEdit* edtPrS_;
  TLabeledFloatEdit* edtPrT_;
  TLabeledFloatEdit* edtPrd_;
  TLabeledFloatEdit* edtCoeffAttr_;
  TLabeledFloatEdit* edtX_;
  TLabeledFloatEdit* edtY_;
  TLabeledFloatEdit* edtZ_;
  QGroupBox* grpAreaPresa_;
  QLabel* lblSpiegazione_;
  QGroupBox* grpEsempio_;
  QLabel* imgEsempio_;
  QPixmap immagine_;
  // The picture file that could not be loaded (its message is built again in another language).
  QString immagineMancante_;
  WizardPage* seguente_ = nullptr;
};

}  // namespace sizerion::ui
