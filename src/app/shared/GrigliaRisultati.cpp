#include "app/shared/GrigliaRisultati.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"

namespace sizerion::ui {

GrigliaRisultati::GrigliaRisultati(QWidget* parent, const QString& nome, int colonne,
                                   ContestoPagine& contesto)
    : QTableWidget(2, colonne, parent), ctx_(contesto) {
  setObjectName(nome);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The last column takes the width left over, so no text is cut that the window has room for.
  horizontalHeader()->setStretchLastSection(true);
  // The chosen row stays visibly chosen while another window (a message, a dialog) has the focus.
  QPalette p = palette();
  for (const QPalette::ColorRole ruolo : {QPalette::Highlight, QPalette::HighlightedText})
    p.setColor(QPalette::Inactive, ruolo, p.color(QPalette::Active, ruolo));
  setPalette(p);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int riga, int, int, int) {
    if (riga >= 0 && !riempimento_) emit RigaScelta(riga);
  });
  connect(this, &QTableWidget::itemChanged, this, &GrigliaRisultati::CasellaCambiata);
}

void GrigliaRisultati::CasellaCambiata(QTableWidgetItem* cella) {
  if (riempimento_ || cella == nullptr || cella->column() != 0 || !(cella->flags() & Qt::ItemIsUserCheckable))
    return;
  const std::int32_t indice = cella->data(Qt::UserRole).toInt();
  const auto it = std::find(marcati_.begin(), marcati_.end(), indice);
  const bool marcata = cella->checkState() == Qt::Checked;
  if (marcata && it == marcati_.end()) {
    marcati_.push_back(indice);
  } else if (!marcata && it != marcati_.end()) {
    marcati_.erase(it);
  } else {
    return;
  }
  emit MarcatiCambiati(static_cast<int>(marcati_.size()));
}

void GrigliaRisultati::MarcaRiga(int riga, bool marcata) {
  QTableWidgetItem* cella = item(riga, 0);
  if (cella != nullptr && (cella->flags() & Qt::ItemIsUserCheckable))
    cella->setCheckState(marcata ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::string> GrigliaRisultati::RigheVicini(const std::string& testo) {
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    const auto fine = testo.find('\n', inizio);
    righe.push_back(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
    if (fine == std::string::npos) break;
    inizio = fine + 1;
  }
  return righe;
}

void GrigliaRisultati::MostraRisultati(const QStringList& memo, const Righe& righe,
                                       std::span<const int> larghezze,
                                       const std::function<int(int)>& larghezzaPredefinita) {
  riempimento_ = true;
  conUtilizzo_ = false;
  ctx_.Pannello().ScriviMemo(memo);
  {
    const QSignalBlocker blocco(this);
    clearSelection();
    QHeaderView* testata = horizontalHeader();
    const int larghezzaClient = viewport()->width();
    if (righe.NumTrovati <= 0) {
      setColumnCount(1);
      setRowCount(1 + static_cast<int>(righe.Vicini.size()));
      testata->setDefaultSectionSize(larghezzaClient);
      setColumnWidth(0, larghezzaClient);
      const std::string testo =
          righe.Celle.empty() || righe.Celle.front().empty() ? std::string() : righe.Celle.front().front();
      setItem(0, 0, new QTableWidgetItem(QString::fromStdString(testo)));
      for (std::size_t k = 0; k < righe.Vicini.size(); ++k) {
        auto* vicino = new QTableWidgetItem(QString::fromStdString(righe.Vicini[k]));
        vicino->setToolTip(vicino->text());
        // A line of explanation, not an item to choose: a stored row restored on it selects nothing.
        vicino->setFlags(Qt::ItemIsEnabled);
        setItem(static_cast<int>(k) + 1, 0, vicino);
        setRowHidden(static_cast<int>(k) + 1, false);
      }
      testata->hide();
      setRowHidden(0, false);
    } else {
      const int celle = righe.Celle.front().size() > 0 ? static_cast<int>(righe.Celle.front().size()) : 1;
      conUtilizzo_ = !righe.Utilizzo.empty();
      const int colonne = celle + (conUtilizzo_ ? 1 : 0);
      setColumnCount(colonne);
      setRowCount(static_cast<int>(righe.Celle.size()));
      const int predefinita = larghezzaPredefinita(larghezzaClient);
      testata->setDefaultSectionSize(predefinita);
      // The stretched last section keeps the width of the one-cell "not found" grid unless the
      // stretch is laid out again once the columns have their widths.
      testata->setStretchLastSection(false);
      for (int c = 0; c < colonne; ++c)
        setColumnWidth(
            c, c < static_cast<int>(larghezze.size()) ? larghezze[static_cast<std::size_t>(c)] : predefinita);
      // The utilisation column is as wide as its longest text, so that the check's name reads whole
      // (the grid scrolls sideways when the window is narrow); it still takes what the list's
      // columns leave on a wide window.
      if (conUtilizzo_) {
        int larghezza = testata->minimumSectionSize();
        for (const std::string& t : righe.Utilizzo)
          larghezza = std::max(larghezza, fontMetrics().horizontalAdvance(QString::fromStdString(t)) + 16);
        setColumnWidth(celle, larghezza);
      }
      testata->setStretchLastSection(true);
      horizontalScrollBar()->setValue(0);
      QStringList intestazione;
      for (std::size_t r = 0; r < righe.Celle.size(); ++r) {
        const auto& riga = righe.Celle[r];
        for (std::size_t c = 0; c < riga.size() && c < static_cast<std::size_t>(celle); ++c) {
          auto* cella = new QTableWidgetItem(QString::fromStdString(riga[c]));
          if (c == 0 && r < righe.Indici.size()) {
            cella->setData(Qt::UserRole, righe.Indici[r]);
            // Each item's first cell carries the box that marks it for "Compare".
            if (r > 0 && righe.Indici[r] >= 0) {
              cella->setFlags(cella->flags() | Qt::ItemIsUserCheckable);
              const bool marcata =
                  std::find(marcati_.begin(), marcati_.end(), righe.Indici[r]) != marcati_.end();
              cella->setCheckState(marcata ? Qt::Checked : Qt::Unchecked);
            }
          }
          setItem(static_cast<int>(r), static_cast<int>(c), cella);
          if (r == 0) intestazione << QString::fromStdString(riga[c]);
        }
        if (conUtilizzo_) {
          const std::string testo = r < righe.Utilizzo.size() ? righe.Utilizzo[r] : std::string();
          setItem(static_cast<int>(r), celle, new QTableWidgetItem(QString::fromStdString(testo)));
          if (r == 0) intestazione << QString::fromStdString(testo);
        }
      }
      setHorizontalHeaderLabels(intestazione);
      testata->show();
      setRowHidden(0, true);
    }
  }
  riempimento_ = false;
  correnti_ = true;
  // The marks of items the list no longer holds go.
  const std::size_t prima = marcati_.size();
  std::erase_if(marcati_, [&](std::int32_t i) {
    return righe.NumTrovati <= 0 ||
           std::find(righe.Indici.begin(), righe.Indici.end(), i) == righe.Indici.end();
  });
  if (marcati_.size() != prima) emit MarcatiCambiati(static_cast<int>(marcati_.size()));
}

void GrigliaRisultati::ScriviIntestazione(const QStringList& intestazione) {
  // The utilisation column, last in the header, exists only while a list computed with it is shown.
  QStringList etichette = intestazione;
  if (!conUtilizzo_ && columnCount() == etichette.size() - 1) etichette.removeLast();
  if (columnCount() != etichette.size()) return;  // the grid shows the "not found" cell
  for (int c = 0; c < etichette.size(); ++c) setItem(0, c, new QTableWidgetItem(etichette[c]));
  setHorizontalHeaderLabels(etichette);
  horizontalHeader()->show();
  setRowHidden(0, true);
}

void GrigliaRisultati::ScriviUtilizzo(const std::vector<std::string>& testi) {
  if (!conUtilizzo_ || !correnti_ || columnCount() < 2) return;
  const int colonna = columnCount() - 1;
  for (int r = 1; r < rowCount(); ++r) {
    const auto i = static_cast<std::size_t>(r);
    setItem(r, colonna,
            new QTableWidgetItem(QString::fromStdString(i < testi.size() ? testi[i] : std::string())));
  }
}

void GrigliaRisultati::Taglia() {
  {
    // The cut must not read as the user choosing another row: the chosen item stays as it was.
    const QSignalBlocker blocco(this);
    setRowCount(1);
  }
  correnti_ = false;
  if (!marcati_.empty()) {
    marcati_.clear();
    emit MarcatiCambiati(0);
  }
}

bool GrigliaRisultati::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::ToolTip) {
    // A text cut at its column's edge shows whole in a tooltip; a text shown whole needs none.
    const auto* aiuto = static_cast<QHelpEvent*>(evento);
    const QModelIndex indice = indexAt(aiuto->pos());
    const QString testo = indice.data(Qt::DisplayRole).toString();
    const int spazio = visualRect(indice).width() -
                       2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) - 2;
    if (indice.isValid() && !testo.isEmpty() && fontMetrics().horizontalAdvance(testo) > spazio) {
      QToolTip::showText(aiuto->globalPos(), testo, viewport(), visualRect(indice));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QTableWidget::viewportEvent(evento);
}

void GrigliaRisultati::SelezionaRiga(int riga) {
  if (riga >= 0 && riga < rowCount() && !isRowHidden(riga)) {
    const QSignalBlocker blocco(this);
    setCurrentCell(riga, 0);
    selectRow(riga);
  }
  emit RigaScelta(riga);
}

}  // namespace sizerion::ui
