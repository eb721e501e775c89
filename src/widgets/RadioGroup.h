#pragma once
// A framed group of radio buttons with an item index (-1: none chosen), the choice control of the
// wizard pages (device kind, sizing kind, shock absorber load, order-code options). Click is raised
// only when the user clicks an item; setting the index from code is silent.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace sizerion::ui {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  [[nodiscard]] QStringList Items() const;
  void SetItemText(int index, const QString& text);
  [[nodiscard]] int Count() const;
  [[nodiscard]] QRadioButton* Button(int index) const;
  [[nodiscard]] int ItemIndex() const;
  void SetItemIndex(int index);

 signals:
  void Click(int index);

 private:
  QButtonGroup* group_;
  QVBoxLayout* layout_;
};

}  // namespace sizerion::ui
