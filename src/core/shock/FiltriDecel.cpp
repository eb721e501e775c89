/*
 * Turns the family and model check lists of the shock absorber page into the record's comma texts
 * and check patterns, and back. A family change rebuilds the model list from the catalogue with
 * every model checked and runs the model change on it. It then stores the families and marks the
 * project modified. Both changes do nothing while stato.Caricamento is set. FiltriDecelSalvati
 * reads the stored texts before a restore, and RipristinaFiltriDecel writes them back after any
 * refill.
 */
#include "core/shock/FiltriDecel.h"

#include <unordered_set>

#include "core/shock/RicercheDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::core {

std::vector<std::string> ListaSpuntata::Spuntate() const {
  std::vector<std::string> out;
  // Stops at the shorter vector, so an item with no mark is left out, as is a mark with no item.
  for (std::size_t i = 0; i < Voci.size() && i < Spunte.size(); ++i) {
    if (Spunte[i]) out.push_back(Voci[i]);
  }
  return out;
}

ListaSpuntata FamiglieDecelIniziali() {
  ListaSpuntata l;
  for (const auto f : FamiglieDecel) l.Voci.emplace_back(f);
  l.Spunte.assign(l.Voci.size(), true);
  return l;
}

std::vector<std::string> ElencoModelliDecel(const TArrDatiDecel& catalogo,
                                            const std::vector<std::string>& famiglieSpuntate) {
  std::vector<std::string> modelli;
  // The views point into the catalogue's own Modello strings, which the const reference keeps
  // alive for the whole call.
  std::unordered_set<std::string_view> elencati;
  for (const auto& r : catalogo) {
    for (const auto& famiglia : famiglieSpuntate) {
      if (!r.Modello.starts_with(famiglia)) continue;
      if (elencati.insert(r.Modello).second) modelli.push_back(r.Modello);
      // The break adds a record at most once when two checked families are both prefixes of its
      // Modello.
      break;
    }
  }
  return modelli;
}

void ImpostaFamiglieDecel(TDecel& decel, const ListaSpuntata& famiglie) {
  decel.FamiglieTesto = ScriviTestoVirgole(famiglie.Voci);
  decel.FamiglieSpunte = ScriviSpunte(famiglie.Spunte);
}

void ImpostaModelliDecel(TDecel& decel, const ListaSpuntata& modelli) {
  decel.CodiciTesto = ScriviTestoVirgole(modelli.Voci);
  decel.CodiciSpunte = ScriviSpunte(modelli.Spunte);
}

std::optional<ListaSpuntata> CambioFamiglieDecel(StatoApplicazione& stato, const TArrDatiDecel& catalogo,
                                                 const ListaSpuntata& famiglie) {
  if (stato.Caricamento) return std::nullopt;
  ListaSpuntata modelli;
  modelli.Voci = ElencoModelliDecel(catalogo, famiglie.Spuntate());
  modelli.Spunte.assign(modelli.Voci.size(), true);
  // Checking the refilled model filter raises its own change.
  (void)CambioModelliDecel(stato, modelli);
  // The families are written after the model change, so the record ends up holding both the new
  // model texts and the new family texts.
  ImpostaFamiglieDecel(stato.Decel, famiglie);
  (void)stato.ImpostaModificato(true);
  return modelli;
}

bool CambioModelliDecel(StatoApplicazione& stato, const ListaSpuntata& modelli) {
  if (stato.Caricamento) return false;
  ImpostaModelliDecel(stato.Decel, modelli);
  (void)stato.ImpostaModificato(true);
  return true;
}

FiltriDecel FiltriDecelSalvati(const TDecel& decel) {
  // The four stored texts are copied as they are; the two lists are parsed from them below.
  FiltriDecel f{decel.FamiglieTesto, decel.FamiglieSpunte, decel.CodiciTesto, decel.CodiciSpunte, {}, {}};
  f.Famiglie.Voci = LeggiTestoVirgole(decel.FamiglieTesto);
  f.Famiglie.Spunte = LeggiSpunte(decel.FamiglieSpunte, f.Famiglie.Voci.size());
  f.Modelli.Voci = LeggiTestoVirgole(decel.CodiciTesto);
  f.Modelli.Spunte = LeggiSpunte(decel.CodiciSpunte, f.Modelli.Voci.size());
  return f;
}

void RipristinaFiltriDecel(TDecel& decel, const FiltriDecel& salvati) {
  decel.FamiglieTesto = salvati.FamiglieTesto;
  decel.FamiglieSpunte = salvati.FamiglieSpunte;
  decel.CodiciTesto = salvati.CodiciTesto;
  decel.CodiciSpunte = salvati.CodiciSpunte;
}

std::vector<std::string> ModelliDecelSpuntati(const TDecel& decel) {
  return VociSpuntate(LeggiTestoVirgole(decel.CodiciTesto), decel.CodiciSpunte);
}

}  // namespace sizerion::core
