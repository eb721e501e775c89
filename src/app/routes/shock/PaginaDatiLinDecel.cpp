/*
 * Linear load data page. Six numeric fields start from a default CampiLineariDecel. Stroke, time
 * and coefficient drive two speed read-outs computed by core::LettureLineari. Leggi and Scrivi
 * move values between the fields and the record. Entering the page loads the picture and refreshes
 * the read-outs; Next hands the fields to AvantiDatiLineariDecel with the shared Decel state and
 * enables the verification page.
 */
#include "app/routes/shock/PaginaDatiLinDecel.h"

#include <QLabel>

#include "app/ContestoPagine.h"
#include "app/routes/shock/ControlliDecel.h"
#include "app/shared/TestiQt.h"
#include "core/shock/IngressiDecel.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaDatiLinDecel::PaginaDatiLinDecel(ContestoPagine& contesto, WizardPage& verifica)
    : Pagina(QStringLiteral("wdecDatiLin"), contesto) {
  QWidget* corpo = Body();
  // A default-built record gives the starting values, so the fields begin where the engine's
  // record does.
  const core::CampiLineariDecel iniziali;
  // The fields sit in three columns (x 24, 214, 404) and two rows (y 40, 100); the read-outs take
  // a fourth column at x 604 on the same rows.
  edtDecMassa_ = CampoDecel(corpo, core::kIngressoMassaDecel, 24, 40, 1, iniziali.Massa);
  edtDecFd_ = CampoDecel(corpo, core::kIngressoSpintaDecel, 214, 40, 0.05, iniziali.Spinta);
  edtDecNLin_ = CampoDecel(corpo, core::kIngressoFreqLinDecel, 404, 40, 0.05, iniziali.Frequenza);
  edtDecStroke_ = CampoDecel(corpo, core::kIngressoCorsaDecel, 24, 100, 1, iniziali.Corsa);
  edtDecTimeL_ = CampoDecel(corpo, core::kIngressoTempoLinDecel, 214, 100, 0.01, iniziali.Tempo);
  edtDecKCoeffL_ = CampoDecel(corpo, core::kIngressoKLinDecel, 404, 100, 0.1, iniziali.KCoeff);
  lblDecVAvgLVal_ = LetturaDecel(corpo, "lblDecVAvgL", "lblDecVAvgLVal", 604, 40, &lblDecVAvgL_);
  lblDecVImpLVal_ = LetturaDecel(corpo, "lblDecVImpL", "lblDecVImpLVal", 604, 100, &lblDecVImpL_);
  immagine_ = std::make_unique<ImmagineDecel>(corpo, "imgDecLin", QStringLiteral("DecelLineare.png"),
                                              QRect(24, 156, 730, 300));

  didascalie_.Pagina(this, "Deceleratore lineare", "Linear shock absorber", " Deceleratore lineare",
                     " Linear shock absorber", " Inserire i dati del carico", " Enter the load data");
  didascalie_.Etichetta(edtDecMassa_, "Massa da frenare (kg)", "Mass to brake (kg)");
  didascalie_.Etichetta(edtDecStroke_, "Corsa (mm)", "Stroke (mm)");
  didascalie_.Etichetta(edtDecNLin_, "Frequenza (cicli/h)", "Frequency (cycles/h)");
  didascalie_.Etichetta(edtDecFd_, "F - spinta pneumatica (N)", "F - pneumatic thrust (N)");
  didascalie_.Etichetta(edtDecTimeL_, "Tempo (s)", "Stroke time (s)");
  didascalie_.Etichetta(edtDecKCoeffL_, "Coeff. vel. impatto", "Impact speed coeff.");
  didascalie_.Testo(lblDecVAvgL_, "Vel. media (mm/s)", "Average speed (mm/s)");
  didascalie_.Testo(lblDecVImpL_, "Vel. d'impatto (mm/s)", "Impact speed (mm/s)");
  // The language is applied only after every caption is registered, so each one gets its text.
  ApplicaLingua(false);

  // Mass, frequency and thrust do not enter the speeds, so accepting them only marks the project
  // modified.
  for (TLabeledFloatEdit* e : {edtDecMassa_, edtDecNLin_, edtDecFd_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { ctx_.ImpostaModificato(true); });
  // These three fields are the inputs of LettureLineari; AggiornaLetture also marks the project
  // modified.
  for (TLabeledFloatEdit* e : {edtDecStroke_, edtDecTimeL_, edtDecKCoeffL_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { AggiornaLetture(); });

  // Refreshing on entry makes the read-outs match the fields whatever changed them since the last
  // visit. Each entry also marks the project modified, through AggiornaLetture.
  OnEnterPage = [this](WizardPage*) {
    immagine_->Carica(ctx_);
    AggiornaLetture();
  };
  // Next reads the fields again, so the engine gets exactly what the page shows.
  OnNextButtonClick = [this, &verifica](bool&) {
    core::AvantiDatiLineariDecel(ctx_.Stato().Decel, Leggi());
    verifica.SetPageEnabled(true);
  };
}

PaginaDatiLinDecel::~PaginaDatiLinDecel() = default;

core::CampiLineariDecel PaginaDatiLinDecel::Leggi() const {
  core::CampiLineariDecel c;
  // Value gives a double, which is narrowed to the record's float.
  c.Massa = static_cast<float>(edtDecMassa_->Value());
  c.Corsa = static_cast<float>(edtDecStroke_->Value());
  c.Frequenza = static_cast<float>(edtDecNLin_->Value());
  c.Spinta = static_cast<float>(edtDecFd_->Value());
  c.Tempo = static_cast<float>(edtDecTimeL_->Value());
  c.KCoeff = static_cast<float>(edtDecKCoeffL_->Value());
  return c;
}

void PaginaDatiLinDecel::Scrivi(const core::CampiLineariDecel& c) {
  edtDecMassa_->SetValue(c.Massa);
  edtDecStroke_->SetValue(c.Corsa);
  edtDecNLin_->SetValue(c.Frequenza);
  edtDecFd_->SetValue(c.Spinta);
  edtDecTimeL_->SetValue(c.Tempo);
  edtDecKCoeffL_->SetValue(c.KCoeff);
}

void PaginaDatiLinDecel::AggiornaLetture() {
  ctx_.ImpostaModificato(true);
  const core::CampiLineariDecel c = Leggi();
  // Only stroke, time and coefficient go to the engine; for example, the average speed depends on
  // nothing else here.
  const core::LettureLineariDecel l = core::LettureLineari(c.Corsa, c.Tempo, c.KCoeff);
  // The decimal separator is passed to the engine's formatter, so the core builds the read-out
  // text.
  const char separatore = SeparatoreDecimale();
  lblDecVAvgLVal_->setText(QString::fromStdString(core::TestoLetturaDecel(l.Media, separatore)));
  lblDecVImpLVal_->setText(QString::fromStdString(core::TestoLetturaDecel(l.Impatto, separatore)));
}

void PaginaDatiLinDecel::RicostruisciTesti() {
  // The guard covers a call made while immagine_ is still empty.
  if (immagine_) immagine_->RicostruisciTesto(ctx_);
}

}  // namespace sizerion::ui
