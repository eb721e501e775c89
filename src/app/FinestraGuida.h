#pragma once
// Help > Help: the user guide shipped with the program (docs/USER-GUIDE.md in the data folder, with
// its pictures beside it) in a window of the program. A guide that is not there is said so, with
// the full name of the file looked for.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace sizerion::ui {

class FinestraGuida : public QDialog {
  Q_OBJECT

 public:
  FinestraGuida(const QString& fileGuida, QWidget* parent = nullptr);

  // The window's own texts in either language (the guide itself is written in English).
  void ApplicaLingua(bool inglese);
  [[nodiscard]] QTextBrowser* Testo() const { return testo_; }
  [[nodiscard]] bool GuidaTrovata() const { return trovata_; }

 private:
  QString file_;
  QTextBrowser* testo_;
  bool trovata_ = false;
};

}  // namespace sizerion::ui
