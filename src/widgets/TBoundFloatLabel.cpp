/*
 * Draws the caption twice, first in the palette's Light colour shifted by kShadow pixels, then in
 * the window-text colour, and adds that pixel to its size hint. Each resize calls the owning
 * field's PlaceLabel.
 */
#include "widgets/TBoundFloatLabel.h"

#include <QPainter>

#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

namespace {
constexpr int kShadow = 1;
}

// Parented to the field's parent, so it is a sibling; owner_ becomes null if the field is
// destroyed first.
TBoundFloatLabel::TBoundFloatLabel(TLabeledFloatEdit* owner) : QLabel(owner->parentWidget()), owner_(owner) {
  setObjectName(QStringLiteral("SubLabel"));
  QFont f = font();
  f.setBold(true);
  setFont(f);
  setBuddy(owner);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TBoundFloatLabel::setText(const QString& text) {
  QLabel::setText(text);
  adjustSize();
}

QSize TBoundFloatLabel::sizeHint() const { return QLabel::sizeHint() + QSize(kShadow, kShadow); }

void TBoundFloatLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Shrunk by the shadow so the shifted copy stays inside.
  const QRect r = contentsRect().adjusted(0, 0, -kShadow, -kShadow);
  // Mnemonic ampersands are shown underlined like any label's.
  const int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic;
  p.setFont(font());
  p.setPen(palette().color(QPalette::Light));
  p.drawText(r.translated(kShadow, kShadow), flags, text());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(r, flags, text());
}

void TBoundFloatLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (owner_) owner_->PlaceLabel();
}

}  // namespace sizerion::ui
