/*
 * Creates a result grid with two rows and the given column count and object name. Both headers are
 * hidden, selection is one whole row, cells cannot be edited and the vertical scroll bar always
 * shows.
 */
#include "app/pages/GrigliaRisultati.h"

#include <QHeaderView>
#include <QTableWidget>

namespace sizerion::ui {

QTableWidget* CreaGrigliaRisultati(QWidget* parent, const QString& nome, int colonne) {
  auto* g = new QTableWidget(2, colonne, parent);
  g->setObjectName(nome);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return g;
}

}  // namespace sizerion::ui
