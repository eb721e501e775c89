// Every action that moves on accepts first the numeric field that holds the focus, exactly as
// leaving it would: a value beyond the field's bounds is refused with the range message, the focus
// goes back to the field and the action does not happen; a value typed and not yet accepted is the
// one the action uses. And a field reads "." and "," as the decimal separator under any locale.

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include "FinestraAttiva.h"
#include "app/PinzaDiProva.h"

namespace sizerion::ui {
namespace {

class AccettazioneCampo : public PinzaDiProva {
 public:
  void SetUp() override {
    PinzaDiProva::SetUp();
    TFloatEdit::SetErrorMessage([this](QWidget*, const QString& testo) { errori << testo; });
  }
  void TearDown() override {
    TFloatEdit::SetErrorMessage({});
    PinzaDiProva::TearDown();
  }

  // Types into the field that has the focus, without leaving it.
  static void Digita(TFloatEdit* campo, const QString& testo) {
    campo->setFocus(Qt::OtherFocusReason);
    campo->lineEdit()->selectAll();
    QTest::keyClicks(campo, testo);
  }
  // The gripper route up to the verification page with a small load.
  void FinoAllaVerifica() {
    FinoAlCarico(0);
    ScriviCarico({});
    FinoAllaVerificaStatica(0, 0, 0);
    Scrivi("edtPressione", 6);
  }

  QStringList errori;
  QTemporaryDir cartella;
};

TEST_F(AccettazioneCampo, ARefusedValueStopsEveryActionThatMovesOn) {
  struct Caso {
    const char* azione;
    const char* pagina;  // where the action starts
    // The field typed into; for the verification page a bound is put on the pressure field, the
    // route's own bounded fields being on the load page.
    const char* campo;
    std::function<void(AccettazioneCampo&)> esegui;
  };
  const Caso casi[] = {
      {"Next", "wpnzCarico", "edtMassa", [](AccettazioneCampo& t) { t.Wizard()->NextButton()->click(); }},
      {"Back", "wpnzCarico", "edtMassa", [](AccettazioneCampo& t) { t.Wizard()->BackButton()->click(); }},
      {"route map", "wpnzCarico", "edtMassa",
       [](AccettazioneCampo& t) { t.Mappa(QStringLiteral("wComponente")); }},
      {"Main menu", "wpnzCarico", "edtMassa", [](AccettazioneCampo& t) { t.MenuPrincipale(); }},
      {"Save", "wpnzCarico", "edtMassa",
       [](AccettazioneCampo& t) { t.Azione(QStringLiteral("Salva1"))->trigger(); }},
      {"Select - Verify", "wpnzCalcola", "edtPressione", [](AccettazioneCampo& t) { t.SelezionaVerifica(); }},
      {"Print Report", "wpnzCalcola", "edtPressione",
       [](AccettazioneCampo& t) { t.W<QPushButton>(QStringLiteral("JvSpeedButton1"))->click(); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.azione);
    Crea(true);
    errori.clear();
    messaggi.clear();
    int report = 0;
    mw->Contesto().Azioni().StampaReport = [&report](const core::PaginaReport&,
                                                     const report::SorgentiImmagini&, const QString&, bool) {
      ++report;
      return report::EsitoAzione{};
    };
    FinoAllaVerifica();
    if (QString::fromLatin1(c.pagina) == "wpnzCalcola") {
      SelezionaVerifica();
      Campo("edtPressione")->SetMaxValue(10);
    } else {
      Mappa(QStringLiteral("wpnzCarico"));
    }
    ASSERT_EQ(Attiva(), c.pagina);
    const core::StatoApplicazione prima = mw->Stato();
    const QString memo = Memo()->toPlainText();
    dialoghi->FileSalva = {cartella.filePath(QStringLiteral("p.pnz"))};
    TFloatEdit* campo = Campo(QString::fromLatin1(c.campo));

    Digita(campo, QStringLiteral("999999999"));
    c.esegui(*this);

    ASSERT_EQ(errori.size(), 1);
    EXPECT_EQ(errori.front(), QString::fromLatin1(QString::fromLatin1(c.campo) == "edtMassa"
                                                      ? "Value must be between 0 and 100000"
                                                      : "Value must be between 0 and 10"));
    EXPECT_EQ(Attiva(), c.pagina) << "the wizard stays";
    // The field is its line edit's focus proxy: it is the window's focus widget.
    EXPECT_EQ(mw->window()->focusWidget(), static_cast<QWidget*>(campo)) << "the focus is back in the field";
    EXPECT_EQ(mw->Stato().Pinza.Massa, prima.Pinza.Massa);
    EXPECT_EQ(mw->Stato().Pinza.Pressione, prima.Pinza.Pressione);
    EXPECT_EQ(Memo()->toPlainText(), memo) << "nothing was computed";
    EXPECT_EQ(report, 0);
    EXPECT_TRUE(dialoghi->Salvataggi.isEmpty()) << "nothing was saved";
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("p.pnz"))));
    EXPECT_EQ(Abilitate().front(), "wApplicazione");
    EXPECT_TRUE(Pagina(QString::fromLatin1(c.pagina))->PageEnabled());
  }
}

// A value typed and not yet accepted is accepted by the action itself: Select - Verify computes with
// it and Next copies it, with one OnAccept each.
TEST_F(AccettazioneCampo, ATypedValueIsTheOneTheActionUses) {
  FinoAllaVerifica();
  Digita(Campo("edtPressione"), QStringLiteral("4"));
  SelezionaVerifica();
  EXPECT_TRUE(errori.isEmpty());
  EXPECT_EQ(mw->Stato().Pinza.Pressione, 4.f);
  EXPECT_TRUE(Verifica().RisultatiCorrenti());
  // Leaving the field later accepts nothing more: the results stay.
  W<QPushButton>(QStringLiteral("btnPnzSelVer"))->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(Verifica().RisultatiCorrenti());

  Mappa(QStringLiteral("wpnzCarico"));
  Digita(Campo("edtMassa"), QStringLiteral("2.5"));
  Avanti();
  EXPECT_EQ(Attiva(), "wpnzTipoDim");
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.5f);
}

// With a real click the button takes the focus before it is released: the refusal still stops it.
TEST_F(AccettazioneCampo, AClickThatTakesTheFocusIsStoppedToo) {
  FinoAlCarico(0);
  mw->resize(1366, 768);
  ASSERT_TRUE(test::MostraAttiva(mw.get()));
  TFloatEdit* massa = Campo("edtMassa");
  Digita(massa, QStringLiteral("999999999"));
  ASSERT_TRUE(massa->hasFocus());
  QPushButton* avanti = Wizard()->NextButton();
  QTest::mouseClick(avanti, Qt::LeftButton, Qt::NoModifier, avanti->rect().center());
  QTest::qWait(50);
  EXPECT_EQ(Attiva(), "wpnzCarico");
  EXPECT_EQ(errori.size(), 1);
  EXPECT_TRUE(massa->hasFocus());
  EXPECT_EQ(mw->Stato().Pinza.Massa, 0.f);
}

// Under an Italian locale "2.5" typed in Mass is two and a half kilograms, not 25.
TEST_F(AccettazioneCampo, ItalianLocaleReadsBothSeparators) {
  const QLocale prima;
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  Crea(true);
  FinoAlCarico(0);
  TFloatEdit* massa = Campo("edtMassa");
  for (const char* testo : {"2.5", "2,5"}) {
    SCOPED_TRACE(testo);
    Digita(massa, QString::fromLatin1(testo));
    QTest::keyClick(massa, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(massa->Value(), 2.5);
    EXPECT_EQ(massa->text(), QStringLiteral("2,500"));
  }
  Avanti();
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.5f);
  mw.reset();
  QLocale::setDefault(prima);
}

}  // namespace
}  // namespace sizerion::ui
