#pragma once
// The result grids of the gripper and shock absorber routes keep the shape the routes fill: row 0
// is the header row (painted as fixed), the items follow from row 1, and cutting the grid to one
// row leaves only the header.

#include <QString>

class QTableWidget;
class QWidget;

namespace sizerion::ui {

[[nodiscard]] QTableWidget* CreaGrigliaRisultati(QWidget* parent, const QString& nome, int colonne);

}  // namespace sizerion::ui
