#include "widgets/WizardPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sizerion::ui {

namespace {

constexpr int kTitleHeight = 34;

QLabel* HeaderLabel(QWidget* parent, const QColor& background, int pointSizeDelta, int height) {
  auto* l = new QLabel(parent);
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

}  // namespace

WizardPage::WizardPage(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  caption_ = name;
  title_ = HeaderLabel(this, QColor(236, 60, 18), 4, kTitleHeight);
  subtitle_ = HeaderLabel(this, QColor(89, 89, 89), 0, kHeaderHeight - kTitleHeight);
  title_->setObjectName(QStringLiteral("title"));
  subtitle_->setObjectName(QStringLiteral("subtitle"));
  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("body"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(title_);
  layout->addWidget(subtitle_);
  layout->addWidget(body_, 1);
}

void WizardPage::SetCaption(const QString& caption) {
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
