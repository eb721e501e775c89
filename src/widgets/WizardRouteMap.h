#pragma once
// The route map at the left of the wizard: the enabled pages by caption in wizard order, the
// active one in bold. Clicking a listed page makes it the active page directly, without running
// any Next handler (its exit and enter handlers do run).

#include <QWidget>

namespace sizerion::ui {

class WizardControl;
class WizardPage;

class WizardRouteMap : public QWidget {
  Q_OBJECT

 public:
  explicit WizardRouteMap(WizardControl* wizard);

  [[nodiscard]] QList<WizardPage*> ListedPages() const;
  // Where a listed page is drawn (empty for a page that is not listed).
  [[nodiscard]] QRect ItemRect(const WizardPage* page) const;
  [[nodiscard]] WizardPage* PageAt(const QPoint& pos) const;

  static constexpr int kWidth = 187;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  WizardControl* wizard_;
};

}  // namespace sizerion::ui
