/*
 * Runs the options command without a window. EseguiOpzioni refuses an empty code or a device kind
 * with no options entry. Otherwise it lets the device carry the project to its selection page and
 * choose the code into a fresh state, then enters the options page from that state. Each
 * GROUP=ITEM choice is then applied by matching the printed caption and item text in the project's
 * language. CodiceFuoriElenco checks a code against the device's list of row codes on its own. The
 * output is one RigaGruppoOpzioni line per visible group, in TuttiGruppiOpzioni order, then the
 * code line and, when the code has one, the open-positions note.
 */
#include "core/linear/ComandoOpzioni.h"

#include <algorithm>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiceAperto.h"
#include "core/devices/Dispositivi.h"
#include "core/devices/FamigliaLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

// Trims only spaces, not tabs, and an empty or all-blank text gives an empty string. For example,
// " Tipo esecuzione " gives start 1 and last 15, so the length is 15 - 1 + 1 = 15.
std::string SenzaBlanchi(std::string_view t) {
  const auto inizio = t.find_first_not_of(' ');
  if (inizio == std::string_view::npos) return {};
  const auto fine = t.find_last_not_of(' ');
  return std::string(t.substr(inizio, fine - inizio + 1));
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on the inlined concatenation.
std::string Virgolette(std::string_view t) {
  std::string out;
  out.reserve(t.size() + 2);
  out.push_back('"');
  out.append(t);
  out.push_back('"');
  return out;
}

// The shown groups' printed captions, or the items of a group, for an error message.
std::string Elenco(const std::vector<std::string>& voci) {
  std::string out;
  for (const auto& v : voci) {
    if (!out.empty()) out.append(", ");
    out.append(Virgolette(v));
  }
  // An empty list prints as the word none, so a message never ends with nothing after its colon.
  return out.empty() ? "none" : out;
}

// The outcome carries only the message: Testo and Nota stay empty.
EsitoOpzioni Errore(std::string messaggio) { return {{}, std::move(messaggio), {}}; }

}  // namespace

std::string DidascaliaStampata(GruppoOpzioni gruppo, bool inglese) {
  return SenzaBlanchi(DidascaliaGruppoOpzioni(gruppo).In(inglese));
}

std::string RigaGruppoOpzioni(const PaginaOpzioni& pagina, GruppoOpzioni gruppo, bool inglese) {
  const GruppoRadio& g = pagina[gruppo];
  std::string riga = DidascaliaStampata(gruppo, inglese);
  for (std::size_t k = 0; k < g.Voci.size(); ++k) {
    riga += '\t';
    // Selezione is compared as an int against each index, so a selection outside the items marks
    // none of them.
    if (static_cast<int>(k) == g.Selezione) riga += '*';
    riga += g.Voci[k].In(inglese);
  }
  return riga;
}

std::optional<std::string> CodiceFuoriElenco(const StatoApplicazione& stato, const Catalogo& catalogo,
                                             std::string_view codice) {
  if (codice.empty()) return std::nullopt;  // EseguiOpzioni names an empty code for what it is
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  // A device kind with no list function, or a function that gives no list, yields no error here,
  // because EseguiOpzioni reports those projects with its own message.
  if (!d.CodiciOpzioni) return std::nullopt;
  const auto elenco = d.CodiciOpzioni(stato, catalogo);
  if (!elenco) return std::nullopt;
  const auto& [codici, lista] = *elenco;
  // The comparison is exact and case-sensitive against the row codes, and a match means the page
  // would go on with the code.
  if (std::find(codici.begin(), codici.end(), codice) != codici.end()) return std::nullopt;
  std::string messaggio(codice);
  messaggio.append(" is not a code of ").append(lista).append(" for this project; its codes: ");
  messaggio.append(Elenco(codici));
  return messaggio;
}

EsitoOpzioni EseguiOpzioni(const StatoApplicazione& stato, const Catalogo& catalogo, std::string_view codice,
                           const std::vector<std::string>& scelte) {
  const bool en = stato.Inglese;
  if (codice.empty()) return Errore("the code is empty: the selection page goes on with a code only");

  // The device entry fills this fresh state as the selection page leaves it, so the caller's stato
  // is not written.
  StatoApplicazione s;
  // The device entry fills this with the KC records' codes, and EntraOpzioni reads them when it
  // builds the page.
  std::vector<std::string> codiciRecordKC;
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  if (!d.EntraOpzioniCodice) {
    return Errore("a project of device kind " + std::to_string(ByteTipo(stato.TipoDispositivo)) +
                  " has no options page (linear and rotary projects only)");
  }
  // An optional with a value is the device's refusal, passed on as the error message unchanged.
  if (const auto rifiuto = d.EntraOpzioniCodice(stato, catalogo, codice, s, codiciRecordKC))
    return Errore(*rifiuto);

  PaginaOpzioni pagina;
  EntraOpzioni(pagina, s, catalogo, codiciRecordKC);

  for (const std::string& scelta : scelte) {
    // Only the first '=' splits the choice, so an item text may itself contain '='. For example,
    // "Execution=with front stop and buffers" gives the group "Execution".
    const auto uguale = scelta.find('=');
    if (uguale == std::string::npos) return Errore("a choice is GROUP=ITEM: " + Virgolette(scelta));
    const std::string_view nome = std::string_view(scelta).substr(0, uguale);
    const std::string_view voce = std::string_view(scelta).substr(uguale + 1);

    std::optional<GruppoOpzioni> gruppo;
    std::vector<std::string> mostrati;
    // Only visible groups are candidates and only they are listed in the error. When two visible
    // groups print the same caption, the first in page order wins. In English both execution
    // groups read "Execution", and in Italian both version groups read "Versione".
    for (const GruppoOpzioni g : TuttiGruppiOpzioni()) {
      if (!pagina[g].Visibile) continue;
      mostrati.push_back(DidascaliaStampata(g, en));
      if (!gruppo && mostrati.back() == nome) gruppo = g;
    }
    if (!gruppo)
      return Errore("no group " + Virgolette(nome) + " is shown for this code; shown: " + Elenco(mostrati));

    const GruppoRadio& g = pagina[*gruppo];
    std::vector<std::string> voci;
    // The value stays -1 when no item text matches. When two items read alike, the first match
    // wins.
    int indice = -1;
    for (std::size_t k = 0; k < g.Voci.size(); ++k) {
      voci.push_back(g.Voci[k].In(en));
      if (indice < 0 && voci.back() == voce) indice = static_cast<int>(k);
    }
    if (indice < 0) {
      return Errore(Virgolette(voce) + " is not an item of " + Virgolette(nome) + "; items: " + Elenco(voci));
    }
    // The next choice is matched against the page as this one leaves it, so its visibility and
    // items may differ from the page as entered.
    ScegliOpzioneStato(pagina, s, *gruppo, indice);
  }

  EsitoOpzioni esito;
  for (const GruppoOpzioni g : TuttiGruppiOpzioni()) {
    if (pagina[g].Visibile) esito.Testo += RigaGruppoOpzioni(pagina, g, en) + "\n";
  }
  // The code line is printed even when no choice was given, showing the page's code as entered.
  esito.Testo += "code: " + pagina.Codice + "\n";
  // An empty note leaves Nota empty, so nothing goes to stderr on success.
  if (const std::string nota = NotaCodiceAperto(pagina.Codice, en); !nota.empty())
    esito.Nota = "note: " + nota + "\n";
  return esito;
}

}  // namespace sizerion::core
