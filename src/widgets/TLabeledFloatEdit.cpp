/*
 * Keeps a caption label beside a TFloatEdit. The label starts as a child of the field and, on each
 * parent change, moves to the field's parent; moves, resizes, visibility, enabled state and
 * direction are then passed on to it. PlaceLabel computes its top-left through LabelOrigin, so it
 * runs after every change of geometry, position or spacing. The label is held through a QPointer,
 * so each step first checks that it still exists.
 */
#include "widgets/TLabeledFloatEdit.h"

#include <QEvent>

namespace sizerion::ui {

TLabeledFloatEdit::TLabeledFloatEdit(QWidget* parent) : TFloatEdit(parent) {
  label_ = new TBoundFloatLabel(this);
  label_->setText(objectName());
  // Renaming the field renames a caption that was still empty or the old name.
  connect(this, &QObject::objectNameChanged, this, [this, old = objectName()](const QString& name) mutable {
    if (label_ && (label_->text().isEmpty() || label_->text() == old)) label_->setText(name);
    // old is captured by value and updated, so the next rename compares with the latest name
    // rather than the one at construction.
    old = name;
  });
  PlaceLabel();
}

// Once moved to the field's parent, the label is no longer the field's child, so it must be
// deleted here; data() is null if it is already gone, and deleting null does nothing.
TLabeledFloatEdit::~TLabeledFloatEdit() { delete label_.data(); }

void TLabeledFloatEdit::SetLabelPosition(TLabelPosition position) {
  position_ = position;
  PlaceLabel();
}

void TLabeledFloatEdit::SetLabelSpacing(int spacing) {
  spacing_ = spacing;
  PlaceLabel();
}

// Example: field at (10,20), 80x24, label 40x16, spacing 3, lpLeft: x = 10-40-3 = -33, y =
// 20+(24-16)/2 = 24.
QPoint TLabeledFloatEdit::LabelOrigin(const QRect& f, const QSize& l, TLabelPosition position, int s) {
  switch (position) {
    case lpAbove:
      return {f.left(), f.top() - l.height() - s};
    case lpBelow:
      return {f.left(), f.top() + f.height() + s};
    case lpLeft:
      return {f.left() - l.width() - s, f.top() + (f.height() - l.height()) / 2};
    case lpRight:
      return {f.left() + f.width() + s, f.top() + (f.height() - l.height()) / 2};
  }
  return f.topLeft();
}

void TLabeledFloatEdit::PlaceLabel() {
  if (!label_) return;
  // geometry() is in the parent's coordinates, which are the label's coordinates too once it is
  // the field's sibling.
  label_->move(LabelOrigin(geometry(), label_->size(), position_, spacing_));
}

void TLabeledFloatEdit::setVisible(bool visible) {
  TFloatEdit::setVisible(visible);
  // A field without a parent would turn its label into a window of its own.
  if (label_ && label_->parentWidget()) label_->setVisible(visible);
}

void TLabeledFloatEdit::moveEvent(QMoveEvent* event) {
  TFloatEdit::moveEvent(event);
  PlaceLabel();
}

void TLabeledFloatEdit::resizeEvent(QResizeEvent* event) {
  TFloatEdit::resizeEvent(event);
  PlaceLabel();
}

void TLabeledFloatEdit::changeEvent(QEvent* event) {
  TFloatEdit::changeEvent(event);
  if (!label_) return;
  switch (event->type()) {
    case QEvent::ParentChange:
      label_->setParent(parentWidget());
      // isHidden is true only for a field hidden explicitly, so the label is shown under the new
      // parent unless the field itself was hidden.
      if (parentWidget()) label_->setVisible(!isHidden());
      PlaceLabel();
      break;
    case QEvent::EnabledChange:
      label_->setEnabled(isEnabled());
      break;
    case QEvent::LayoutDirectionChange:
      label_->setLayoutDirection(layoutDirection());
      break;
    default:
      break;
  }
}

}  // namespace sizerion::ui
