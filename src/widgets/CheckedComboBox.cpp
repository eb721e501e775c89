/*
 * Keeps the items in its own QStandardItemModel, each checkable but not selectable, and paints the
 * closed box with the checked texts instead of a current item. An event filter on the popup's view
 * and viewport turns a left click into a toggle, and Space does the same. The context menu, on the
 * closed box and on the open list alike, reaches SetAll through its two actions.
 */
#include "widgets/CheckedComboBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

namespace sizerion::ui {

CheckedComboBox::CheckedComboBox(QWidget* parent)
    : QComboBox(parent), model_(new QStandardItemModel(this)), menu_(new QMenu(this)) {
  setModel(model_);
  setEditable(false);
  selectAll_ = menu_->addAction(QStringLiteral("&Select all"));
  deselectAll_ = menu_->addAction(QStringLiteral("&Deselect all"));
  connect(selectAll_, &QAction::triggered, this, &CheckedComboBox::SelectAll);
  connect(deselectAll_, &QAction::triggered, this, &CheckedComboBox::DeselectAll);
  // The viewport receives the mouse presses and releases, while the view itself receives the key
  // presses; eventFilter handles both.
  view()->viewport()->installEventFilter(this);
  view()->installEventFilter(this);
  // The open list's right-click menu is the same menu as the closed box's, placed at the pointer
  // in screen coordinates.
  view()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { menu_->exec(view()->viewport()->mapToGlobal(pos)); });
}

void CheckedComboBox::SetItems(const QStringList& items) {
  model_->clear();
  for (const QString& text : items) {
    auto* item = new QStandardItem(text);
    // Without ItemIsSelectable a click only changes the check mark.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    model_->appendRow(item);
  }
  update();
}

QStringList CheckedComboBox::Items() const {
  QStringList out;
  for (int i = 0; i < model_->rowCount(); ++i) out << model_->item(i)->text();
  return out;
}

// An index out of range gives a null item, which reads as unchecked.
bool CheckedComboBox::Checked(int index) const {
  const QStandardItem* item = model_->item(index);
  return item && item->checkState() == Qt::Checked;
}

void CheckedComboBox::SetChecked(int index, bool checked) {
  QStandardItem* item = model_->item(index);
  // An out-of-range index is ignored, and setting the mark an item already has returns early, so
  // it raises no Changed.
  if (!item || Checked(index) == checked) return;
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  update();
  emit Changed();
}

void CheckedComboBox::Toggle(int index) { SetChecked(index, !Checked(index)); }

// Sets every row and raises Changed once for the whole pass, even when no mark moved or the list
// is empty.
void CheckedComboBox::SetAll(bool checked) {
  for (int i = 0; i < model_->rowCount(); ++i)
    model_->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  update();
  emit Changed();
}

void CheckedComboBox::SelectAll() { SetAll(true); }

void CheckedComboBox::DeselectAll() { SetAll(false); }

QString CheckedComboBox::CheckedText() const {
  QStringList checked;
  for (int i = 0; i < model_->rowCount(); ++i)
    if (Checked(i)) checked << model_->item(i)->text();
  return checked.join(delimiter_);
}

void CheckedComboBox::SetDelimiter(const QString& delimiter) {
  delimiter_ = delimiter;
  update();
}

void CheckedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The closed box shows the joined checked items rather than the current index's text, and draws
  // no icon; with nothing checked it shows empty.
  opt.currentText = CheckedText();
  opt.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void CheckedComboBox::contextMenuEvent(QContextMenuEvent* event) {
  menu_->exec(event->globalPos());
  event->accept();
}

void CheckedComboBox::showPopup() {
  // Cleared on each opening, so a release can only toggle after a new press inside this popup.
  pressedInList_ = false;
  QComboBox::showPopup();
}

bool CheckedComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()->viewport() && event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressedInList_ = true;
  }
  // Taking the release before the popup sees it keeps the list open and toggles the item instead
  // of choosing it.
  if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton) {
      const QModelIndex index = view()->indexAt(me->position().toPoint());
      if (index.isValid() && pressedInList_) Toggle(index.row());
      pressedInList_ = false;
      // Every left release in the viewport is consumed, over an item or not, so the popup never
      // takes it as a choice and closes.
      return true;
    }
  }
  if (watched == view() && event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() == Qt::Key_Space) {
      const QModelIndex index = view()->currentIndex();
      if (index.isValid()) Toggle(index.row());
      // Space is consumed even when there is no current item.
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace sizerion::ui
