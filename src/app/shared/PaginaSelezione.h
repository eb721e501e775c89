#pragma once
// The selection page wAttSlz of the linear and rotary routes: the lines the route's verification
// returned, one per row of the grid's first column (the second is the utilisation of the item
// behind the line), the row the user chooses, and "Why not?" for any item of the route. The route that fills
// the page gives the engine calls that turn a row into its record's code; the page remembers the chosen row
// (its Tag) when the user goes on to the options page and back.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Pagina.h"
#include "core/devices/Dispositivi.h"
#include "core/verify/Spiegazione.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace sizerion::ui {

class OrdineColonne;
class PaginaOpzioni;

class PaginaSelezione : public Pagina {
  Q_OBJECT

 public:
  PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni);
  ~PaginaSelezione() override;

  // The page's caption and header title as a route names it.
  struct Nome {
    core::CoppiaTesti Didascalia;
    core::CoppiaTesti Titolo;
  };
  // How the rows of a route become its record's code (the engine calls of the route).
  struct Regole {
    // Entering the page on the remembered row.
    std::function<void(const std::string& riga)> Entra;
    // A row chosen by the user.
    std::function<void(const std::string& riga)> Scegli;
    // Next with the grid's current row (index from 0): false keeps the wizard on the page.
    std::function<bool(int indice, const std::string& riga)> Avanti;
    // The utilisation column in a language, one text per line of the grid (empty beside a message).
    std::function<std::vector<std::string>(bool inglese)> Utilizzo;
    // One per line: the full text of an extrapolated item's figures (core::TestoEstrapolazione),
    // empty for the others.
    std::function<std::vector<std::string>(bool inglese)> Estrapolazioni;
    // "Why not?": the items the verification checked, and the explanation of one of them.
    std::function<std::vector<core::CandidatoSpiegazione>()> Candidati;
    std::function<std::optional<core::Spiegazione>(const std::string& codice)> Spiega;
    // The lines with the checks of their items, in a language, figures with a decimal point (File >
    // Export list...).
    std::function<std::vector<core::RigaSpiegata>(bool inglese)> RigheSpiegate;
    // The decimal separator of the figures the explanation shows.
    char Separatore = '.';
    // One per line: false for a message of the verification, shown but never chosen. Empty when every
    // line carries a code.
    std::vector<bool> Codici;
  };

  // Next of an application page: the grid takes the lines of the verification (one empty row when
  // there are none), and the route's rules.
  void Riempi(const std::vector<std::string>& righe, Regole regole);
  // The page named for its route, enabled, its remembered row reset to the first.
  void Apri(const Nome& nome);

  // New, or an input the list was computed from changed: no lines and no rules, the page and the
  // options page disabled, so no row computed from other inputs can be chosen or printed.
  void Svuota();
  // The item the first closest row names (none when the list has a code or no closest rows), and
  // "Why not?" opened on it: the application page reaches it after "Code not found".
  [[nodiscard]] std::string PrimoVicino() const;
  void PercheNoPrimoVicino();
  // The grid's rows and the current row, as the user sees them.
  [[nodiscard]] QStringList Righe() const;
  [[nodiscard]] int RigaCorrente() const;
  // The lines of the list with their checks while the page holds a list; none after Svuota.
  [[nodiscard]] std::optional<std::vector<core::RigaSpiegata>> RigheDaEsportare() const;

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina();
  void RigaCambiata(int riga);
  void Avanti(bool& stop);
  [[nodiscard]] std::string TestoRiga(int riga) const;
  [[nodiscard]] bool RigaConCodice(int riga) const;
  // The remembered row when it carries a code, else the first row that does (0 when none does).
  [[nodiscard]] int RigaDaMostrare() const;
  // The utilisation column and the grid's header in the language now on.
  void ScriviUtilizzo();
  // The grid: the verification's lines, then the closest items when no line carries a code.
  void ScriviRighe();
  // "Why not?" on the item of a closest row (the current one for the button), or on none.
  void PercheNo(int riga);
  // The memo: the extrapolation of the chosen row's item, when it has one.
  void ScriviMemoRiga(int riga);
  // Ctrl+C on a row with a code: the code (the line up to its first blank) to the clipboard.
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  // "Compare": the rows marked (the check box of each row with a code), the first marked the reference.
  void Confronta();
  void MarcaCambiata(QTableWidgetItem* cella);
  // The "Limits" panel for the item of a row (cleared for a row without one).
  void MostraLimiti(int riga);

  PaginaOpzioni& opzioni_;
  QTableWidget* griglia_;
  QPushButton* btnPercheNo_;
  std::unique_ptr<OrdineColonne> ordine_;
  QPushButton* btnConfronta_;
  // The codes of the rows marked for "Compare", in the order marked.
  std::vector<std::string> marcati_;
  Regole regole_;
  // The verification's lines, as Riempi took them.
  std::vector<std::string> righe_;
  // Per grid row: the item a closest row names (empty for the other rows).
  std::vector<std::string> viciniElementi_;
  // Per grid row: the extrapolation text of its item, in the language now on.
  std::vector<std::string> estrapolazioni_;
  bool memoScritto_ = false;
  // Set while the page moves the current row itself: only the user's choice runs the route's rule.
  bool spostamento_ = false;
  // The name of the route that last opened the page; none before.
  std::optional<Nome> nome_;
};

}  // namespace sizerion::ui
