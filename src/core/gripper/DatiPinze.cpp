#include "core/gripper/DatiPinze.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/catalog/ScrittoreBinario.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

// Famiglia, Tipo, Codice, Descrizione, DistanzeL, Pressioni, K, and the 13 fields of the tail.
constexpr std::size_t kMinimoRecord = 4 + 1 + 4 + 4 + 4 + 4 + 4 + 13 * 4;

// Catalogue texts are nearly always plain ASCII, which needs no conversion.
std::string LeggiTesto(LettoreBinario& r) {
  std::string s = r.LeggiStringaGrezza();
  if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    s = Win1252ToUtf8(s);
  }
  return s;
}

std::size_t LeggiNumeroCurve(LettoreBinario& r) {
  const std::size_t inizio = r.Posizione();
  const std::int32_t k = r.LeggiInteger();
  if (k < 0) {
    r.Errore("negative number of force curves " + std::to_string(k) + " at byte " + std::to_string(inizio));
  }
  // Each curve holds at least its own count.
  if (static_cast<std::uint64_t>(k) * 4 > r.Rimanenti()) {
    r.Errore("number of force curves " + std::to_string(k) + " at byte " + std::to_string(inizio) +
             " exceeds the rest of the file");
  }
  return static_cast<std::size_t>(k);
}

void ScriviNumero(ScrittoreBinario& w, std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("too many items for the file format");
  }
  w.ScriviInteger(static_cast<std::int32_t>(n));
}

template <std::size_t N>
bool TuttiZero(const std::array<std::int32_t, N>& a) {
  return std::all_of(a.begin(), a.end(), [](std::int32_t x) { return x == 0; });
}

template <std::size_t N>
std::array<std::int32_t, N> Riservati(const LettoreJson& j, const char* campo) {
  std::array<std::int32_t, N> a{};
  const TDataIdx v = j.DataIdx(campo, true);
  if (v.empty()) return a;
  if (v.size() != N)
    j.Errore(std::string("field \"") + campo + "\" needs " + std::to_string(N) + " integers");
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

}  // namespace

TArrDatiPinze LeggiDatiPinze(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoRecord);
  TArrDatiPinze pinze(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    TDatiPinza& d = pinze[static_cast<std::size_t>(k)];
    d.Famiglia = LeggiTesto(r);
    d.Tipo = r.LeggiByte();
    d.Codice = LeggiTesto(r);
    d.Descrizione = LeggiTesto(r);
    d.DistanzeL = r.LeggiDataCol();
    d.Pressioni = r.LeggiDataCol();
    d.CurveForza.resize(LeggiNumeroCurve(r));
    for (auto& curva : d.CurveForza) curva = r.LeggiDataCol();
    d.MassaPinza = r.LeggiSingle();
    d.PressMin = r.LeggiSingle();
    d.PressMax = r.LeggiSingle();
    for (auto& x : d.Riservato1) x = r.LeggiInteger();
    d.Corsa = r.LeggiSingle();
    for (auto& x : d.Riservato2) x = r.LeggiInteger();
  }
  return pinze;
}

TArrDatiPinze CaricaDatiPinze(const std::string& percorso) {
  const std::string nome = std::filesystem::path(percorso).filename().string();
  return LeggiDatiPinze(LeggiFileIntero(percorso, nome), nome);
}

std::string ScriviDatiPinze(const TArrDatiPinze& pinze) {
  ScrittoreBinario w;
  ScriviNumero(w, pinze.size());
  for (const auto& d : pinze) {
    w.ScriviStringa(d.Famiglia);
    w.ScriviByte(d.Tipo);
    w.ScriviStringa(d.Codice);
    w.ScriviStringa(d.Descrizione);
    w.ScriviDataCol(d.DistanzeL);
    w.ScriviDataCol(d.Pressioni);
    ScriviNumero(w, d.CurveForza.size());
    for (const auto& curva : d.CurveForza) w.ScriviDataCol(curva);
    w.ScriviSingle(d.MassaPinza);
    w.ScriviSingle(d.PressMin);
    w.ScriviSingle(d.PressMax);
    for (const auto x : d.Riservato1) w.ScriviInteger(x);
    w.ScriviSingle(d.Corsa);
    for (const auto x : d.Riservato2) w.ScriviInteger(x);
  }
  return w.Prendi();
}

Json DatiPinzaAJson(const TDatiPinza& d) {
  Json j;
  j["Famiglia"] = d.Famiglia;
  j["Tipo"] = d.Tipo;
  j["Codice"] = d.Codice;
  j["Descrizione"] = d.Descrizione;
  j["DistanzeL"] = JsonDataCol(d.DistanzeL);
  j["Pressioni"] = JsonDataCol(d.Pressioni);
  Json curve = Json::array();
  for (const auto& c : d.CurveForza) curve.push_back(JsonDataCol(c));
  j["CurveForza"] = std::move(curve);
  j["MassaPinza"] = JsonSingle(d.MassaPinza);
  j["PressMin"] = JsonSingle(d.PressMin);
  j["PressMax"] = JsonSingle(d.PressMax);
  if (!TuttiZero(d.Riservato1)) j["Riservato1"] = d.Riservato1;
  j["Corsa"] = JsonSingle(d.Corsa);
  if (!TuttiZero(d.Riservato2)) j["Riservato2"] = d.Riservato2;
  return j;
}

TDatiPinza DatiPinzaDaJson(const Json& record, const std::string& origine) {
  const LettoreJson j(record, origine);
  TDatiPinza d;
  d.Famiglia = j.Stringa("Famiglia");
  d.Tipo = j.Byte("Tipo");
  d.Codice = j.Stringa("Codice");
  d.Descrizione = j.Stringa("Descrizione");
  d.DistanzeL = j.DataCol("DistanzeL");
  d.Pressioni = j.DataCol("Pressioni");
  // An array of arrays, which the field readers do not cover.
  const auto curve = record.find("CurveForza");
  if (curve == record.end()) j.Errore("missing field \"CurveForza\"");
  if (!curve->is_array()) j.Errore("field \"CurveForza\" is not an array of arrays");
  for (const auto& c : *curve) {
    if (!c.is_array()) j.Errore("field \"CurveForza\" is not an array of arrays");
    TDataCol v;
    v.reserve(c.size());
    for (const auto& x : c) v.push_back(SingleDaJson(x, origine + ": field \"CurveForza\""));
    d.CurveForza.push_back(std::move(v));
  }
  d.MassaPinza = j.Single("MassaPinza");
  d.PressMin = j.Single("PressMin");
  d.PressMax = j.Single("PressMax");
  d.Riservato1 = Riservati<5>(j, "Riservato1");
  d.Corsa = j.Single("Corsa");
  d.Riservato2 = Riservati<4>(j, "Riservato2");
  return d;
}

FormatoCatalogo FormatoDatiPinze() {
  FormatoCatalogo f;
  f.Nome = "pinze";
  f.FileFissi = {kFileDatiPinze};
  f.Dump = [](std::string_view dati, const std::string& nomeFile) {
    Json rec = Json::array();
    for (const auto& d : LeggiDatiPinze(dati, nomeFile)) rec.push_back(DatiPinzaAJson(d));
    Json out = Json::object();
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [](const Json& sorgente, const std::string& origine) {
    if (!sorgente.is_object() || !sorgente.contains("records") || !sorgente["records"].is_array()) {
      throw ErroreFile(origine, "expected an object with a \"records\" array");
    }
    TArrDatiPinze pinze;
    std::size_t k = 0;
    for (const auto& r : sorgente["records"]) {
      const std::string dove = origine + ": record " + std::to_string(k++);
      if (!r.is_object()) throw ErroreFile(dove, "a record is not a JSON object");
      pinze.push_back(DatiPinzaDaJson(r, dove));
    }
    return ScriviDatiPinze(pinze);
  };
  return f;
}

}  // namespace sizerion::core
