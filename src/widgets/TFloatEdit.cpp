#include "widgets/TFloatEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace sizerion::ui {

namespace {

// The spin box's own range: wide enough for any value a field holds, narrow enough that
// 15 significant digits still show it in fixed point.
constexpr double kOpenRange = 1e15;
constexpr int kWheelNotch = 120;
constexpr int kMaxDecimals = 15;

QString DefaultInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                        const QString& defaultText) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? answer : defaultText;
}

void DefaultErrorMessage(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

TFloatEdit::InputBoxFn& InputBoxHook() {
  static TFloatEdit::InputBoxFn fn = DefaultInputBox;
  return fn;
}

TFloatEdit::MessageFn& ErrorMessageHook() {
  static TFloatEdit::MessageFn fn = DefaultErrorMessage;
  return fn;
}

}  // namespace

// The text box of the field: it lets the field react to a press after the caret was placed.
class FloatLineEdit : public QLineEdit {
 public:
  explicit FloatLineEdit(TFloatEdit* owner) : QLineEdit(owner), owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && owner_->LineEditPressed(event->modifiers())) {
      event->accept();
      return;
    }
    QLineEdit::mousePressEvent(event);
    owner_->AfterLineEditPress();
  }

 private:
  TFloatEdit* owner_;
};

void TFloatEdit::SetInputBox(InputBoxFn fn) { InputBoxHook() = fn ? std::move(fn) : DefaultInputBox; }

void TFloatEdit::SetErrorMessage(MessageFn fn) {
  ErrorMessageHook() = fn ? std::move(fn) : DefaultErrorMessage;
}

TFloatEdit::TFloatEdit(QWidget* parent) : QDoubleSpinBox(parent) {
  setLineEdit(new FloatLineEdit(this));
  setDecimals(2);
  setRange(-kOpenRange, kOpenRange);
  setSingleStep(1);
  setValue(0);
  setAccelerated(false);
  savedBold_ = font().bold();
  savedUnderline_ = font().underline();
}

double TFloatEdit::Value() const {
  bool ok = false;
  const double v = locale().toDouble(cleanText(), &ok);
  return ok ? v : value();
}

void TFloatEdit::SetValue(double v) {
  if (Bounded()) v = std::clamp(v, min_, max_);
  setValue(v);
}

void TFloatEdit::SetMinValue(double v) {
  min_ = v;
  if (Bounded()) SetValue(Value());
}

void TFloatEdit::SetMaxValue(double v) {
  max_ = v;
  if (Bounded()) SetValue(Value());
}

void TFloatEdit::SetDecimal(int d) {
  const double v = Value();
  setDecimals(std::clamp(d, 0, kMaxDecimals));
  setRange(-kOpenRange, kOpenRange);
  SetValue(v);
}

void TFloatEdit::SetEditingMark() {
  QFont f = font();
  f.setBold(true);
  f.setUnderline(true);
  setFont(f);
  editing_ = true;
}

void TFloatEdit::Accept() {
  // No formula evaluation yet: AllowExpression is a setting without effect until an evaluator exists.
  QFont f = font();
  f.setBold(savedBold_);
  f.setUnderline(savedUnderline_);
  setFont(f);
  editing_ = false;
  emit OnAccept(this);
}

void TFloatEdit::stepBy(int steps) {
  if (isReadOnly()) return;
  SetValue(Value() + steps * Increment());
  Accept();
}

QSize TFloatEdit::sizeHint() const {
  // The open range would make the base ask for room for sixteen digits.
  QSize s = QDoubleSpinBox::sizeHint();
  s.setWidth(std::min(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("-0000000.00")) + 40));
  return s;
}

QSize TFloatEdit::minimumSizeHint() const {
  QSize s = QDoubleSpinBox::minimumSizeHint();
  s.setWidth(std::min(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")) + 30));
  return s;
}

bool TFloatEdit::AcceptsCharacter(const QString& text) const {
  if (allowExpression_) return true;
  if (text.size() != 1) return false;
  const QChar c = text.front();
  return c.isDigit() || c == locale().decimalPoint().front() || c == QLatin1Char('-') ||
         c == QLatin1Char('+');
}

void TFloatEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    if (event->modifiers() & Qt::ControlModifier) {
      AskIncrement();
    } else if (event->modifiers() & Qt::ShiftModifier) {
      AskDecimal();
    } else {
      interpretText();
      Accept();
    }
    event->accept();
    return;
  }
  if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
    SetEditingMark();
    if (AcceptsCharacter(event->text())) selectAllOnPress_ = true;
  }
  QDoubleSpinBox::keyPressEvent(event);
  if (Bounded() && (checkOptions_ & coCheckOnChange) && (checkOptions_ & coCropBeyondLimit)) {
    const double v = Value();
    if (v < min_ || v > max_) SetValue(v);
  }
}

void TFloatEdit::focusInEvent(QFocusEvent* event) {
  // Switching windows or opening a popup is not entering the field.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    savedBold_ = font().bold();
    savedUnderline_ = font().underline();
  }
  QDoubleSpinBox::focusInEvent(event);
}

void TFloatEdit::focusOutEvent(QFocusEvent* event) {
  QDoubleSpinBox::focusOutEvent(event);
  // A message box or another window taking the focus is not leaving the field: checking then would
  // raise the range message again from under its own message box.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  LeaveField();
}

void TFloatEdit::LeaveField() {
  if (Bounded() && (checkOptions_ & coCheckOnExit)) {
    const double v = Value();
    if (!(v >= min_ && v <= max_)) {
      if (checkOptions_ & coCropBeyondLimit) {
        SetValue(v);
      } else {
        const QChar dp = locale().decimalPoint().front();
        const QString text =
            QStringLiteral("Value must be between %1 and %2").arg(FormatG(min_, dp), FormatG(max_, dp));
        // Shown once the press that moved the focus has been delivered: taking the focus back then
        // also releases the button that was pressed, so the refused value cannot slip through it.
        QTimer::singleShot(0, this, [this, text] {
          ErrorMessageHook()(this, text);
          setFocus(Qt::OtherFocusReason);
          selectAll();
        });
        return;
      }
    }
  }
  if (acceptOnExit_) Accept();
}

void TFloatEdit::wheelEvent(QWheelEvent* event) {
  if (!wheelInc_ || !isEnabled() || isReadOnly()) {
    event->ignore();
    return;
  }
  wheelRemainder_ += event->angleDelta().y();
  // Turned away from the user: up; towards the user: down. Each notch is one accepted step.
  while (wheelRemainder_ >= kWheelNotch) {
    wheelRemainder_ -= kWheelNotch;
    stepBy(1);
  }
  while (wheelRemainder_ <= -kWheelNotch) {
    wheelRemainder_ += kWheelNotch;
    stepBy(-1);
  }
  event->accept();
}

bool TFloatEdit::LineEditPressed(Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ControlModifier) {
    AskIncrement();
    return true;
  }
  if (modifiers & Qt::ShiftModifier) {
    AskDecimal();
    return true;
  }
  return false;
}

void TFloatEdit::AfterLineEditPress() {
  if (selectAllOnPress_) {
    const int n = lineEdit()->text().size();
    lineEdit()->setSelection(n, -n);  // all selected, caret at the start
  }
  selectAllOnPress_ = !selectAllOnPress_;
}

void TFloatEdit::AskIncrement() {
  const QString answer =
      InputBoxHook()(this, QStringLiteral("Modifica dato"), QStringLiteral("Incremento automatico"),
                     FormatG(Increment(), locale().decimalPoint().front()));
  bool ok = false;
  const double v = locale().toDouble(answer.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) {
    ErrorMessageHook()(this, QStringLiteral("'%1' is not a valid floating point value").arg(answer));
    return;
  }
  SetIncrement(v);
}

void TFloatEdit::AskDecimal() {
  const QString answer =
      InputBoxHook()(this, QStringLiteral("Modifica dato"), QStringLiteral("Numero di cifre decimali"),
                     QString::number(Decimal()));
  bool ok = false;
  const int d = answer.trimmed().toInt(&ok);
  if (!ok) {
    ErrorMessageHook()(this, QStringLiteral("'%1' is not a valid integer value").arg(answer));
    return;
  }
  if (d < 0 || d > kMaxDecimals) {
    ErrorMessageHook()(this, QStringLiteral("Value must be between 0 and %1").arg(kMaxDecimals));
    return;
  }
  SetDecimal(d);
}

QString TFloatEdit::FormatG(double value, QChar decimalPoint) {
  if (value == 0) return QStringLiteral("0");
  QString s = QString::number(value, 'G', 15);
  // Exponent without '+' and without leading zeros: 1E20, 1E-7.
  const qsizetype e = s.indexOf(QLatin1Char('E'));
  if (e >= 0) s = s.left(e) + QLatin1Char('E') + QString::number(s.mid(e + 1).toInt());
  s.replace(QLatin1Char('.'), decimalPoint);
  return s;
}

}  // namespace sizerion::ui
