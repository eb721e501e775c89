#pragma once
// "Compare": 2 to 6 items side by side, one column each, the first the reference. The rows are the
// engine's comparison table (core/compare), made of each item's explanation as its page would make
// it now; the dialog shades a cell that differs from the reference, marks the binding check of each
// item and, with "Only differences", hides the rows where every item agrees with the reference.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Didascalie.h"
#include "core/compare/ConfrontoElementi.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace sizerion::ui {

class DialogoConfronto : public QDialog {
  Q_OBJECT

 public:
  using Spiega = std::function<std::optional<core::Spiegazione>(const std::string& codice)>;

  DialogoConfronto(QWidget* parent, core::TabellaConfronto tabella, bool inglese);

  // The items named by the codes (the candidates' codes, the reference first), each explained by
  // the page's call; opens the dialog (window-modal, deleted on close). Nothing for a code the call
  // does not explain or a count outside 2..6.
  static DialogoConfronto* Apri(QWidget* pagina, const std::vector<std::string>& codici, const Spiega& spiega,
                                bool inglese, char separatore);

  // The codes of the candidates at the catalogue indexes, in the order given (an index no candidate
  // has is left out).
  [[nodiscard]] static std::vector<std::string> CodiciDi(
      const std::vector<std::int32_t>& indici, const std::vector<core::CandidatoSpiegazione>& candidati);

  // Whether a count of marked items can be compared.
  [[nodiscard]] static bool NumeroConfrontabile(std::size_t marcati);

 private:
  void MostraRighe();

  core::TabellaConfronto tabella_;
  bool inglese_;
  Didascalie didascalie_;
  QTableWidget* tblConfronto_;
  QCheckBox* chkSoloDifferenze_;
  QPushButton* btnChiudi_;
};

}  // namespace sizerion::ui
