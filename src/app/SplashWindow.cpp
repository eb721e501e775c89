/*
 * A fixed square start-up window that paints one picture on a white ground, scaled to fit with its
 * proportions kept and centred. The constructor sizes and places the window, and paintEvent draws
 * the picture into the rectangle RettangoloImmagine works out. ImmagineStandard draws a default
 * picture in memory with QPainter, so the splash needs no image file.
 */
#include "app/SplashWindow.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace sizerion::ui {

SplashWindow::SplashWindow(QPixmap immagine, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      immagine_(std::move(immagine)) {
  setObjectName(QStringLiteral("FormFlash"));
  setWindowTitle(QStringLiteral("Sizerion by Quandor: running ..."));
  setFixedSize(kLato, kLato);
  // The palette's Window colour fills the background before paintEvent runs, so no other colour
  // shows while the window first appears.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // The parent's top-level window is used rather than the parent itself, so a child widget given
  // as parent still centres the splash on the whole window.
  const QWidget* riferimento = parent ? parent->window() : nullptr;
  // The splash is centred on the frame of a visible reference window; otherwise on the primary
  // screen's available area; with no screen at all, on a window-sized rectangle at the origin.
  const QRect area =
      riferimento && riferimento->isVisible()
          ? riferimento->frameGeometry()
          : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                              : QRect(0, 0, kLato, kLato));
  // For example, an area of 1920 x 1080 at (0, 0) has its centre at (959, 539), so the window
  // moves to (610, 190).
  move(area.center() - QPoint(kLato / 2, kLato / 2));
}

QRect SplashWindow::RettangoloImmagine() const {
  // A null picture yields an empty rectangle.
  if (immagine_.isNull()) return {};
  // Example: the 800 x 640 standard picture in the 698 x 698 client area is limited by the width
  // and becomes 698 x 558.
  const QSize s = immagine_.size().scaled(size(), Qt::KeepAspectRatio);
  // For that picture the top-left corner is ((698 - 698) / 2, (698 - 558) / 2) = (0, 70), which
  // leaves white bands of 70 pixels above and below.
  return {QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s};
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // The picture is usually shrunk to fit, so smooth pixmap scaling is switched on.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(RettangoloImmagine(), immagine_);
}

QPixmap SplashWindow::ImmagineStandard() {
  // The drawing is laid out on an 800 x 640 canvas: the gripper sits around c, and three lines of
  // text are placed below y = 390.
  const QSize size(800, 640);
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor rosso(236, 60, 18);
  const QColor grigio(89, 89, 89);

  // A two-jaw gripper holding a part, in the header colours of the wizard.
  const QPointF c(400, 250);
  QLinearGradient corpo(c.x() - 120, 0, c.x() + 120, 0);
  corpo.setColorAt(0, grigio.lighter(140));
  corpo.setColorAt(0.5, grigio.lighter(190));
  corpo.setColorAt(1, grigio.lighter(140));
  p.setPen(QPen(grigio, 3));
  p.setBrush(corpo);
  p.drawRoundedRect(QRectF(c.x() - 120, c.y() - 150, 240, 90), 10, 10);
  p.drawRect(QRectF(c.x() - 30, c.y() - 200, 60, 50));
  p.setBrush(rosso);
  p.drawRoundedRect(QRectF(c.x() - 120, c.y() - 60, 40, 150), 6, 6);
  p.drawRoundedRect(QRectF(c.x() + 80, c.y() - 60, 40, 150), 6, 6);
  p.setBrush(QColor(225, 223, 238));
  p.drawRect(QRectF(c.x() - 80, c.y() - 10, 160, 90));
  p.setPen(QPen(rosso, 4, Qt::SolidLine, Qt::RoundCap));
  // dx takes the values -1 and 1, so the loop draws one arrow on each side. For dx = 1 the shaft
  // runs from x = 550 to 530 and the tip is at 524, just outside the right jaw: both arrows point
  // inwards.
  for (const int dx : {-1, 1}) {
    const double x = c.x() + dx * 150;
    p.drawLine(QPointF(x, c.y() + 15), QPointF(x - dx * 20, c.y() + 15));
    QPainterPath punta;
    punta.moveTo(x - dx * 26, c.y() + 15);
    punta.lineTo(x - dx * 14, c.y() + 7);
    punta.lineTo(x - dx * 14, c.y() + 23);
    punta.closeSubpath();
    p.fillPath(punta, rosso);
  }

  QFont titolo(QStringLiteral("Liberation Sans"));
  titolo.setPixelSize(96);
  titolo.setBold(true);
  p.setFont(titolo);
  p.setPen(grigio);
  p.drawText(QRectF(0, 390, size.width(), 110), Qt::AlignCenter, QStringLiteral("Sizerion"));
  QFont sotto = titolo;
  sotto.setPixelSize(34);
  sotto.setBold(false);
  p.setFont(sotto);
  p.setPen(rosso);
  p.drawText(QRectF(0, 500, size.width(), 50), Qt::AlignCenter, QStringLiteral("by Quandor"));
  QFont nota = sotto;
  nota.setPixelSize(22);
  p.setFont(nota);
  p.setPen(grigio);
  p.drawText(QRectF(0, 560, size.width(), 40), Qt::AlignCenter,
             QStringLiteral("Sizing and selection of pneumatic components"));
  return pm;
}

}  // namespace sizerion::ui
