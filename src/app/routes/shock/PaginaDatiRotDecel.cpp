/*
 * Rotary load data page. Seven numeric fields start from a default CampiRotativiDecel. Angular
 * stroke, time, coefficient and the distance from the axis drive three read-outs from
 * core::LettureRotative: average and impact angular speed, and linear impact speed. Leggi and
 * Scrivi move values between the fields and the record. Entering the page loads the picture and
 * refreshes the read-outs; Next hands the fields to AvantiDatiRotativiDecel with the shared Decel
 * state and enables the verification page.
 */
#include "app/routes/shock/PaginaDatiRotDecel.h"

#include <QLabel>

#include "app/ContestoPagine.h"
#include "app/routes/shock/ControlliDecel.h"
#include "app/shared/TestiQt.h"
#include "core/shock/IngressiDecel.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaDatiRotDecel::PaginaDatiRotDecel(ContestoPagine& contesto, WizardPage& verifica)
    : Pagina(QStringLiteral("wdecDatiRot"), contesto) {
  QWidget* corpo = Body();
  const core::CampiRotativiDecel iniziali;
  // The layout matches the linear page: three columns at x 24, 214 and 404 with read-outs at 604,
  // plus a third row at y 160 for the distance.
  edtDecInerzia_ = CampoDecel(corpo, core::kIngressoInerziaDecel, 24, 40, 1, iniziali.Inerzia);
  edtDecCoppia_ = CampoDecel(corpo, core::kIngressoCoppiaDecel, 214, 40, 0.05, iniziali.Coppia);
  edtDecNRot_ = CampoDecel(corpo, core::kIngressoFreqRotDecel, 404, 40, 0.05, iniziali.Frequenza);
  edtDecStrokeAng_ = CampoDecel(corpo, core::kIngressoCorsaAngDecel, 24, 100, 1, iniziali.CorsaAng);
  edtDecTimeR_ = CampoDecel(corpo, core::kIngressoTempoRotDecel, 214, 100, 0.01, iniziali.Tempo);
  edtDecKCoeffR_ = CampoDecel(corpo, core::kIngressoKRotDecel, 404, 100, 0.1, iniziali.KCoeff);
  // The distance steps by 10 mm, coarser than the other fields.
  edtDecD_ = CampoDecel(corpo, core::kIngressoDistanzaDecel, 24, 160, 10, iniziali.DistanzaMm);
  lblDecVAvgRVal_ = LetturaDecel(corpo, "lblDecVAvgR", "lblDecVAvgRVal", 604, 40, &lblDecVAvgR_);
  lblDecVImpRVal_ = LetturaDecel(corpo, "lblDecVImpR", "lblDecVImpRVal", 604, 100, &lblDecVImpR_);
  // The third read-out sits on the distance row, since the distance is what turns the angular
  // impact speed into a linear one.
  lblDecVImpRLinVal_ = LetturaDecel(corpo, "lblDecVImpRLin", "lblDecVImpRLinVal", 604, 160, &lblDecVImpRLin_);
  // The picture starts at y 216, 60 pixels lower than on the linear page, below the extra row.
  immagine_ = std::make_unique<ImmagineDecel>(corpo, "imgDecRot", QStringLiteral("DecelRotativo.png"),
                                              QRect(24, 216, 730, 300));

  didascalie_.Pagina(this, "Deceleratore rotativo", "Rotary shock absorber", " Deceleratore rotativo",
                     " Rotary shock absorber", " Inserire i dati del carico", " Enter the load data");
  didascalie_.Etichetta(edtDecInerzia_, "Inerzia da frenare (kg m²)", "Inertia to brake (kg m²)");
  didascalie_.Etichetta(edtDecStrokeAng_, "Corsa angolare (°)", "Angular stroke (°)");
  didascalie_.Etichetta(edtDecNRot_, "Frequenza (cicli/h)", "Frequency (cycles/h)");
  didascalie_.Etichetta(edtDecCoppia_, "C - coppia pneumatica (Nm)", "C - pneumatic torque (Nm)");
  didascalie_.Etichetta(edtDecD_, "d - distanza dec. - asse rot. (mm)",
                        "d - decel. distance - rot. axis (mm)");
  didascalie_.Etichetta(edtDecTimeR_, "Tempo corsa angolare(s)", "Angular stroke time (s)");
  didascalie_.Etichetta(edtDecKCoeffR_, "Coeff. vel. impatto", "Impact speed coeff.");
  didascalie_.Testo(lblDecVAvgR_, "Vel. media (rad/s)", "Average speed (rad/s)");
  didascalie_.Testo(lblDecVImpR_, "Vel. d'impatto (rad/s)", "Impact speed (rad/s)");
  didascalie_.Testo(lblDecVImpRLin_, "V. impatto lin. (mm/s)", "Lin. imp. speed (mm/s)");
  // The language is applied once every caption is registered.
  ApplicaLingua(false);

  // Inertia, frequency and torque do not enter the speeds, so accepting them only marks the
  // project modified.
  for (TLabeledFloatEdit* e : {edtDecInerzia_, edtDecNRot_, edtDecCoppia_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { ctx_.ImpostaModificato(true); });
  // These four fields are the inputs of LettureRotative, so accepting any of them recomputes all
  // three read-outs.
  for (TLabeledFloatEdit* e : {edtDecStrokeAng_, edtDecD_, edtDecTimeR_, edtDecKCoeffR_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { AggiornaLetture(); });

  // Refreshing on entry keeps the read-outs in line with the fields. As on the linear page, each
  // entry marks the project modified through AggiornaLetture.
  OnEnterPage = [this](WizardPage*) {
    immagine_->Carica(ctx_);
    AggiornaLetture();
  };
  // The fields are read again at Next, so the engine gets the values on screen.
  OnNextButtonClick = [this, &verifica](bool&) {
    core::AvantiDatiRotativiDecel(ctx_.Stato().Decel, Leggi());
    verifica.SetPageEnabled(true);
  };
}

PaginaDatiRotDecel::~PaginaDatiRotDecel() = default;

core::CampiRotativiDecel PaginaDatiRotDecel::Leggi() const {
  core::CampiRotativiDecel c;
  // Each Value is a double, narrowed to the record's float.
  c.Inerzia = static_cast<float>(edtDecInerzia_->Value());
  c.CorsaAng = static_cast<float>(edtDecStrokeAng_->Value());
  c.Frequenza = static_cast<float>(edtDecNRot_->Value());
  c.Coppia = static_cast<float>(edtDecCoppia_->Value());
  c.DistanzaMm = static_cast<float>(edtDecD_->Value());
  c.Tempo = static_cast<float>(edtDecTimeR_->Value());
  c.KCoeff = static_cast<float>(edtDecKCoeffR_->Value());
  return c;
}

void PaginaDatiRotDecel::Scrivi(const core::CampiRotativiDecel& c) {
  edtDecInerzia_->SetValue(c.Inerzia);
  edtDecStrokeAng_->SetValue(c.CorsaAng);
  edtDecNRot_->SetValue(c.Frequenza);
  edtDecCoppia_->SetValue(c.Coppia);
  edtDecD_->SetValue(c.DistanzaMm);
  edtDecTimeR_->SetValue(c.Tempo);
  edtDecKCoeffR_->SetValue(c.KCoeff);
}

void PaginaDatiRotDecel::AggiornaLetture() {
  ctx_.ImpostaModificato(true);
  const core::CampiRotativiDecel c = Leggi();
  // The distance is passed to the engine as well, because the linear impact speed depends on it.
  const core::LettureRotativeDecel l = core::LettureRotative(c.CorsaAng, c.Tempo, c.KCoeff, c.DistanzaMm);
  // The separator is passed on, so the text is formatted in the core.
  const char separatore = SeparatoreDecimale();
  lblDecVAvgRVal_->setText(QString::fromStdString(core::TestoLetturaDecel(l.Media, separatore)));
  lblDecVImpRVal_->setText(QString::fromStdString(core::TestoLetturaDecel(l.Impatto, separatore)));
  lblDecVImpRLinVal_->setText(QString::fromStdString(core::TestoLetturaDecel(l.ImpattoLineare, separatore)));
}

void PaginaDatiRotDecel::RicostruisciTesti() {
  // The guard covers a call made while immagine_ is still empty.
  if (immagine_) immagine_->RicostruisciTesto(ctx_);
}

}  // namespace sizerion::ui
