#include "app/AzioniProgramma.h"

#include <QSettings>

namespace sizerion::ui {

core::ImpostazioniAzioni AzioniProgramma::LeggiImpostazioniProgramma() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return report::LeggiImpostazioniAzioni(settings);
}

}  // namespace sizerion::ui
