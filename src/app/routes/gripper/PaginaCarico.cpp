#include "app/routes/gripper/PaginaCarico.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/Controlli.h"
#include "core/report/ReportPinza.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaCarico::PaginaCarico(ContestoPagine& contesto) : Pagina(QStringLiteral("wpnzCarico"), contesto) {
  QWidget* corpo = Body();
  edtMassa_ = Campo(corpo, "edtMassa", 24, 40);
  edtMassa_->SetDecimal(3);
  edtMassa_->SetMaxValue(100000);
  edtPrL_ = Campo(corpo, "edtPrL", 24, 100);
  edtCoeffAttr_ = Campo(corpo, "edtCoeffAttr", 24, 160);
  edtCoeffAttr_->SetMaxValue(1);
  edtPrS_ = Campo(corpo, "edtPrS", 264, 40);
  edtPrT_ = Campo(corpo, "edtPrT", 264, 100);
  edtPrd_ = Campo(corpo, "edtPrd", 264, 160);

  grpAreaPresa_ = new QGroupBox(corpo);
  grpAreaPresa_->setObjectName(QStringLiteral("grpAreaPresa"));
  grpAreaPresa_->setGeometry(16, 212, 472, 168);
  lblSpiegazione_ = new QLabel(grpAreaPresa_);
  lblSpiegazione_->setObjectName(QStringLiteral("lblSpiegazione"));
  lblSpiegazione_->setWordWrap(true);
  lblSpiegazione_->setGeometry(12, 26, 448, 48);
  edtX_ = Campo(grpAreaPresa_, "edtX", 12, 112, 136);
  edtY_ = Campo(grpAreaPresa_, "edtY", 166, 112, 136);
  edtZ_ = Campo(grpAreaPresa_, "edtZ", 320, 112, 136);

  grpEsempio_ = new QGroupBox(corpo);
  grpEsempio_->setObjectName(QStringLiteral("grpEsempio"));
  grpEsempio_->setGeometry(508, 12, 440, 368);
  imgEsempio_ = new QLabel(grpEsempio_);
  imgEsempio_->setObjectName(QStringLiteral("imgEsempio"));
  imgEsempio_->setAlignment(Qt::AlignCenter);
  imgEsempio_->setWordWrap(true);
  imgEsempio_->setGeometry(8, 24, 424, 336);

  didascalie_.Pagina(this, "Carico", "Load", " Carico", " Load", " Definizione del carico",
                     " Load definition");
  didascalie_.Etichetta(edtMassa_, "Massa (kg)", "Mass (kg)");
  didascalie_.Etichetta(edtPrL_, "Distanza L (mm)", "Distance L (mm)");
  didascalie_.Etichetta(edtCoeffAttr_, "Coeff. attrito", "Friction coefficient");
  didascalie_.Etichetta(edtPrS_, "Larghezza area di presa S (mm)", "Clamping area width S (mm)");
  didascalie_.Etichetta(edtPrT_, "Altezza area di presa T (mm)", "Clamping area height T (mm)");
  didascalie_.Etichetta(edtPrd_, "Dimensione d (mm)", "Dimension d (mm)");
  didascalie_.Titolo(grpAreaPresa_, " Area di presa ", " Picking area");
  didascalie_.Testo(lblSpiegazione_,
                    "Distanza tra il centro dell'area di presa ed il baricentro della massa o il punto di "
                    "applicazione delle forze",
                    "Distance between the center of the picking area and the center of gravity or the "
                    "application point of the forces");
  didascalie_.Etichetta(edtX_, "ax (mm)", "ax (mm)");
  didascalie_.Etichetta(edtY_, "ay (mm)", "ay (mm)");
  didascalie_.Etichetta(edtZ_, "az (mm)", "az (mm)");
  didascalie_.Titolo(grpEsempio_, "Esempio", "Example");
  didascalie_.Applica(false);

  // Mass, L and the offsets move the 3D model and marker; the other fields only invalidate the memo.
  for (TLabeledFloatEdit* e : {edtMassa_, edtPrL_, edtX_, edtY_, edtZ_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { AggiornaMarcatore(); });
  for (TLabeledFloatEdit* e : {edtPrS_, edtPrT_, edtPrd_, edtCoeffAttr_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { CancellaMemo(); });

  OnEnterPage = [this](WizardPage*) { CaricaImmagineEsempio(); };
  OnNextButtonClick = [this](bool&) {
    Leggi(ctx_.Stato().Pinza);
    if (seguente_) seguente_->SetPageEnabled(true);
  };
}

void PaginaCarico::Leggi(core::TPinza& p) const {
  p.Massa = static_cast<float>(edtMassa_->Value());
  p.XG = static_cast<float>(edtX_->Value());
  p.YG = static_cast<float>(edtY_->Value());
  p.ZG = static_cast<float>(edtZ_->Value());
  p.ParL = static_cast<float>(edtPrL_->Value());
  p.ParS = static_cast<float>(edtPrS_->Value());
  p.ParT = static_cast<float>(edtPrT_->Value());
  p.ParD = static_cast<float>(edtPrd_->Value());
  p.ParAttr = static_cast<float>(edtCoeffAttr_->Value());
}

void PaginaCarico::Scrivi(const core::TPinza& p) {
  edtMassa_->SetValue(p.Massa);
  edtX_->SetValue(p.XG);
  edtY_->SetValue(p.YG);
  edtZ_->SetValue(p.ZG);
  edtPrL_->SetValue(p.ParL);
  edtPrS_->SetValue(p.ParS);
  edtPrT_->SetValue(p.ParT);
  edtPrd_->SetValue(p.ParD);
  edtCoeffAttr_->SetValue(p.ParAttr);
}

void PaginaCarico::LeggiIngressi(core::IngressiForze& in) const {
  in.Massa = edtMassa_->Value();
  in.XG = edtX_->Value();
  in.YG = edtY_->Value();
  in.ZG = edtZ_->Value();
  in.ParS = edtPrS_->Value();
  in.ParT = edtPrT_->Value();
  in.ParAttr = edtCoeffAttr_->Value();
}

float PaginaCarico::DistanzaL() const { return static_cast<float>(edtPrL_->Value()); }

void PaginaCarico::AggiornaMarcatore() {
  ctx_.Pannello().CancellaMemo();
  ctx_.Pannello().AggiornaMarcatore(static_cast<float>(edtPrL_->Value()), static_cast<float>(edtX_->Value()),
                                    static_cast<float>(edtY_->Value()), static_cast<float>(edtZ_->Value()));
  ctx_.ImpostaModificato(true);
}

void PaginaCarico::CancellaMemo() {
  ctx_.Pannello().CancellaMemo();
  ctx_.ImpostaModificato(true);
}

void PaginaCarico::CaricaImmagineEsempio() {
  if (!imgEsempio_->pixmap().isNull()) return;
  const QString file =
      QDir(ctx_.CartellaDati())
          .filePath(QString::fromLatin1(core::kFileGeometriaPresa.data(),
                                        static_cast<qsizetype>(core::kFileGeometriaPresa.size())));
  const QPixmap immagine(file);
  if (immagine.isNull()) {
    // A picture is not worth a message box on every visit: the page says which file is missing.
    immagineMancante_ = file;
    RicostruisciTesti();
    return;
  }
  immagineMancante_.clear();
  imgEsempio_->setPixmap(immagine.scaled(imgEsempio_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PaginaCarico::RicostruisciTesti() {
  if (!immagineMancante_.isEmpty()) {
    imgEsempio_->setText(ctx_.Tr("Immagine non trovata: ", "Picture not found: ") +
                         QDir::toNativeSeparators(immagineMancante_));
  }
}

}  // namespace sizerion::ui
