#pragma once
// The pieces the two data pages of the shock absorber route share: a numeric field set up with its
// decimals, step and starting value; a framed speed read-out with its caption; the picture below the
// fields, read from the data folder when the page is first shown.

#include <QRect>
#include <QString>

#include "core/state/Ingresso.h"

class QLabel;
class QWidget;

namespace sizerion::ui {

class ContestoPagine;
class TLabeledFloatEdit;

// A labelled numeric field of the input's description placed by coordinates, with its step and value.
[[nodiscard]] TLabeledFloatEdit* CampoDecel(QWidget* parent, const core::Ingresso& ingresso, int x, int y,
                                            double incremento, double valore);

// A read-out: a bold caption (named nomeDidascalia) above a framed label (named nome), whose text the
// page sets. Returns the framed label; the caption goes to *didascalia.
[[nodiscard]] QLabel* LetturaDecel(QWidget* parent, const char* nomeDidascalia, const char* nome, int x,
                                   int y, QLabel** didascalia);

// The picture of a data page: a label that shows the file of the data folder, scaled to fit, or
// says which file is missing.
class ImmagineDecel {
 public:
  ImmagineDecel(QWidget* parent, const char* nome, const QString& file, const QRect& riquadro);

  // Reads the file the first time (and again while it is missing).
  void Carica(const ContestoPagine& contesto);
  // The text that names a missing file, in the current language.
  void RicostruisciTesto(const ContestoPagine& contesto);
  [[nodiscard]] QLabel* Etichetta() const { return etichetta_; }

 private:
  QLabel* etichetta_;
  QString file_;
  QString mancante_;
};

}  // namespace sizerion::ui
