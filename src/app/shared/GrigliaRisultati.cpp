#include "app/shared/GrigliaRisultati.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/OrdineColonne.h"

namespace sizerion::ui {

const QString GrigliaRisultati::kMarcaEstrapolazione = QStringLiteral("\u26A0 ");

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
    if (riga >= 0 && !riempimento_) {
      ScriviMemoRiga(riga);
      emit RigaScelta(riga);
    }
  });
  ordine_ = std::make_unique<OrdineColonne>(*this, 1);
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

GrigliaRisultati::~GrigliaRisultati() = default;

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
  memo_ = memo;
  estrapolazioni_ = righe.NumTrovati > 0 ? righe.Estrapolazioni : std::vector<std::string>{};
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
      ordine_->Azzera();
      testata->hide();
      setRowHidden(0, false);
    } else {
      const int celle = righe.Celle.front().size() > 0 ? static_cast<int>(righe.Celle.front().size()) : 1;
      conUtilizzo_ = !righe.Utilizzo.empty();
      const int colonne = celle + (conUtilizzo_ ? 1 : 0);
      setColumnCount(colonne);
      setRowCount(static_cast<int>(righe.Celle.size()));
      // The utilisation column is as wide as its longest text, so that the check's name reads whole
      // (the grid scrolls sideways when the window is narrow); it still takes what the list's
      // columns leave on a wide window.
      int larghezzaUtilizzo = 0;
      if (conUtilizzo_) {
        larghezzaUtilizzo = testata->minimumSectionSize();
        for (std::size_t r = 0; r < righe.Utilizzo.size(); ++r) {
          const bool marca = r > 0 && r < estrapolazioni_.size() && !estrapolazioni_[r].empty();
          const QString t =
              (marca ? kMarcaEstrapolazione : QString()) + QString::fromStdString(righe.Utilizzo[r]);
          larghezzaUtilizzo = std::max(larghezzaUtilizzo, fontMetrics().horizontalAdvance(t) + 16);
        }
      }
      larghezze_.assign(larghezze.begin(), larghezze.end());
      larghezzaPredefinita_ = larghezzaPredefinita;
      DisponiColonne(celle, larghezzaUtilizzo);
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
          if (r == 0) {
            setItem(0, celle, new QTableWidgetItem(QString::fromStdString(testo)));
          } else {
            ScriviCellaUtilizzo(static_cast<int>(r), celle, testo);
          }
          if (r == 0) intestazione << QString::fromStdString(testo);
        }
      }
      setHorizontalHeaderLabels(intestazione);
      testata->show();
      setRowHidden(0, true);
      // A list sorted by the user stays sorted by that column when it is filled again.
      ordine_->Riapplica();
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

void GrigliaRisultati::ScriviUtilizzo(const std::vector<std::string>& testi,
                                      const std::vector<std::string>& estrapolazioni) {
  if (!conUtilizzo_ || !correnti_ || columnCount() < 2) return;
  estrapolazioni_ = estrapolazioni;
  const int colonna = columnCount() - 1;
  for (int r = 1; r < rowCount(); ++r) {
    const auto i = static_cast<std::size_t>(r);
    ScriviCellaUtilizzo(r, colonna, i < testi.size() ? testi[i] : std::string());
  }
  // The texts of the other language are as long or longer: the column follows them.
  int larghezza = horizontalHeader()->minimumSectionSize();
  for (int r = 1; r < rowCount(); ++r)
    if (const QTableWidgetItem* cella = item(r, colonna))
      larghezza = std::max(larghezza, fontMetrics().horizontalAdvance(cella->text()) + 16);
  DisponiColonne(colonna, larghezza);
  ScriviMemoRiga(currentRow());
}

void GrigliaRisultati::ScriviCellaUtilizzo(int riga, int colonna, const std::string& testo) {
  const auto i = static_cast<std::size_t>(riga);
  const std::string nota = i < estrapolazioni_.size() ? estrapolazioni_[i] : std::string();
  auto* cella = new QTableWidgetItem(QString::fromStdString(testo));
  if (!nota.empty()) {
    cella->setText(kMarcaEstrapolazione + cella->text());
    cella->setToolTip(QString::fromStdString(testo) + QLatin1Char('\n') + QString::fromStdString(nota));
  }
  setItem(riga, colonna, cella);
}

void GrigliaRisultati::DisponiColonne(int celle, int larghezzaUtilizzo) {
  QHeaderView* testata = horizontalHeader();
  const int larghezzaClient = viewport()->width();
  // A grid whose every column is a share of the client width (the shock absorber grid's thirds)
  // shares what the utilisation leaves of it, so that the utilisation is on screen without
  // scrolling; a grid with fixed widths keeps its default column as it is.
  const int condivisa = larghezze_.empty()
                            ? std::max(larghezzaClient - larghezzaUtilizzo, larghezzaClient / 2)
                            : larghezzaClient;
  const int predefinita =
      larghezzaPredefinita_ ? larghezzaPredefinita_(condivisa) : testata->defaultSectionSize();
  testata->setDefaultSectionSize(predefinita);
  // The stretched last section keeps the width of the one-cell "not found" grid unless the
  // stretch is laid out again once the columns have their widths.
  testata->setStretchLastSection(false);
  for (int c = 0; c < celle; ++c)
    setColumnWidth(
        c, c < static_cast<int>(larghezze_.size()) ? larghezze_[static_cast<std::size_t>(c)] : predefinita);
  if (conUtilizzo_) setColumnWidth(celle, larghezzaUtilizzo);
  testata->setStretchLastSection(true);
}

void GrigliaRisultati::ScriviMemoRiga(int riga) {
  // Only a result with an extrapolated item touches the memo here: the routes that write their
  // own memo per row (the shock absorber's) have none.
  const bool alcuna = std::any_of(estrapolazioni_.begin(), estrapolazioni_.end(),
                                  [](const std::string& n) { return !n.empty(); });
  if (!alcuna || !correnti_) return;
  QStringList memo = memo_;
  const auto i = static_cast<std::size_t>(riga);
  if (riga > 0 && i < estrapolazioni_.size() && !estrapolazioni_[i].empty())
    memo << kMarcaEstrapolazione + QString::fromStdString(estrapolazioni_[i]);
  ctx_.Pannello().ScriviMemo(memo);
}

void GrigliaRisultati::Taglia() {
  {
    // The cut must not read as the user choosing another row: the chosen item stays as it was.
    const QSignalBlocker blocco(this);
    setRowCount(1);
  }
  correnti_ = false;
  estrapolazioni_.clear();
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
    // A cell with its own tooltip (an extrapolated item's utilisation) always shows it.
    const QString proprio = indice.data(Qt::ToolTipRole).toString();
    if (indice.isValid() && !proprio.isEmpty() && proprio != testo) {
      QToolTip::showText(aiuto->globalPos(), proprio, viewport(), visualRect(indice));
      return true;
    }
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

void GrigliaRisultati::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::Copy)) {
    // The order code of the chosen item, not the text of whichever cell has the focus; the header
    // and the "not found" lines carry none.
    const int riga = currentRow();
    const QTableWidgetItem* cella = riga >= 1 && correnti_ ? item(riga, colonnaCodice_) : nullptr;
    if (cella && riga < rowCount() && !isRowHidden(riga) && (cella->flags() & Qt::ItemIsSelectable))
      QGuiApplication::clipboard()->setText(cella->text());
    evento->accept();
    return;
  }
  QTableWidget::keyPressEvent(evento);
}

void GrigliaRisultati::SelezionaRiga(int riga) {
  if (riga >= 0 && riga < rowCount() && !isRowHidden(riga)) {
    const QSignalBlocker blocco(this);
    setCurrentCell(riga, 0);
    selectRow(riga);
  }
  ScriviMemoRiga(riga);
  emit RigaScelta(riga);
}

}  // namespace sizerion::ui
