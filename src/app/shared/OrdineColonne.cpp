/*
 * Sorts a QTableWidget by a clicked column without moving any item: it only moves sections of the
 * vertical header, so logical row r keeps its content and index and changes only its place on
 * screen. Rows above primaRiga_ stay where they are. colonna_ and ordine_ hold the last sort, so
 * Riapplica can repeat it after the table is refilled, while Azzera drops it and puts every row
 * back at its own index.
 */
#include "app/shared/OrdineColonne.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace sizerion::ui {

namespace {

// Reads a number at the start of the text with an optional sign, a dot or comma decimal and an
// exponent: "12,5 mm" gives 12.5, while "x12" and ".5" give none.
std::optional<double> NumeroIniziale(const QString& testo) {
  static const QRegularExpression numero(QStringLiteral(R"(^\s*([-+]?\d+(?:[.,]\d+)?(?:[eE][-+]?\d+)?))"));
  const QRegularExpressionMatch m = numero.match(testo);
  if (!m.hasMatch()) return std::nullopt;
  QString cifre = m.captured(1);
  cifre.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = cifre.toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

// A missing item reads as empty text, so it sorts with the empty cells at the end.
QString Testo(const QTableWidget& t, int riga, int colonna) {
  const QTableWidgetItem* cella = t.item(riga, colonna);
  return cella ? cella->text() : QString();
}

}  // namespace

OrdineColonne::OrdineColonne(QTableWidget& tabella, int primaRiga)
    : tabella_(tabella), primaRiga_(primaRiga) {
  QHeaderView* testata = tabella_.horizontalHeader();
  testata->setSectionsClickable(true);
  testata->setSortIndicatorShown(false);
  // A click on the column last sorted ascending sorts it descending; any other click sorts
  // ascending.
  QObject::connect(testata, &QHeaderView::sectionClicked, &tabella_, [this](int colonna) {
    Ordina(colonna,
           colonna == colonna_ && ordine_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
}

// Going from the top down, row r is moved to place r, and the rows above it are already in their
// places by then.
void OrdineColonne::RipristinaOrdine() {
  QHeaderView* righe = tabella_.verticalHeader();
  for (int r = 0; r < tabella_.rowCount(); ++r)
    if (righe->visualIndex(r) != r) righe->moveSection(righe->visualIndex(r), r);
}

void OrdineColonne::Ordina(int colonna, Qt::SortOrder ordine) {
  // A column that is out of range changes neither the remembered sort nor the rows.
  if (colonna < 0 || colonna >= tabella_.columnCount()) return;
  colonna_ = colonna;
  ordine_ = ordine;
  std::vector<int> ordinate;
  for (int r = primaRiga_; r < tabella_.rowCount(); ++r) ordinate.push_back(r);
  const auto prima = [&](int a, int b) {
    const QString ta = Testo(tabella_, a, colonna);
    const QString tb = Testo(tabella_, b, colonna);
    // Empty cells (a message line's utilisation) stay at the end whichever way the list runs.
    if (ta.isEmpty() != tb.isEmpty()) return tb.isEmpty();
    const std::optional<double> na = NumeroIniziale(ta);
    const std::optional<double> nb = NumeroIniziale(tb);
    int confronto = 0;
    // Numbers compare by value, so "8" comes before "12", which text comparison would reverse.
    // Ascending puts a number before text; descending puts text first.
    if (na && nb)
      confronto = *na < *nb ? -1 : (*nb < *na ? 1 : 0);
    else if (na.has_value() != nb.has_value())
      confronto = na ? -1 : 1;
    else
      confronto = QString::localeAwareCompare(ta, tb);
    return ordine == Qt::AscendingOrder ? confronto < 0 : confronto > 0;
  };
  // Stable: equal cells keep the list's own order.
  std::stable_sort(ordinate.begin(), ordinate.end(), prima);
  // Rows go back to their own order first, so stable_sort ties follow the list order; then
  // ordinate[i] is moved to place primaRiga_ + i, from the top down.
  RipristinaOrdine();
  QHeaderView* righe = tabella_.verticalHeader();
  for (std::size_t i = 0; i < ordinate.size(); ++i)
    righe->moveSection(righe->visualIndex(ordinate[i]), primaRiga_ + static_cast<int>(i));
  tabella_.horizontalHeader()->setSortIndicatorShown(true);
  tabella_.horizontalHeader()->setSortIndicator(colonna, ordine);
  // Keeps the chosen row in view after it moves.
  if (const QTableWidgetItem* scelta = tabella_.item(tabella_.currentRow(), 0)) tabella_.scrollToItem(scelta);
}

void OrdineColonne::Riapplica() {
  // A refilled table with fewer columns than the remembered one loses its sort.
  if (colonna_ < 0 || colonna_ >= tabella_.columnCount()) {
    Azzera();
    return;
  }
  Ordina(colonna_, ordine_);
}

void OrdineColonne::Azzera() {
  colonna_ = -1;
  RipristinaOrdine();
  tabella_.horizontalHeader()->setSortIndicatorShown(false);
}

}  // namespace sizerion::ui
