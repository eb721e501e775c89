/*
 * Exercises a combo box whose items carry check marks. The fixture fills it with three unchecked
 * items, and each test drives it through its setters, its select and deselect actions, or real
 * mouse clicks in the opened list, counting Changed emissions with a signal spy. The popup tests
 * show the box and wait for both windows to be exposed before clicking at the centre of an item's
 * visual rect.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "widgets/CheckedComboBox.h"

namespace sizerion::ui {
namespace {

class CheckedComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from these three items, so indexes 0, 1 and 2 are QP, QA and QT; the last
    // test replaces them.
    lista.SetItems({QStringLiteral("QP"), QStringLiteral("QA"), QStringLiteral("QT")});
  }
  CheckedComboBox lista;
};

TEST_F(CheckedComboBoxTest, ItemsStartUncheckedAndAreCheckedOneByOne) {
  QSignalSpy cambi(&lista, &CheckedComboBox::Changed);
  EXPECT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista.Items(), QStringList({"QP", "QA", "QT"}));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(lista.Checked(i));
  EXPECT_EQ(lista.CheckedText(), QString());

  lista.SetChecked(2, true);
  lista.SetChecked(0, true);
  EXPECT_EQ(lista.CheckedText(), QStringLiteral("QP,QT"));
  // One Changed per call that flips a state: two calls, two signals.
  EXPECT_EQ(cambi.count(), 2);
  lista.SetChecked(0, true);  // no change, no signal
  EXPECT_EQ(cambi.count(), 2);
  EXPECT_FALSE(lista.Checked(7));  // out of range reads as unchecked
}

TEST_F(CheckedComboBoxTest, SelectAllAndDeselectAllCommands) {
  QSignalSpy cambi(&lista, &CheckedComboBox::Changed);
  // The same texts in both languages.
  EXPECT_EQ(lista.SelectAllAction()->text(), QStringLiteral("&Select all"));
  EXPECT_EQ(lista.DeselectAllAction()->text(), QStringLiteral("&Deselect all"));
  lista.SelectAllAction()->trigger();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lista.Checked(i));
  EXPECT_EQ(lista.CheckedText(), QStringLiteral("QP,QA,QT"));
  lista.DeselectAllAction()->trigger();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(lista.Checked(i));
  // Two triggers give two signals, so each action emits once for its whole batch and not once per
  // item.
  EXPECT_EQ(cambi.count(), 2);
}

TEST_F(CheckedComboBoxTest, ClickInTheOpenListTogglesAndKeepsItOpen) {
  lista.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
  lista.showPopup();
  QAbstractItemView* vista = lista.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vista->window()));
  QSignalSpy cambi(&lista, &CheckedComboBox::Changed);
  // Row 1 is QA, so this point inside the viewport hits that item wherever the popup was placed.
  const QPoint centro = vista->visualRect(vista->model()->index(1, 0)).center();
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_TRUE(lista.Checked(1));
  // The popup stays open after a toggle, so several items can be changed in one visit.
  EXPECT_TRUE(vista->isVisible());
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_FALSE(lista.Checked(1));
  EXPECT_EQ(cambi.count(), 2);
  lista.hidePopup();
}

// The list opens over the box with an item under the pointer: the release of the click that opened
// it must not toggle that item.
TEST_F(CheckedComboBoxTest, ReleaseOfTheOpeningClickTogglesNothing) {
  lista.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
  lista.showPopup();
  QAbstractItemView* vista = lista.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vista->window()));
  const QPoint centro = vista->visualRect(vista->model()->index(0, 0)).center();
  // A release with no press inside the view acts like the end of the click that opened the popup.
  QTest::mouseRelease(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_FALSE(lista.Checked(0));
  EXPECT_TRUE(vista->isVisible());
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_TRUE(lista.Checked(0));
  lista.hidePopup();
}

TEST_F(CheckedComboBoxTest, NewItemsReplaceTheOldOnesSilently) {
  lista.SelectAll();
  QSignalSpy cambi(&lista, &CheckedComboBox::Changed);
  lista.SetItems({QStringLiteral("DA")});
  EXPECT_EQ(lista.Count(), 1);
  EXPECT_FALSE(lista.Checked(0));
  // Replacing the items emits nothing although three checked items disappear, and the new item
  // starts unchecked.
  EXPECT_EQ(cambi.count(), 0);
}

}  // namespace
}  // namespace sizerion::ui
