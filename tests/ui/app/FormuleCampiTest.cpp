// File > Formulas in fields: every numeric field of the pages takes a formula, or none does; a formula
// accepted is the value of a typed number, held to the field's bounds exactly as that number would be.

#include <QLineEdit>

#include "app/PinzaDiProva.h"

namespace sizerion::ui {
namespace {

class FormuleCampi : public PinzaDiProva {
 public:
  void SetUp() override {
    PinzaDiProva::SetUp();
    TFloatEdit::SetErrorMessage([this](QWidget*, const QString& testo) { errori << testo; });
  }
  void TearDown() override {
    TFloatEdit::SetErrorMessage({});
    PinzaDiProva::TearDown();
  }
  void CreaCon(bool formule) {
    OpzioniAvvio opzioni;
    opzioni.DurataSplashMs = 0;
    opzioni.Formule = formule;
    opzioni.SalvaFormule = [this](bool attive) { salvate << attive; };
    mw = std::make_unique<MainWindow>(catalogo, opzioni);
    auto finti = std::make_unique<DialoghiFinti>();
    dialoghi = finti.get();
    mw->Documento().ImpostaDialoghi(std::move(finti));
  }
  // How many numeric fields of the pages take formulas, and how many there are.
  [[nodiscard]] std::pair<int, int> ConFormule() const {
    int con = 0, tutti = 0;
    for (WizardPage* p : mw->Wizard().Pages()) {
      for (const TFloatEdit* campo : p->findChildren<TFloatEdit*>()) {
        ++tutti;
        if (campo->AllowExpression()) ++con;
      }
    }
    return {con, tutti};
  }
  static void Digita(TFloatEdit* campo, const QString& testo) {
    campo->setFocus(Qt::OtherFocusReason);
    campo->lineEdit()->selectAll();
    QTest::keyClicks(campo, testo);
  }

  QStringList errori;
  QList<bool> salvate;
};

TEST_F(FormuleCampi, TheMenuItemTurnsFormulasOnAndOffForEveryField) {
  CreaCon(false);
  QAction* voce = Azione("FormuleCampi1");
  EXPECT_TRUE(voce->isCheckable());
  EXPECT_FALSE(voce->isChecked()) << "off by default";
  EXPECT_EQ(voce->text(), QStringLiteral("Formulas in fields"));
  const auto [nessuno, tutti] = ConFormule();
  EXPECT_GT(tutti, 40) << "the fields of every route";
  EXPECT_EQ(nessuno, 0);

  voce->trigger();
  EXPECT_TRUE(voce->isChecked());
  EXPECT_EQ(ConFormule(), std::make_pair(tutti, tutti));
  voce->trigger();
  EXPECT_FALSE(voce->isChecked());
  EXPECT_EQ(ConFormule().first, 0);
  EXPECT_EQ(salvate, QList<bool>({true, false})) << "the choice is kept";

  mw->ApplicaLingua(false);
  EXPECT_EQ(voce->text(), QStringLiteral("Formule nei campi"));
}

TEST_F(FormuleCampi, TheSettingStartsTheWindowWithFormulasOn) {
  CreaCon(true);
  EXPECT_TRUE(Azione("FormuleCampi1")->isChecked());
  const auto [con, tutti] = ConFormule();
  EXPECT_EQ(con, tutti);
  EXPECT_TRUE(salvate.isEmpty()) << "starting writes nothing";
}

TEST_F(FormuleCampi, AFormulaIsAcceptedAndBoundedAsATypedNumber) {
  CreaCon(true);
  FinoAlCarico(0);
  TFloatEdit* massa = Campo("edtMassa");  // 3 decimals, bounds 0 and 100000
  int accettazioni = 0;
  QObject::connect(massa, &TFloatEdit::OnAccept, massa, [&accettazioni] { ++accettazioni; });

  Digita(massa, QStringLiteral("1500/60"));
  QTest::keyClick(massa, Qt::Key_Return);
  EXPECT_TRUE(errori.isEmpty());
  EXPECT_EQ(massa->Value(), 25);
  EXPECT_EQ(accettazioni, 1);

  // A formula's value is the program's, not the user's typing: held as computed and shown with the
  // field's 3 decimals or as many more (up to 6) as reading it back needs.
  Digita(massa, QStringLiteral("2*pi"));
  QTest::keyClick(massa, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(massa->Value(), 6.283185307179586);
  EXPECT_EQ(massa->text(), QStringLiteral("6.283185"));
  EXPECT_EQ(accettazioni, 2);

  // Beyond the bounds: the range message, no OnAccept, the focus kept.
  Digita(massa, QStringLiteral("1e6*2"));
  QTest::keyClick(massa, Qt::Key_Return);
  ASSERT_EQ(errori.size(), 1);
  EXPECT_EQ(errori.front(), QStringLiteral("Value must be between 0 and 100000"));
  EXPECT_EQ(accettazioni, 2);
  errori.clear();

  // Refused formulas: the evaluator's message, the formula left to mend, no OnAccept.
  struct Caso {
    const char* formula;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"3e", "Wrong number."},     {"massa+1", "Unknown variable"}, {"((1+2)", "Error in formula!"},
      {"1/0", "Wrong expression"}, {"2*-3", "Error in formula!"},
  };
  for (const Caso& c : casi) {
    errori.clear();
    Digita(massa, QString::fromLatin1(c.formula));
    QTest::keyClick(massa, Qt::Key_Return);
    ASSERT_EQ(errori.size(), 1) << c.formula;
    EXPECT_EQ(errori.front(), QString::fromLatin1(c.messaggio)) << c.formula;
    EXPECT_EQ(massa->lineEdit()->text(), QString::fromLatin1(c.formula));
    EXPECT_EQ(accettazioni, 2) << c.formula;
  }
}

// Next accepts the focused field first: a formula typed there is the value the route copies.
TEST_F(FormuleCampi, NextUsesAFormulaTypedAndNotYetAccepted) {
  CreaCon(true);
  FinoAlCarico(0);
  Digita(Campo("edtMassa"), QStringLiteral("2*1.25"));
  Avanti();
  EXPECT_TRUE(errori.isEmpty());
  EXPECT_EQ(Attiva(), "wpnzTipoDim");
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.5f);

  // A refused formula stops Next.
  Mappa(QStringLiteral("wpnzCarico"));
  Digita(Campo("edtMassa"), QStringLiteral("2*"));
  Avanti();
  EXPECT_EQ(errori, QStringList({QStringLiteral("Error in formula!")}));
  EXPECT_EQ(Attiva(), "wpnzCarico");
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.5f);
}

// With formulas off, a formula is not one number: it stays as typed (never cut down to the "2" the
// field could read) and is refused when accepted, the field keeping its last value.
TEST_F(FormuleCampi, OffAFieldTakesOnlyNumbers) {
  CreaCon(false);
  FinoAlCarico(0);
  TFloatEdit* massa = Campo("edtMassa");
  massa->SetValue(4);
  Digita(massa, QStringLiteral("2*pi"));
  EXPECT_EQ(massa->lineEdit()->text(), QStringLiteral("2*pi"));
  QTest::keyClick(massa, Qt::Key_Return);
  ASSERT_EQ(errori.size(), 1);
  EXPECT_TRUE(errori.front().startsWith(QStringLiteral("'2*pi' is not a valid floating point value")));
  EXPECT_EQ(massa->Value(), 4);
}

}  // namespace
}  // namespace sizerion::ui
