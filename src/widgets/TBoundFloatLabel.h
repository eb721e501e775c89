#pragma once
// The caption label of a TLabeledFloatEdit: a sibling of the field, bold with a light shadow at
// the lower right, whose buddy is the field. Whenever it changes size (a new caption) it asks the
// field to place it again.

#include <QLabel>
#include <QPointer>

namespace sizerion::ui {

class TLabeledFloatEdit;

class TBoundFloatLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TBoundFloatLabel(TLabeledFloatEdit* owner);

  // Sets the caption and fits the label to it (which places it again beside its field).
  void setText(const QString& text);
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<TLabeledFloatEdit> owner_;
};

}  // namespace sizerion::ui
