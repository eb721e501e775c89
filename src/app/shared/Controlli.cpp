/*
 * Builds the small controls that pages place by hand: numeric fields named and sized from a name
 * or from the engine's input description, bold labels, checkable tool buttons styled alike, and a
 * click hookup that first commits the focused numeric field. Each builder creates the widget under
 * the given parent and returns the raw pointer for the page to place and connect. Both switch
 * overloads go through one internal builder and differ only in how they are sized and whether the
 * disabled look is appended to the style.
 */
#include "app/shared/Controlli.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>
#include <cmath>
#include <string>

#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

namespace {

const QString kStileInterruttore = QStringLiteral(
    "QToolButton { border: 1px solid #8c8c8c; border-radius: 3px; background: #fafafa; }"
    "QToolButton:hover { background: #ececec; }"
    "QToolButton:checked { background: #595959; color: white; border-color: #3c3c3c; }");
const QString kStileDisabilitato =
    QStringLiteral("QToolButton:disabled { color: #a0a0a0; background: #f0f0f0; border-color: #c8c8c8; }");

// Every switch is checkable and bold; the caller passes the style so it decides whether the
// disabled rules are included.
QToolButton* NuovoInterruttore(QWidget* parent, const QString& nome, const QString& testo,
                               const QString& stile) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setText(testo);
  b->setCheckable(true);
  // A pressed button must read as pressed at a glance.
  b->setStyleSheet(stile);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

}  // namespace

TLabeledFloatEdit* Campo(QWidget* parent, const char* nome, int x, int y, int larghezza) {
  auto* campo = new TLabeledFloatEdit(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  // Only the width is the caller's; the height comes from the field's own size hint.
  campo->setGeometry(x, y, larghezza, campo->sizeHint().height());
  return campo;
}

void ApplicaIngresso(TFloatEdit* campo, const core::Ingresso& ingresso) {
  campo->SetDecimal(ingresso.Decimali);
  // The positive case wins over the range: Minimo is not applied here, only Massimo and the
  // positive-only flag.
  if (ingresso.Positivo) {
    campo->SetMaxValue(ingresso.Massimo);
    campo->SetPositiveOnly(true);
  } else if (std::isfinite(ingresso.Minimo) || std::isfinite(ingresso.Massimo)) {
    campo->SetMinValue(ingresso.Minimo);
    campo->SetMaxValue(ingresso.Massimo);
  }
}

TLabeledFloatEdit* Campo(QWidget* parent, const core::Ingresso& ingresso, int x, int y, int larghezza) {
  // Nome goes through a std::string so that c_str() gives the char pointer the name-based overload
  // takes.
  const std::string nome(ingresso.Nome);
  TLabeledFloatEdit* campo = Campo(parent, nome.c_str(), x, y, larghezza);
  ApplicaIngresso(campo, ingresso);
  return campo;
}

QLabel* EtichettaGrassetto(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nome));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QToolButton* Interruttore(QWidget* parent, const QString& nome, const QString& testo) {
  QToolButton* b = NuovoInterruttore(parent, nome, testo, kStileInterruttore);
  // Fixed 44 by 32 so layouts cannot stretch it; this overload has no disabled rules.
  b->setFixedSize(44, 32);
  return b;
}

QToolButton* Interruttore(QWidget* parent, const char* nome, const QString& testo, int x, int y,
                          int larghezza, int altezza) {
  QToolButton* b =
      NuovoInterruttore(parent, QString::fromLatin1(nome), testo, kStileInterruttore + kStileDisabilitato);
  b->setGeometry(x, y, larghezza, altezza);
  return b;
}

void CollegaAzione(QAbstractButton* bottone, std::function<void()> azione) {
  // The button is the connection's context, so the connection ends with the button; the action is
  // moved into the lambda.
  QObject::connect(bottone, &QAbstractButton::clicked, bottone, [bottone, azione = std::move(azione)] {
    // When the focused field refuses its value, CommitFocusedField returns false and the action is
    // skipped.
    if (TFloatEdit::CommitFocusedField(bottone)) azione();
  });
}

}  // namespace sizerion::ui
