#pragma once
// The gripper route's dynamic sizing page wpnzDimDin: accelerations, angular speed, the rotation
// axis and the radius of rotation (one radius field at a time, never the one along the axis).

#include "app/shared/Pagina.h"
#include "core/gripper/ForzePinza.h"
#include "core/gripper/TPinza.h"

class QButtonGroup;
class QLabel;
class QToolButton;

namespace sizerion::ui {

class TFloatEdit;
class TLabeledFloatEdit;

class PaginaDimDinamico : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaDimDinamico(ContestoPagine& contesto);

  void ImpostaSeguente(WizardPage* seguente) { seguente_ = seguente; }

  // The fields and the record: Ax, Ay, Az, VAng, RaggioX, RaggioY, RaggioZ, AsseRot. Writing a
  // record also presses its axis and the radius it holds, and takes its radius vector.
  void Leggi(core::TPinza& pinza) const;
  void Scrivi(const core::TPinza& pinza);
  // Accelerations, angular speed and the radius vector of the force computation.
  void LeggiIngressi(core::IngressiForze& ingressi) const;
  // The three radius values last applied to the rotation arrow.
  [[nodiscard]] const core::Vettore3& VettoreRaggio() const { return vettoreRaggio_; }

 private:
  void CancellaMemo();
  void RotazioneCliccata(int asse);
  void RaggioCliccato(int asse);
  void EntraRaggio(int asse);
  void AccettaRaggio(int asse);
  void ApplicaPulsantiRaggio(int asseRotazione, int premuto);
  [[nodiscard]] int AsseRotazioneScelto() const;
  [[nodiscard]] TFloatEdit* CampoRaggio(int asse) const;
  [[nodiscard]] QToolButton* PulsanteRaggio(int asse) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TLabeledFloatEdit* edtAx_;
  TLabeledFloatEdit* edtAy_;
  TLabeledFloatEdit* edtAz_;
  TLabeledFloatEdit* edtW_;
  QLabel* lblAsseRot_;
  QToolButton* btnRotX_;
  QToolButton* btnRotY_;
  QToolButton* btnRotZ_;
  QToolButton* btnRaggio_[3];
  TFloatEdit* edtRaggio_[3];
  QButtonGroup* grpAsseRot_;
  QButtonGroup* grpRaggio_;
  core::Vettore3 vettoreRaggio_{};
  WizardPage* seguente_ = nullptr;
};

}  // namespace sizerion::ui
