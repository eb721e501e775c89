#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWheelEvent>
#include <limits>
#include <memory>
#include <vector>

#include "FinestraAttiva.h"
#include "widgets/TFloatEdit.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {
namespace {

struct Domanda {
  QString caption;
  QString prompt;
  QString predefinito;
};

// A field and a second control to move the focus to, in an active window; the dialogs answer
// from the fixture instead of blocking.
class TFloatEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    finestra_ = std::make_unique<QWidget>();
    finestra_->resize(320, 200);
    campo = new TFloatEdit(finestra_.get());
    campo->setGeometry(10, 10, 140, 26);
    altro = new QLineEdit(finestra_.get());
    altro->setGeometry(10, 80, 140, 26);
    TFloatEdit::SetInputBox([this](QWidget*, const QString& c, const QString& p, const QString& d) {
      domande.push_back({c, p, d});
      return risposta.isNull() ? d : risposta;
    });
    TFloatEdit::SetErrorMessage([this](QWidget*, const QString& t) { errori << t; });
    TFloatEdit::SetEnglish(false);
    QObject::connect(campo, &TFloatEdit::OnAccept, campo, [this](TFloatEdit* sender) {
      EXPECT_EQ(sender, campo);
      ++accettazioni;
    });
  }

  void TearDown() override {
    TFloatEdit::SetEnglish(false);
    TFloatEdit::SetInputBox({});
    TFloatEdit::SetErrorMessage({});
  }

  void Mostra() { ASSERT_TRUE(test::MostraAttiva(finestra_.get())); }
  void Entra() {
    campo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(campo->hasFocus());
  }
  void Esci() {
    altro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void Digita(const QString& testo) {
    campo->lineEdit()->selectAll();
    QTest::keyClicks(campo, testo);
  }
  void Rotella(int delta) {
    const QPointF p(20, 10);
    QWheelEvent e(p, campo->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(campo, &e);
  }
  QPoint CentroTesto() const { return campo->lineEdit()->rect().center(); }

  std::unique_ptr<QWidget> finestra_;
  TFloatEdit* campo = nullptr;
  QLineEdit* altro = nullptr;
  int accettazioni = 0;
  std::vector<Domanda> domande;
  QStringList errori;
  QString risposta;  // null: the dialog is cancelled
};

TEST_F(TFloatEditTest, TypingMarksTheTextUntilEnterAcceptsOnce) {
  Digita(QStringLiteral("12"));
  EXPECT_TRUE(campo->IsEditing());
  EXPECT_TRUE(campo->font().bold());
  EXPECT_TRUE(campo->font().underline());
  EXPECT_EQ(accettazioni, 0);

  QTest::keyClick(campo, Qt::Key_Return);
  EXPECT_FALSE(campo->IsEditing());
  EXPECT_FALSE(campo->font().bold());
  EXPECT_FALSE(campo->font().underline());
  EXPECT_EQ(accettazioni, 1);
  EXPECT_DOUBLE_EQ(campo->Value(), 12.0);
}

TEST_F(TFloatEditTest, LeavingAcceptsEvenWithoutTyping) {
  Mostra();
  Entra();
  Esci();
  EXPECT_EQ(accettazioni, 1);

  campo->SetAcceptOnExit(false);
  Entra();
  Esci();
  EXPECT_EQ(accettazioni, 1);
}

TEST_F(TFloatEditTest, BoundsAreCheckedOnExitOnlyWhenEitherIsNonZero) {
  Mostra();
  // Bounded: -1 is refused with the range message, no accept, focus and selection back in the field.
  campo->SetMinValue(0);
  campo->SetMaxValue(100000);
  Entra();
  Digita(QStringLiteral("-1"));
  Esci();
  EXPECT_EQ(accettazioni, 0);
  ASSERT_EQ(errori.size(), 1);
  EXPECT_EQ(errori.front(), QStringLiteral("Value must be between 0 and 100000"));
  EXPECT_TRUE(campo->hasFocus());
  EXPECT_EQ(campo->lineEdit()->selectedText(), campo->lineEdit()->text());
  EXPECT_DOUBLE_EQ(campo->Value(), -1.0);

  // Both bounds 0: any number is taken.
  errori.clear();
  campo->SetMinValue(0);
  campo->SetMaxValue(0);
  Entra();
  Digita(QStringLiteral("-1"));
  Esci();
  EXPECT_TRUE(errori.isEmpty());
  EXPECT_EQ(accettazioni, 1);
  EXPECT_DOUBLE_EQ(campo->Value(), -1.0);
}

TEST_F(TFloatEditTest, CropBeyondLimitCutsInsteadOfRefusing) {
  Mostra();
  campo->SetMinValue(2);
  campo->SetMaxValue(8);
  campo->SetCheckOptions(TFloatEdit::coCheckOnExit | TFloatEdit::coCropBeyondLimit);
  Entra();
  Digita(QStringLiteral("9"));
  Esci();
  EXPECT_TRUE(errori.isEmpty());
  EXPECT_EQ(accettazioni, 1);
  EXPECT_DOUBLE_EQ(campo->Value(), 8.0);
}

TEST_F(TFloatEditTest, SettingNeverMovesAValueIntoTheBoundsSteppingStopsAtThem) {
  // A value the program sets (a stored one) stays as it is, inside the bounds or not; it is refused
  // when the user moves on (CheckFieldsIn).
  struct Caso {
    double min, max, imposto;
  };
  const Caso casi[] = {{0, 100, 250}, {0, 100, -3}, {0, 0, -5e6}, {2, 8, 8.1}};
  for (const Caso& c : casi) {
    campo->SetMinValue(c.min);
    campo->SetMaxValue(c.max);
    campo->SetValue(c.imposto);
    EXPECT_DOUBLE_EQ(campo->Value(), c.imposto) << c.imposto;
  }
  // A step up at the maximum stays there and is still accepted.
  campo->SetMinValue(0);
  campo->SetMaxValue(100);
  campo->SetValue(100);
  QTest::keyClick(campo, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(campo->Value(), 100.0);
  EXPECT_EQ(accettazioni, 1);
}

TEST_F(TFloatEditTest, AValueSetIsShownWithDecimalDecimalsOrAsManyMoreAsItNeeds) {
  struct Caso {
    int decimali;
    double valore;
    const char* mostrato;
    const char* perche;
  };
  const Caso casi[] = {
      {2, 1, "1.00", "the field's decimals"},
      {3, 0.1234, "0.1234", "four decimals to read back the stored 0.1234"},
      {1, 0.06, "0.06", "a time saved with raised decimals reopens as 0.06, not 0.1"},
      {1, 117.72f, "117.72", "a weight force as stored"},
      {2, 1.0 / 3, "0.333333", "at most six decimals"},
  };
  for (const Caso& c : casi) {
    campo->SetDecimal(c.decimali);
    campo->SetValue(c.valore);
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.mostrato)) << c.perche;
    EXPECT_EQ(campo->Value(), c.valore) << c.perche << ": the value is the one set, not its text's";
  }
  // Leaving the field without typing keeps the value as stored.
  Mostra();
  campo->SetDecimal(1);
  campo->SetValue(0.06);
  Entra();
  Esci();
  EXPECT_EQ(accettazioni, 1);
  EXPECT_EQ(campo->Value(), 0.06);
  EXPECT_EQ(campo->text(), QStringLiteral("0.06"));
  // Only a number the user types is rounded to the field's decimals.
  Entra();
  Digita(QStringLiteral("0.06"));
  QTest::keyClick(campo, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(campo->Value(), 0.1);
}

// A text that is not one number is refused when it is accepted, with the format message and the
// range, whether formulas are on or off; the field keeps its last value. Before, the keystrokes that
// did not fit were dropped: "1500/60" became 150060 and "1.500,5" 1.50.
TEST_F(TFloatEditTest, ATextThatIsNotOneNumberIsRefusedNotStripped) {
  Mostra();
  campo->SetDecimal(2);
  campo->SetMinValue(0);
  campo->SetMaxValue(100000);
  struct Caso {
    const char* digitato;
    bool formule;
    bool rifiutato;
    double valore;  // after Enter
  };
  const Caso casi[] = {
      {"1500/60", false, true, 4},   {"1500/60", true, false, 25}, {"1.500,5", false, true, 4},
      {"1.500,5", true, true, 4},    {"1..5", false, true, 4},     {"1..5", true, true, 4},
      {"3e", false, true, 4},        {"3e", true, true, 4},        {"3.e2", false, true, 4},
      {"3.e2", true, true, 4},       {"12a", false, true, 4},      {"12a", true, true, 4},
      {"3e2", false, false, 300},    {"3e2", true, false, 300},    {"1,5", false, false, 1.5},
      {"1.506", false, false, 1.51},  // more decimals than the field shows: rounded, as typed
  };
  for (const Caso& c : casi) {
    campo->SetAllowExpression(c.formule);
    campo->SetValue(4);
    errori.clear();
    Entra();
    Digita(QString::fromLatin1(c.digitato));
    EXPECT_EQ(campo->lineEdit()->text(), QString::fromLatin1(c.digitato)) << "every keystroke is kept";
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(!errori.isEmpty(), c.rifiutato) << c.digitato << " formulas " << c.formule;
    EXPECT_DOUBLE_EQ(campo->Value(), c.valore) << c.digitato << " formulas " << c.formule;
    if (c.rifiutato && !c.formule) {
      ASSERT_EQ(errori.size(), 1);
      EXPECT_EQ(errori.front(),
                QStringLiteral("'%1' is not a valid floating point value\nValue must be between 0 "
                               "and 100000")
                    .arg(QString::fromLatin1(c.digitato)));
    }
  }
  campo->SetAllowExpression(false);
}

TEST_F(TFloatEditTest, PositiveFieldsTakeTheSmallestValueTheirDecimalsShow) {
  Mostra();
  campo->SetDecimal(2);
  campo->SetMaxValue(100000);
  campo->SetPositiveOnly(true);
  EXPECT_EQ(campo->RangeMessage(), QStringLiteral("Value must be between 0.01 and 100000"));
  Entra();
  Digita(QStringLiteral("0"));
  Esci();
  ASSERT_EQ(errori.size(), 1);
  EXPECT_EQ(errori.front(), QStringLiteral("Value must be between 0.01 and 100000"));
  // Three decimals: 0.001 is the smallest.
  campo->SetDecimal(3);
  EXPECT_EQ(campo->RangeMessage(), QStringLiteral("Value must be between 0.001 and 100000"));
  // No upper bound.
  TFloatEdit libero;
  libero.SetMinValue(0);
  libero.SetMaxValue(std::numeric_limits<double>::infinity());
  EXPECT_EQ(libero.RangeMessage(), QStringLiteral("Value must be at least 0"));
}

TEST_F(TFloatEditTest, CheckFieldsInRefusesAStoredValueOutsideItsRange) {
  Mostra();
  campo->SetDecimal(1);
  campo->SetMinValue(2);
  campo->SetMaxValue(8);
  campo->SetValue(8.1);  // a hand-edited project
  EXPECT_EQ(campo->text(), QStringLiteral("8.1"));
  EXPECT_FALSE(TFloatEdit::CheckFieldsIn(finestra_.get()));
  ASSERT_EQ(errori.size(), 1);
  EXPECT_EQ(errori.front(), QStringLiteral("Value must be between 2 and 8"));
  EXPECT_TRUE(campo->hasFocus());
  EXPECT_DOUBLE_EQ(campo->Value(), 8.1) << "shown, not clamped";
  campo->SetValue(8);
  EXPECT_TRUE(TFloatEdit::CheckFieldsIn(finestra_.get()));
  // A hidden field is not the user's to correct.
  campo->SetValue(9);
  campo->hide();
  EXPECT_TRUE(TFloatEdit::CheckFieldsIn(finestra_.get()));
}

TEST_F(TFloatEditTest, WheelStepsTowardsTheUserDownAndAcceptsEachStep) {
  campo->SetIncrement(0.1);
  campo->SetValue(1.0);
  Rotella(-120);  // towards the user
  EXPECT_DOUBLE_EQ(campo->Value(), 0.9);
  EXPECT_EQ(accettazioni, 1);
  Rotella(240);  // two notches away from the user
  EXPECT_DOUBLE_EQ(campo->Value(), 1.1);
  EXPECT_EQ(accettazioni, 3);
  Rotella(60);  // half a notch: no step yet
  EXPECT_EQ(accettazioni, 3);

  campo->SetWheelInc(false);
  Rotella(-120);
  EXPECT_DOUBLE_EQ(campo->Value(), 1.1);
  EXPECT_EQ(accettazioni, 3);
}

TEST_F(TFloatEditTest, ArrowKeysStepByTheIncrementThenAccept) {
  campo->SetIncrement(0.5);
  campo->SetValue(2);
  QTest::keyClick(campo, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(campo->Value(), 2.5);
  QTest::keyClick(campo, Qt::Key_Down);
  QTest::keyClick(campo, Qt::Key_Down);
  EXPECT_DOUBLE_EQ(campo->Value(), 1.5);
  EXPECT_EQ(accettazioni, 3);
  EXPECT_FALSE(campo->IsEditing());
}

TEST_F(TFloatEditTest, CtrlAsksForTheIncrementAndShiftForTheDecimals) {
  Mostra();
  // Ctrl+click offers the current increment (1 by default).
  risposta = QStringLiteral("0.25");
  QTest::mouseClick(campo->lineEdit(), Qt::LeftButton, Qt::ControlModifier, CentroTesto());
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].caption, QStringLiteral("Modifica dato"));
  EXPECT_EQ(domande[0].prompt, QStringLiteral("Incremento automatico"));
  EXPECT_EQ(domande[0].predefinito, QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(campo->Increment(), 0.25);

  // Ctrl+Enter asks again, now offering 0.25.
  risposta = QStringLiteral("2");
  QTest::keyClick(campo, Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(domande.size(), 2u);
  EXPECT_EQ(domande[1].predefinito, QStringLiteral("0.25"));
  EXPECT_DOUBLE_EQ(campo->Increment(), 2.0);

  // Shift+click and Shift+Enter: the number of decimals.
  risposta = QStringLiteral("3");
  QTest::mouseClick(campo->lineEdit(), Qt::LeftButton, Qt::ShiftModifier, CentroTesto());
  ASSERT_EQ(domande.size(), 3u);
  EXPECT_EQ(domande[2].prompt, QStringLiteral("Numero di cifre decimali"));
  EXPECT_EQ(domande[2].predefinito, QStringLiteral("2"));
  EXPECT_EQ(campo->Decimal(), 3);
  EXPECT_EQ(campo->text(), QStringLiteral("0.000"));
  risposta = QStringLiteral("1");
  QTest::keyClick(campo, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(campo->Decimal(), 1);
  EXPECT_EQ(accettazioni, 0);
}

TEST_F(TFloatEditTest, CancelledOrWrongAnswersChangeNothing) {
  struct Caso {
    QString risposta;
    bool errore;
    const char* perche;
  };
  const Caso casi[] = {
      {QString(), false, "Cancel returns the offered text"},
      {QStringLiteral("abc"), true, "not a number"},
      {QStringLiteral(""), true, "empty answer"},
  };
  for (const Caso& c : casi) {
    errori.clear();
    risposta = c.risposta;
    campo->AskIncrement();
    EXPECT_DOUBLE_EQ(campo->Increment(), 1.0) << c.perche;
    campo->AskDecimal();
    EXPECT_EQ(campo->Decimal(), 2) << c.perche;
    EXPECT_EQ(errori.size(), c.errore ? 2 : 0) << c.perche;
  }
  risposta = QStringLiteral("abc");
  errori.clear();
  campo->AskIncrement();
  EXPECT_EQ(errori.front(), QStringLiteral("'abc' is not a valid floating point value"));
}

TEST_F(TFloatEditTest, PressesAlternateBetweenSelectAllAndAPlainClick) {
  Mostra();
  campo->SetValue(123.45);
  QTest::mouseClick(campo->lineEdit(), Qt::LeftButton, Qt::NoModifier, CentroTesto());
  EXPECT_EQ(campo->lineEdit()->selectedText(), QStringLiteral("123.45"));
  EXPECT_EQ(campo->lineEdit()->cursorPosition(), 0);
  QTest::mouseClick(campo->lineEdit(), Qt::LeftButton, Qt::NoModifier, CentroTesto());
  EXPECT_TRUE(campo->lineEdit()->selectedText().isEmpty());
  // An accepted character arms the toggle again.
  QTest::keyClicks(campo, QStringLiteral("6"));
  QTest::mouseClick(campo->lineEdit(), Qt::LeftButton, Qt::NoModifier, CentroTesto());
  EXPECT_EQ(campo->lineEdit()->selectedText(), campo->lineEdit()->text());
}

TEST_F(TFloatEditTest, GeneralNumberFormatOfTheRangeMessage) {
  struct Caso {
    double valore;
    const char* atteso;
  };
  const Caso casi[] = {
      {0, "0"},       {100000, "100000"}, {-1, "-1"},     {0.5, "0.5"},
      {2.25, "2.25"}, {1e20, "1E20"},     {1e-7, "1E-7"}, {123456789012345.0, "123456789012345"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(TFloatEdit::FormatG(c.valore), QString::fromLatin1(c.atteso)) << c.valore;
  EXPECT_EQ(TFloatEdit::FormatG(0.5, QLatin1Char(',')), QStringLiteral("0,5"));
}

// Under an Italian locale "." is the group separator: a field must still read "2.5" as two and a
// half, "," as well, and never read a group separator; it shows "," as the decimal separator.
TEST_F(TFloatEditTest, BothSeparatorsAreDecimalWhateverTheLocale) {
  campo->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  campo->SetDecimal(3);
  struct Caso {
    const char* digitato;
    double atteso;
    const char* mostrato;  // after Enter
  };
  const Caso casi[] = {
      {"2.5", 2.5, "2,500"},         {"2,5", 2.5, "2,500"},
      {"-0.125", -0.125, "-0,125"},  {"1,000", 1.0, "1,000"},  // one, not a thousand
      {"1.000", 1.0, "1,000"},                                 // one, not a thousand
      {"12345", 12345, "12345,000"},                           // no group separator shown either
  };
  for (const Caso& c : casi) {
    Digita(QString::fromLatin1(c.digitato));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(campo->Value(), c.atteso) << c.digitato;
    campo->SetValue(campo->Value());
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.mostrato)) << c.digitato;
  }
  EXPECT_EQ(TFloatEdit::ParseNumber(QStringLiteral("3,25")), 3.25);
  EXPECT_FALSE(TFloatEdit::ParseNumber(QStringLiteral("1.000,5")));
  EXPECT_FALSE(TFloatEdit::ParseNumber(QString()));
}

TEST_F(TFloatEditTest, AnEmptiedFieldGoesBackToItsLastAcceptedValue) {
  Mostra();
  campo->SetValue(4);
  Entra();
  Digita(QStringLiteral("7"));
  QTest::keyClick(campo, Qt::Key_Return);
  ASSERT_EQ(accettazioni, 1);
  campo->lineEdit()->selectAll();
  QTest::keyClick(campo, Qt::Key_Backspace);
  ASSERT_TRUE(campo->text().isEmpty());
  EXPECT_DOUBLE_EQ(campo->Value(), 7.0) << "the value in use while the text is empty";
  Esci();
  EXPECT_EQ(campo->text(), QStringLiteral("7.00"));
  EXPECT_DOUBLE_EQ(campo->Value(), 7.0);
  EXPECT_EQ(accettazioni, 2);
}

TEST_F(TFloatEditTest, AfterTheRangeMessageTheValueShowsInItsDisplayFormatAndNormalStyle) {
  Mostra();
  campo->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  campo->SetMinValue(0);
  campo->SetMaxValue(100000);
  Entra();
  Digita(QStringLiteral("999999999"));
  EXPECT_TRUE(campo->font().bold());
  Esci();
  ASSERT_EQ(errori.size(), 1);
  EXPECT_EQ(errori.front(), QStringLiteral("Value must be between 0 and 100000"));
  EXPECT_EQ(campo->text(), QStringLiteral("999999999,00"));
  EXPECT_FALSE(campo->font().bold());
  EXPECT_FALSE(campo->font().underline());
  EXPECT_TRUE(campo->hasFocus());
  EXPECT_EQ(campo->lineEdit()->selectedText(), campo->text());
  EXPECT_EQ(accettazioni, 0);
  // Enter does not take the refused value either.
  errori.clear();
  QTest::keyClick(campo, Qt::Key_Return);
  EXPECT_EQ(errori.size(), 1);
  EXPECT_EQ(accettazioni, 0);
}

// An action that moves on accepts the field with the focus as leaving it would: the range message and
// no action for a refused value, one OnAccept for an edited one, nothing for a value accepted already.
TEST_F(TFloatEditTest, CommitFocusedFieldAcceptsAsLeavingWould) {
  campo->SetMinValue(0);
  campo->SetMaxValue(10);
  campo->setFocus(Qt::OtherFocusReason);
  Digita(QStringLiteral("12"));
  EXPECT_FALSE(TFloatEdit::CommitFocusedField(finestra_.get()));
  EXPECT_EQ(errori.size(), 1);
  EXPECT_EQ(accettazioni, 0);

  Digita(QStringLiteral("8"));
  EXPECT_TRUE(TFloatEdit::CommitFocusedField(finestra_.get()));
  EXPECT_EQ(accettazioni, 1);
  EXPECT_FALSE(campo->IsEditing());
  EXPECT_TRUE(TFloatEdit::CommitFocusedField(finestra_.get()));
  EXPECT_EQ(accettazioni, 1) << "accepted already";
  EXPECT_EQ(errori.size(), 1);
  // Without a numeric field in focus there is nothing to accept.
  altro->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(TFloatEdit::CommitFocusedField(finestra_.get()));
  EXPECT_TRUE(TFloatEdit::CommitFocusedField(nullptr));
}

TEST(TLabeledFloatEditTest, LabelPlacementTable) {
  using E = TLabeledFloatEdit;
  const QRect campo(100, 100, 120, 24);
  const QSize etichetta(40, 13);
  struct Caso {
    E::TLabelPosition posizione;
    QPoint atteso;
  };
  const Caso casi[] = {
      {E::lpAbove, {100, 84}},   // T - h - s = 100 - 13 - 3
      {E::lpBelow, {100, 127}},  // T + H + s
      {E::lpLeft, {57, 105}},    // L - w - s; T + (24 - 13) / 2 with the half rounded down
      {E::lpRight, {223, 105}},  // L + W + s
  };
  for (const Caso& c : casi)
    EXPECT_EQ(E::LabelOrigin(campo, etichetta, c.posizione, 3), c.atteso) << c.posizione;
}

TEST(TLabeledFloatEditTest, LabelFollowsTheField) {
  QWidget finestra;
  finestra.resize(400, 300);
  auto* campo = new TLabeledFloatEdit(&finestra);
  finestra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
  TBoundFloatLabel* etichetta = campo->EditLabel();
  ASSERT_NE(etichetta, nullptr);
  EXPECT_EQ(etichetta->parentWidget(), &finestra);
  EXPECT_TRUE(etichetta->font().bold());
  EXPECT_EQ(etichetta->buddy(), campo);

  // Field of height 24 at top 100, label 13 high above it with spacing 3: label top 84.
  campo->setGeometry(50, 100, 120, 24);
  etichetta->resize(60, 13);
  EXPECT_EQ(etichetta->pos(), QPoint(50, 84));
  campo->SetLabelPosition(TLabeledFloatEdit::lpRight);
  EXPECT_EQ(etichetta->pos(), QPoint(173, 105));
  campo->SetLabelSpacing(10);
  EXPECT_EQ(etichetta->pos(), QPoint(180, 105));
  campo->move(60, 100);
  EXPECT_EQ(etichetta->pos(), QPoint(190, 105));

  // A new caption resizes the label, which places it again.
  campo->SetLabelPosition(TLabeledFloatEdit::lpLeft);
  etichetta->setText(QStringLiteral("Massa da frenare (kg)"));
  EXPECT_EQ(etichetta->x() + etichetta->width() + 10, campo->x());

  campo->setEnabled(false);
  EXPECT_FALSE(etichetta->isEnabled());
  campo->hide();
  EXPECT_TRUE(etichetta->isHidden());
  campo->show();
  EXPECT_FALSE(etichetta->isHidden());

  QWidget altroGenitore;
  campo->setParent(&altroGenitore);
  EXPECT_EQ(etichetta->parentWidget(), &altroGenitore);
  delete campo;
  EXPECT_TRUE(altroGenitore.findChildren<TBoundFloatLabel*>().isEmpty());
}

TEST(TLabeledFloatEditTest, FieldForgetsALabelDestroyedFirst) {
  QWidget finestra;
  auto* campo = new TLabeledFloatEdit(&finestra);
  delete campo->EditLabel();
  EXPECT_EQ(campo->EditLabel(), nullptr);
  campo->setGeometry(10, 40, 100, 24);
  campo->SetLabelPosition(TLabeledFloatEdit::lpBelow);
}

TEST(TLabeledFloatEditTest, CaptionStartsAsTheFieldName) {
  QWidget finestra;
  auto* campo = new TLabeledFloatEdit(&finestra);
  campo->setObjectName(QStringLiteral("edtMassa"));
  EXPECT_EQ(campo->EditLabel()->text(), QStringLiteral("edtMassa"));
  campo->EditLabel()->setText(QStringLiteral("Massa (kg)"));
  campo->setObjectName(QStringLiteral("edtMassa2"));
  EXPECT_EQ(campo->EditLabel()->text(), QStringLiteral("Massa (kg)"));
}

}  // namespace
}  // namespace sizerion::ui
