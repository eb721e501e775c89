/*
 * Compares two catalogue folders file by file. Each fixed file of each layout is read into its
 * readable JSON form, and its records are paired by a key built from identifying fields, or from
 * their index. Paired records are flattened to leaf paths, so a change shows as the single values
 * that differ, each with its unit. The resulting DiffCatalogo of files, records and fields is
 * rendered either as text lines or as an indented JSON document.
 */
#include "core/catalogdiff/DiffCatalogo.h"

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/catalog/ErroreFile.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/JsonCampi.h"
#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// The fields that identify a record of a layout to a user, in the order they are named. A layout
// without any (the curve sets, whose records are referred to by their place) keys its records by
// their number, as the linear records that use them do.
const std::vector<std::string>* CampiChiave(const std::string& formato) {
  // A layout name missing here yields nullptr, and RecordConChiave then keys that layout's records
  // as "curve k".
  static const std::map<std::string, std::vector<std::string>, std::less<>> chiavi = {
      {"pinze", {"Codice"}},
      {"decel", {"Codice"}},
      {"att-rot", {"Taglia", "Varianti"}},
      {"ammortizzo", {"Taglia"}},
      {"lungh-ammortizzo", {"Tipo", "Taglia"}},
      {"alss-standard", {"Taglia"}},
      {"alss-lx", {"Taglia"}},
      {"alss-ricircolo", {"Taglia", "Lettera"}},
      {"alt27", {"Taglia"}},
      {"alt28", {"Taglia", "CorsaSlitta"}},
      {"alnorv", {"Versione", "NumeroCodice", "Lettera", "Montaggio"}},
      {"alcg", {"Taglia", "Variante"}},
      {"guide-iso", {"TipoGuida", "Taglia"}},
  };
  const auto it = chiavi.find(formato);
  return it == chiavi.end() ? nullptr : &it->second;
}

// Stored units of the readable form's fields by layout; "" where a field measures nothing.
using TabellaUnita = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
const TabellaUnita& Unita() {
  // The lambda runs once, inside the static's initialisation, which C++ makes thread-safe; later
  // calls return the same table.
  static const TabellaUnita tabella = [] {
    const std::unordered_map<std::string, std::string> alss = {
        {"Ammortizzatore", ""}, {"Taglia", "mm"},       {"Lettera", ""},  {"CorsaMax", "mm"},
        {"DistA", "mm"},        {"DistV", "mm"},        {"DistVL", "mm"}, {"DistAG", "mm"},
        {"LMax", "N"},          {"LMaxPos", "N"},       {"LMaxNeg", "N"}, {"GMax", "N"},
        {"MaMax", "Nm"},        {"MrMax", "Nm"},        {"MvMax", "Nm"},  {"VelAmmessa1", "m/s"},
        {"Massa1", "kg"},       {"VelAmmessa2", "m/s"}, {"Massa2", "kg"}, {"Riservato", ""}};
    TabellaUnita t;
    // The three alss layouts share one field table.
    t["alss-standard"] = alss;
    t["alss-lx"] = alss;
    t["alss-ricircolo"] = alss;
    t["pinze"] = {{"Famiglia", ""},
                  {"Tipo", ""},
                  {"Codice", ""},
                  {"Descrizione", ""},
                  {"DistanzeL", "mm"},
                  {"Pressioni", "bar"},
                  {"CurveForza", "N"},
                  {"MassaPinza", "kg"},
                  {"PressMin", "bar"},
                  {"PressMax", "bar"},
                  {"Corsa", "mm (type 1: °)"},
                  {"Riservato1", ""},
                  {"Riservato2", ""}};
    t["decel"] = {{"Codice", ""},     {"Taglia", ""},       {"Modello", ""},   {"Corsa", "mm"},
                  {"EMaxCiclo", "J"}, {"EMaxOra", "J/h"},   {"FUrtoMax", "N"}, {"SpintaMax", "N"},
                  {"MassaDec", "g"},  {"LivelloSmorz", ""}, {"EtCurva", "J"},  {"VImpMin", "m/s"},
                  {"VImpMax", "m/s"}};
    t["att-rot"] = {{"Taglia", ""}, {"Varianti", ""},  {"FaMax", "N"}, {"FrMax", "N"},
                    {"MMax", "Nm"}, {"Coppia6", "Nm"}, {"EkMax", "J"}, {"Riservato", ""}};
    t["ammortizzo"] = {
        {"Taglia", "mm"}, {"VelAmmessa1", "m/s"}, {"Massa1", "kg"}, {"VelAmmessa2", "m/s"}, {"Massa2", "kg"}};
    t["lungh-ammortizzo"] = {{"Tipo", ""}, {"Taglia", ""}, {"Lungh1", "m"}, {"Lungh2", "m"}};
    t["alt27"] = {{"Taglia", "mm"},  {"Corse", "mm"},   {"Spinta6", "N"},  {"EnergiaMax", "J"},
                  {"MassaV1", "kg"}, {"VelV1", "mm/s"}, {"MassaV2", "kg"}, {"VelV2", "mm/s"}};
    t["curve-t27"] = {{"QuotaL", "mm"},
                      {"Massa1", "kg"},
                      {"VelAmmessa1", "mm/s"},
                      {"Massa2", "kg"},
                      {"VelAmmessa2", "mm/s"}};
    t["alt28"] = {{"Taglia", "mm"}, {"Curva", ""},    {"CorsaSlitta", "mm"}, {"Riservato", ""},
                  {"DistHa", "mm"}, {"DistHr", "mm"}, {"GMax", "N"},         {"LMax", "N"},
                  {"M1Max", "Nm"},  {"M2Max", "Nm"},  {"M3Max", "Nm"}};
    t["curve-t28"] = {
        {"Masse", "kg"}, {"VelP2", "m/s"}, {"VelP4", "m/s"}, {"VelP6", "m/s"}, {"VelP8", "m/s"}};
    t["guide-iso"] = {{"TipoGuida", ""},  {"Taglia", "mm"},      {"DistMin", "mm"},
                      {"DistMax", "mm"},  {"DistRif", "mm"},     {"CorseMin", "mm"},
                      {"CorseMax", "mm"}, {"CorseCodice", "mm"}, {"CoeffCarico", "N, N/mm … N/mm⁵"},
                      {"ConBattute", ""}};
    t["alcg"] = {{"Taglia", "mm"},    {"Variante", ""},  {"CaricoMax", "N"},     {"MrMax", "Nm"},
                 {"EnergiaMax", "J"}, {"CorseCG", "mm"}, {"ListeCorseCG", "mm"}, {"Riservato", ""}};
    t["alnorv"] = {{"Versione", ""},    {"NumeroCodice", ""}, {"CorsaMin", "mm"}, {"CorsaMax", "mm"},
                   {"Lettera", ""},     {"Montaggio", ""},    {"Spinta6A", "N"},  {"Spinta6B", "N"},
                   {"EnergiaMax", "J"}, {"DistLx", "mm"},     {"FyMax", "N"},     {"FzMax", "N"},
                   {"MxMax", "Nm"},     {"MyMax", "Nm"},      {"MzMax", "Nm"},    {"Riservato", ""}};
    return t;
  }();
  return tabella;
}

// The field a flattened path belongs to: "CurveForza[2][1]" -> CurveForza, "[1].Massa1" -> Massa1.
std::string CampoDiPercorso(const std::string& percorso) {
  std::string_view p = percorso;
  if (const auto punto = p.rfind('.'); punto != std::string_view::npos) p = p.substr(punto + 1);
  // Only the last dotted segment counts, cut before any index: "Pressioni[3]" gives Pressioni, and
  // "[0].VelP2" gives VelP2.
  if (const auto parentesi = p.find('['); parentesi != std::string_view::npos) p = p.substr(0, parentesi);
  return std::string(p);
}

// With indent -1 the value stays on one line; with replace, invalid UTF-8 in a string is printed
// as U+FFFD instead of making dump throw.
std::string Valore(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Every leaf of a record with its path, in the record's own order: arrays are compared element by
// element, so a curve that changed in one point shows that point only.
void Appiattisci(const Json& v, const std::string& percorso, std::vector<std::pair<std::string, Json>>& out) {
  if (v.is_object()) {
    // Keys join with '.', and the top level takes no prefix, so a record's field Taglia has the
    // path "Taglia".
    for (const auto& [k, x] : v.items()) Appiattisci(x, percorso.empty() ? k : percorso + "." + k, out);
  } else if (v.is_array()) {
    for (std::size_t i = 0; i < v.size(); ++i)
      Appiattisci(v[i], percorso + "[" + std::to_string(i) + "]", out);
    // An empty array is a value too: one that turns into a filled one must show.
    if (v.empty()) out.emplace_back(percorso, v);
  } else {
    out.emplace_back(percorso, v);
  }
}

// Pairs leaves by path. A path found only in a gets an empty Dopo, a path found only in b gets an
// empty Prima, and a path whose values differ gets both. Output follows a's leaves, then b's extra
// leaves.
std::vector<CampoDiverso> ConfrontaRecord(const std::string& formato, const Json& a, const Json& b) {
  std::vector<std::pair<std::string, Json>> pa, pb;
  Appiattisci(a, "", pa);
  Appiattisci(b, "", pb);
  std::unordered_map<std::string, const Json*> inB;
  // The pointers into pb stay valid because pb is not resized after this.
  for (const auto& [k, v] : pb) inB.emplace(k, &v);
  std::set<std::string> visti;
  std::vector<CampoDiverso> out;
  auto unita = [&](const std::string& percorso) {
    // When the layout or field is not in the table, the unit is empty, and the text output then
    // omits it.
    const char* u = UnitaCampoCatalogo(formato, CampoDiPercorso(percorso));
    return std::string(u ? u : "");
  };
  for (const auto& [k, v] : pa) {
    visti.insert(k);
    const auto it = inB.find(k);
    if (it == inB.end()) {
      out.push_back({k, Valore(v), "", unita(k)});
    } else if (*it->second != v) {
      out.push_back({k, Valore(v), Valore(*it->second), unita(k)});
    }
  }
  for (const auto& [k, v] : pb)
    if (!visti.contains(k)) out.push_back({k, "", Valore(v), unita(k)});
  return out;
}

// Joins each key field as "Name value" with ", " between them: Taglia 32 and Varianti "A" give
// "Taglia 32, Varianti A". Strings go in unquoted, other values as their dump. A missing field
// leaves just "Name ", so records without key values share a key and are told apart by the suffix
// added in RecordConChiave.
std::string TestoChiave(const Json& r, const std::vector<std::string>& campi) {
  std::string s;
  for (const std::string& c : campi) {
    if (!s.empty()) s += ", ";
    s += c + " ";
    if (r.is_object() && r.contains(c)) {
      const Json& v = r[c];
      s += v.is_string() ? v.get<std::string>() : Valore(v);
    }
  }
  return s;
}

// The records of a file keyed as a user names them. A key that an earlier record has already gets
// " #n", n its occurrence from 2, so that unused slots that all read alike still pair up in order.
std::vector<std::pair<std::string, const Json*>> RecordConChiave(const std::string& formato,
                                                                 const Json& corpo) {
  std::vector<std::pair<std::string, const Json*>> out;
  std::unordered_map<std::string, int> volte;
  const std::vector<std::string>* campi = CampiChiave(formato);
  // A body with no "records" member, such as the empty object standing for a file absent on one
  // side, contributes no records.
  if (corpo.contains("records")) {
    const Json& rec = corpo["records"];
    for (std::size_t k = 0; k < rec.size(); ++k) {
      std::string chiave = campi ? TestoChiave(rec[k], *campi) : "curve " + std::to_string(k);
      // Counted from 1: the first "Taglia 0" keeps its bare key, the second becomes "Taglia 0 #2",
      // the third "Taglia 0 #3".
      const int n = ++volte[chiave];
      if (n > 1) chiave += " #" + std::to_string(n);
      out.emplace_back(std::move(chiave), &rec[k]);
    }
  }
  return out;
}

// The arrays a layout keeps beside its records (the stroke lists of the guided cylinders), compared
// as one record named "file".
Json FuoriRecord(const Json& corpo) {
  // Everything except "records" and "format" is kept; a layout with nothing else beside its
  // records gives an empty object on both sides.
  Json o = Json::object();
  for (const auto& [k, v] : corpo.items())
    if (k != "records" && k != "format") o[k] = v;
  return o;
}

void ConfrontaFile(const FormatoCatalogo& f, const Json& a, const Json& b, FileDiverso& out) {
  const auto ra = RecordConChiave(f.Nome, a);
  const auto rb = RecordConChiave(f.Nome, b);
  // Lookup tables by key; the vectors ra and rb keep file order for the output.
  std::unordered_map<std::string, const Json*> inB(rb.begin(), rb.end());
  std::unordered_map<std::string, const Json*> inA(ra.begin(), ra.end());
  const Json fa = FuoriRecord(a), fb = FuoriRecord(b);
  // Any difference in the arrays beside the records comes first, as a changed entry keyed
  // "(file)".
  if (fa != fb && (!fa.empty() || !fb.empty())) {
    out.Record.push_back({RecordDiverso::Tipo::Cambiato, "(file)", ConfrontaRecord(f.Nome, fa, fb)});
  }
  // Removed and changed records come in old-file order, then added ones in new-file order; only
  // changed records carry field differences.
  for (const auto& [k, r] : ra) {
    const auto it = inB.find(k);
    if (it == inB.end()) {
      out.Record.push_back({RecordDiverso::Tipo::Tolto, k, {}});
    } else if (*it->second != *r) {
      out.Record.push_back({RecordDiverso::Tipo::Cambiato, k, ConfrontaRecord(f.Nome, *r, *it->second)});
    }
  }
  for (const auto& [k, r] : rb)
    if (!inA.contains(k)) out.Record.push_back({RecordDiverso::Tipo::Aggiunto, k, {}});
}

// The readable form of a folder's file, or null when the folder does not hold it.
std::optional<Json> Leggi(const FormatoCatalogo& f, const fs::path& cartella, const std::string& nome) {
  const fs::path p = cartella / nome;
  std::error_code ec;
  // With an error_code, a failed existence check returns false instead of throwing, so the file is
  // treated as absent.
  if (!fs::exists(p, ec)) return std::nullopt;
  const std::string mostrato = p.string();
  // The full path serves as both path and displayed name, so any ErroreFile names the file inside
  // its folder; the catalogue size limit applies.
  const std::string dati = LeggiFileIntero(mostrato, mostrato, kMassimoFileCatalogo, "catalogue");
  return f.Dump(dati, mostrato);
}

const char* NomeTipo(RecordDiverso::Tipo t) {
  switch (t) {
    case RecordDiverso::Tipo::Aggiunto:
      return "added";
    case RecordDiverso::Tipo::Tolto:
      return "removed";
    case RecordDiverso::Tipo::Cambiato:
      return "changed";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::size_t Conta(const FileDiverso& f, RecordDiverso::Tipo t) {
  std::size_t n = 0;
  // The comparison's bool adds 0 or 1.
  for (const RecordDiverso& r : f.Record) n += r.Esito == t;
  return n;
}

}  // namespace

const char* UnitaCampoCatalogo(const std::string& formato, const std::string& campo) {
  const auto f = Unita().find(formato);
  // The pointer points into the static table, so it stays valid for the rest of the program;
  // nullptr for an unknown layout or field.
  if (f == Unita().end()) return nullptr;
  const auto c = f->second.find(campo);
  return c == f->second.end() ? nullptr : c->second.c_str();
}

DiffCatalogo ConfrontaCataloghi(const std::string& vecchia, const std::string& nuova) {
  DiffCatalogo d;
  d.Vecchia = vecchia;
  d.Nuova = nuova;
  // Only the fixed file names each layout lists are compared; other files in the folders are not
  // read.
  for (const FormatoCatalogo& f : ElencoFormatiCatalogo()) {
    for (const std::string& nome : f.FileFissi) {
      const std::optional<Json> a = Leggi(f, vecchia, nome);
      const std::optional<Json> b = Leggi(f, nuova, nome);
      if (!a && !b) continue;
      FileDiverso fd;
      fd.File = nome;
      // A side that lacks the file compares as an empty object, so every record of the other side
      // counts as added or removed.
      const Json vuoto = Json::object();
      if (!a) fd.Dove = FileDiverso::Presenza::SoloNuova;
      if (!b) fd.Dove = FileDiverso::Presenza::SoloVecchia;
      ConfrontaFile(f, a ? *a : vuoto, b ? *b : vuoto, fd);
      // A file present on both sides with no differing records is dropped, so d.File holds only
      // files that differ.
      if (fd.Dove != FileDiverso::Presenza::Entrambe || !fd.Record.empty()) d.File.push_back(std::move(fd));
    }
  }
  return d;
}

std::string TestoDiffCatalogo(const DiffCatalogo& d) {
  std::string out;
  for (const FileDiverso& f : d.File) {
    if (f.Dove == FileDiverso::Presenza::SoloVecchia) out += f.File + ": only in " + d.Vecchia + "\n";
    if (f.Dove == FileDiverso::Presenza::SoloNuova) out += f.File + ": only in " + d.Nuova + "\n";
    // A summary line follows for every listed file, after the "only in" line when one side lacks
    // it.
    out += f.File + ": " + std::to_string(Conta(f, RecordDiverso::Tipo::Aggiunto)) + " added, " +
           std::to_string(Conta(f, RecordDiverso::Tipo::Tolto)) + " removed, " +
           std::to_string(Conta(f, RecordDiverso::Tipo::Cambiato)) + " changed\n";
    for (const RecordDiverso& r : f.Record) {
      out += std::string("  ") + NomeTipo(r.Esito) + " " + r.Chiave + "\n";
      for (const CampoDiverso& c : r.Campi) {
        // An empty side prints "(none)", which marks a leaf present on one side only.
        out += "    " + c.Campo + ": " + (c.Prima.empty() ? "(none)" : c.Prima) + " -> " +
               (c.Dopo.empty() ? "(none)" : c.Dopo);
        if (!c.Unita.empty()) out += " " + c.Unita;
        out += "\n";
      }
    }
  }
  // Ends with "equal", or with the number of differing files: one gives "1 file differs", more
  // give "n files differ".
  if (d.Uguali())
    out += "equal\n";
  else
    out += std::to_string(d.File.size()) + (d.File.size() == 1 ? " file differs\n" : " files differ\n");
  return out;
}

std::string JsonDiffCatalogo(const DiffCatalogo& d) {
  Json doc = Json::object();
  doc["old"] = d.Vecchia;
  doc["new"] = d.Nuova;
  doc["equal"] = d.Uguali();
  Json files = Json::array();
  for (const FileDiverso& f : d.File) {
    Json o = Json::object();
    o["file"] = f.File;
    o["present"] = f.Dove == FileDiverso::Presenza::Entrambe      ? "both"
                   : f.Dove == FileDiverso::Presenza::SoloVecchia ? "old"
                                                                  : "new";
    Json aggiunti = Json::array(), tolti = Json::array(), cambiati = Json::array();
    for (const RecordDiverso& r : f.Record) {
      if (r.Esito == RecordDiverso::Tipo::Aggiunto) aggiunti.push_back(r.Chiave);
      if (r.Esito == RecordDiverso::Tipo::Tolto) tolti.push_back(r.Chiave);
      // Added and removed records are listed by key alone; only changed records get field detail.
      if (r.Esito != RecordDiverso::Tipo::Cambiato) continue;
      Json c = Json::object();
      c["key"] = r.Chiave;
      Json campi = Json::array();
      for (const CampoDiverso& x : r.Campi) {
        Json cj = Json::object();
        cj["field"] = x.Campo;
        // Prima and Dopo hold dump text, so parsing gives the JSON value back; an empty one means
        // the leaf was absent and becomes null. A leaf value's dump is never empty, even for an
        // empty string.
        cj["old"] = x.Prima.empty() ? Json(nullptr) : Json::parse(x.Prima);
        cj["new"] = x.Dopo.empty() ? Json(nullptr) : Json::parse(x.Dopo);
        cj["unit"] = x.Unita;
        campi.push_back(std::move(cj));
      }
      c["fields"] = std::move(campi);
      cambiati.push_back(std::move(c));
    }
    o["added"] = std::move(aggiunti);
    o["removed"] = std::move(tolti);
    o["changed"] = std::move(cambiati);
    files.push_back(std::move(o));
  }
  doc["files"] = std::move(files);
  // Indented by 2, with replace so that invalid UTF-8 in keys or values cannot make dump throw; a
  // final newline ends the output.
  std::string testo = doc.dump(2, ' ', false, Json::error_handler_t::replace);
  testo += '\n';
  return testo;
}

}  // namespace sizerion::core
