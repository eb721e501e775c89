#include "core/shock/SpiegazioneDecel.h"

#include "core/catalog/Catalogo.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {
namespace {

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
  RaccoltaTracce tracce(c->Indice);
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

}  // namespace sizerion::core
