#pragma once
// The family and code filters of a verification page: two checked drop-down lists with their
// captions. Checking families fills the code list with the codes of the checked families, all
// checked. The page reacts to the changes (its record keeps the lists as comma texts and check
// patterns) and restores them from a project. Used by the gripper route; the shock absorber route
// filters its families and models the same way.

#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace sizerion::ui {

class CheckedComboBox;
class ContestoPagine;
class Didascalie;

class FiltroFamiglieCodici : public QObject {
  Q_OBJECT

 public:
  struct Nomi {
    const char* EtichettaFamiglia;
    const char* Famiglia;
    const char* EtichettaCodice;
    const char* Codice;
  };
  // codiciDi gives the codes of the checked families, in the order they are listed.
  FiltroFamiglieCodici(QWidget* parent, const Nomi& nomi, ContestoPagine& contesto,
                       std::function<std::vector<std::string>(const std::vector<std::string>&)> codiciDi);

  // Each list with its caption above it.
  void Disponi(const QRect& famiglia, const QRect& codice);
  // The captions into the page's table.
  void Didascalie(ui::Didascalie& didascalie, const char* famigliaIt, const char* famigliaEn,
                  const char* codiceIt, const char* codiceEn);

  // The families offered, all checked; this fills the codes, all checked.
  void ImpostaFamiglie(const std::vector<std::string>& famiglie);

  // The lists as a project keeps them: comma text and "1"/"0" pattern.
  [[nodiscard]] std::string FamiglieTesto() const;
  [[nodiscard]] std::string FamiglieSpunte() const;
  [[nodiscard]] std::string CodiciTesto() const;
  [[nodiscard]] std::string CodiciSpunte() const;
  // The checked codes in list order, and how many there are.
  [[nodiscard]] std::vector<std::string> CodiciSpuntati() const;
  [[nodiscard]] int NumeroCodiciSpuntati() const;
  // A project's lists: item i checked when character i of the pattern is "1" (items beyond the
  // pattern stay unchecked). Runs no change handler.
  void Ripristina(const std::string& famiglieTesto, const std::string& famiglieSpunte,
                  const std::string& codiciTesto, const std::string& codiciSpunte);

 signals:
  // After the code list was refilled for the checked families (its own change came first).
  void FamiglieCambiate();
  void CodiciCambiati();

 private:
  void FamigliaCambiata();

  ContestoPagine& ctx_;
  std::function<std::vector<std::string>(const std::vector<std::string>&)> codiciDi_;
  QLabel* lblFamiglia_;
  CheckedComboBox* famiglie_;
  QLabel* lblCodice_;
  CheckedComboBox* codici_;
};

}  // namespace sizerion::ui
