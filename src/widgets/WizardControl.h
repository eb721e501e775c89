#pragma once
// The wizard frame of the main window: the route map on the left, the pages one at a time, and
// the navigation buttons (Main menu, Back, Next, Exit) under them.
//
// Next runs the active page's OnNextButtonClick (which may stop the move), then moves to the first
// enabled page after it; with none, the wizard stays. Back runs OnBackButtonClick, then moves to
// the nearest enabled page before. Main menu and Exit only raise StartButtonClick and
// CancelButtonClick: what they do is the owner's. Next is enabled per page, Back whenever there is
// an enabled page before the active one, and Main menu is shown per page.

#include <QList>
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace sizerion::ui {

class WizardPage;
class WizardRouteMap;

class WizardControl : public QWidget {
  Q_OBJECT

 public:
  explicit WizardControl(QWidget* parent = nullptr);

  // Appends a page in wizard order; the wizard takes it as a child. The first page added becomes
  // the active one (without enter events).
  void AddPage(WizardPage* page);
  [[nodiscard]] const QList<WizardPage*>& Pages() const { return pages_; }
  [[nodiscard]] int IndexOf(const WizardPage* page) const;
  [[nodiscard]] WizardPage* ActivePage() const { return active_; }
  // Makes an enabled page the active one, running the exit handler of the page left and the enter
  // handler of the new page. Returns false (and does nothing) for a page that is not enabled.
  bool SetActivePage(WizardPage* page);

  [[nodiscard]] WizardPage* NextEnabledPage(const WizardPage* from) const;
  [[nodiscard]] WizardPage* PreviousEnabledPage(const WizardPage* from) const;
  // Enables or disables every page from the given one to the last.
  void SetPagesEnabledFrom(const WizardPage* first, bool enabled);

  void Next();
  void Back();

  [[nodiscard]] QPushButton* StartButton() const { return start_; }
  [[nodiscard]] QPushButton* BackButton() const { return back_; }
  [[nodiscard]] QPushButton* NextButton() const { return next_; }
  [[nodiscard]] QPushButton* CancelButton() const { return cancel_; }
  [[nodiscard]] WizardRouteMap* RouteMap() const { return map_; }

 signals:
  void StartButtonClick();
  void CancelButtonClick();
  void ActivePageChanged(sizerion::ui::WizardPage* page);

 private:
  void UpdateButtons();

  QList<WizardPage*> pages_;
  WizardPage* active_ = nullptr;
  WizardRouteMap* map_;
  QStackedWidget* stack_;
  QPushButton* start_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* cancel_;
};

}  // namespace sizerion::ui
