/*
 * Answers "why this shock absorber" questions by running the real selection again with traces
 * attached, so each explanation matches what Select - Verify decided. Every public function goes
 * through the local Seleziona, which runs SelezionaDecel on a copy of the inputs and collects the
 * traces in a RaccoltaTracce. The project variants first read the stored checked models or
 * families back with FiltriDecelSalvati. RegoleFisseDecel only formats figures already in the
 * record and runs no selection.
 */
#include "core/shock/SpiegazioneDecel.h"

#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {
namespace {

// SelezionaDecel takes its TDecel by reference and updates its energies, so it gets a copy, which
// keeps the caller's record unchanged. The same trace function serves both the checked records and
// the excluded ones. A record's trace then holds either the filter checks or the rule that left it
// out.
GrigliaDecel Seleziona(const Catalogo& catalogo, const TDecel& decel, const std::vector<std::string>& modelli,
                       bool inglese, RaccoltaTracce& tracce, char separatore = '.') {
  TDecel copia = decel;
  const TracciaPerElemento f = tracce.Funzione();
  return SelezionaDecel(catalogo, copia, modelli, inglese, f, f, separatore);
}

}  // namespace

std::vector<CandidatoSpiegazione> CandidatiDecel(const Catalogo& catalogo,
                                                 const std::vector<std::string>& famiglieSpuntate) {
  std::vector<CandidatoSpiegazione> candidati;
  // Records come in catalogue order. The break after the first matching family adds a record only
  // once, even when two checked families are prefixes of its Modello. With no checked families the
  // result is empty.
  for (CandidatoSpiegazione& c : CandidatiPerCodice(catalogo.DatiDecel)) {
    const TDatiDecel& r = catalogo.DatiDecel[c.Indice];
    for (const auto& famiglia : famiglieSpuntate) {
      if (!r.Modello.starts_with(famiglia)) continue;
      c.Descrizione = r.Modello;
      c.Descrizione += ", ";
      c.Descrizione += r.Taglia;
      candidati.push_back(std::move(c));
      break;
    }
  }
  return candidati;
}

std::vector<CandidatoSpiegazione> CandidatiDecelDaProgetto(const StatoApplicazione& stato,
                                                           const Catalogo& catalogo) {
  return CandidatiDecel(catalogo, FiltriDecelSalvati(stato.Decel).Famiglie.Spuntate());
}

std::vector<std::string> ModelliDecelDaProgetto(const StatoApplicazione& stato) {
  return FiltriDecelSalvati(stato.Decel).Modelli.Spuntate();
}

std::optional<Spiegazione> SpiegaProgettoDecel(const StatoApplicazione& stato, const Catalogo& catalogo,
                                               std::string_view codice) {
  return SpiegaDecel(catalogo, stato.Decel, ModelliDecelDaProgetto(stato), codice);
}

std::vector<RigaSpiegata> SelezioneSpiegataProgettoDecel(const StatoApplicazione& stato,
                                                         const Catalogo& catalogo) {
  return SelezioneSpiegataDecel(catalogo, stato.Decel, ModelliDecelDaProgetto(stato), stato.Inglese);
}

std::optional<Spiegazione> SpiegaDecel(const Catalogo& catalogo, const TDecel& decel,
                                       const std::vector<std::string>& modelliSpuntati,
                                       std::string_view codice, char separatore) {
  const std::vector<CandidatoSpiegazione> tutti = CandidatiPerCodice(catalogo.DatiDecel);
  const CandidatoSpiegazione* c = CercaCandidato(tutti, codice);
  if (c == nullptr) return std::nullopt;
  // The collector is built with the candidate's catalogue index, so the explanation is about that
  // single record.
  RaccoltaTracce tracce(c->Indice);
  // The language is fixed because only the grid's Indici are passed on, and its cell texts are
  // never read here.
  const GrigliaDecel g = Seleziona(catalogo, decel, modelliSpuntati, false, tracce, separatore);
  return SpiegazioneDaGriglia(*c, g.Indici, tracce);
}

std::vector<RigaSpiegata> SelezioneSpiegataDecel(const Catalogo& catalogo, const TDecel& decel,
                                                 const std::vector<std::string>& modelliSpuntati,
                                                 bool inglese) {
  RaccoltaTracce tracce;
  const GrigliaDecel g = Seleziona(catalogo, decel, modelliSpuntati, inglese, tracce);
  return RigheSpiegateGriglia(g.Celle, g.Indici, tracce,
                              [&](std::size_t i) { return catalogo.DatiDecel[i].Codice; });
}

std::vector<std::string> UtilizzoDecel(const Catalogo& catalogo, const TDecel& decel,
                                       const std::vector<std::string>& modelliSpuntati, bool inglese,
                                       char separatore) {
  RaccoltaTracce tracce;
  const GrigliaDecel g = Seleziona(catalogo, decel, modelliSpuntati, inglese, tracce);
  return UtilizzoGriglia(g.Indici, g.NumTrovati, tracce, inglese, separatore);
}

std::vector<std::string> RegoleFisseDecel(const StatoApplicazione& stato, const Catalogo& catalogo, bool en,
                                          char sep) {
  std::vector<std::string> r;
  // Every figure in these rule texts has two decimals and uses the caller's separator.
  const auto num = [&](double v) { return FormatoFisso(v, 2, sep); };
  (void)catalogo;
  const TDecel& d = stato.Decel;
  r.push_back(Tr(en, "Et/ciclo = Ek + Fprop \u00b7 s / 1000, s la corsa del deceleratore; Ek = ",
                 "Et/cycle = Ek + Fprop \u00b7 s / 1000, s the shock absorber's stroke; Ek = ") +
              num(d.Ek) + " J");
  // A rotary load gets only the energy line, with no Fprop line.
  if (d.Lineare) {
    // The difference between the propelling force and the thrust is the weight's share added by
    // the energy update. For example, FProp 150 with Spinta 200 gives -50, printed as " - 50.00".
    const double quota = static_cast<double>(d.FProp) - static_cast<double>(d.Spinta);
    std::string riga =
        "Fprop = " + num(d.FProp) + Tr(en, " N (spinta ", " N (thrust ") + num(d.Spinta) + " N";
    // Orientations 4 and 5 are the vertical mountings, the same two the energy update adds or
    // subtracts the weight for.
    if (d.Orientamento == 4 || d.Orientamento == 5) {
      riga += (quota < 0 ? " - " : " + ") + num(std::fabs(quota)) +
              Tr(en, " N, quota del peso: montaggio verticale)", " N, weight's share: vertical mounting)");
    } else {
      riga += Tr(en, "; il peso non spinge: montaggio orizzontale)",
                 "; the weight does not push: horizontal mounting)");
    }
    r.push_back(riga);
  }
  return r;
}

}  // namespace sizerion::core
