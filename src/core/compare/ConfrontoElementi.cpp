/*
 * Builds a side-by-side table of item explanations and renders it as text or JSON.
 * ConfrontaSpiegazioni first fills four summary rows (code, result, utilisation, binding check).
 * It then adds one check row and one catalogue-limit row for each check key, in the merged order
 * that OrdineControlli derives from all items. SegnaDifferenze then flags each cell that differs
 * from the first column. EseguiConfronto checks the code count, explains each code, builds the
 * table and picks the output form.
 */
#include "core/compare/ConfrontoElementi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/explain/SpiegazioneProgetto.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Text of a cell an item lacks; CellaAssente leaves Presente false, so the cell is told apart by
// presence, not by this text.
constexpr std::string_view kAssente = "\u2014";

// A check is the same row in two items when its name, its comparison and its place among the checks
// of that name and comparison agree: the two bounds of a range share a name.
using ChiaveControllo = std::pair<std::string, int>;

// The key joins the name and the comparison symbol with a 0x1f separator and counts repeats. Two
// checks "Force" with the same symbol give the same string, with counts 0 and 1, so the two bounds
// of a range stay separate rows.
std::vector<ChiaveControllo> Chiavi(const Traccia& t) {
  std::vector<ChiaveControllo> chiavi;
  std::map<std::string, int> volte;
  for (const Controllo& c : t.Controlli) {
    std::string nome = c.NomeEn;
    nome += '\x1f';
    nome += SimboloConfronto(c.Tipo);
    chiavi.emplace_back(nome, volte[nome]++);
  }
  return chiavi;
}

// The check rows of every item merged in the verification's order.
std::vector<ChiaveControllo> OrdineControlli(const std::vector<Spiegazione>& spiegazioni) {
  // The variable dopo is the slot just after the last key already found, so a new key lands after
  // the row it followed in its own item. Example: A,B,C and then A,X,C: A is found (dopo=1), X is
  // inserted at 1 giving A,X,B,C, and C is found at 3.
  std::vector<ChiaveControllo> ordine;
  for (const Spiegazione& s : spiegazioni) {
    std::size_t dopo = 0;
    for (const ChiaveControllo& k : Chiavi(s.Controlli)) {
      const auto it = std::find(ordine.begin(), ordine.end(), k);
      if (it != ordine.end()) {
        dopo = static_cast<std::size_t>(it - ordine.begin()) + 1;
      } else {
        ordine.insert(ordine.begin() + static_cast<std::ptrdiff_t>(dopo), k);
        ++dopo;
      }
    }
  }
  return ordine;
}

// An item that stopped is bound by the check it stopped at; otherwise by the check of its
// utilisation; with neither there is no binding check.
std::optional<std::size_t> Vincolante(const Spiegazione& s) {
  if (const auto f = s.Fermata()) return f;
  if (const auto u = UtilizzoDi(s.Controlli)) return u->Indice;
  return std::nullopt;
}

// A non-finite figure differs unless exactly equal, so NaN always differs. Otherwise the gap is
// relative to the reference: with a reference of 2.0 and a threshold of 0.10, 2.15 is the same and
// 2.25 differs. A reference of 0 makes any nonzero figure differ.
bool NumeriDiversi(double riferimento, double numero) {
  if (!std::isfinite(riferimento) || !std::isfinite(numero)) return !(riferimento == numero);
  return std::fabs(numero - riferimento) > kSogliaDifferenza * std::fabs(riferimento);
}

// Marks the cells that differ from the first.
void SegnaDifferenze(RigaConfronto& r) {
  if (r.Celle.empty()) return;
  const CellaConfronto& rif = r.Celle.front();
  for (std::size_t i = 1; i < r.Celle.size(); ++i) {
    CellaConfronto& c = r.Celle[i];
    // Presence decides first; two absent cells never differ; numbers are compared when both cells
    // have one, otherwise the texts are.
    if (c.Presente != rif.Presente) {
      c.Diversa = true;
    } else if (!c.Presente) {
      c.Diversa = false;
    } else if (c.HaNumero && rif.HaNumero) {
      c.Diversa = NumeriDiversi(rif.Numero, c.Numero) ||
                  (r.Tipo == TipoRigaConfronto::Controllo && c.Superato != rif.Superato);
    } else {
      c.Diversa = c.Testo != rif.Testo;
    }
  }
}

CellaConfronto CellaTesto(std::string testo) {
  CellaConfronto c;
  c.Testo = std::move(testo);
  c.Presente = true;
  return c;
}

CellaConfronto CellaAssente() {
  CellaConfronto c;
  c.Testo = std::string(kAssente);
  return c;
}

}  // namespace

bool RigaConfronto::Differisce() const {
  return std::any_of(Celle.begin(), Celle.end(), [](const CellaConfronto& c) { return c.Diversa; });
}

TabellaConfronto ConfrontaSpiegazioni(const std::vector<Spiegazione>& spiegazioni,
                                      const std::vector<std::string>& codici, bool en, char separatore) {
  TabellaConfronto t;
  for (const Spiegazione& s : spiegazioni) t.Elementi.push_back(s.Codice);

  RigaConfronto codice{TipoRigaConfronto::Codice, Tr(en, "Codice d'ordine", "Order code"), {}};
  RigaConfronto esito{TipoRigaConfronto::Esito, Tr(en, "Esito", "Result"), {}};
  RigaConfronto utilizzo{TipoRigaConfronto::Utilizzo, TitoloUtilizzo(en), {}};
  RigaConfronto vincolante{
      TipoRigaConfronto::Vincolante, Tr(en, "Controllo vincolante", "Binding check"), {}};
  for (std::size_t i = 0; i < spiegazioni.size(); ++i) {
    const Spiegazione& s = spiegazioni[i];
    // The codes as given name the columns; an item beyond the given codes falls back to its own
    // code.
    codice.Celle.push_back(CellaTesto(i < codici.size() ? codici[i] : s.Codice));
    esito.Celle.push_back(
        CellaTesto(s.Ammesso ? Tr(en, "ammesso", "admitted") : Tr(en, "non ammesso", "not admitted")));
    CellaConfronto u = CellaTesto(TestoUtilizzo(s.Controlli, en, separatore));
    if (const auto m = UtilizzoDi(s.Controlli)) {
      u.Numero = m->Rapporto;
      u.HaNumero = true;
    }
    utilizzo.Celle.push_back(std::move(u));
    const auto v = Vincolante(s);
    // The variable v indexes the item's own check list, so the name comes from that item's trace.
    vincolante.Celle.push_back(v ? CellaTesto(NomeControllo(s.Controlli.Controlli[*v], en)) : CellaAssente());
  }
  t.Righe.push_back(std::move(codice));
  t.Righe.push_back(std::move(esito));
  t.Righe.push_back(std::move(utilizzo));
  t.Righe.push_back(std::move(vincolante));

  const std::vector<ChiaveControllo> ordine = OrdineControlli(spiegazioni);
  // Both vectors run parallel to ordine: index k is the same key in each.
  std::vector<RigaConfronto> controlli(ordine.size());
  std::vector<RigaConfronto> dati(ordine.size());
  for (std::size_t k = 0; k < ordine.size(); ++k) {
    controlli[k].Tipo = TipoRigaConfronto::Controllo;
    dati[k].Tipo = TipoRigaConfronto::Catalogo;
  }
  for (const Spiegazione& s : spiegazioni) {
    const std::vector<ChiaveControllo> chiavi = Chiavi(s.Controlli);
    const std::vector<RigaControllo> righe = RigheControlli(s.Controlli, en, separatore);
    const auto v = Vincolante(s);
    // The variable fatto records which rows this item filled, so that every other row gets an
    // absent cell and each row keeps one cell per item in column order.
    std::vector<bool> fatto(ordine.size(), false);
    for (std::size_t j = 0; j < chiavi.size(); ++j) {
      // The key is always found, because ordine holds every item's keys; and since keys are unique
      // within one item, each row gets at most one cell from it.
      const std::size_t k =
          static_cast<std::size_t>(std::find(ordine.begin(), ordine.end(), chiavi[j]) - ordine.begin());
      const Controllo& c = s.Controlli.Controlli[j];
      const RigaControllo& rc = righe[j];
      // The first item that has the check names the row.
      if (controlli[k].Nome.empty()) {
        controlli[k].Nome = rc.Nome;
        dati[k].Nome = rc.Nome + Tr(en, " (limite di catalogo)", " (catalogue limit)");
      }
      CellaConfronto cella =
          CellaTesto(rc.Valore + " " + rc.Confronto + " " + rc.Limite + " \u00b7 " + rc.Rapporto);
      cella.Superato = c.Superato;
      cella.Vincolante = v && *v == j;
      const double r = c.Rapporto();
      // A rule has no ratio, so its cell is compared by text; a non-finite ratio is also left
      // without a figure.
      if (c.Tipo != Confronto::Regola && std::isfinite(r)) {
        cella.Numero = r;
        cella.HaNumero = true;
      }
      cella.Dettaglio = c;
      controlli[k].Celle.push_back(std::move(cella));
      // The catalogue row compares limits; a non-finite limit keeps its text but no figure.
      CellaConfronto limite = c.Tipo == Confronto::Regola ? CellaAssente() : CellaTesto(rc.Limite);
      if (c.Tipo != Confronto::Regola) {
        limite.Numero = c.Limite;
        limite.HaNumero = std::isfinite(c.Limite);
      }
      dati[k].Celle.push_back(std::move(limite));
      fatto[k] = true;
    }
    for (std::size_t k = 0; k < ordine.size(); ++k) {
      if (fatto[k]) continue;
      controlli[k].Celle.push_back(CellaAssente());
      dati[k].Celle.push_back(CellaAssente());
    }
  }
  for (RigaConfronto& r : controlli) t.Righe.push_back(std::move(r));
  // A rule has no figure of the catalogue to put beside the others.
  for (RigaConfronto& r : dati) {
    // This drops a catalogue row only when every item's check there is a rule.
    if (std::any_of(r.Celle.begin(), r.Celle.end(), [](const CellaConfronto& c) { return c.Presente; }))
      t.Righe.push_back(std::move(r));
  }
  for (RigaConfronto& r : t.Righe) {
    // The code row is never marked; the first cell of any row is never marked either, because
    // SegnaDifferenze starts at column 1.
    if (r.Tipo != TipoRigaConfronto::Codice) SegnaDifferenze(r);
  }
  return t;
}

std::vector<const RigaConfronto*> RigheMostrate(const TabellaConfronto& t, bool soloDifferenze) {
  std::vector<const RigaConfronto*> righe;
  for (const RigaConfronto& r : t.Righe) {
    // The returned pointers point into t.Righe and hold only while t lives and its rows are
    // unchanged.
    if (!soloDifferenze || r.Tipo == TipoRigaConfronto::Codice || r.Differisce()) righe.push_back(&r);
  }
  return righe;
}

std::string TestoConfronto(const TabellaConfronto& t) {
  std::string out;
  for (const RigaConfronto& r : t.Righe) {
    out += r.Nome;
    for (const CellaConfronto& c : r.Celle) {
      out += '\t';
      out += c.Testo;
      // The text form marks only differences, not presence or pass status.
      if (c.Diversa) out += " *";
    }
    out += '\n';
  }
  return out;
}

namespace {

std::string_view NomeTipo(TipoRigaConfronto tipo) {
  switch (tipo) {
    case TipoRigaConfronto::Codice:
      return "code";
    case TipoRigaConfronto::Esito:
      return "result";
    case TipoRigaConfronto::Utilizzo:
      return "utilisation";
    case TipoRigaConfronto::Vincolante:
      return "binding";
    case TipoRigaConfronto::Controllo:
      return "check";
    case TipoRigaConfronto::Catalogo:
      return "catalogue";
  }
  // This is reached only for a value outside the listed enumerators.
  return "";
}

}  // namespace

std::string JsonConfronto(const TabellaConfronto& t, bool en) {
  Json doc = Json::object();
  doc["items"] = t.Elementi;
  doc["reference"] = t.Elementi.empty() ? Json(nullptr) : Json(t.Elementi.front());
  Json righe = Json::array();
  for (const RigaConfronto& r : t.Righe) {
    Json o = Json::object();
    o["kind"] = std::string(NomeTipo(r.Tipo));
    o["name"] = r.Nome;
    Json celle = Json::array();
    for (const CellaConfronto& c : r.Celle) {
      Json cj = Json::object();
      // A one-check trace reuses JsonControlli's fields for a single cell. The name is dropped
      // because the row carries it.
      if (c.Dettaglio) {
        Traccia una;
        una.Aggiungi(*c.Dettaglio);
        cj = JsonControlli(una, en).front();
        cj.erase("name");
        cj["binding"] = c.Vincolante;
      }
      cj["text"] = c.Testo;
      cj["present"] = c.Presente;
      cj["differs"] = c.Diversa;
      celle.push_back(std::move(cj));
    }
    o["cells"] = std::move(celle);
    righe.push_back(std::move(o));
  }
  doc["rows"] = std::move(righe);
  // With the replace handler, invalid UTF-8 in a text is replaced in the output instead of making
  // dump throw.
  std::string testo = doc.dump(2, ' ', false, Json::error_handler_t::replace);
  testo += '\n';
  return testo;
}

EsitoConfronto EseguiConfronto(const StatoApplicazione& stato, const Catalogo& catalogo,
                               const std::vector<std::string>& codici, bool json, float corsaPinza) {
  EsitoConfronto e;
  // A code count outside 2..6 gives exit 2 with empty Testo and Errore.
  if (codici.size() < kMinimoConfronto || codici.size() > kMassimoConfronto) {
    e.CodiceUscita = 2;
    return e;
  }
  const bool en = stato.Inglese;
  std::vector<Spiegazione> spiegazioni;
  for (const std::string& codice : codici) {
    auto s = SpiegaProgetto(stato, catalogo, codice, corsaPinza);
    // The first code that explains to no item ends the run; later codes are not tried.
    if (!s) {
      e.CodiceUscita = 1;
      e.Errore = Tr(en, "nessun elemento di questo progetto ha il codice '",
                    "no item of this project has the code '");
      e.Errore += codice;
      e.Errore += '\'';
      return e;
    }
    spiegazioni.push_back(std::move(*s));
  }
  // The separator defaults to '.', so CLI numbers do not follow the language.
  const TabellaConfronto t = ConfrontaSpiegazioni(spiegazioni, codici, en);
  e.Testo = json ? JsonConfronto(t, en) : TestoConfronto(t);
  return e;
}

}  // namespace sizerion::core
