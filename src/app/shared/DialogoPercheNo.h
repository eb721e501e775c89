#pragma once
// "Why not?": the user picks any item a verification page could list (a searchable list of the
// route's candidates) and reads every check the verification made for it, in order, with the check
// where it stopped marked. The page gives the candidates and the engine call that explains one; the
// dialog only shows what the engine returns. Codes marked in the list (2 to 6) open "Compare".

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Didascalie.h"
#include "core/verify/Spiegazione.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

namespace sizerion::ui {

class DialogoPercheNo : public QDialog {
  Q_OBJECT

 public:
  // The explanation of the candidate whose code is given, as the page's verification would make it
  // now; nothing when the code names no item.
  using Spiega = std::function<std::optional<core::Spiegazione>(const std::string& codice)>;

  DialogoPercheNo(QWidget* parent, std::vector<core::CandidatoSpiegazione> candidati, Spiega spiega,
                  bool inglese, char separatore);

  // The page's button: opens the dialog (window-modal, deleted on close) for the page's route, on
  // the item whose code is `scelto` when the list has it (an item the page points at).
  static DialogoPercheNo* Apri(QWidget* pagina, std::vector<core::CandidatoSpiegazione> candidati,
                               Spiega spiega, bool inglese, char separatore, const std::string& scelto = {});

 private:
  void Filtra(const QString& testo);
  void MostraScelto();
  // A code's box in the list: marked codes, in the order marked, go to "Compare".
  void MarcaCambiata(QListWidgetItem* voce);

  std::vector<std::string> marcati_;

  std::vector<core::CandidatoSpiegazione> candidati_;
  Spiega spiega_;
  bool inglese_;
  char separatore_;
  Didascalie didascalie_;
  QLineEdit* edtCerca_;
  QListWidget* lstCodici_;
  QLabel* lblCodice_;
  QTableWidget* tblControlli_;
  QLabel* lblEsito_;
  QPushButton* btnConfronta_;
  QPushButton* btnChiudi_;
};

}  // namespace sizerion::ui
