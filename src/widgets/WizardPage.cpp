/*
 * Builds one wizard page: two coloured header labels of fixed height above a scroll area whose
 * widget is the body. The caption, enabled-state and button-state setters store the value and emit
 * Changed only when it differs, so the wizard refreshes only on real changes; title and subtitle
 * go straight to their labels and emit nothing. The body type works out its size from its children
 * when it has no layout, and asks the scroll area to measure it again whenever a child is added,
 * removed, moved, resized, shown or hidden.
 */
#include "widgets/WizardPage.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sizerion::ui {

namespace {

// The title's share of the header; the subtitle gets the rest.
constexpr int kTitleHeight = 34;

// White bold text on a filled background, the font grown by pointSizeDelta points, with a fixed
// height.
QLabel* HeaderLabel(QWidget* parent, const QColor& background, int pointSizeDelta, int height) {
  auto* l = new QLabel(parent);
  // Without auto fill the Window colour of the palette would not be painted.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() + pointSizeDelta);
  l->setFont(f);
  l->setFixedHeight(height);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setContentsMargins(6, 0, 6, 0);
  return l;
}

// Room left to the right of and below the farthest child.
constexpr int kMargineCorpo = 12;

// The body of a page. A page laid out by coordinates has no layout to tell its size: the body then
// asks for the box of its children, so the scroll area around it scrolls rather than cuts controls
// off when the window is small.
class CorpoPagina : public QWidget {
 public:
  using QWidget::QWidget;

  // Example: one child at (10, 20) sized 200×100 has right 209 and bottom 119, giving 222×132.
  // Hidden and top-level children are skipped.
  [[nodiscard]] QSize minimumSizeHint() const override {
    if (layout()) return QWidget::minimumSizeHint();
    QRect box;
    for (const QObject* o : children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      if (w && !w->isWindow() && !w->isHidden()) box |= w->geometry();
    }
    // No visible child: no size is asked for.
    if (box.isEmpty()) return {0, 0};
    return {box.right() + 1 + kMargineCorpo, box.bottom() + 1 + kMargineCorpo};
  }
  // Without a layout the preferred size is the minimum one.
  [[nodiscard]] QSize sizeHint() const override { return layout() ? QWidget::sizeHint() : minimumSizeHint(); }

 protected:
  // The filter is installed on each new child, so its later geometry and visibility events reach
  // eventFilter.
  void childEvent(QChildEvent* e) override {
    if (e->added()) e->child()->installEventFilter(this);
    QWidget::childEvent(e);
    if (e->added() || e->removed()) Cambiato();
  }
  // Only a body without a layout reacts; the base result is returned, so the event is not
  // consumed.
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        if (!layout()) Cambiato();
        break;
      default:
        break;
    }
    return QWidget::eventFilter(o, e);
  }

 private:
  // The scroll area measures the body again.
  void Cambiato() {
    // updateGeometry drops the cached hints; the body's parent is the scroll area's viewport,
    // whose parent is the area, and the posted LayoutRequest makes the area read the body's size
    // again.
    updateGeometry();
    if (QWidget* viewport = parentWidget())
      if (QWidget* area = viewport->parentWidget())
        QCoreApplication::postEvent(area, new QEvent(QEvent::LayoutRequest));
  }
};

}  // namespace

// The caption starts as the name passed in.
WizardPage::WizardPage(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  caption_ = name;
  title_ = HeaderLabel(this, QColor(236, 60, 18), 4, kTitleHeight);
  // 60 − 34 leaves 26 pixels, so the two labels fill exactly kHeaderHeight.
  subtitle_ = HeaderLabel(this, QColor(89, 89, 89), 0, kHeaderHeight - kTitleHeight);
  title_->setObjectName(QStringLiteral("title"));
  subtitle_->setObjectName(QStringLiteral("subtitle"));
  // Below the size a page needs, the body scrolls; the header stays.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The body is stretched to fill a larger area; a smaller area scrolls once it drops below the
  // body's minimum size hint.
  scroll_->setWidgetResizable(true);
  body_ = new CorpoPagina;
  body_->setObjectName(QStringLiteral("body"));
  scroll_->setWidget(body_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(title_);
  layout->addWidget(subtitle_);
  // Stretch 1 gives the scroll area all the height below the header.
  layout->addWidget(scroll_, 1);
}

void WizardPage::SetCaption(const QString& caption) {
  // An unchanged value returns early, without emitting Changed.
  if (caption == caption_) return;
  caption_ = caption;
  emit Changed();
}

QString WizardPage::Title() const { return title_->text(); }

void WizardPage::SetTitle(const QString& title) { title_->setText(title); }

QString WizardPage::Subtitle() const { return subtitle_->text(); }

void WizardPage::SetSubtitle(const QString& subtitle) { subtitle_->setText(subtitle); }

void WizardPage::SetPageEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  emit Changed();
}

void WizardPage::SetStartButtonVisible(bool visible) {
  if (visible == startVisible_) return;
  startVisible_ = visible;
  emit Changed();
}

void WizardPage::SetNextButtonEnabled(bool enabled) {
  if (enabled == nextEnabled_) return;
  nextEnabled_ = enabled;
  emit Changed();
}

}  // namespace sizerion::ui
