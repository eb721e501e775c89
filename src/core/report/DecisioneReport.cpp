#include "core/report/DecisioneReport.h"

#include <algorithm>
#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/state/StatoApplicazione.h"
#include "core/state/TipoDispositivo.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

constexpr float kDimensioneDecisione = 7;
constexpr float kInterlineaDecisione = 8.5f;
constexpr float kInterlineaMinima = 6;

// Characters of b in the place they have in a; -1 when the lengths differ.
long CaratteriAlPosto(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return -1;
  long n = 0;
  for (std::size_t k = 0; k < a.size(); ++k) n += a[k] == b[k] ? 1 : 0;
  return n;
}

std::optional<std::size_t> PrimoFallito(const Traccia& t) {
  for (std::size_t k = 0; k < t.Controlli.size(); ++k)
    if (!t.Controlli[k].Superato) return k;
  return std::nullopt;
}

}  // namespace

char SeparatoreCarattere(const std::string& separatore) {
  return separatore.size() == 1 ? separatore.front() : '.';
}

std::optional<RigaSpiegata> RigaSceltaProgetto(const StatoApplicazione& stato, const Catalogo& catalogo) {
  const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
  if (dispositivo.IndiceScelto) {
    const auto indice = dispositivo.IndiceScelto(stato);
    if (!indice) return std::nullopt;
    // The explanation of the item itself, listed or not, under the minimum stroke the page holds.
    for (const CandidatoSpiegazione& c : CandidatiProgetto(stato, catalogo)) {
      if (c.Indice != *indice) continue;
      const auto s = SpiegaProgetto(stato, catalogo, c.Codice, stato.Pinza.CorsaRichiesta);
      if (!s) return std::nullopt;
      RigaSpiegata r;
      r.Codice = c.Codice;
      r.Indice = s->Indice;
      r.Elemento = s->Codice;
      r.Controlli = s->Controlli;
      return r;
    }
    return std::nullopt;
  }
  const std::string& scelto = stato.CodiceSelezionato;
  if (scelto.empty()) return std::nullopt;
  std::optional<RigaSpiegata> migliore;
  long piuAlPosto = -1;
  // The state as it stands: the page's inputs are in it already (the linear weight included), so
  // the project's own way in (which adds the weight) would count the weight twice.
  if (!dispositivo.RigheStato) return std::nullopt;
  std::vector<RigaSpiegata> righe = dispositivo.RigheStato(stato, catalogo);
  for (RigaSpiegata& r : righe) {
    if (!r.Indice) continue;
    const long n = CaratteriAlPosto(r.Codice, scelto);
    if (n > piuAlPosto) {
      piuAlPosto = n;
      migliore = std::move(r);
    }
  }
  return migliore;
}

std::vector<std::string> RegoleFisseProgetto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                             bool en, char sep) {
  const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
  return dispositivo.RegoleFisse ? dispositivo.RegoleFisse(stato, catalogo, en, sep)
                                 : std::vector<std::string>{};
}

std::vector<std::string> RigheDecisione(const std::optional<RigaSpiegata>& scelta,
                                        const std::vector<std::string>& regole, bool en, char sep) {
  std::vector<std::string> righe;
  std::string testa = Tr(en, "Cosa ha deciso", "What decided");
  if (!scelta) {
    righe.push_back(testa + Tr(en, ": nessun elemento scelto", ": no item chosen"));
  } else {
    const Traccia& t = scelta->Controlli;
    // The listed code, not the record's name: one record can give several codes (T28 F and D).
    const std::string& nome = scelta->Codice.empty() ? scelta->Elemento : scelta->Codice;
    righe.push_back(testa + ": " + nome + " \u2014 " + TitoloUtilizzo(en) + " " + TestoUtilizzo(t, en, sep));
    // The binding check: where a refused item stopped, else the highest ratio.
    std::optional<std::size_t> decisivo = PrimoFallito(t);
    if (!decisivo) {
      if (const auto u = UtilizzoDi(t)) decisivo = u->Indice;
    }
    const std::vector<RigaControllo> controlli = RigheControlli(t, en, sep);
    for (std::size_t k = 0; k < controlli.size(); ++k) {
      const RigaControllo& c = controlli[k];
      std::string riga = decisivo == k ? "\u00bb " : "   ";
      riga +=
          c.Nome + ": " + c.Valore + " " + c.Confronto + " " + c.Limite + "  " + c.Rapporto + "  " + c.Esito;
      if (decisivo == k) riga += Tr(en, " (decisivo)", " (binding)");
      righe.push_back(std::move(riga));
    }
  }
  righe.insert(righe.end(), regole.begin(), regole.end());
  return righe;
}

std::vector<std::string> DecisioneProgetto(const StatoApplicazione& stato, const Catalogo& catalogo, bool en,
                                           char sep) {
  return RigheDecisione(RigaSceltaProgetto(stato, catalogo), RegoleFisseProgetto(stato, catalogo, en, sep),
                        en, sep);
}

void AggiungiDecisione(PaginaReport& pagina, Riquadro box, const std::vector<std::string>& righe) {
  ElementoReport e;
  e.Tipo = TipoElemento::Testo;
  e.Nome = "PRDecisione";
  e.Box = box;
  e.Righe = righe;
  e.Dimensione = kDimensioneDecisione;
  e.Interlinea = kInterlineaDecisione;
  // More lines than the box holds at the usual leading: closer lines in a smaller font, down to a
  // size still read on paper; beyond that the lines run past the box rather than being left out.
  if (!righe.empty() && static_cast<float>(righe.size()) * kInterlineaDecisione > box.Altezza) {
    e.Interlinea = std::max(kInterlineaMinima, box.Altezza / static_cast<float>(righe.size()));
    e.Dimensione = e.Interlinea * (kDimensioneDecisione / kInterlineaDecisione);
  }
  pagina.Aggiungi(std::move(e));
}

}  // namespace sizerion::core
