#pragma once
// The result grid of a verification page with its memo: "Select - Verify" shows the memo lines in
// the side panel and the rows here. Row 0 is the header row (painted by the header when there are
// results) or the one "not found" cell; the items follow from row 1. A change of the modified mark
// or of an input cuts the grid to row 0: its list is current only until then. Used by the gripper
// and shock absorber routes. The last column takes the width left over, a text cut at a column's
// edge shows whole in its tooltip, and the chosen row stays highlighted when the grid loses focus.

#include <QStringList>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sizerion::ui {

class ContestoPagine;
class OrdineColonne;

class GrigliaRisultati : public QTableWidget {
  Q_OBJECT

 public:
  GrigliaRisultati(QWidget* parent, const QString& nome, int colonne, ContestoPagine& contesto);
  ~GrigliaRisultati() override;

  // The rows of a result: cells of row 0 are the header; indici holds the catalogue index of every
  // row (-1 for the header and the "not found" row). With nothing found row 0 is one cell as wide
  // as the client area. The first columns take the widths given, the others the default width that
  // larghezzaPredefinita computes from the client width. Utilizzo, when given, is one more column
  // after the cells (its caption first, then one text per row): it adds to the grid and changes no
  // row index.
  struct Righe {
    std::vector<std::vector<std::string>> Celle;
    std::vector<std::int32_t> Indici;
    int NumTrovati = 0;
    std::vector<std::string> Utilizzo;
    // With nothing found: the lines under "not found" that say which items came closest and where
    // each stopped (core::TestoPiuVicini, one line each).
    std::vector<std::string> Vicini;
    // Laid out as Utilizzo (row 0 left empty): for an item whose figures were carried beyond the
    // catalogue's data, the full text of it (core::TestoEstrapolazione). Its utilisation cell
    // carries the mark and the text in its tooltip; the memo shows it while the row is chosen.
    std::vector<std::string> Estrapolazioni;
  };
  // The mark before the utilisation of an extrapolated item.
  static const QString kMarcaEstrapolazione;
  // A text of several lines ('\n' ends each) as the lines of Righe::Vicini.
  [[nodiscard]] static std::vector<std::string> RigheVicini(const std::string& testo);
  void MostraRisultati(const QStringList& memo, const Righe& righe, std::span<const int> larghezze,
                       const std::function<int(int larghezzaClient)>& larghezzaPredefinita);
  // The header texts of a grid that has its columns (not the "not found" cell).
  void ScriviIntestazione(const QStringList& intestazione);

  // The texts of the utilisation column again (after a language switch), laid out as Righe::Utilizzo
  // (row 0 is left to ScriviIntestazione); nothing when the grid shows no current result with that
  // column.
  void ScriviUtilizzo(const std::vector<std::string>& testi,
                      const std::vector<std::string>& estrapolazioni = {});

  // Cuts the grid to row 0; the chosen item stays as it was (no row change is raised).
  void Taglia();
  // True once MostraRisultati has filled the grid and nothing has cut it since: only then do the
  // grid and the memo belong to the inputs on screen.
  [[nodiscard]] bool RisultatiCorrenti() const { return correnti_; }
  // Selects the whole row as the user would and raises RigaScelta for it.
  void SelezionaRiga(int riga);
  // The column that holds an item's order code: Ctrl+C on a row copies it.
  void ImpostaColonnaCodice(int colonna) { colonnaCodice_ = colonna; }

  // The items the user marked for "Compare" (the check box in each item's first cell), by catalogue
  // index in the order they were marked: the first is the reference. A grid filled again keeps the
  // marks of the items it still lists; a cut grid has none.
  [[nodiscard]] const std::vector<std::int32_t>& Marcati() const { return marcati_; }
  // Marks or unmarks the item of a row as the user's click on its box does.
  void MarcaRiga(int riga, bool marcata);

 protected:
  bool viewportEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 signals:
  // A row chosen by the user or by SelezionaRiga (not while the grid is being filled).
  void RigaScelta(int riga);
  // The marked items changed; quanti is how many are marked now.
  void MarcatiCambiati(int quanti);

 private:
  void ScriviCellaUtilizzo(int riga, int colonna, const std::string& testo);
  // The memo of the result with the extrapolation of the chosen row, when any row has one.
  void ScriviMemoRiga(int riga);
  // The list's columns and the utilisation column after them, as wide as larghezzaUtilizzo.
  void DisponiColonne(int celle, int larghezzaUtilizzo);
  void CasellaCambiata(QTableWidgetItem* cella);

  ContestoPagine& ctx_;
  QStringList memo_;
  std::vector<std::string> estrapolazioni_;
  bool correnti_ = false;
  bool riempimento_ = false;
  bool conUtilizzo_ = false;
  // The widths MostraRisultati was given, kept so that a utilisation column rewritten in the other
  // language lays the columns out again the same way.
  std::vector<int> larghezze_;
  std::function<int(int)> larghezzaPredefinita_;
  int colonnaCodice_ = 0;
  // A click on a header sorts the rows on screen; the rows keep their indices (OrdineColonne).
  std::unique_ptr<OrdineColonne> ordine_;
  std::vector<std::int32_t> marcati_;
};

}  // namespace sizerion::ui
