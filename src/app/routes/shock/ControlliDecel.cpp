/*
 * Builds the controls shared by the shock absorber data pages. CampoDecel adds a step and a
 * starting value to a Campo field. LetturaDecel puts a bold caption 20 pixels above a framed,
 * right-aligned read-out. ImmagineDecel owns a picture label that Carica fills from the data
 * folder once. While the file is missing, each Carica call tries again and keeps the path in
 * mancante_, so that RicostruisciTesto can write the message again in the current language.
 */
#include "app/routes/shock/ControlliDecel.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

#include "app/ContestoPagine.h"
#include "app/shared/Controlli.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

TLabeledFloatEdit* CampoDecel(QWidget* parent, const core::Ingresso& ingresso, int x, int y,
                              double incremento, double valore) {
  TLabeledFloatEdit* campo = Campo(parent, ingresso, x, y);
  campo->SetIncrement(incremento);
  campo->SetValue(valore);
  return campo;
}

QLabel* LetturaDecel(QWidget* parent, const char* nomeDidascalia, const char* nome, int x, int y,
                     QLabel** didascalia) {
  QLabel* testo = EtichettaGrassetto(parent, nomeDidascalia);
  // The caption is 18 pixels high at y - 20, so it ends 2 pixels above the field; for y = 40 it
  // covers 20 to 38.
  testo->setGeometry(x, y - 20, 220, 18);
  auto* valore = new QLabel(parent);
  valore->setObjectName(QString::fromLatin1(nome));
  valore->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  valore->setGeometry(x, y, kLarghezzaCampo, 26);
  // A null didascalia is allowed; the caller then gets only the framed label.
  if (didascalia) *didascalia = testo;
  return valore;
}

ImmagineDecel::ImmagineDecel(QWidget* parent, const char* nome, const QString& file, const QRect& riquadro)
    : etichetta_(new QLabel(parent)), file_(file) {
  etichetta_->setObjectName(QString::fromLatin1(nome));
  etichetta_->setAlignment(Qt::AlignCenter);
  etichetta_->setWordWrap(true);
  etichetta_->setGeometry(riquadro);
}

void ImmagineDecel::Carica(const ContestoPagine& contesto) {
  // A pixmap already shown means the file was read, so later visits do not read it again.
  if (!etichetta_->pixmap().isNull()) return;
  const QString percorso = QDir(contesto.CartellaDati()).filePath(file_);
  const QPixmap immagine(percorso);
  // A missing or unreadable file gives a null pixmap.
  if (immagine.isNull()) {
    // A picture is not worth a message box on every visit: the page says which file is missing.
    mancante_ = percorso;
    RicostruisciTesto(contesto);
    return;
  }
  // Clearing the path stops RicostruisciTesto from writing the missing-file text over the picture.
  mancante_.clear();
  // The picture is scaled once, to the label's size at load time, keeping its aspect ratio.
  etichetta_->setPixmap(immagine.scaled(etichetta_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImmagineDecel::RicostruisciTesto(const ContestoPagine& contesto) {
  // A picture that loaded needs no text.
  if (mancante_.isEmpty()) return;
  etichetta_->setText(contesto.Tr("Immagine non trovata: ", "Picture not found: ") +
                      QDir::toNativeSeparators(mancante_));
}

}  // namespace sizerion::ui
