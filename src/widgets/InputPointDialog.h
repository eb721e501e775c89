#pragma once
// The "Input Point Dialog" of the chart: an x and a y value, each in a spin field of 7 decimals whose
// step is the power of ten nearest to its value (1 for a value that is 0 or negative), so the arrows
// move the value by a sensible amount whatever its scale.

#include <QDialog>
#include <QPointF>

class QDoubleSpinBox;

namespace sizerion::ui {

class InputPointDialog : public QDialog {
  Q_OBJECT

 public:
  InputPointDialog(QPointF start, QWidget* parent = nullptr);

  // The values in the fields; the starting ones again after Cancel.
  [[nodiscard]] QPointF Point() const;

  // 10 raised to the rounded decimal logarithm of the value; 1 when the value is not positive.
  [[nodiscard]] static double StepFor(double value);

  void reject() override;

 private:
  QDoubleSpinBox* x_;
  QDoubleSpinBox* y_;
  QPointF start_;
};

}  // namespace sizerion::ui
