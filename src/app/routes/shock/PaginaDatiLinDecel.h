#pragma once
// The shock absorber route's linear load page wdecDatiLin: mass, stroke, frequency, thrust, time and
// impact speed coefficient, with the live average and impact speed read-outs (computed by the engine,
// core/shock/PagineDatiDecel). Next copies the fields into Decel and opens the verification page.

#include <memory>

#include "app/shared/Pagina.h"
#include "core/shock/PagineDatiDecel.h"

class QLabel;

namespace sizerion::ui {

class ImmagineDecel;
class TLabeledFloatEdit;

class PaginaDatiLinDecel : public Pagina {
  Q_OBJECT

 public:
  PaginaDatiLinDecel(ContestoPagine& contesto, WizardPage& verifica);
  ~PaginaDatiLinDecel() override;

  // The fields as they hold their values, and a project's values put back.
  [[nodiscard]] core::CampiLineariDecel Leggi() const;
  void Scrivi(const core::CampiLineariDecel& campi);

 protected:
  void RicostruisciTesti() override;

 private:
  // A field that moves the speeds changed: the project is modified and the read-outs follow.
  void AggiornaLetture();

  TLabeledFloatEdit* edtDecMassa_;
  TLabeledFloatEdit* edtDecFd_;
  TLabeledFloatEdit* edtDecNLin_;
  TLabeledFloatEdit* edtDecStroke_;
  TLabeledFloatEdit* edtDecTimeL_;
  TLabeledFloatEdit* edtDecKCoeffL_;
  QLabel* lblDecVAvgL_;
  QLabel* lblDecVAvgLVal_;
  QLabel* lblDecVImpL_;
  QLabel* lblDecVImpLVal_;
  std::unique_ptr<ImmagineDecel> immagine_;
};

}  // namespace sizerion::ui
