/*
 * Draws the wizard's enabled pages as a column of rows, each with a node on a vertical line and
 * the caption. Rows are worked out again from the wizard's page list on each call, so they follow
 * enabled-state changes without stored state. A left click on a row makes that page active;
 * hovering over a row shows a pointing-hand cursor.
 */
#include "widgets/WizardRouteMap.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/TFloatEdit.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {
// The first row starts at y 16, each row is 26 high, node centres sit at x 16 and text starts at x
// 30.
constexpr int kTop = 16;
constexpr int kRowHeight = 26;
constexpr int kNodeX = 16;
constexpr int kTextX = 30;
}  // namespace

WizardRouteMap::WizardRouteMap(WizardControl* wizard) : QWidget(wizard), wizard_(wizard) {
  setFixedWidth(kWidth);
  // Mouse tracking delivers move events without a pressed button, for the hover cursor.
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(241, 241, 241));
  setPalette(p);
}

QList<WizardPage*> WizardRouteMap::ListedPages() const {
  QList<WizardPage*> out;
  for (WizardPage* page : wizard_->Pages())
    if (page->PageEnabled()) out << page;
  return out;
}

// Example: the third listed page (i = 2) gets top 16 + 2 × 26 = 68, full width, height 26. A
// disabled page gets an empty rect.
QRect WizardRouteMap::ItemRect(const WizardPage* page) const {
  const QList<WizardPage*> pages = ListedPages();
  const auto i = pages.indexOf(page);
  if (i < 0) return {};
  return {0, kTop + static_cast<int>(i) * kRowHeight, width(), kRowHeight};
}

// Above the first row or below the last one, no page is found.
WizardPage* WizardRouteMap::PageAt(const QPoint& pos) const {
  for (WizardPage* page : ListedPages())
    if (ItemRect(page).contains(pos)) return page;
  return nullptr;
}

void WizardRouteMap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QList<WizardPage*> pages = ListedPages();
  const QColor line(170, 170, 170);
  const QColor accent(236, 60, 18);
  // The joining line runs from the first node's centre to the last one's, so it needs at least two
  // rows.
  if (pages.size() > 1) {
    p.setPen(QPen(line, 2));
    const int y0 = ItemRect(pages.front()).center().y();
    const int y1 = ItemRect(pages.back()).center().y();
    p.drawLine(kNodeX, y0, kNodeX, y1);
  }
  for (WizardPage* page : pages) {
    const QRect r = ItemRect(page);
    // The active page gets a filled accent node and a bold caption; the others get a white node
    // with a grey ring.
    const bool active = page == wizard_->ActivePage();
    p.setPen(QPen(active ? accent : line, 2));
    p.setBrush(active ? accent : QColor(Qt::white));
    p.drawEllipse(QPoint(kNodeX, r.center().y()), 5, 5);
    QFont f = font();
    f.setBold(active);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect text(kTextX, r.top(), r.width() - kTextX - 4, r.height());
    // A caption wider than the text area (map width minus 34) is cut short with an ellipsis.
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(page->Caption(), Qt::ElideRight, text.width()));
  }
}

void WizardRouteMap::mousePressEvent(QMouseEvent* event) {
  // Other buttons are ignored and not passed to the base widget.
  if (event->button() != Qt::LeftButton) return;
  WizardPage* page = PageAt(event->position().toPoint());
  // Moving on from the map is moving on: the field with the focus is accepted first.
  if (page && TFloatEdit::CommitFocusedField(this)) wizard_->SetActivePage(page);
}

void WizardRouteMap::mouseMoveEvent(QMouseEvent* event) {
  setCursor(PageAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace sizerion::ui
