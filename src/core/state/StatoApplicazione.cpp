/*
 * Switches the shared name lists with the language flag and reports which result grid a change of
 * the modified mark empties.
 */
#include "core/state/StatoApplicazione.h"

#include "core/devices/Dispositivi.h"

namespace sizerion::core {

void StatoApplicazione::ImpostaLingua(bool inglese) {
  Inglese = inglese;
  Liste = ListePerLingua(inglese);
}

GrigliaDaTagliare StatoApplicazione::ImpostaModificato(bool valore) {
  // No change of the mark means no grid to cut.
  if (valore == Modificato) return GrigliaDaTagliare::Nessuna;
  Modificato = valore;
  const auto tipo = TipoDaByte(ByteTipo(TipoDispositivo));
  // A kind outside the table's range cuts nothing.
  return tipo ? DatiDispositivo(*tipo).Griglia : GrigliaDaTagliare::Nessuna;
}

}  // namespace sizerion::core
