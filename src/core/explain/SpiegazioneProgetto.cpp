/*
 * Every question about a project goes to the entry of its device kind (DatiDispositivo of
 * stato.TipoDispositivo), whose optional functions list the candidates, explain one code and
 * explain the selection; a kind whose entry lacks one of them gets an empty list or nothing.
 * PiuVicini ranks near misses from the candidates and one explanation per candidate, and
 * TestoPiuVicini and EseguiSizeJson turn those results into text. EseguiExplain wraps a single
 * explanation in an exit code and a message. No state is kept between calls: each one looks the
 * kind up again.
 */
#include "core/explain/SpiegazioneProgetto.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/devices/Dispositivi.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

// Every entry point below goes through this, so the route always follows the kind stored in the
// project.
const Dispositivo& Voce(const StatoApplicazione& stato) { return DatiDispositivo(stato.TipoDispositivo); }

}  // namespace

std::vector<CandidatoSpiegazione> CandidatiProgetto(const StatoApplicazione& stato,
                                                    const Catalogo& catalogo) {
  const Dispositivo& d = Voce(stato);
  // The entry's function may be empty; testing it avoids calling an empty function.
  return d.Candidati ? d.Candidati(stato, catalogo) : std::vector<CandidatoSpiegazione>{};
}

std::optional<Spiegazione> SpiegaProgetto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                          std::string_view codice, float corsaPinza) {
  const Dispositivo& d = Voce(stato);
  return d.Spiega ? d.Spiega(stato, catalogo, codice, corsaPinza) : std::nullopt;
}

std::vector<RigaSpiegata> SelezioneSpiegataProgetto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                    float corsaPinza) {
  const Dispositivo& d = Voce(stato);
  return d.SelezioneSpiegata ? d.SelezioneSpiegata(stato, catalogo, corsaPinza) : std::vector<RigaSpiegata>{};
}

namespace {

// The highest finite ratio of every comparison, the range checks included: how far the item is from
// passing, whatever stopped it.
std::optional<std::pair<double, std::size_t>> RapportoMassimo(const Traccia& t) {
  // m stays empty when no comparison has a finite ratio; only a strictly greater ratio replaces
  // it, so on a tie the first index is kept.
  std::optional<std::pair<double, std::size_t>> m;
  for (std::size_t i = 0; i < t.Controlli.size(); ++i) {
    const double r = t.Controlli[i].Rapporto();
    if (!std::isfinite(r)) continue;
    if (!m || r > m->first) m = std::pair{r, i};
  }
  return m;
}

}  // namespace

std::vector<ElementoVicino> PiuViciniProgetto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                              float corsaPinza, std::size_t quanti) {
  // Each candidate is explained with the same stroke, so the ranking matches what `explain` prints
  // for that code.
  return PiuVicini(
      CandidatiProgetto(stato, catalogo),
      [&](const std::string& codice) { return SpiegaProgetto(stato, catalogo, codice, corsaPinza); }, quanti);
}

std::vector<ElementoVicino> PiuVicini(
    const std::vector<CandidatoSpiegazione>& candidati,
    const std::function<std::optional<Spiegazione>(const std::string&)>& spiega, std::size_t quanti) {
  std::vector<ElementoVicino> vicini;
  for (const CandidatoSpiegazione& c : candidati) {
    auto s = spiega(c.Codice);
    if (!s) continue;
    // A single admitted item means the project has a selection, so the whole result is dropped as
    // soon as one is seen, even if others were already collected.
    if (s->Ammesso) return {};
    ElementoVicino v;
    v.Elemento = s->Codice;
    v.Fermata = s->Fermata();
    // An item stopped by a check with no positive finite ratio (a rule, a figure that is no number, a
    // negative thrust) is not measured by how close its other checks came: it goes after the
    // measured ones.
    const double fermata = v.Fermata ? s->Controlli.Controlli[*v.Fermata].Rapporto() : 1.0;
    const bool misurabile = std::isfinite(fermata) && fermata > 0;
    // With no stop index the fermata value is 1.0 and the item ranks by its highest ratio; for
    // example ratios 0.8, 1.3 and NaN rank it at 1.3.
    if (const auto m = RapportoMassimo(s->Controlli); m && misurabile) v.Rapporto = m->first;
    v.Controlli = std::move(s->Controlli);
    vicini.push_back(std::move(v));
  }
  // Any ranked item goes before any unranked one, and two unranked items compare equal; the stable
  // sort keeps list order among those and among equal ratios.
  std::stable_sort(vicini.begin(), vicini.end(), [](const ElementoVicino& a, const ElementoVicino& b) {
    if (a.Rapporto && b.Rapporto) return *a.Rapporto < *b.Rapporto;
    return a.Rapporto.has_value() && !b.Rapporto.has_value();
  });
  // Truncating after sorting keeps the closest ones; quanti 0 leaves nothing.
  if (vicini.size() > quanti) vicini.resize(quanti);
  return vicini;
}

std::string TestoPiuVicini(const std::vector<ElementoVicino>& vicini, bool en, char separatore) {
  if (vicini.empty()) return {};
  std::string t = en ? "Closest items:\n" : "Elementi pi\u00f9 vicini:\n";
  for (const ElementoVicino& v : vicini) {
    t += "  " + v.Elemento + "  ";
    // The ratio is taken again from the trace rather than from v.Rapporto, so an item ranked last
    // still shows its highest finite ratio; 1.123 prints as "112.3 %".
    const auto m = RapportoMassimo(v.Controlli);
    if (m) {
      t += FormatoFisso(m->first * 100.0, 1, separatore) + " % (" +
           NomeControllo(v.Controlli.Controlli[m->second], en) + ")";
    } else {
      t += "\u2014";
    }
    if (v.Fermata) {
      t += en ? ", stopped at: " : ", si ferma a: ";
      t += NomeControllo(v.Controlli.Controlli[*v.Fermata], en);
    }
    t += '\n';
  }
  return t;
}

EsitoExplain EseguiExplain(const StatoApplicazione& stato, const Catalogo& catalogo, std::string_view codice,
                           float corsaPinza) {
  EsitoExplain e;
  const auto s = SpiegaProgetto(stato, catalogo, codice, corsaPinza);
  // Reached both for a code the route does not know and for a kind without an explanation
  // function.
  if (!s) {
    e.CodiceUscita = 1;
    e.Errore = stato.Tr("nessun elemento di questo progetto ha il codice '",
                        "no item of this project has the code '");
    e.Errore += codice;
    e.Errore += '\'';
    return e;
  }
  // The exit code stays 0 whether or not the item passes.
  e.Testo = RigheExplain(s->Controlli, stato.Inglese);
  return e;
}

std::string EseguiSizeJson(const StatoApplicazione& stato, const Catalogo& catalogo, float corsaPinza) {
  const bool en = stato.Inglese;
  Json doc = Json::object();
  const Dispositivo& dispositivo = Voce(stato);
  doc["device"] = std::string(dispositivo.Nome);
  doc["kind"] = static_cast<int>(stato.TipoDispositivo);
  if (dispositivo.ChiaviSize)
    for (const auto& [chiave, valore] : dispositivo.ChiaviSize(stato)) doc[chiave] = valore;
  doc["language"] = en ? "en" : "it";
  Json righe = Json::array();
  Json messaggi = Json::array();
  int numero = 0;
  for (const RigaSpiegata& r : SelezioneSpiegataProgetto(stato, catalogo, corsaPinza)) {
    // Message lines take no row number, so "row" counts item rows only, from 1.
    if (!r.Indice) {
      messaggi.push_back(r.Testo);
      continue;
    }
    Json o = Json::object();
    o["row"] = ++numero;
    o["text"] = r.Testo;
    o["code"] = r.Codice;
    o["item"] = r.Elemento;
    if (const auto u = UtilizzoDi(r.Controlli)) {
      Json uj = Json::object();
      uj["ratio"] = JsonNumero(u->Rapporto);
      uj["check"] = NomeControllo(r.Controlli.Controlli[u->Indice], en);
      uj["text"] = TestoUtilizzo(r.Controlli, en);
      o["utilisation"] = std::move(uj);
    } else {
      // An explicit null keeps the key present in every row.
      o["utilisation"] = nullptr;
    }
    o["checks"] = JsonControlli(r.Controlli, en);
    righe.push_back(std::move(o));
  }
  const bool nessunaRiga = righe.empty();
  doc["rows"] = std::move(righe);
  doc["messages"] = std::move(messaggi);
  Json vicini = Json::array();
  // Near misses are looked up only when no row was listed; otherwise "closest" is an empty array.
  if (nessunaRiga) {
    for (const ElementoVicino& v : PiuViciniProgetto(stato, catalogo, corsaPinza)) {
      Json o = Json::object();
      o["item"] = v.Elemento;
      const auto m = RapportoMassimo(v.Controlli);
      // Both branches are wrapped in Json so the conditional has one type.
      o["ratio"] = m ? JsonNumero(m->first) : Json(nullptr);
      o["check"] = m ? Json(NomeControllo(v.Controlli.Controlli[m->second], en)) : Json(nullptr);
      o["stopped"] = v.Fermata ? Json(NomeControllo(v.Controlli.Controlli[*v.Fermata], en)) : Json(nullptr);
      vicini.push_back(std::move(o));
    }
  }
  doc["closest"] = std::move(vicini);
  // A text that is not UTF-8 (a damaged project) is printed with replacement characters rather than
  // stopping the document.
  std::string testo = doc.dump(2, ' ', false, Json::error_handler_t::replace);
  testo += '\n';
  return testo;
}

}  // namespace sizerion::core
