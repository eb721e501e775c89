/*
 * Saves the linear or rotary choice as a row number, CodiceSelezionato and the selected item of
 * each options group, and puts it back on Open. RipristinaOpzioniSalvate expects the saved row to
 * be chosen already. It can enter the options page, then replays each saved group item and
 * compares the code that results with the saved one. If the code differs, the state goes back to
 * what the row and the options' presets gave, and a warning is returned.
 */
#include "core/linear/RipristinoScelta.h"

#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/Tr.h"

namespace sizerion::core {

SceltaSalvata SceltaDaStato(const StatoApplicazione& stato, std::int32_t riga) {
  SceltaSalvata s;
  s.Riga = riga;
  s.Codice = stato.CodiceSelezionato;
  // Every group's Selezione is stored, visible or not; the restore later skips the groups that are
  // hidden.
  for (std::size_t g = 0; g < kNumeroGruppiOpzioni; ++g) s.Voci[g] = stato.Opzioni.Gruppi[g].Selezione;
  return s;
}

std::optional<std::string> RipristinaOpzioniSalvate(StatoApplicazione& stato, const Catalogo& catalogo,
                                                    const SceltaSalvata& scelta, bool entra, bool inglese) {
  if (entra) {
    // The version masks come from the verification of the inputs, as on the rotary page's Next.
    const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
    const std::vector<std::string> codiciRecordKC =
        d.CodiciRecordOpzioni ? d.CodiciRecordOpzioni(stato, catalogo) : std::vector<std::string>{};
    // Without this step the groups would keep their items and visibility from before the row was
    // chosen, and the saved indexes would be checked against the wrong lists.
    EntraOpzioni(stato.Opzioni, stato, catalogo, codiciRecordKC);
  }
  // A code that does not come out again leaves the options as the row gave them.
  const StatoApplicazione prima = stato;
  for (std::size_t g = 0; g < kNumeroGruppiOpzioni; ++g) {
    const GruppoRadio& gruppo = stato.Opzioni.Gruppi[g];
    const std::int32_t voce = scelta.Voci[g];
    // A saved index that is negative or past the group's current list is dropped without a
    // warning, and only the final code comparison can catch it.
    if (!gruppo.Visibile || voce < 0 || static_cast<std::size_t>(voce) >= gruppo.Voci.size() ||
        voce == gruppo.Selezione)
      continue;
    // Each choice can change CodiceSelezionato, and the groups are replayed in index order.
    ScegliOpzioneStato(stato.Opzioni, stato, static_cast<GruppoOpzioni>(g), voce);
  }
  if (stato.CodiceSelezionato != scelta.Codice) {
    std::string avviso = Tr(inglese,
                            "La scelta salvata non è stata ripristinata: il codice salvato " + scelta.Codice +
                                " non è quello che la riga e le opzioni salvate danno ora con questi dati (" +
                                stato.CodiceSelezionato + "); il catalogo può essere cambiato.",
                            "The saved choice was not restored: the saved code " + scelta.Codice +
                                " is not what the saved row and options give now for these data (" +
                                stato.CodiceSelezionato + "); the catalogue may have changed.");
    // The whole state is restored, not just the options, so nothing from the replayed choices is
    // left behind.
    stato = prima;
    return avviso;
  }
  return std::nullopt;
}

}  // namespace sizerion::core
