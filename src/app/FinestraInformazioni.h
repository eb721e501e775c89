#pragma once
// Help > Information: what this copy of the program is and what it has read: its version, the data
// folder (models, pictures, the guide), each catalogue file of the start-up list with its record
// count, and the licence.

#include <QDialog>
#include <QString>
#include <vector>

#include "app/Avvio.h"

class QLabel;
class QTableWidget;

namespace sizerion::ui {

class FinestraInformazioni : public QDialog {
  Q_OBJECT

 public:
  FinestraInformazioni(QString cartellaDati, QString cartellaCatalogo, std::vector<FileLetto> file,
                       QWidget* parent = nullptr);

  void ApplicaLingua(bool inglese);

 private:
  QString cartellaDati_;
  QString cartellaCatalogo_;
  std::vector<FileLetto> file_;
  QLabel* versione_;
  QLabel* cartelle_;
  QTableWidget* tabella_;
  QLabel* licenza_;
};

}  // namespace sizerion::ui
