/*
 * Holds the buttons in an exclusive QButtonGroup whose ids are their positions, so ItemIndex and
 * Button both go by id. Click is forwarded from idClicked, which setChecked does not raise.
 */
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sizerion::ui {

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
  group_->setExclusive(true);
  layout_->setSpacing(8);
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::Click);
}

void RadioGroup::SetItems(const QStringList& items) {
  // The old buttons are removed and deleted before the new ids 0..n-1 are given out, so no id is
  // left over from a longer list.
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    group_->addButton(b, i);
    layout_->addWidget(b);
  }
}

QStringList RadioGroup::Items() const {
  QStringList out;
  // Relies on the ids running 0..Count()-1.
  for (int i = 0; i < Count(); ++i) out << Button(i)->text();
  return out;
}

void RadioGroup::SetItemText(int index, const QString& text) {
  if (QRadioButton* b = Button(index)) b->setText(text);
}

int RadioGroup::Count() const { return static_cast<int>(group_->buttons().size()); }

QRadioButton* RadioGroup::Button(int index) const {
  return qobject_cast<QRadioButton*>(group_->button(index));
}

// checkedId gives -1 when no button is checked.
int RadioGroup::ItemIndex() const { return group_->checkedId(); }

// An index with no button, -1 among them, falls through to unchecking every button.
void RadioGroup::SetItemIndex(int index) {
  if (QRadioButton* b = Button(index)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group cannot uncheck its last button.
  group_->setExclusive(false);
  for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
  group_->setExclusive(true);
}

}  // namespace sizerion::ui
