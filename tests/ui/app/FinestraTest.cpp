/*
 * Checks the main window's menu commands, its two exit paths and the layout of its panels, each
 * test on the fresh English window with an empty catalogue that the fixture's SetUp builds. The
 * window is reached through the fixture's helpers, so a widget renamed or of another class ends
 * the test with its name.
 */
#include <QAction>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>

#include "app/FinestraDiProva.h"

namespace sizerion::ui {
namespace {

using Finestra = FinestraDiProva;

TEST_F(Finestra, MenuCommandsShortcutsAndExit) {
  struct Caso {
    QAction* azione;
    QKeySequence scorciatoia;
    bool abilitata;
  };
  // One row per File menu action: its expected shortcut and enabled state. Preferences has none,
  // so an empty QKeySequence is expected.
  const Caso casi[] = {
      {Azione("Nuovo1"), QKeySequence(Qt::CTRL | Qt::Key_N), true},
      {Azione("Apri1"), QKeySequence(Qt::CTRL | Qt::Key_O), true},
      {Azione("Salva1"), QKeySequence(Qt::CTRL | Qt::Key_S), true},
      {Azione("SalvaCome1"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true},
      {Azione("Stampa1"), QKeySequence(QKeySequence::Print), true},  // the report page on a printer
      {Azione("Preferenze1"), QKeySequence(), true},
      {Azione("Esci1"), QKeySequence(Qt::CTRL | Qt::Key_Q), true},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(c.azione->shortcut(), c.scorciatoia) << c.azione->text().toStdString();
    EXPECT_EQ(c.azione->isEnabled(), c.abilitata) << c.azione->text().toStdString();
  }
  mw->show();
  // Waiting for the exposed window makes the hidden state checked next the effect of Exit alone,
  // not of a show still pending.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
  Azione("Esci1")->trigger();
  EXPECT_FALSE(mw->isVisible());
  // The wizard's Exit closes the window as well; nothing was changed, so nothing is asked.
  mw->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
  Wizard()->CancelButton()->click();
  EXPECT_FALSE(mw->isVisible());
  // The fake dialogs record every question in Domande: empty means no save prompt came up on an
  // unmodified project.
  EXPECT_TRUE(dialoghi->Domande.isEmpty());
}

TEST_F(Finestra, InstalledThreeDViewTakesThePlaceholdersPlace) {
  auto* vista = new QWidget;
  mw->Pannello().InstallaVista3D(vista);
  EXPECT_EQ(mw->Pannello().Vista3D(), vista);
  EXPECT_TRUE(vista->isHidden());  // like the placeholder before any device choice
  // No widget named vista3D is left, so the placeholder is replaced, not kept beside the new view.
  EXPECT_EQ(mw->findChildren<QWidget*>(QStringLiteral("vista3D")).size(), 0);
  // Item 2 of the device list shows the view; the main menu hides it again.
  ScegliDispositivo(2);
  EXPECT_FALSE(vista->isHidden());
  MenuPrincipale();
  EXPECT_TRUE(vista->isHidden());
}

TEST_F(Finestra, SidePanelHoldsViewChartAndMemoInOrder) {
  auto* pannello = qobject_cast<QSplitter*>(Memo()->parentWidget());
  ASSERT_NE(pannello, nullptr);
  ASSERT_EQ(pannello->count(), 4);
  EXPECT_EQ(pannello->widget(0), mw->Pannello().Vista3D());
  EXPECT_EQ(pannello->widget(1), mw->Pannello().Grafico());
  EXPECT_EQ(pannello->widget(2), Memo());
  // The "Limits" panel of the chosen item, under the memo, hidden until an item is chosen.
  EXPECT_EQ(pannello->widget(3), mw->Pannello().Limiti());
  // isVisibleTo asks about the window itself, so this holds though the window was never shown.
  EXPECT_FALSE(mw->Pannello().Limiti()->isVisibleTo(mw.get()));
  EXPECT_EQ(pannello->handleWidth(), 3);
  auto* principale = qobject_cast<QSplitter*>(mw->centralWidget());
  ASSERT_NE(principale, nullptr);
  EXPECT_EQ(principale->handleWidth(), 2);
  EXPECT_EQ(principale->widget(0), Wizard());
  EXPECT_EQ(Wizard()->RouteMap()->width(), 187);
}

}  // namespace
}  // namespace sizerion::ui
