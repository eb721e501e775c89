/*
 * Turns the traces a verification recorded into what the user sees: the dialog's candidate list
 * and its search, the utilisation column, the dialog rows and verdict line, the tab-separated
 * explain lines and the JSON checks. The grid helpers look up a run's RaccoltaTracce by the
 * catalogue index each grid row carries, so they take that run's index vector. Whether a check
 * counts as a margin or as an extrapolation mark is decided by its exact English name. Dialog and
 * column texts use the caller's decimal separator; explain passes '.'.
 */
#include "core/verify/Spiegazione.h"

#include <cmath>
#include <unordered_set>

#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Decimals of values and limits in both the dialog and explain, and of the raw ratio that explain
// prints.
constexpr int kDecimaliFigure = 4;
constexpr std::string_view kNessunRapporto = "\u2014";  // an em dash

// A figure of a comparison; a rule's texts stand for it.
std::string TestoFigura(const Controllo& c, bool valore, char separatore, std::string_view vuoto) {
  // A rule has no numbers: its value and rule texts stand in, and an empty one becomes the
  // caller's placeholder ("—" in the dialog, "-" in explain).
  if (c.Tipo == Confronto::Regola) {
    const std::string& testo = valore ? c.TestoValore : c.TestoRegola;
    return testo.empty() ? std::string(vuoto) : testo;
  }
  return FormatoFisso(valore ? c.Valore : c.Limite, kDecimaliFigure, separatore);
}

// The ratio 0.784 becomes "78.4 %": it is scaled by 100, written with one decimal and the given
// separator, then followed by a spaced percent sign.
std::string Percentuale(double rapporto, char separatore) {
  std::string s = FormatoFisso(rapporto * 100.0, 1, separatore);
  s += " %";
  return s;
}

}  // namespace

// The set also receives each renamed code, so a later item whose own code equals that name is
// renamed as well. Codes A, A, A#2 at indices 0, 1, 2 become A, A#2, A#2#3.
void RendiCodiciUnici(std::vector<CandidatoSpiegazione>& candidati) {
  std::unordered_set<std::string> visti;
  for (auto& c : candidati) {
    if (visti.insert(c.Codice).second) continue;
    c.Codice += '#';
    c.Codice += std::to_string(c.Indice + 1);
    visti.insert(c.Codice);
  }
}

namespace {

// Only ASCII letters are lowered; bytes of UTF-8 sequences stay as they are, so accented letters
// match only in the same case.
std::string Minuscole(std::string_view t) {
  std::string s(t);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

std::vector<CandidatoSpiegazione> FiltraCandidati(const std::vector<CandidatoSpiegazione>& candidati,
                                                  std::string_view testo) {
  const std::string cercato = Minuscole(testo);
  std::vector<CandidatoSpiegazione> trovati;
  for (const auto& c : candidati) {
    if (Minuscole(c.Codice).find(cercato) != std::string::npos ||
        Minuscole(c.Descrizione).find(cercato) != std::string::npos) {
      trovati.push_back(c);
    }
  }
  return trovati;
}

const CandidatoSpiegazione* CercaCandidato(const std::vector<CandidatoSpiegazione>& candidati,
                                           std::string_view codice) {
  for (const auto& c : candidati) {
    if (c.Codice == codice) return &c;
  }
  return nullptr;
}

std::optional<std::size_t> Spiegazione::Fermata() const {
  for (std::size_t i = 0; i < Controlli.Controlli.size(); ++i) {
    if (!Controlli.Controlli[i].Superato) return i;
  }
  return std::nullopt;
}

const std::string& NomeControllo(const Controllo& c, bool inglese) { return inglese ? c.NomeEn : c.NomeIt; }

std::string_view SimboloConfronto(Confronto tipo) {
  switch (tipo) {
    case Confronto::Minore:
      return "<";
    case Confronto::MinoreUguale:
      return "<=";
    case Confronto::Maggiore:
      return ">";
    case Confronto::MaggioreUguale:
      return ">=";
    case Confronto::Regola:
      break;
  }
  return "rule";
}

bool MisuraMargine(const Controllo& c) {
  // The range checks by the name the verifications give them (the same in every family).
  static constexpr std::string_view kIntervalli[] = {
      "stroke",         "stroke (mm)", "shock absorber stroke", "lowest pressure", "highest pressure",
      "pressure (bar)", "L (mm)",
  };
  // Rules never carry a margin. A comparison counts unless its English name is exactly one of
  // these range names, with case and spacing included.
  if (c.Tipo == Confronto::Regola) return false;
  for (const std::string_view n : kIntervalli)
    if (c.NomeEn == n) return false;
  return true;
}

bool MarcaEstrapolazione(const Controllo& c) {
  // By the names the verifications give these rules, as for the range checks above.
  static constexpr std::string_view kEstrapolazioni[] = {
      "L extrapolated beyond the catalogue's curves",
      "mass extrapolated beyond the catalogue's chart",
  };
  // Only rules can mark extrapolation, and only by exact English name; a comparison with one of
  // these names is not a mark.
  if (c.Tipo != Confronto::Regola) return false;
  for (const std::string_view n : kEstrapolazioni)
    if (c.NomeEn == n) return true;
  return false;
}

std::string TestoEstrapolazione(const Traccia& t, bool inglese) {
  std::string s;
  for (const Controllo& c : t.Controlli) {
    if (!MarcaEstrapolazione(c)) continue;
    if (!s.empty()) s += "; ";
    s += NomeControllo(c, inglese);
    s += ": ";
    s += c.TestoValore;
    if (!c.TestoRegola.empty()) {
      s += ' ';
      s += c.TestoRegola;
    }
  }
  return s;
}

std::vector<std::string> EstrapolazioneRighe(const std::vector<RigaSpiegata>& righe, bool inglese) {
  std::vector<std::string> testi;
  testi.reserve(righe.size());
  // Message lines get an empty text, so the result stays parallel to righe with one entry per row.
  for (const auto& r : righe) testi.push_back(r.Indice ? TestoEstrapolazione(r.Controlli, inglese) : "");
  return testi;
}

std::optional<UtilizzoMassimo> UtilizzoDi(const Traccia& t) {
  std::optional<UtilizzoMassimo> u;
  for (std::size_t i = 0; i < t.Controlli.size(); ++i) {
    if (!MisuraMargine(t.Controlli[i])) continue;
    const double r = t.Controlli[i].Rapporto();
    // With finite ratios 0.5, 0.9, 0.9 the result is {0.9, 1}. NaN and infinite ratios are skipped
    // rather than compared.
    if (!std::isfinite(r)) continue;
    // The first of equal ratios names the check: the one the verification met first.
    if (!u || r > u->Rapporto) u = UtilizzoMassimo{r, i};
  }
  return u;
}

std::string TitoloUtilizzo(bool inglese) { return Tr(inglese, "Utilizzo", "Utilisation"); }

std::string TestoUtilizzo(const Traccia& t, bool inglese, char separatore) {
  const auto u = UtilizzoDi(t);
  if (!u) return std::string(kNessunRapporto);
  std::string s = Percentuale(u->Rapporto, separatore);
  s += " (";
  s += NomeControllo(t.Controlli[u->Indice], inglese);
  s += ')';
  return s;
}

std::vector<std::string> UtilizzoRighe(const std::vector<RigaSpiegata>& righe, bool inglese,
                                       char separatore) {
  std::vector<std::string> testi;
  testi.reserve(righe.size());
  for (const auto& r : righe)
    testi.push_back(r.Indice ? TestoUtilizzo(r.Controlli, inglese, separatore) : "");
  return testi;
}

std::vector<std::string> UtilizzoGriglia(const std::vector<std::int32_t>& indici, int numTrovati,
                                         const RaccoltaTracce& tracce, bool inglese, char separatore) {
  std::vector<std::string> colonna;
  colonna.reserve(indici.size());
  for (std::size_t r = 0; r < indici.size(); ++r) {
    // The header and "not found" rows carry -1, and an index the run never traced yields nullptr.
    // Both end as empty cells unless row 0 takes the caption.
    const Traccia* t = indici[r] >= 0 ? tracce.Di(static_cast<std::size_t>(indici[r])) : nullptr;
    // The caption goes in row 0 only when the run found something; with nothing found, row 0 is
    // handled like any other row.
    if (r == 0 && numTrovati > 0) {
      colonna.push_back(TitoloUtilizzo(inglese));
    } else if (t != nullptr) {
      colonna.push_back(TestoUtilizzo(*t, inglese, separatore));
    } else {
      colonna.emplace_back();
    }
  }
  return colonna;
}

std::vector<RigaSpiegata> RigheSpiegateGriglia(const std::vector<std::vector<std::string>>& celle,
                                               const std::vector<std::int32_t>& indici,
                                               const RaccoltaTracce& tracce,
                                               const std::function<std::string(std::size_t indice)>& codice) {
  std::vector<RigaSpiegata> righe;
  // Row 0 is the header, and rows are taken only while both celle and indici have them. Rows
  // carrying -1 produce no entry at all, unlike the message lines UtilizzoRighe keeps.
  for (std::size_t r = 1; r < celle.size() && r < indici.size(); ++r) {
    if (indici[r] < 0) continue;
    const auto i = static_cast<std::size_t>(indici[r]);
    RigaSpiegata riga;
    for (std::size_t c = 0; c < celle[r].size(); ++c) {
      if (c > 0) riga.Testo += '\t';
      riga.Testo += celle[r][c];
    }
    riga.Codice = codice(i);
    riga.Indice = i;
    // Elemento repeats the code the callback returns, and an item the run never traced keeps an
    // empty Traccia.
    riga.Elemento = riga.Codice;
    if (const Traccia* t = tracce.Di(i)) riga.Controlli = *t;
    righe.push_back(std::move(riga));
  }
  return righe;
}

Spiegazione SpiegazioneDaGriglia(const CandidatoSpiegazione& elemento,
                                 const std::vector<std::int32_t>& indici, const RaccoltaTracce& tracce) {
  Spiegazione s;
  s.Codice = elemento.Codice;
  s.Indice = elemento.Indice;
  for (const std::int32_t k : indici)
    s.Ammesso = s.Ammesso || (k >= 0 && static_cast<std::size_t>(k) == elemento.Indice);
  if (const Traccia* t = tracce.Di(elemento.Indice)) s.Controlli = *t;
  return s;
}

std::vector<RigaControllo> RigheControlli(const Traccia& t, bool inglese, char separatore) {
  std::vector<RigaControllo> righe;
  righe.reserve(t.Controlli.size());
  // A figure that is no number reads as a word, not as "NAN" or "INF %".
  const std::string indefinito = Tr(inglese, "non definito", "undefined");
  const auto figura = [&](const Controllo& c, bool valore) {
    const double v = valore ? c.Valore : c.Limite;
    // Only a comparison's NaN becomes the word. An infinite value still goes through FormatoFisso,
    // and a rule's figures are its texts, with "—" for an empty one.
    if (c.Tipo != Confronto::Regola && std::isnan(v)) return indefinito;
    return TestoFigura(c, valore, separatore, kNessunRapporto);
  };
  for (const Controllo& c : t.Controlli) {
    RigaControllo r;
    r.Nome = NomeControllo(c, inglese);
    r.Valore = figura(c, true);
    r.Confronto =
        c.Tipo == Confronto::Regola ? Tr(inglese, "regola", "rule") : std::string(SimboloConfronto(c.Tipo));
    r.Limite = figura(c, false);
    const double rapporto = c.Rapporto();
    // A rule gets the dash. A comparison whose ratio is NaN or infinite reads "undefined", so no
    // infinite percentage reaches the dialog.
    r.Rapporto = c.Tipo == Confronto::Regola ? std::string(kNessunRapporto)
                 : std::isfinite(rapporto)   ? Percentuale(rapporto, separatore)
                                             : indefinito;
    r.Superato = c.Superato;
    r.Esito = c.Superato ? Tr(inglese, "superato", "passed") : Tr(inglese, "non superato", "failed");
    righe.push_back(std::move(r));
  }
  return righe;
}

std::string TestoEsito(const Spiegazione& s, bool inglese) {
  const auto fermata = s.Fermata();
  // There are three cases: listed with no failure, listed although a check failed, or not listed.
  // The last names the stopping check when there is one.
  if (s.Ammesso && !fermata)
    return Tr(inglese, "Ammesso: ogni controllo superato", "Admitted: every check passed");
  // Listed, but a check failed: a code kind of the item (a rodless size's cushioned code) is not.
  if (s.Ammesso) {
    const std::string& nome = NomeControllo(s.Controlli.Controlli[*fermata], inglese);
    return inglese ? "Admitted, not in every code kind: \u201c" + nome + "\u201d failed"
                   : "Ammesso, non in ogni tipo di codice: \u00ab" + nome + "\u00bb non superato";
  }
  std::string testo = Tr(inglese, "Non ammesso", "Not admitted");
  // An unlisted item whose checks all passed, or whose trace is empty, gets the bare "Not
  // admitted".
  if (fermata) {
    const std::string& nome = NomeControllo(s.Controlli.Controlli[*fermata], inglese);
    testo += inglese ? ": stopped at \u201c" : ": si ferma a \u00ab";
    testo += nome;
    testo += inglese ? "\u201d" : "\u00bb";
  }
  return testo;
}

std::string RigheExplain(const Traccia& t, bool inglese) {
  std::string out;
  for (const Controllo& c : t.Controlli) {
    out += NomeControllo(c, inglese);
    out += '\t';
    out += TestoFigura(c, true, '.', "-");
    out += '\t';
    out += SimboloConfronto(c.Tipo);
    out += '\t';
    out += TestoFigura(c, false, '.', "-");
    out += '\t';
    const double rapporto = c.Rapporto();
    // The ratio is printed raw rather than as a percentage, so 0.784 prints as 0.7840; only NaN
    // becomes "-".
    out += std::isnan(rapporto) ? std::string("-") : FormatoFisso(rapporto, kDecimaliFigure);
    out += '\t';
    out += c.Superato ? "pass" : "fail";
    out += '\n';
  }
  return out;
}

Json JsonNumero(double v) {
  // Non-finite values become strings, since JSON has no number for them.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  const float f = static_cast<float>(v);
  // A value that survives conversion to float unchanged, such as 0.5, goes through JsonSingle. The
  // double 0.1 does not survive it, so it is stored as the double itself.
  if (static_cast<double>(f) == v) return JsonSingle(f);
  return v;
}

Json JsonControlli(const Traccia& t, bool inglese) {
  Json a = Json::array();
  for (const Controllo& c : t.Controlli) {
    Json o = Json::object();
    o["name"] = NomeControllo(c, inglese);
    o["comparison"] = std::string(SimboloConfronto(c.Tipo));
    if (c.Tipo == Confronto::Regola) {
      o["value"] = c.TestoValore;
      o["limit"] = c.TestoRegola;
    } else {
      o["value"] = JsonNumero(c.Valore);
      o["limit"] = JsonNumero(c.Limite);
    }
    const double rapporto = c.Rapporto();
    // Null only for NaN; JsonNumero writes an infinite ratio as "Infinity" or "-Infinity".
    o["ratio"] = std::isnan(rapporto) ? Json(nullptr) : JsonNumero(rapporto);
    o["pass"] = c.Superato;
    o["margin"] = MisuraMargine(c);
    a.push_back(std::move(o));
  }
  return a;
}

}  // namespace sizerion::core
