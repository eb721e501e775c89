/*
 * Shows the project dialogs modally with exec() and turns each outcome into a plain value: a file
 * name (empty on cancel) or a Risposta. Every dialog is built on the stack, so none outlives its
 * call.
 */
#include "app/DialoghiProgetto.h"

#include <QFileDialog>
#include <QMessageBox>

namespace sizerion::ui {

QString DialoghiProgetto::FileDaAprire(QWidget* parent, const QString& titolo, const QString& cartella,
                                       const QString& filtri, const QString& filtroScelto,
                                       const QString& estensione) {
  QFileDialog dialogo(parent, titolo, cartella, filtri);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  // Qt appends this suffix only to a typed name that has none.
  dialogo.setDefaultSuffix(estensione);
  dialogo.selectNameFilter(filtroScelto);
  // A rejected dialog and an accepted one with no selection both give the empty string that
  // callers read as cancel. Only the first selected file is returned.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

QString DialoghiProgetto::FileDaSalvare(QWidget* parent, const QString& titolo, const QString& percorso,
                                        const QString& filtro, const QString& estensione) {
  QFileDialog dialogo(parent, titolo, percorso, filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setDefaultSuffix(estensione);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

DialoghiProgetto::Risposta DialoghiProgetto::Domanda(QWidget* parent, const QString& titolo,
                                                     const QString& testo, bool conAnnulla) {
  QMessageBox::StandardButtons bottoni = QMessageBox::Yes | QMessageBox::No;
  if (conAnnulla) bottoni |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, titolo, testo, bottoni, parent);
  // Yes is the default button, so Enter answers Yes.
  box.setDefaultButton(QMessageBox::Yes);
  // Escape is tied to Cancel only when Cancel is shown. Otherwise closing the box falls to the
  // default branch below.
  if (conAnnulla) box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Risposta::Si;
    case QMessageBox::No:
      return Risposta::No;
    default:
      // Closing the box without an answer: Cancel where offered, else the harmless No.
      return conAnnulla ? Risposta::Annulla : Risposta::No;
  }
}

void DialoghiProgetto::Messaggio(QWidget* parent, Gravita gravita, const QString& titolo,
                                 const QString& testo, const QString& dettaglio) {
  // Avviso gives a warning icon, and any other gravity gives a critical one.
  QMessageBox box(gravita == Gravita::Avviso ? QMessageBox::Warning : QMessageBox::Critical, titolo, testo,
                  QMessageBox::Ok, parent);
  // The detail goes into the informative text under the main text, and only when there is one.
  if (!dettaglio.isEmpty()) box.setInformativeText(dettaglio);
  box.exec();
}

}  // namespace sizerion::ui
