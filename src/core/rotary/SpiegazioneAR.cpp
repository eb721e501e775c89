/*
 * Names the records of a rotary series and replays VerificaAR with a trace collector to explain
 * what the list decided. CandidatiAR builds the names. SpiegaAR maps a text to a record index,
 * first through those names and then through the codes a plain verification lists; it then
 * verifies again, collecting the trace of that index only. SelezioneSpiegataAR traces the
 * verification and pairs each listed row with its record's checks. The project wrappers first pass
 * the record through DatiARSullaPagina.
 */
#include "core/rotary/SpiegazioneAR.h"

#include <bit>

#include "core/catalog/CodiciOrdine.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// The version digit of a KC version mask of one version (2, 4, 8, 16, 32), else the placeholder.
char CifraVersioneKC(std::int32_t varianti) {
  // The remainder by 128 drops the suffix flag bit 128. For example, varianti 136 leaves 8, which
  // has three trailing zeros, so k is 2 and VersioneKC[2] is used. Masks 0, 1 or 6 give the
  // placeholder.
  const auto maschera = static_cast<std::uint32_t>(varianti % 128);
  if (maschera < 2 || !std::has_single_bit(maschera)) return co::Segnaposto;
  const auto k = static_cast<std::size_t>(std::countr_zero(maschera)) - 1;
  return k < co::VersioneKC.size() ? co::VersioneKC[k] : co::Segnaposto;
}

std::string Identificativo(std::uint8_t serie, const TDatiAttRot& r) {
  std::string c;
  switch (serie) {
    case kSerieKA:
      c.append(co::PrefissoKA).append(1, co::Segnaposto).append(TagliaStr(r.Taglia));
      break;
    case kSerieKB:
      c.append(co::PrefissoKB).append(TagliaStr(r.Taglia));
      break;
    case kSerieKC:
      c.append(co::PrefissoKC).append(TagliaStr(r.Taglia)).append(1, CifraVersioneKC(r.Varianti));
      if ((r.Varianti & 128) != 0) c.append(1, co::SuffissoKC);
      break;
    case kSerieHUTR:
      // HUTR records take their full code from CodiceAR; any series outside the four cases yields
      // an empty name.
      c = CodiceAR(serie, r, "");
      break;
    default:
      break;
  }
  return c;
}

// The record a listed code or a record's own KC code names.
std::optional<std::size_t> RecordDelCodice(const EsitoVerificaAR& e, std::string_view codice) {
  // Listed rows are searched first, bounded by both vectors' sizes; the first match wins.
  for (std::size_t r = 0; r < e.Righe.size() && r < e.RecordRighe.size(); ++r) {
    if (e.Righe[r] == codice) return e.RecordRighe[r];
  }
  for (std::size_t i = 0; i < e.CodiciRecord.size(); ++i) {
    // Empty per-record codes are skipped, so an empty text cannot name a record that got no code.
    if (!e.CodiciRecord[i].empty() && e.CodiciRecord[i] == codice) return i;
  }
  return std::nullopt;
}

// Listed: for KC behind a listed code (every record that got a code is), else the record of a row.
bool Elencato(const EsitoVerificaAR& e, std::uint8_t serie, std::size_t indice) {
  // For KC, a record counts as listed when it has its own code. For other series, it counts when
  // some row's record index equals it.
  if (serie == kSerieKC) return indice < e.CodiciRecord.size() && !e.CodiciRecord[indice].empty();
  for (const std::size_t k : e.RecordRighe) {
    if (k == indice) return true;
  }
  return false;
}

}  // namespace

std::vector<CandidatoSpiegazione> CandidatiAR(const Catalogo& catalogo, std::uint8_t serie, bool inglese) {
  std::vector<CandidatoSpiegazione> c;
  const TArrDatiARSerie* s = SerieAR(catalogo, serie);
  // An unknown series gives no candidates. SpiegaAR then returns nothing, since every index fails
  // the size check.
  if (s == nullptr) return c;
  for (std::size_t i = 0; i < s->size(); ++i) {
    const TDatiAttRot& r = (*s)[i];
    std::string descrizione = Tr(inglese, "taglia ", "size ");
    descrizione += FormatoFisso(r.Taglia, 0);
    c.push_back({Identificativo(serie, r), std::move(descrizione), i});
  }
  // Runs only after all names exist, because making a name unique depends on the whole list.
  RendiCodiciUnici(c);
  return c;
}

std::optional<Spiegazione> SpiegaAR(const Catalogo& catalogo, const TDatiAR& dati, std::string_view codice,
                                    char separatore) {
  // The language flag only changes descriptions, which SpiegaAR never reads; the names do not
  // depend on it.
  const std::vector<CandidatoSpiegazione> candidati = CandidatiAR(catalogo, dati.Serie, false);
  std::optional<std::size_t> indice;
  if (const auto* c = CercaCandidato(candidati, codice)) {
    indice = c->Indice;
  } else {
    // The fallback runs an untraced verification only to map a listed or per-record code back to
    // its record.
    indice = RecordDelCodice(VerificaAR(catalogo, dati), codice);
  }
  // Also guards against a record index from the verification that lies beyond the candidate list.
  if (!indice || *indice >= candidati.size()) return std::nullopt;
  RaccoltaTracce tracce(*indice);
  // Only this traced run gets the separator, so only the rule texts shown use it.
  const EsitoVerificaAR e = VerificaAR(catalogo, dati, tracce.Funzione(), separatore);
  Spiegazione s;
  s.Indice = *indice;
  s.Codice = candidati[*indice].Codice;
  s.Ammesso = Elencato(e, dati.Serie, *indice);
  // Controlli stays default-built when the collector recorded nothing for the index.
  if (const Traccia* t = tracce.Di(*indice)) s.Controlli = *t;
  return s;
}

std::vector<RigaSpiegata> SelezioneSpiegataAR(const Catalogo& catalogo, const TDatiAR& dati, bool inglese) {
  const std::vector<CandidatoSpiegazione> candidati = CandidatiAR(catalogo, dati.Serie, inglese);
  RaccoltaTracce tracce;
  // The collector is built without an index, unlike SpiegaAR's; each row then looks up its own
  // record's trace.
  const EsitoVerificaAR e = VerificaAR(catalogo, dati, tracce.Funzione());
  std::vector<RigaSpiegata> righe;
  for (std::size_t r = 0; r < e.Righe.size() && r < e.RecordRighe.size(); ++r) {
    const std::size_t i = e.RecordRighe[r];
    RigaSpiegata riga;
    riga.Testo = e.Righe[r];
    riga.Codice = e.Righe[r];
    riga.Indice = i;
    // Elemento stays empty when the row's record index lies beyond the candidates.
    if (i < candidati.size()) riga.Elemento = candidati[i].Codice;
    if (const Traccia* t = tracce.Di(i)) riga.Controlli = *t;
    righe.push_back(std::move(riga));
  }
  return righe;
}

std::vector<CandidatoSpiegazione> CandidatiProgettoAR(const StatoApplicazione& stato,
                                                      const Catalogo& catalogo) {
  return CandidatiAR(catalogo, stato.DatiAR.Serie, stato.Inglese);
}

std::optional<Spiegazione> SpiegaProgettoAR(const StatoApplicazione& stato, const Catalogo& catalogo,
                                            std::string_view codice) {
  // DatiARSullaPagina makes explanations match what `sizerion-cli size` checks. For example, a KA
  // record with an angle of 100 is verified at 90°, because that angle matches no list item.
  return SpiegaAR(catalogo, DatiARSullaPagina(stato.DatiAR), codice);
}

std::vector<RigaSpiegata> SelezioneSpiegataProgettoAR(const StatoApplicazione& stato,
                                                      const Catalogo& catalogo) {
  return SelezioneSpiegataAR(catalogo, DatiARSullaPagina(stato.DatiAR), stato.Inglese);
}

std::vector<std::string> UtilizzoAR(const Catalogo& catalogo, const TDatiAR& dati, bool inglese,
                                    char separatore) {
  // Utilisation texts come from the same explained rows, so they follow the grid's row order.
  return UtilizzoRighe(SelezioneSpiegataAR(catalogo, dati, inglese), inglese, separatore);
}

}  // namespace sizerion::core
