#pragma once
// The shock absorber route's rotary load page wdecDatiRot: inertia, angular stroke, frequency,
// torque, distance from the axis, time and impact speed coefficient, with the live angular and
// linear speed read-outs (computed by the engine, core/shock/PagineDatiDecel). Next copies the
// fields into Decel and opens the verification page.

#include <memory>

#include "app/shared/Pagina.h"
#include "core/shock/PagineDatiDecel.h"

class QLabel;

namespace sizerion::ui {

class ImmagineDecel;
class TLabeledFloatEdit;

class PaginaDatiRotDecel : public Pagina {
  Q_OBJECT

 public:
  PaginaDatiRotDecel(ContestoPagine& contesto, WizardPage& verifica);
  ~PaginaDatiRotDecel() override;

  // The fields as they hold their values, and a project's values put back.
  [[nodiscard]] core::CampiRotativiDecel Leggi() const;
  void Scrivi(const core::CampiRotativiDecel& campi);

 protected:
  void RicostruisciTesti() override;

 private:
  // A field that moves the speeds changed: the project is modified and the read-outs follow.
  void AggiornaLetture();

  TLabeledFloatEdit* edtDecInerzia_;
  TLabeledFloatEdit* edtDecCoppia_;
  TLabeledFloatEdit* edtDecNRot_;
  TLabeledFloatEdit* edtDecStrokeAng_;
  TLabeledFloatEdit* edtDecTimeR_;
  TLabeledFloatEdit* edtDecKCoeffR_;
  TLabeledFloatEdit* edtDecD_;
  QLabel* lblDecVAvgR_;
  QLabel* lblDecVAvgRVal_;
  QLabel* lblDecVImpR_;
  QLabel* lblDecVImpRVal_;
  QLabel* lblDecVImpRLin_;
  QLabel* lblDecVImpRLinVal_;
  std::unique_ptr<ImmagineDecel> immagine_;
};

}  // namespace sizerion::ui
