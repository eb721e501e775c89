#pragma once
// A TFloatEdit with its caption label. The label is a sibling of the field (same parent) placed by
// the field's geometry, so the field is meant for pages laid out by coordinates; the label follows
// the field's parent, visibility, enabled state and direction, and is destroyed with the field.

#include <QPointer>

#include "widgets/TBoundFloatLabel.h"
#include "widgets/TFloatEdit.h"

namespace sizerion::ui {

class TLabeledFloatEdit : public TFloatEdit {
  Q_OBJECT

 public:
  enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
  Q_ENUM(TLabelPosition)

  explicit TLabeledFloatEdit(QWidget* parent = nullptr);
  ~TLabeledFloatEdit() override;

  // Null once the label was destroyed on its own.
  [[nodiscard]] TBoundFloatLabel* EditLabel() const { return label_; }
  [[nodiscard]] TLabelPosition LabelPosition() const { return position_; }
  void SetLabelPosition(TLabelPosition position);
  [[nodiscard]] int LabelSpacing() const { return spacing_; }
  void SetLabelSpacing(int spacing);

  // Label's top-left for a field box and a label size (halves by integer division).
  [[nodiscard]] static QPoint LabelOrigin(const QRect& field, const QSize& label, TLabelPosition position,
                                          int spacing);
  void PlaceLabel();

  void setVisible(bool visible) override;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPointer<TBoundFloatLabel> label_;
  TLabelPosition position_ = lpAbove;
  int spacing_ = 3;
};

}  // namespace sizerion::ui
