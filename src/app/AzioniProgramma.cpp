/*
 * Default desktop versions of the static members of AzioniProgramma: the action settings from the
 * program's QSettings, a modal PDF save dialog and the system print dialog.
 */
#include "app/AzioniProgramma.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace sizerion::ui {

core::ImpostazioniAzioni AzioniProgramma::LeggiImpostazioniProgramma() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return report::LeggiImpostazioniAzioni(settings);
}

QString AzioniProgramma::ScegliFileReportDialogo(QWidget* parent, const QString& titolo,
                                                 const QString& proposto) {
  QString file = QFileDialog::getSaveFileName(parent, titolo, proposto, QStringLiteral("PDF (*.pdf)"));
  // Only an empty suffix is completed: "a.txt" stays as typed, and an empty (cancelled) result is
  // returned unchanged.
  if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
  return file;
}

bool AzioniProgramma::ScegliStampanteDialogo(QPrinter& stampante, QWidget* parent) {
  QPrintDialog dialogo(&stampante, parent);
  // Any result other than Accepted counts as cancelled.
  return dialogo.exec() == QDialog::Accepted;
}

}  // namespace sizerion::ui
