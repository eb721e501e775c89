#pragma once
// The result grids end in the utilisation column; the tests that compare a grid with the engine's
// list (or with `sizerion-cli size`) compare the columns before it, and the utilisation tests read it.

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace sizerion::ui {

// True when the grid's last column is the utilisation column.
inline bool HaColonnaUtilizzo(const QTableWidget* g) {
  const int ultima = g->columnCount() - 1;
  const QTableWidgetItem* testa = ultima > 0 ? g->horizontalHeaderItem(ultima) : nullptr;
  return testa &&
         (testa->text() == QStringLiteral("Utilizzo") || testa->text() == QStringLiteral("Utilisation"));
}

// The columns of the list itself.
inline int ColonneSenzaUtilizzo(const QTableWidget* g) {
  return HaColonnaUtilizzo(g) ? g->columnCount() - 1 : g->columnCount();
}

// The utilisation column, row by row (hidden header row included); empty without the column.
inline QStringList ColonnaUtilizzo(const QTableWidget* g) {
  QStringList out;
  if (!HaColonnaUtilizzo(g)) return out;
  for (int r = 0; r < g->rowCount(); ++r) {
    const QTableWidgetItem* cella = g->item(r, g->columnCount() - 1);
    out << (cella ? cella->text() : QString());
  }
  return out;
}

}  // namespace sizerion::ui
