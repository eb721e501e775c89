/*
 * Builds the wizard frame and moves the wizard between its pages. Pages are kept in the order they
 * were added; the stacked widget shows the active one, and the buttons and the route map are
 * refreshed whenever the active page changes or a page raises Changed. Next and Back first commit
 * the field with the focus through TFloatEdit, then let the page's handler stop the move, then
 * pass the chosen neighbour to SetActivePage. SetActivePage runs the exit handler of the old page
 * before the switch and the enter handler of the new page after it.
 */
#include "widgets/WizardControl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "widgets/TFloatEdit.h"
#include "widgets/WizardPage.h"
#include "widgets/WizardRouteMap.h"

namespace sizerion::ui {

WizardControl::WizardControl(QWidget* parent)
    : QWidget(parent),
      map_(new WizardRouteMap(this)),
      stack_(new QStackedWidget(this)),
      start_(new QPushButton(QStringLiteral("Menù principale"), this)),
      back_(new QPushButton(QStringLiteral("< &Indietro"), this)),
      next_(new QPushButton(QStringLiteral("&Avanti >"), this)),
      cancel_(new QPushButton(QStringLiteral("&Esci"), this)) {
  start_->setObjectName(QStringLiteral("StartButton"));
  back_->setObjectName(QStringLiteral("BackButton"));
  next_->setObjectName(QStringLiteral("NextButton"));
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  // Each button is kept from becoming the default button when it takes the focus, and all four
  // share one minimum width.
  for (QPushButton* b : {start_, back_, next_, cancel_}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
  }

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  top->addWidget(map_);
  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  top->addWidget(separator);
  // Stretch 1 gives the page stack all the width that the fixed-width map and the separator leave.
  top->addWidget(stack_, 1);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 6, 8, 8);
  buttons->addWidget(start_);
  buttons->addStretch(1);
  buttons->addWidget(back_);
  buttons->addWidget(next_);
  buttons->addSpacing(12);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(top, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);

  connect(next_, &QPushButton::clicked, this, &WizardControl::Next);
  connect(back_, &QPushButton::clicked, this, &WizardControl::Back);
  // When committing the focused field returns false, StartButtonClick is not raised.
  connect(start_, &QPushButton::clicked, this, [this] {
    if (TFloatEdit::CommitFocusedField(this)) emit StartButtonClick();
  });
  connect(cancel_, &QPushButton::clicked, this, &WizardControl::CancelButtonClick);
  // With no page yet, Back and Next start disabled.
  UpdateButtons();
}

void WizardControl::AddPage(WizardPage* page) {
  pages_ << page;
  stack_->addWidget(page);
  // Changed comes from a caption, enabled-state or button-state change; the map is redrawn too
  // because it lists only enabled pages.
  connect(page, &WizardPage::Changed, this, [this] {
    UpdateButtons();
    map_->update();
  });
  // Only the first page added becomes active here: no enter handler runs and ActivePageChanged is
  // not emitted.
  if (!active_) {
    active_ = page;
    stack_->setCurrentWidget(page);
  }
  UpdateButtons();
  map_->update();
}

int WizardControl::IndexOf(const WizardPage* page) const {
  // indexOf takes a non-const pointer; the cast only serves the lookup. A page not in the wizard
  // gives -1.
  return static_cast<int>(pages_.indexOf(const_cast<WizardPage*>(page)));
}

bool WizardControl::SetActivePage(WizardPage* page) {
  // A null, disabled or foreign page is refused; the page already active returns true without
  // running any handler.
  if (!page || !page->PageEnabled() || IndexOf(page) < 0) return false;
  if (page == active_) return true;
  WizardPage* from = active_;
  if (from && from->OnExitPage) from->OnExitPage(page);
  active_ = page;
  stack_->setCurrentWidget(page);
  if (page->OnEnterPage) page->OnEnterPage(from);
  UpdateButtons();
  map_->update();
  emit ActivePageChanged(page);
  return true;
}

WizardPage* WizardControl::NextEnabledPage(const WizardPage* from) const {
  // An unknown page has index -1, so the search starts at 0. Example: pages A (enabled), B
  // (disabled), C (enabled); from A, i = 1 skips B and C is returned.
  for (int i = IndexOf(from) + 1; i < pages_.size(); ++i)
    if (pages_[i]->PageEnabled()) return pages_[i];
  return nullptr;
}

WizardPage* WizardControl::PreviousEnabledPage(const WizardPage* from) const {
  for (int i = IndexOf(from) - 1; i >= 0; --i)
    if (pages_[i]->PageEnabled()) return pages_[i];
  return nullptr;
}

// An unknown first page changes nothing; each page emits Changed only if its state really changes.
void WizardControl::SetPagesEnabledFrom(const WizardPage* first, bool enabled) {
  const int from = IndexOf(first);
  if (from < 0) return;
  for (int i = from; i < pages_.size(); ++i) pages_[i]->SetPageEnabled(enabled);
}

void WizardControl::Next() {
  if (!active_ || !TFloatEdit::CommitFocusedField(this)) return;
  // A value the user did not type (one opened from a file) is checked too before the page's values
  // are used.
  if (!TFloatEdit::CheckFieldsIn(active_)) return;
  // The handler sets stop to keep the wizard on this page.
  bool stop = false;
  if (active_->OnNextButtonClick) active_->OnNextButtonClick(stop);
  if (stop) return;
  // From the last enabled page there is no next one: the handler has already run, but the wizard
  // stays.
  if (WizardPage* next = NextEnabledPage(active_)) SetActivePage(next);
}

void WizardControl::Back() {
  if (!active_ || !TFloatEdit::CommitFocusedField(this)) return;
  bool stop = false;
  if (active_->OnBackButtonClick) active_->OnBackButtonClick(stop);
  if (stop) return;
  if (WizardPage* previous = PreviousEnabledPage(active_)) SetActivePage(previous);
}

// Without an active page the Main menu button keeps its visibility. Back follows the existence of
// an enabled page before the active one, not a page setting.
void WizardControl::UpdateButtons() {
  if (!active_) {
    back_->setEnabled(false);
    next_->setEnabled(false);
    return;
  }
  start_->setVisible(active_->StartButtonVisible());
  next_->setEnabled(active_->NextButtonEnabled());
  back_->setEnabled(PreviousEnabledPage(active_) != nullptr);
}

}  // namespace sizerion::ui
