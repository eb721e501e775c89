/*
 * Builds a form with two spin fields named XValue and YValue and OK and Cancel buttons; Point
 * reads the fields. Cancel first puts the start values back, so Point returns the start point
 * after it.
 */
#include "widgets/InputPointDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace sizerion::ui {

namespace {

QDoubleSpinBox* Campo(QWidget* parent, const QString& nome, double valore) {
  auto* campo = new QDoubleSpinBox(parent);
  campo->setObjectName(nome);
  campo->setDecimals(7);
  // Matches TFloatEdit's open range.
  campo->setRange(-1e15, 1e15);
  campo->setValue(valore);
  // The step is set once from the start value. For 250, log10 is about 2.4, which rounds to 2,
  // giving a step of 100; for 0.004, -2.4 rounds to -2, giving 0.01.
  campo->setSingleStep(InputPointDialog::StepFor(valore));
  return campo;
}

}  // namespace

double InputPointDialog::StepFor(double value) {
  // !(value > 0) also catches NaN, so NaN, zero and negatives all step by 1.
  if (!(value > 0) || !std::isfinite(value)) return 1;
  return std::pow(10.0, std::round(std::log10(value)));
}

InputPointDialog::InputPointDialog(QPointF start, QWidget* parent) : QDialog(parent), start_(start) {
  setObjectName(QStringLiteral("InputPointDialog"));
  setWindowTitle(QStringLiteral("Input Point Dialog"));
  x_ = Campo(this, QStringLiteral("XValue"), start.x());
  y_ = Campo(this, QStringLiteral("YValue"), start.y());
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("X Value"), x_);
  layout->addRow(QStringLiteral("Y Value"), y_);
  auto* bottoni = new QDialogButtonBox(this);
  bottoni->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)
      ->setObjectName(QStringLiteral("OK"));
  bottoni->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("Cancel"));
  connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(bottoni);
}

QPointF InputPointDialog::Point() const { return {x_->value(), y_->value()}; }

void InputPointDialog::reject() {
  x_->setValue(start_.x());
  y_->setValue(start_.y());
  QDialog::reject();
}

}  // namespace sizerion::ui
