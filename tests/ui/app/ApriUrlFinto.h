#pragma once
// Takes the desktop's "open this URL" requests of one scheme while it lives, so a test can check
// what would have been opened (the report PDF) without a viewer being started.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace sizerion::ui {

class ApriUrlFinto : public QObject {
  Q_OBJECT

 public:
  explicit ApriUrlFinto(const QString& schema) : schema_(schema) {
    QDesktopServices::setUrlHandler(schema_, this, "Apri");
  }
  ~ApriUrlFinto() override { QDesktopServices::unsetUrlHandler(schema_); }

  QList<QUrl> aperti;

 public slots:
  void Apri(const QUrl& url) { aperti << url; }

 private:
  QString schema_;
};

}  // namespace sizerion::ui
