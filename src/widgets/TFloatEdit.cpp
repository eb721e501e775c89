#include "widgets/TFloatEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/expr/CalcoloFormula.h"
#include "core/expr/ErroreFormula.h"
#include "core/text/FormatoNumeri.h"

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

QString DefaultNumberFormat(double value, int decimals, QChar decimalPoint) {
  QString s = QString::number(value, 'f', decimals);
  if (s.startsWith(QLatin1Char('-')) && !s.contains(QRegularExpression(QStringLiteral("[1-9]"))))
    s.remove(0, 1);
  s.replace(QLatin1Char('.'), decimalPoint);
  return s;
}

bool& Inglese() {
  static bool inglese = false;
  return inglese;
}

QString Tr(const char* italiano, const char* inglese) {
  return QString::fromUtf8(Inglese() ? inglese : italiano);
}

TFloatEdit::NumberFormatFn& NumberFormatHook() {
  static TFloatEdit::NumberFormatFn fn = DefaultNumberFormat;
  return fn;
}

// The field whose range message is still to come: until it has been shown, no action moves on.
QPointer<TFloatEdit>& RefusalPending() {
  static QPointer<TFloatEdit> field;
  return field;
}

enum class Shape { Empty, Partial, Number, Invalid };

// What a text is: a sign, digits with at most one decimal separator ("." or ","), then optionally an
// exponent ("e" or "E", a sign, digits). A text that is not one number in that form is judged when it
// is accepted, never cut down to one: "1500/60" is not 150060 and "1.500,5" is not 1.50.
Shape ShapeOf(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return Shape::Empty;
  qsizetype i = 0;
  const auto segno = [&] {
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
  };
  const auto cifre = [&] {
    int n = 0;
    for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) ++n;
    return n;
  };
  segno();
  int mantissa = cifre();
  bool separatore = false;
  int decimali = 0;
  if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
    separatore = true;
    ++i;
    decimali = cifre();
    mantissa += decimali;
  }
  if (i == t.size()) return mantissa > 0 ? Shape::Number : Shape::Partial;
  if (mantissa == 0 || (t[i] != QLatin1Char('e') && t[i] != QLatin1Char('E'))) return Shape::Invalid;
  // A separator with no digit after it and then an exponent ("3.e2") is no number, as in a formula.
  if (separatore && decimali == 0) return Shape::Invalid;
  ++i;
  segno();
  const int esponente = cifre();
  if (i != t.size()) return Shape::Invalid;
  return esponente > 0 ? Shape::Number : Shape::Partial;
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

void TFloatEdit::SetEnglish(bool english) { Inglese() = english; }

void TFloatEdit::SetInputBox(InputBoxFn fn) { InputBoxHook() = fn ? std::move(fn) : DefaultInputBox; }

void TFloatEdit::SetErrorMessage(MessageFn fn) {
  ErrorMessageHook() = fn ? std::move(fn) : DefaultErrorMessage;
}

void TFloatEdit::SetNumberFormat(NumberFormatFn fn) {
  NumberFormatHook() = fn ? std::move(fn) : DefaultNumberFormat;
}

std::optional<double> TFloatEdit::ParseNumber(const QString& text) {
  if (ShapeOf(text) != Shape::Number) return std::nullopt;
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool TFloatEdit::CommitFocusedField(QWidget* widget) {
  if (RefusalPending()) return false;
  if (!widget) return true;
  QWidget* finestra = widget->window();
  TFloatEdit* campo = nullptr;
  for (QWidget* w = finestra->focusWidget(); w && !campo; w = w->isWindow() ? nullptr : w->parentWidget())
    campo = qobject_cast<TFloatEdit*>(w);
  // A field on a page that is not on screen holds no focus the user sees.
  if (!campo || !campo->isEnabled() || !campo->isVisibleTo(finestra)) return true;
  return campo->Commit();
}

TFloatEdit::TFloatEdit(QWidget* parent) : QDoubleSpinBox(parent) {
  setLineEdit(new FloatLineEdit(this));
  setDecimals(2);
  setRange(-kOpenRange, kOpenRange);
  setSingleStep(1);
  setValue(0);
  setAccelerated(false);
  // The spin box takes no value from a text while it is typed: a text that stops being a number
  // ("1500/60" after "1500") leaves the last value, not the number its beginning was.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  savedBold_ = font().bold();
  savedUnderline_ = font().underline();
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    clean_ = false;
    committed_ = false;
    stored_.reset();
  });
}

double TFloatEdit::Value() const {
  if (stored_) return *stored_;
  return ParseNumber(cleanText()).value_or(lastAccepted_);
}

void TFloatEdit::SetValue(double v) {
  ShowStored(v);
  clean_ = true;
  lastAccepted_ = v;
}

void TFloatEdit::ShowStored(double v) {
  stored_ = v;
  // The spin box keeps its value rounded to the decimals; the text of that rounding is the stored
  // value's (textFromValue).
  storedRounded_ = QString::number(v, 'f', decimals()).toDouble();
  setValue(v);
  lineEdit()->setText(textFromValue(storedRounded_));
}

QValidator::State TFloatEdit::validate(QString& input, int&) const {
  // Anything may be typed: a text that is not one number is refused when it is accepted, with a
  // message, rather than losing the keystrokes that do not fit (which turned "1500/60" into 150060).
  return ShapeOf(input) == Shape::Number ? QValidator::Acceptable : QValidator::Intermediate;
}

double TFloatEdit::valueFromText(const QString& text) const {
  return ParseNumber(text).value_or(lastAccepted_);
}

void TFloatEdit::fixup(QString&) const {
  // The base would drop the locale's group separator, which for "2.5" under an Italian locale makes
  // 25: a separator typed is a decimal one, always.
}

QString TFloatEdit::textFromValue(double v) const {
  const QString punto = locale().decimalPoint();
  const QChar separatore = punto.isEmpty() ? QLatin1Char('.') : punto.front();
  // A value the program set shows as stored: the field's decimals, or more when fewer would not read
  // back to it.
  if (stored_ && QString::number(v, 'f', decimals()).toDouble() == storedRounded_ &&
      separatore.unicode() < 128)
    return QString::fromStdString(core::FormatoMinimo(static_cast<float>(*stored_), decimals(),
                                                      static_cast<char>(separatore.unicode())));
  return NumberFormatHook()(v, decimals(), separatore);
}

// Bounds never move a value: one outside them is refused when the user moves on.
void TFloatEdit::SetMinValue(double v) {
  positiveOnly_ = false;
  min_ = v;
}

void TFloatEdit::SetMaxValue(double v) { max_ = v; }

void TFloatEdit::SetPositiveOnly(bool v) {
  positiveOnly_ = v;
  if (v) min_ = std::pow(10.0, -decimals());
}

void TFloatEdit::SetDecimal(int d) {
  const double v = Value();
  const bool nonModificato = clean_;
  setDecimals(std::clamp(d, 0, kMaxDecimals));
  setRange(-kOpenRange, kOpenRange);
  if (positiveOnly_) min_ = std::pow(10.0, -decimals());
  ShowStored(v);
  clean_ = nonModificato;
}

QString TFloatEdit::RangeMessage() const {
  const QChar dp = locale().decimalPoint().front();
  if (!std::isfinite(max_)) return QStringLiteral("Value must be at least %1").arg(FormatG(min_, dp));
  if (!std::isfinite(min_)) return QStringLiteral("Value must be at most %1").arg(FormatG(max_, dp));
  return QStringLiteral("Value must be between %1 and %2").arg(FormatG(min_, dp), FormatG(max_, dp));
}

bool TFloatEdit::CheckFieldsIn(QWidget* area) {
  if (!area) return true;
  for (TFloatEdit* campo : area->findChildren<TFloatEdit*>()) {
    if (!campo->isEnabled() || !campo->isVisibleTo(area)) continue;
    if (!campo->CheckRange()) {
      campo->Refuse();
      return false;
    }
  }
  return true;
}

void TFloatEdit::SetEditingMark() {
  QFont f = font();
  f.setBold(true);
  f.setUnderline(true);
  setFont(f);
  editing_ = true;
}

void TFloatEdit::ClearEditingMark() {
  QFont f = font();
  f.setBold(savedBold_);
  f.setUnderline(savedUnderline_);
  setFont(f);
  editing_ = false;
}

void TFloatEdit::SetAllowExpression(bool v) {
  if (v == allowExpression_) return;
  if (v) {
    hintWithoutFormulas_ = toolTip();
  } else {
    // A formula left typed but not accepted is no number: the last accepted value comes back.
    RestoreIfEmpty();
    setToolTip(hintWithoutFormulas_);
  }
  allowExpression_ = v;
}

std::optional<QString> TFloatEdit::EvaluateFormula() {
  const QString testo = cleanText().trimmed();
  if (testo.isEmpty() || ParseNumber(testo)) return std::nullopt;
  if (!allowExpression_) {
    QString messaggio = QStringLiteral("'%1' is not a valid floating point value").arg(testo);
    if (Bounded() && (checkOptions_ & coCheckOnExit)) messaggio += QLatin1Char('\n') + RangeMessage();
    return messaggio;
  }
  const core::EsitoFormula e = core::ValutaFormula(testo.toStdString());
  if (!e.Ok) {
    // The grammar's own errors carry no message of their own: a box with no text would tell the
    // user nothing.
    const std::string& m = e.Messaggio.empty() ? std::string(core::kMsgFormula) : e.Messaggio;
    return QString::fromStdString(m);
  }
  // The value goes into the field as a value the program sets: as it is, not rounded to the
  // decimals; from there on it is judged as a typed number.
  ShowStored(static_cast<double>(e.Valore));
  clean_ = false;
  setToolTip(lineEdit()->text());
  return std::nullopt;
}

void TFloatEdit::RefuseFormula(const QString& formula, const QString& message) {
  lineEdit()->setText(formula);
  ClearEditingMark();
  setFocus(Qt::OtherFocusReason);
  selectAll();
  ErrorMessageHook()(this, message);
  lineEdit()->setText(formula);
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void TFloatEdit::Accept() {
  ClearEditingMark();
  clean_ = true;
  lastAccepted_ = Value();
  emit OnAccept(this);
}

void TFloatEdit::stepBy(int steps) {
  if (isReadOnly()) return;
  // A step stops at a bound: pressing up at the maximum does nothing more.
  double v = Value() + steps * Increment();
  if (Bounded()) v = std::clamp(v, min_, max_);
  SetValue(v);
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
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
         c == QLatin1Char('-') || c == QLatin1Char('+');
}

void TFloatEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    if (event->modifiers() & Qt::ControlModifier) {
      AskIncrement();
    } else if (event->modifiers() & Qt::ShiftModifier) {
      AskDecimal();
    } else {
      // Enter accepts as leaving does: an emptied text is the last accepted value again, and a value
      // beyond the bounds never raises OnAccept.
      const QString formula = cleanText();
      if (const std::optional<QString> errore = EvaluateFormula()) {
        RefuseFormula(formula, *errore);
        event->accept();
        return;
      }
      RestoreIfEmpty();
      interpretText();
      if (CheckRange()) {
        Accept();
      } else {
        Refuse();
      }
    }
    event->accept();
    return;
  }
  if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
    committed_ = false;
    SetEditingMark();
    if (AcceptsCharacter(event->text())) selectAllOnPress_ = true;
  }
  QDoubleSpinBox::keyPressEvent(event);
  if (Bounded() && (checkOptions_ & coCheckOnChange) && (checkOptions_ & coCropBeyondLimit)) {
    const double v = Value();
    if (v < min_ || v > max_) SetValue(std::clamp(v, min_, max_));
  }
}

void TFloatEdit::focusInEvent(QFocusEvent* event) {
  // Switching windows or opening a popup is not entering the field.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    savedBold_ = font().bold();
    savedUnderline_ = font().underline();
    committed_ = false;
  }
  QDoubleSpinBox::focusInEvent(event);
}

void TFloatEdit::focusOutEvent(QFocusEvent* event) {
  // A message box or another window taking the focus is not leaving the field: checking then would
  // raise the range message again from under its own message box.
  const bool leaving =
      event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
  // Before the base reads the text: a formula becomes its value, and an emptied field takes its last
  // accepted value, not the last number that stood in it while it was typed.
  std::optional<QString> erroreFormula;
  const QString formula = cleanText();
  if (leaving && !committed_) erroreFormula = EvaluateFormula();
  if (leaving) RestoreIfEmpty();
  QDoubleSpinBox::focusOutEvent(event);
  if (erroreFormula) {
    // As a value beyond the bounds: shown once the press that moved the focus has been delivered,
    // and until then no action moves on.
    RefusalPending() = this;
    QTimer::singleShot(0, this, [this, formula, messaggio = *erroreFormula] {
      if (RefusalPending() == this) RefusalPending() = nullptr;
      RefuseFormula(formula, messaggio);
    });
    return;
  }
  if (leaving) LeaveField();
}

void TFloatEdit::RestoreIfEmpty() {
  if (stored_ || ParseNumber(cleanText())) return;
  ShowStored(lastAccepted_);
}

bool TFloatEdit::CheckRange() {
  if (!Bounded() || !(checkOptions_ & coCheckOnExit)) return true;
  const double v = Value();
  // Compared as the floats the records store: a stored 0.01 s (0.0099999998 as a float) is the
  // smallest time of a two-decimal field, not below it.
  const float f = static_cast<float>(v);
  if (f >= static_cast<float>(min_) && f <= static_cast<float>(max_)) return true;
  if (checkOptions_ & coCropBeyondLimit) {
    // Cut to the bounds only where the field is told to (no field of the program is).
    SetValue(std::clamp(v, min_, max_));
    return true;
  }
  return false;
}

void TFloatEdit::Refuse() {
  const QString text = RangeMessage();
  // The refused value stays, shown as the field shows a value (a stored one as stored, a typed one
  // with its decimals), without the editing mark.
  if (stored_)
    ShowStored(*stored_);
  else
    setValue(Value());
  ClearEditingMark();
  // The focus first: a button pressed to leave the field is released by it, so the refused value
  // cannot slip through that press while the message box waits.
  setFocus(Qt::OtherFocusReason);
  selectAll();
  ErrorMessageHook()(this, text);
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

bool TFloatEdit::Commit() {
  if (!clean_) {
    const QString formula = cleanText();
    if (const std::optional<QString> errore = EvaluateFormula()) {
      RefuseFormula(formula, *errore);
      return false;
    }
    RestoreIfEmpty();
    if (!CheckRange()) {
      Refuse();
      return false;
    }
    if (acceptOnExit_) Accept();
  }
  committed_ = true;
  return true;
}

void TFloatEdit::LeaveField() {
  if (committed_) {
    // The action that moved on used this value already.
    committed_ = false;
    return;
  }
  if (!CheckRange()) {
    // Shown once the press that moved the focus has been delivered; until then no action moves on.
    RefusalPending() = this;
    QTimer::singleShot(0, this, [this] {
      if (RefusalPending() == this) RefusalPending() = nullptr;
      Refuse();
    });
    return;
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
  const QString answer = InputBoxHook()(this, Tr("Modifica dato", "Edit value"),
                                        Tr("Incremento automatico", "Automatic increment"),
                                        FormatG(Increment(), locale().decimalPoint().front()));
  // "." and "," as in the field; the offered text may also be in the general format ("1E-7").
  std::optional<double> letto = ParseNumber(answer);
  if (!letto) {
    bool ok = false;
    const double g = QLocale::c().toDouble(answer.trimmed(), &ok);
    if (ok && std::isfinite(g)) letto = g;
  }
  const double v = letto.value_or(0);
  if (!letto) {
    ErrorMessageHook()(this, QStringLiteral("'%1' is not a valid floating point value").arg(answer));
    return;
  }
  SetIncrement(v);
}

void TFloatEdit::AskDecimal() {
  const QString answer =
      InputBoxHook()(this, Tr("Modifica dato", "Edit value"),
                     Tr("Numero di cifre decimali", "Number of decimals"), QString::number(Decimal()));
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
