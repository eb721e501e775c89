#pragma once
// The numeric entry field behind every number the user types. On top of a spin box it adds an
// explicit accept step (Enter, leaving the field, every up/down step) that raises OnAccept, a
// bold+underlined mark while typed text is not yet accepted, wheel stepping, and two small
// dialogs (Ctrl: increment, Shift: decimals). The pages copy or react to values in OnAccept.
//
// Bounds: while MinValue and MaxValue are both 0 nothing is checked; once either is non-zero, a value
// outside [MinValue, MaxValue] is refused when the field is left or Enter is pressed, and by an
// action that moves on (CheckFieldsIn): the range message, the focus back in the field, and no
// OnAccept. A bound may be infinite (a field with no upper bound). Nothing ever moves a value into
// the bounds: a value set from a file stays as stored and is refused when the user moves on. The spin
// box's own range is kept wide open so such a value can be typed at all and reach that check.
//
// Numbers: "." and "," are both a decimal separator whatever the locale, a group separator is never
// read, and an exponent may follow ("1.5e3"). Any text may be typed; one that is not a single number
// ("1500/60" with formulas off, "1.500,5", "3e") is refused when it is accepted, with a message, and
// the field keeps its last value. A number the user types is rounded to the field's decimals; a value
// the program sets (SetValue: from a file, the weight added, a formula) is held as it is and shown
// with the field's decimals or as many more (up to 6) as reading it back needs. The text uses the
// locale's decimal separator and the program's number formatter (SetNumberFormat). An emptied field
// goes back to its last accepted value when it is left.
//
// Actions that move on (the wizard's Next and Back, Select - Verify, Save, ...) first call
// CommitFocusedField: the field that holds the focus is accepted as leaving it would accept it, and
// a refused value stops the action.

#include <QDoubleSpinBox>
#include <QFlags>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

namespace sizerion::ui {

class TFloatEdit : public QDoubleSpinBox {
  Q_OBJECT
  Q_PROPERTY(double Value READ Value WRITE SetValue)
  Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
  Q_PROPERTY(int Decimal READ Decimal WRITE SetDecimal)
  Q_PROPERTY(bool AcceptOnExit READ AcceptOnExit WRITE SetAcceptOnExit)
  Q_PROPERTY(bool WheelInc READ WheelInc WRITE SetWheelInc)
  Q_PROPERTY(bool AllowExpression READ AllowExpression WRITE SetAllowExpression)

 public:
  enum CheckOption {
    coCheckOnChange = 0x1,   // with coCropBeyondLimit: typed values are cut to the bounds at once
    coCheckOnExit = 0x2,     // leaving the field checks the bounds
    coCropBeyondLimit = 0x4  // cut to the bound instead of refusing
  };
  Q_DECLARE_FLAGS(CheckOptions, CheckOption)

  // Dialog hooks, shared by every field. The defaults show a modal input box / message box;
  // tests replace them so that nothing blocks. The input box returns the default text on Cancel.
  using InputBoxFn = std::function<QString(QWidget* parent, const QString& caption, const QString& prompt,
                                           const QString& defaultText)>;
  using MessageFn = std::function<void(QWidget* parent, const QString& text)>;
  static void SetInputBox(InputBoxFn fn);
  static void SetErrorMessage(MessageFn fn);
  // The text of a value with a number of decimals and a decimal separator; the program hands in its
  // one number formatter, so a field shows a figure as the memo and the report do.
  using NumberFormatFn = std::function<QString(double value, int decimals, QChar decimalPoint)>;
  static void SetNumberFormat(NumberFormatFn fn);
  // The language of the Ctrl and Shift dialogs of every field; Italian until told.
  static void SetEnglish(bool english);

  // Before an action that moves on: the numeric field that holds the focus in the window of `widget`
  // is accepted as leaving it would accept it (range check, emptied text back to the last accepted
  // value, OnAccept when its text was edited since the last accept). False when a value was refused:
  // the range message was shown, the focus is back in the field, and the action must not happen.
  // A field whose text was accepted already is left as it is, and leaving it afterwards raises no
  // second OnAccept for the value the action used.
  [[nodiscard]] static bool CommitFocusedField(QWidget* widget);

  // The number a text holds when "." and "," both read as the decimal separator; empty when the text
  // is no number (or is empty).
  [[nodiscard]] static std::optional<double> ParseNumber(const QString& text);

  explicit TFloatEdit(QWidget* parent = nullptr);

  // The value the program set, as long as the text was not edited since; otherwise the number in the
  // text box (the last accepted value while the text is not a number).
  [[nodiscard]] double Value() const;
  // The value as it is, however many decimals it has and whatever the bounds; the text shows it with
  // Decimal decimals or more (see above).
  void SetValue(double value);

  [[nodiscard]] double MinValue() const { return min_; }
  void SetMinValue(double v);
  [[nodiscard]] double MaxValue() const { return max_; }
  void SetMaxValue(double v);
  [[nodiscard]] bool Bounded() const { return min_ != 0 || max_ != 0; }
  // Strictly above 0: the lower bound follows the decimals, the smallest value they show (0.01 with
  // two). Setting MinValue ends it.
  void SetPositiveOnly(bool v);
  // "Value must be between 0.01 and 100000", "Value must be at least 0".
  [[nodiscard]] QString RangeMessage() const;
  // Before an action that moves on from a page: every numeric field shown in `area` holds a value in
  // its bounds. False, with the range message of the first that does not and the focus in it, when
  // one does not (a value set from a file outside its range).
  [[nodiscard]] static bool CheckFieldsIn(QWidget* area);
  [[nodiscard]] double Increment() const { return singleStep(); }
  void SetIncrement(double v) { setSingleStep(v); }
  [[nodiscard]] int Decimal() const { return decimals(); }
  void SetDecimal(int decimals);
  [[nodiscard]] CheckOptions GetCheckOptions() const { return checkOptions_; }
  void SetCheckOptions(CheckOptions options) { checkOptions_ = options; }

  [[nodiscard]] bool AcceptOnExit() const { return acceptOnExit_; }
  void SetAcceptOnExit(bool v) { acceptOnExit_ = v; }
  [[nodiscard]] bool WheelInc() const { return wheelInc_; }
  void SetWheelInc(bool v) { wheelInc_ = v; }
  // Formulas in the text («1500/60», «2*pi*sqrt(3)»): the accept step (Enter, leaving the field, an
  // action that moves on) evaluates the formula with the engine's evaluator and puts its value in the
  // text, which is then checked and accepted exactly as a typed number. A formula that does not
  // parse, or has no value, is refused with the evaluator's message: the formula stays in the field
  // with the focus, and no OnAccept. The hint shows the value of the last formula accepted.
  [[nodiscard]] bool AllowExpression() const { return allowExpression_; }
  void SetAllowExpression(bool v);

  // True while typed text waits for the accept step (the text is bold and underlined).
  [[nodiscard]] bool IsEditing() const { return editing_; }

  // The accept step: drops the editing mark and raises OnAccept.
  void Accept();

  // Ctrl+press / Ctrl+Enter and Shift+press / Shift+Enter.
  void AskIncrement();
  void AskDecimal();

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  [[nodiscard]] double valueFromText(const QString& text) const override;
  [[nodiscard]] QString textFromValue(double value) const override;
  void fixup(QString& input) const override;
  // The text box (selection, caret), as the spin box keeps it.
  using QDoubleSpinBox::lineEdit;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

  // A number as the general format of the range message writes it ("100000", "0.5", "1E20").
  [[nodiscard]] static QString FormatG(double value, QChar decimalPoint = QLatin1Char('.'));

 signals:
  void OnAccept(sizerion::ui::TFloatEdit* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend class FloatLineEdit;
  // Called by the text box on a left press, after it has placed the caret. Returns true when the
  // press was taken by a dialog.
  bool LineEditPressed(Qt::KeyboardModifiers modifiers);
  void AfterLineEditPress();
  void LeaveField();
  // The emptied (or unreadable) text goes back to the last accepted value.
  void RestoreIfEmpty();
  // The value as the program sets it (SetValue without the accept bookkeeping).
  void ShowStored(double value);
  // The range check of leaving the field; a value beyond the bounds is cut to them with
  // coCropBeyondLimit. False when the value is refused.
  [[nodiscard]] bool CheckRange();
  // The range message, the value shown in its display format and normal style, all selected, the
  // focus in the field.
  void Refuse();
  bool Commit();
  void ClearEditingMark();
  void SetEditingMark();
  [[nodiscard]] bool AcceptsCharacter(const QString& text) const;
  // With AllowExpression, a text that is not a plain number is a formula: its value replaces it.
  // Nothing when the text is a number (or empty, or formulas are off); otherwise the evaluator's
  // message when the formula is refused.
  [[nodiscard]] std::optional<QString> EvaluateFormula();
  // A refused formula: the message, the formula back in the field, all selected, the focus there.
  void RefuseFormula(const QString& formula, const QString& message);

  double min_ = 0;
  double max_ = 0;
  CheckOptions checkOptions_ = coCheckOnExit;
  bool acceptOnExit_ = true;
  bool wheelInc_ = true;
  bool allowExpression_ = false;
  // The hint the field had before formulas were turned on, given back when they are turned off.
  QString hintWithoutFormulas_;
  bool selectAllOnPress_ = true;
  bool editing_ = false;
  // No edit since the last accept or SetValue.
  bool clean_ = true;
  // An action used the value (CommitFocusedField) and nothing was typed since: leaving the field
  // accepts nothing more.
  bool committed_ = false;
  double lastAccepted_ = 0;
  // The value the program set, while the text was not edited since, and the spin box's rounding of
  // it (whose text is the stored value's).
  std::optional<double> stored_;
  double storedRounded_ = 0;
  bool positiveOnly_ = false;
  int wheelRemainder_ = 0;
  bool savedBold_ = false;
  bool savedUnderline_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFloatEdit::CheckOptions)

}  // namespace sizerion::ui
