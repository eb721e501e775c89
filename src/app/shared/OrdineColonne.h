#pragma once
// Sorting a result list by a click on a column header, in display order only: the rows are shown
// in another order by the table's vertical header while every row keeps its index, so the row a
// page or a project file stores stays the same item. A second click on the same header reverses
// the order. Texts that begin with a number compare as numbers ("78.4 % (...)" after "9.5 % (...)"),
// others as text; empty cells go last either way.

#include <Qt>

class QTableWidget;

namespace sizerion::ui {

class OrdineColonne {
 public:
  // primaRiga: the first row that takes part (a grid whose row 0 is its hidden header row passes 1).
  OrdineColonne(QTableWidget& tabella, int primaRiga);

  // The rows in the order of a column (as a click on its header puts them).
  void Ordina(int colonna, Qt::SortOrder ordine);
  // The order of the last click again, on the rows the table holds now (after a refill); the list's
  // own order when no header was clicked.
  void Riapplica();
  // Back to the list's own order, no header marked.
  void Azzera();

  [[nodiscard]] int Colonna() const { return colonna_; }

 private:
  void RipristinaOrdine();

  QTableWidget& tabella_;
  int primaRiga_;
  int colonna_ = -1;
  Qt::SortOrder ordine_ = Qt::AscendingOrder;
};

}  // namespace sizerion::ui
