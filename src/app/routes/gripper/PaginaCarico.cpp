/*
 * Builds the gripper load page: nine numeric fields placed by coordinates in a fixed block, beside
 * a group whose example picture scales to the room it gets. Accepting the mass, L or an offset
 * clears the memo, moves the side panel's load marker and sets the modified mark. The other four
 * fields only clear the memo and set the mark. Next copies the fields into the application state's
 * Pinza record and enables the page given to ImpostaSeguente, if there is one. The picture is read
 * on page entry until a load succeeds; a missing file leaves a message that names it.
 */
#include "app/routes/gripper/PaginaCarico.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/Controlli.h"
#include "core/gripper/IngressiPinza.h"
#include "core/gripper/ReportPinza.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaCarico::PaginaCarico(ContestoPagine& contesto) : Pagina(QStringLiteral("wpnzCarico"), contesto) {
  QWidget* corpo = Body();
  // The fields by coordinates in a block of fixed size; the example picture takes the width left
  // beside it, down to a size where the page scrolls instead.
  auto* dati = new QWidget(corpo);
  dati->setObjectName(QStringLiteral("pnlDatiCarico"));
  // The size fits the coordinates below: the right column starts at x 248, and the gripping area
  // group spans y 200 to 368 and 472 px of width, inside 480 x 372.
  dati->setFixedSize(480, 372);
  edtMassa_ = Campo(dati, core::kIngressoMassaPinza, 8, 28);
  edtPrL_ = Campo(dati, core::kIngressoParL, 8, 88);
  edtCoeffAttr_ = Campo(dati, core::kIngressoCoeffAttr, 8, 148);
  edtPrS_ = Campo(dati, core::kIngressoParS, 248, 28);
  edtPrT_ = Campo(dati, core::kIngressoParT, 248, 88);
  edtPrd_ = Campo(dati, core::kIngressoParD, 248, 148);

  grpAreaPresa_ = new QGroupBox(dati);
  grpAreaPresa_->setObjectName(QStringLiteral("grpAreaPresa"));
  grpAreaPresa_->setGeometry(0, 200, 472, 168);
  lblSpiegazione_ = new QLabel(grpAreaPresa_);
  lblSpiegazione_->setObjectName(QStringLiteral("lblSpiegazione"));
  lblSpiegazione_->setWordWrap(true);
  lblSpiegazione_->setGeometry(12, 26, 448, 48);
  // The offsets are children of the gripping area group, so their coordinates are relative to the
  // group, not to the block.
  edtX_ = Campo(grpAreaPresa_, "edtX", 12, 112, 136);
  edtY_ = Campo(grpAreaPresa_, "edtY", 166, 112, 136);
  edtZ_ = Campo(grpAreaPresa_, "edtZ", 320, 112, 136);

  grpEsempio_ = new QGroupBox(corpo);
  grpEsempio_->setObjectName(QStringLiteral("grpEsempio"));
  // Same height as the fields block, so the two line up at the top.
  grpEsempio_->setFixedHeight(372);
  grpEsempio_->setMinimumWidth(240);
  grpEsempio_->setMaximumWidth(520);
  imgEsempio_ = new QLabel(grpEsempio_);
  imgEsempio_->setObjectName(QStringLiteral("imgEsempio"));
  imgEsempio_->setAlignment(Qt::AlignCenter);
  imgEsempio_->setWordWrap(true);
  // Ignored size policy and a 1 x 1 minimum let the label shrink below its pixmap. Without them
  // the scaled pixmap would become the label's size hint, and the picture could only grow.
  imgEsempio_->setMinimumSize(1, 1);
  imgEsempio_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The filter catches the label's resizes so ScalaImmagine can rescale the picture.
  imgEsempio_->installEventFilter(this);
  auto* esempio = new QVBoxLayout(grpEsempio_);
  esempio->setContentsMargins(8, 8, 8, 8);
  esempio->addWidget(imgEsempio_);

  auto* layout = new QHBoxLayout(corpo);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(16);
  layout->addWidget(dati, 0, Qt::AlignTop);
  // Stretch 1 gives the picture group the width left beside the block, within its 240 to 520
  // limits.
  layout->addWidget(grpEsempio_, 1, Qt::AlignTop);

  didascalie_.Pagina(this, "Carico", "Load", " Carico", " Load", " Definizione del carico",
                     " Load definition");
  didascalie_.Etichetta(edtMassa_, "Massa (kg)", "Mass (kg)");
  didascalie_.Etichetta(edtPrL_, "Distanza L (mm)", "Distance L (mm)");
  didascalie_.Etichetta(edtCoeffAttr_, "Coeff. attrito", "Friction coefficient");
  didascalie_.Etichetta(edtPrS_, "Altezza area di presa S (mm)", "Clamping area height S (mm)");
  didascalie_.Etichetta(edtPrT_, "Larghezza area di presa T (mm)", "Clamping area width T (mm)");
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
  // stop is never set, so Next always moves on.
  OnNextButtonClick = [this](bool&) {
    Leggi(ctx_.Stato().Pinza);
    if (seguente_) seguente_->SetPageEnabled(true);
  };
}

// Each double from a field is narrowed to the record's float.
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

// L and d are not read here. L reaches the selection through DistanzaL.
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
  // The memo is cleared first, because the memo no longer matches the moved load.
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
  // Once a picture is held it is never read again. A failed load keeps nothing, so the next entry
  // tries the file again.
  if (!immagine_.isNull()) return;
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
  immagine_ = immagine;
  // Scales at once, because a resize may not come if the label already has its final size.
  ScalaImmagine();
}

void PaginaCarico::ScalaImmagine() {
  if (immagine_.isNull()) return;
  // Example: a 600 x 400 picture in a 300 x 300 label becomes 300 x 200, centred by the label's
  // alignment.
  imgEsempio_->setPixmap(
      immagine_.scaled(imgEsempio_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool PaginaCarico::eventFilter(QObject* oggetto, QEvent* evento) {
  // The picture follows the room the page gives it.
  if (oggetto == imgEsempio_ && evento->type() == QEvent::Resize) ScalaImmagine();
  // The base filter still sees every event, so the resize itself is not consumed.
  return Pagina::eventFilter(oggetto, evento);
}

void PaginaCarico::RicostruisciTesti() {
  // Only the missing-picture message is built here. Once a picture has loaded, immagineMancante_
  // is empty and nothing is written.
  if (!immagineMancante_.isEmpty()) {
    imgEsempio_->setText(ctx_.Tr("Immagine non trovata: ", "Picture not found: ") +
                         QDir::toNativeSeparators(immagineMancante_));
  }
}

}  // namespace sizerion::ui
