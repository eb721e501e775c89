/*
 * Builds the tooltip of a TFloatEdit from its caption, object name, bounds and decimals through
 * core::TestoSuggerimento. ScriviSuggerimenti writes every tooltip under a root at once and hooks
 * one shared filter, which rebuilds a field's tooltip on each request. The filter holds the
 * language flag by reference, so a later switch shows in the next tooltip.
 */
#include "app/shared/SuggerimentiCampi.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QWidget>

#include "core/state/SuggerimentoCampo.h"
#include "widgets/TBoundFloatLabel.h"
#include "widgets/TFloatEdit.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

namespace {

// Asked for a tooltip, the field takes its text anew, then Qt shows it.
class FiltroSuggerimento : public QObject {
 public:
  FiltroSuggerimento(QObject* parent, const bool& inglese) : QObject(parent), inglese_(inglese) {}

  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    if (evento->type() == QEvent::ToolTip) {
      if (auto* campo = qobject_cast<TFloatEdit*>(oggetto))
        campo->setToolTip(SuggerimentoCampo(*campo, inglese_));
    }
    // False lets Qt go on and show the tooltip just set; every other event passes untouched.
    return false;
  }

 private:
  const bool& inglese_;
};

}  // namespace

QString SuggerimentoCampo(const TFloatEdit& campo, bool inglese) {
  QString didascalia;
  if (const auto* etichettato = qobject_cast<const TLabeledFloatEdit*>(&campo);
      etichettato && etichettato->EditLabel())
    didascalia = etichettato->EditLabel()->text();
  // Caption fallbacks in order: own label, the widget kProprietaDidascalia names, accessible name,
  // object name; a text of blanks only counts as empty.
  if (didascalia.trimmed().isEmpty()) {
    const QObject* nome = campo.property(kProprietaDidascalia).value<QObject*>();
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(nome)) didascalia = pulsante->text();
    if (const auto* etichetta = qobject_cast<const QLabel*>(nome)) didascalia = etichetta->text();
  }
  if (didascalia.trimmed().isEmpty()) didascalia = campo.accessibleName();
  if (didascalia.trimmed().isEmpty()) didascalia = campo.objectName();
  const std::string nome = campo.objectName().toStdString();
  core::DatiCampo dati;
  dati.Didascalia = didascalia.toStdString();
  dati.Nome = nome;
  dati.Limitato = campo.Bounded();
  dati.Minimo = campo.MinValue();
  dati.Massimo = campo.MaxValue();
  dati.Decimali = campo.Decimal();
  const QString punto = QLocale().decimalPoint();
  // toLatin1 gives 0 for a character outside Latin-1, so only a single Latin-1 separator is kept;
  // a two-character one falls back to '.'.
  const char separatore = punto.size() == 1 && punto.front().toLatin1() != 0 ? punto.front().toLatin1() : '.';
  return QString::fromStdString(core::TestoSuggerimento(dati, inglese, separatore));
}

void ScriviSuggerimenti(QWidget& radice, const bool& inglese) {
  // Found by object name among radice's direct children, so a call at each language switch reuses
  // one filter instead of creating another.
  auto* filtro =
      radice.findChild<FiltroSuggerimento*>(QStringLiteral("filtroSuggerimenti"), Qt::FindDirectChildrenOnly);
  if (!filtro) {
    filtro = new FiltroSuggerimento(&radice, inglese);
    filtro->setObjectName(QStringLiteral("filtroSuggerimenti"));
  }
  for (TFloatEdit* campo : radice.findChildren<TFloatEdit*>()) {
    campo->installEventFilter(filtro);
    campo->setToolTip(SuggerimentoCampo(*campo, inglese));
  }
}

}  // namespace sizerion::ui
