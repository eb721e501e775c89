#pragma once
// The start-up window: a borderless-icon tool window of 698 x 698 white client pixels, centred,
// whose only content is one picture scaled proportionally and centred.

#include <QPixmap>
#include <QWidget>

namespace sizerion::ui {

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QPixmap immagine, QWidget* parent = nullptr);

  // The program's start-up picture, drawn at run time.
  [[nodiscard]] static QPixmap ImmagineStandard();
  // Where the picture goes in the client area: scaled to fit, proportions kept, centred.
  [[nodiscard]] QRect RettangoloImmagine() const;

  static constexpr int kLato = 698;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap immagine_;
};

}  // namespace sizerion::ui
