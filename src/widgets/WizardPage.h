#pragma once
// One page of the wizard: a 60-pixel header (title on red-orange, subtitle on grey) above a body
// that the page's owner fills, inside a scroll area (a window too small for the page scrolls it). Routing is
// done by enabling and disabling pages; the handlers are assigned by the owner and run by WizardControl:
//   OnNextButtonClick(stop)  before Next leaves the page; setting stop keeps the wizard here
//   OnBackButtonClick(stop)  before Back leaves the page
//   OnEnterPage(from)        after the page became the active one (from: the page left, or null)
//   OnExitPage(to)           before the page stops being the active one

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;

namespace sizerion::ui {

class WizardPage : public QWidget {
  Q_OBJECT

 public:
  explicit WizardPage(const QString& name, QWidget* parent = nullptr);

  [[nodiscard]] QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  [[nodiscard]] QString Title() const;
  void SetTitle(const QString& title);
  [[nodiscard]] QString Subtitle() const;
  void SetSubtitle(const QString& subtitle);

  // Whether navigation may land on the page and the route map lists it.
  [[nodiscard]] bool PageEnabled() const { return enabled_; }
  void SetPageEnabled(bool enabled);

  [[nodiscard]] bool StartButtonVisible() const { return startVisible_; }
  void SetStartButtonVisible(bool visible);
  [[nodiscard]] bool NextButtonEnabled() const { return nextEnabled_; }
  void SetNextButtonEnabled(bool enabled);

  // A free number the owner keeps with the page (the chosen row of a selection page, ...).
  [[nodiscard]] int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // The area under the header where the page's controls go; it scrolls when the page is smaller
  // than the controls need.
  [[nodiscard]] QWidget* Body() const { return body_; }
  [[nodiscard]] QScrollArea* ScrollArea() const { return scroll_; }
  [[nodiscard]] QLabel* TitleLabel() const { return title_; }
  [[nodiscard]] QLabel* SubtitleLabel() const { return subtitle_; }

  std::function<void(bool& stop)> OnNextButtonClick;
  std::function<void(bool& stop)> OnBackButtonClick;
  std::function<void(WizardPage* from)> OnEnterPage;
  std::function<void(WizardPage* to)> OnExitPage;

  static constexpr int kHeaderHeight = 60;

 signals:
  // Caption, enabled state or button state changed: the wizard redraws its map and buttons.
  void Changed();

 private:
  QString caption_;
  QLabel* title_;
  QLabel* subtitle_;
  QScrollArea* scroll_;
  QWidget* body_;
  bool enabled_ = true;
  bool startVisible_ = true;
  bool nextEnabled_ = true;
  int tag_ = 0;
};

}  // namespace sizerion::ui
