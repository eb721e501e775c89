/*
 * Builds a dialog, deleted when closed, that shows the program's version, the data and catalogue
 * folders, one table row per catalogue file with its record count, and a licence note. The
 * constructor fills everything that does not depend on language: the version label and the table
 * cells. ApplicaLingua fills the title, the folder text, the column headers and the licence, so it
 * must be called before the dialog is shown and again on each language change.
 */
#include "app/FinestraInformazioni.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/text/Tr.h"

namespace sizerion::ui {

namespace {

// Wraps core::Tr so that each language pair becomes a QString in one call.
QString T(bool inglese, const char* italiano, const char* english) {
  return QString::fromStdString(core::Tr(inglese, italiano, english));
}

}  // namespace

// The table gets its row count from file_ in the initializer list. This works because file_ is
// declared before tabella_, so it is already moved in when tabella_ is built. The rows keep the
// order of the given vector.
FinestraInformazioni::FinestraInformazioni(QString cartellaDati, QString cartellaCatalogo,
                                           std::vector<FileLetto> file, QWidget* parent)
    : QDialog(parent),
      cartellaDati_(std::move(cartellaDati)),
      cartellaCatalogo_(std::move(cartellaCatalogo)),
      file_(std::move(file)),
      versione_(new QLabel(this)),
      cartelle_(new QLabel(this)),
      tabella_(new QTableWidget(static_cast<int>(file_.size()), 2, this)),
      licenza_(new QLabel(this)) {
  setObjectName(QStringLiteral("frmInformazioni"));
  setAttribute(Qt::WA_DeleteOnClose);
  versione_->setObjectName(QStringLiteral("lblVersione"));
  QFont f = versione_->font();
  f.setBold(true);
  // The version line stands out at three points above the dialog's default font size.
  f.setPointSizeF(f.pointSizeF() + 3);
  versione_->setFont(f);
  versione_->setText(QStringLiteral("Sizerion %1 by Quandor").arg(QStringLiteral(SIZERION_VERSION)));
  cartelle_->setObjectName(QStringLiteral("lblCartelle"));
  cartelle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cartelle_->setWordWrap(true);
  tabella_->setObjectName(QStringLiteral("tblCatalogo"));
  tabella_->verticalHeader()->hide();
  // Read-only with no selection: the table only reports what was read.
  tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabella_->setSelectionMode(QAbstractItemView::NoSelection);
  // The file name column takes the spare width; the count column is only as wide as its numbers.
  tabella_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tabella_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  for (std::size_t i = 0; i < file_.size(); ++i) {
    tabella_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(file_[i].Nome));
    auto* record = new QTableWidgetItem(QString::number(file_[i].Record));
    record->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabella_->setItem(static_cast<int>(i), 1, record);
  }
  licenza_->setObjectName(QStringLiteral("lblLicenza"));
  licenza_->setWordWrap(true);
  auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(versione_);
  layout->addWidget(cartelle_);
  layout->addWidget(tabella_, 1);
  layout->addWidget(licenza_);
  layout->addWidget(bottoni);
  resize(560, 620);
}

void FinestraInformazioni::ApplicaLingua(bool inglese) {
  setWindowTitle(T(inglese, "Informazioni su Sizerion", "About Sizerion"));
  cartelle_->setText(
      T(inglese,
        "Cartella dei dati (modelli, immagini, guida): ", "Data folder (models, pictures, guide): ") +
      QDir::toNativeSeparators(cartellaDati_) + QLatin1Char('\n') +
      T(inglese, "File di catalogo letti all'avvio, da: ", "Catalogue files read at start-up, from: ") +
      QDir::toNativeSeparators(cartellaCatalogo_));
  tabella_->setHorizontalHeaderLabels({T(inglese, "File", "File"), T(inglese, "Record", "Records")});
  licenza_->setText(T(inglese,
                      "Licenza: Sizerion è un programma di Quandor, fornito con i suoi dati di catalogo. "
                      "Costruito con Qt 6, usato secondo la GNU LGPL versione 3.",
                      "Licence: Sizerion is a program of Quandor, delivered with its catalogue data. "
                      "Built with Qt 6, used under the GNU LGPL version 3."));
}

}  // namespace sizerion::ui
