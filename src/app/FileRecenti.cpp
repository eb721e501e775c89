#include "app/FileRecenti.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace sizerion::ui {

namespace {
const QString kChiave = QStringLiteral("recent/files");
}  // namespace

FileRecenti::FileRecenti(QMenu& menu, QStringList iniziali, std::function<void(const QStringList&)> salva)
    : QObject(&menu), menu_(menu), salva_(std::move(salva)) {
  // What the settings hold may have been written by hand: empty names and repeats go, and never more
  // than the menu shows.
  for (auto it = iniziali.crbegin(); it != iniziali.crend(); ++it)
    if (!it->isEmpty()) elenco_ = ConFile(elenco_, *it);
  Ricostruisci();
}

QStringList FileRecenti::ConFile(const QStringList& elenco, const QString& file) {
  const QString completo = QFileInfo(file).absoluteFilePath();
  QStringList nuovo{completo};
  for (const QString& f : elenco)
    if (f != completo && nuovo.size() < kMassimo) nuovo << f;
  return nuovo;
}

void FileRecenti::Aggiungi(const QString& file) {
  const QStringList nuovo = ConFile(elenco_, file);
  if (nuovo == elenco_) return;
  elenco_ = nuovo;
  if (salva_) salva_(elenco_);
  Ricostruisci();
}

void FileRecenti::Rimuovi(const QString& file) {
  if (elenco_.removeAll(QFileInfo(file).absoluteFilePath()) == 0) return;
  if (salva_) salva_(elenco_);
  Ricostruisci();
}

void FileRecenti::ApplicaLingua(bool inglese) {
  inglese_ = inglese;
  Ricostruisci();
}

void FileRecenti::Ricostruisci() {
  // The list changes from inside an action of the menu (a missing file taken off): the old actions
  // leave the menu now and are deleted once that action has finished.
  for (QAction* a : menu_.actions()) {
    menu_.removeAction(a);
    a->deleteLater();
  }
  if (elenco_.isEmpty()) {
    QAction* vuoto = menu_.addAction(inglese_ ? QStringLiteral("(none)") : QStringLiteral("(nessuno)"));
    vuoto->setObjectName(QStringLiteral("FileRecentiVuoto"));
    vuoto->setEnabled(false);
    return;
  }
  for (qsizetype i = 0; i < elenco_.size(); ++i) {
    const QString file = elenco_[i];
    // The number is the keyboard accelerator; the whole path shows in the status tip and tooltip.
    QAction* a = menu_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()));
    a->setObjectName(QStringLiteral("FileRecente%1").arg(i + 1));
    a->setData(file);
    a->setToolTip(QDir::toNativeSeparators(file));
    a->setStatusTip(QDir::toNativeSeparators(file));
    connect(a, &QAction::triggered, this, [this, file] {
      if (Scelto) Scelto(file);
    });
  }
  menu_.setToolTipsVisible(true);
}

QStringList FileRecentiSalvati() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiave).toStringList();
}

void SalvaFileRecenti(const QStringList& elenco) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiave, elenco);
}

}  // namespace sizerion::ui
