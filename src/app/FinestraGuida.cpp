/*
 * Shows one Markdown file in a dialog that deletes itself when closed. Whether the file exists is
 * checked once, in the constructor; ApplicaLingua then sets the title and, only for a missing
 * file, the message naming it.
 */
#include "app/FinestraGuida.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/text/Tr.h"

namespace sizerion::ui {

FinestraGuida::FinestraGuida(const QString& fileGuida, QWidget* parent)
    : QDialog(parent), file_(QFileInfo(fileGuida).absoluteFilePath()), testo_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("frmGuida"));
  setAttribute(Qt::WA_DeleteOnClose);
  testo_->setObjectName(QStringLiteral("txtGuida"));
  testo_->setOpenExternalLinks(true);
  auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(testo_, 1);
  layout->addWidget(bottoni);
  resize(820, 640);

  // Checked only here: a guide that appears after this window is made is not shown by it.
  trovata_ = QFileInfo(file_).isFile();
  if (trovata_) {
    // The pictures are named relative to the guide, so the guide is read as a file of its folder.
    testo_->setSearchPaths({QFileInfo(file_).absolutePath()});
    // Read as Markdown from a local URL, so relative picture names resolve against the guide's
    // folder.
    testo_->setSource(QUrl::fromLocalFile(file_), QTextDocument::MarkdownResource);
  }
}

void FinestraGuida::ApplicaLingua(bool inglese) {
  setWindowTitle(QString::fromStdString(core::Tr(inglese, "Sizerion - Guida", "Sizerion - User guide")));
  if (!trovata_) {
    testo_->setPlainText(QString::fromStdString(core::Tr(
                             inglese, "La guida non è stata trovata: ", "The user guide was not found: ")) +
                         QDir::toNativeSeparators(file_));
  }
}

}  // namespace sizerion::ui
