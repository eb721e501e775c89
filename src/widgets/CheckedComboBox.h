#pragma once
// A drop-down list with a check box per item (the family and code filters of the gripper and
// shock absorber verification pages). Clicking an item toggles it and keeps the list open; the
// closed box shows the checked items joined by commas. A context menu offers "&Select all" and
// "&Deselect all". Changed is raised after every change of the check marks, whether made by the
// user or by the calls below (block signals around bulk restores that must stay silent).

#include <QComboBox>
#include <QStringList>

class QAction;
class QMenu;
class QStandardItemModel;

namespace sizerion::ui {

class CheckedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CheckedComboBox(QWidget* parent = nullptr);

  // Replaces the items; all start unchecked. Raises no Changed.
  void SetItems(const QStringList& items);
  [[nodiscard]] QStringList Items() const;
  [[nodiscard]] int Count() const { return count(); }
  [[nodiscard]] bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  void SelectAll();
  void DeselectAll();
  // The checked items joined by the delimiter, as the closed box shows them.
  [[nodiscard]] QString CheckedText() const;
  [[nodiscard]] QString Delimiter() const { return delimiter_; }
  void SetDelimiter(const QString& delimiter);

  [[nodiscard]] QAction* SelectAllAction() const { return selectAll_; }
  [[nodiscard]] QAction* DeselectAllAction() const { return deselectAll_; }

  void showPopup() override;

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Toggle(int index);
  void SetAll(bool checked);

  QStandardItemModel* model_;
  QMenu* menu_;
  QAction* selectAll_;
  QAction* deselectAll_;
  QString delimiter_ = QStringLiteral(",");
  // A press inside the open list: only the release of such a press toggles an item, not the release
  // of the click that opened the list over the item under the pointer.
  bool pressedInList_ = false;
};

}  // namespace sizerion::ui
