#include "core/linear/FormatiLineari.h"

#include "core/linear/CatalogoCG.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/CatalogoT27.h"
#include "core/linear/CatalogoT28.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

Json JsonCarattere(std::uint8_t c) {
  if (c == 0) return "";
  return Win1252ToUtf8(std::string(1, static_cast<char>(c)));
}

std::uint8_t CarattereDaJson(const LettoreJson& j, const char* campo) {
  const std::string s = j.Stringa(campo);
  const std::string b = Utf8ToWin1252(s);
  if (b.empty()) return 0;
  if (b.size() != 1 || Win1252ToUtf8(b) != s) {
    j.Errore(std::string("field \"") + campo + "\" must be one Windows-1252 character or empty");
  }
  return static_cast<std::uint8_t>(b[0]);
}

void ScriviRiservato(Json& j, const char* campo, std::int32_t v) {
  if (v != 0) j[campo] = v;
}

Json JsonDataIdx(const TDataIdx& v) {
  Json a = Json::array();
  for (const auto x : v) a.push_back(x);
  return a;
}

// A flag stored as a byte: true/false for 0 and 1, the number itself for any other byte.
Json JsonFlagByte(std::uint8_t b) {
  if (b <= 1) return b == 1;
  return b;
}

const Json& RecordDaJson(const Json& sorgente, const std::string& origine) {
  if (!sorgente.is_object() || !sorgente.contains("records") || !sorgente["records"].is_array()) {
    throw ErroreFile(origine, "expected an object with a \"records\" array");
  }
  return sorgente["records"];
}

std::string Dove(const std::string& origine, std::size_t k) {
  return origine + ": record " + std::to_string(k);
}

// Rodless, standard layout.

Json StandardAJson(const TDatiALSSStandard& d) {
  Json j;
  j["Ammortizzatore"] = d.Ammortizzatore;
  j["Taglia"] = d.Taglia;
  j["CorsaMax"] = d.CorsaMax;
  j["DistA"] = JsonSingle(d.DistA);
  ScriviRiservato(j, "Libero", d.Libero);
  j["LMax"] = JsonSingle(d.LMax);
  j["MaMax"] = JsonSingle(d.MaMax);
  j["MrMax"] = JsonSingle(d.MrMax);
  j["MvMax"] = JsonSingle(d.MvMax);
  j["VelAmmessa1"] = JsonSingle(d.VelAmmessa1);
  j["Massa1"] = JsonSingle(d.Massa1);
  j["VelAmmessa2"] = JsonSingle(d.VelAmmessa2);
  j["Massa2"] = JsonSingle(d.Massa2);
  return j;
}

TDatiALSSStandard StandardDaJson(const LettoreJson& j) {
  TDatiALSSStandard d;
  d.Ammortizzatore = j.Stringa("Ammortizzatore");
  d.Taglia = j.Integer("Taglia");
  d.CorsaMax = j.Integer("CorsaMax");
  d.DistA = j.Single("DistA");
  d.Libero = j.Integer("Libero", true);
  d.LMax = j.Single("LMax");
  d.MaMax = j.Single("MaMax");
  d.MrMax = j.Single("MrMax");
  d.MvMax = j.Single("MvMax");
  d.VelAmmessa1 = j.Single("VelAmmessa1");
  d.Massa1 = j.Single("Massa1");
  d.VelAmmessa2 = j.Single("VelAmmessa2");
  d.Massa2 = j.Single("Massa2");
  return d;
}

Json RicircoloAJson(const TDatiALSSRicircolo& d) {
  Json j;
  j["Ammortizzatore"] = d.Ammortizzatore;
  j["Taglia"] = d.Taglia;
  j["Lettera"] = JsonCarattere(d.Lettera);
  j["CorsaMax"] = d.CorsaMax;
  j["DistV"] = JsonSingle(d.DistV);
  j["DistVL"] = JsonSingle(d.DistVL);
  j["DistA"] = JsonSingle(d.DistA);
  j["DistAG"] = JsonSingle(d.DistAG);
  ScriviRiservato(j, "Libero", d.Libero);
  j["LMax"] = JsonSingle(d.LMax);
  j["GMax"] = JsonSingle(d.GMax);
  j["MaMax"] = JsonSingle(d.MaMax);
  j["MrMax"] = JsonSingle(d.MrMax);
  j["MvMax"] = JsonSingle(d.MvMax);
  j["VelAmmessa1"] = JsonSingle(d.VelAmmessa1);
  j["Massa1"] = JsonSingle(d.Massa1);
  j["VelAmmessa2"] = JsonSingle(d.VelAmmessa2);
  j["Massa2"] = JsonSingle(d.Massa2);
  return j;
}

TDatiALSSRicircolo RicircoloDaJson(const LettoreJson& j) {
  TDatiALSSRicircolo d;
  d.Ammortizzatore = j.Stringa("Ammortizzatore");
  d.Taglia = j.Integer("Taglia");
  d.Lettera = CarattereDaJson(j, "Lettera");
  d.CorsaMax = j.Integer("CorsaMax");
  d.DistV = j.Single("DistV");
  d.DistVL = j.Single("DistVL");
  d.DistA = j.Single("DistA");
  d.DistAG = j.Single("DistAG");
  d.Libero = j.Integer("Libero", true);
  d.LMax = j.Single("LMax");
  d.GMax = j.Single("GMax");
  d.MaMax = j.Single("MaMax");
  d.MrMax = j.Single("MrMax");
  d.MvMax = j.Single("MvMax");
  d.VelAmmessa1 = j.Single("VelAmmessa1");
  d.Massa1 = j.Single("Massa1");
  d.VelAmmessa2 = j.Single("VelAmmessa2");
  d.Massa2 = j.Single("Massa2");
  return d;
}

Json LXAJson(const TDatiALSSLX& d) {
  Json j;
  j["Ammortizzatore"] = d.Ammortizzatore;
  j["Taglia"] = d.Taglia;
  j["CorsaMax"] = d.CorsaMax;
  j["DistA"] = JsonSingle(d.DistA);
  ScriviRiservato(j, "Libero1", d.Libero1);
  ScriviRiservato(j, "Libero2", d.Libero2);
  j["LMaxPos"] = JsonSingle(d.LMaxPos);
  j["LMaxNeg"] = JsonSingle(d.LMaxNeg);
  j["MaMax"] = JsonSingle(d.MaMax);
  j["MrMax"] = JsonSingle(d.MrMax);
  j["MvMax"] = JsonSingle(d.MvMax);
  j["VelAmmessa1"] = JsonSingle(d.VelAmmessa1);
  j["Massa1"] = JsonSingle(d.Massa1);
  j["VelAmmessa2"] = JsonSingle(d.VelAmmessa2);
  j["Massa2"] = JsonSingle(d.Massa2);
  return j;
}

TDatiALSSLX LXDaJson(const LettoreJson& j) {
  TDatiALSSLX d;
  d.Ammortizzatore = j.Stringa("Ammortizzatore");
  d.Taglia = j.Integer("Taglia");
  d.CorsaMax = j.Integer("CorsaMax");
  d.DistA = j.Single("DistA");
  d.Libero1 = j.Integer("Libero1", true);
  d.Libero2 = j.Integer("Libero2", true);
  d.LMaxPos = j.Single("LMaxPos");
  d.LMaxNeg = j.Single("LMaxNeg");
  d.MaMax = j.Single("MaMax");
  d.MrMax = j.Single("MrMax");
  d.MvMax = j.Single("MvMax");
  d.VelAmmessa1 = j.Single("VelAmmessa1");
  d.Massa1 = j.Single("Massa1");
  d.VelAmmessa2 = j.Single("VelAmmessa2");
  d.Massa2 = j.Single("Massa2");
  return d;
}

// Slide T27.

Json T27AJson(const TDatiALT27& d) {
  Json j;
  j["Taglia"] = d.Taglia;
  ScriviRiservato(j, "Riservato1", d.Riservato1);
  ScriviRiservato(j, "Riservato2", d.Riservato2);
  j["Corse"] = d.Corse;
  j["Spinta6"] = JsonSingle(d.Spinta6);
  j["EnergiaMax"] = JsonSingle(d.EnergiaMax);
  j["MassaV1"] = JsonSingle(d.MassaV1);
  j["VelV1"] = JsonSingle(d.VelV1);
  j["MassaV2"] = JsonSingle(d.MassaV2);
  j["VelV2"] = JsonSingle(d.VelV2);
  return j;
}

TDatiALT27 T27DaJson(const LettoreJson& j) {
  TDatiALT27 d;
  d.Taglia = j.Integer("Taglia");
  d.Riservato1 = j.Integer("Riservato1", true);
  d.Riservato2 = j.Integer("Riservato2", true);
  d.Corse = j.Stringa("Corse");
  d.Spinta6 = j.Single("Spinta6");
  d.EnergiaMax = j.Single("EnergiaMax");
  d.MassaV1 = j.Single("MassaV1");
  d.VelV1 = j.Single("VelV1");
  d.MassaV2 = j.Single("MassaV2");
  d.VelV2 = j.Single("VelV2");
  return d;
}

Json CurvaVMAJson(const TCurvaVM& c) {
  Json j;
  j["QuotaL"] = JsonSingle(c.QuotaL);
  j["Massa1"] = JsonSingle(c.Massa1);
  j["VelAmmessa1"] = JsonSingle(c.VelAmmessa1);
  j["Massa2"] = JsonSingle(c.Massa2);
  j["VelAmmessa2"] = JsonSingle(c.VelAmmessa2);
  return j;
}

TCurvaVM CurvaVMDaJson(const LettoreJson& j) {
  TCurvaVM c;
  c.QuotaL = j.Single("QuotaL");
  c.Massa1 = j.Single("Massa1");
  c.VelAmmessa1 = j.Single("VelAmmessa1");
  c.Massa2 = j.Single("Massa2");
  c.VelAmmessa2 = j.Single("VelAmmessa2");
  return c;
}

// Slide T28.

Json T28AJson(const TDatiALT28& d) {
  Json j;
  j["Taglia"] = d.Taglia;
  j["Curva"] = d.Curva;
  j["CorsaSlitta"] = d.CorsaSlitta;
  ScriviRiservato(j, "Riservato", d.Riservato);
  j["DistHa"] = JsonSingle(d.DistHa);
  j["DistHr"] = JsonSingle(d.DistHr);
  j["GMax"] = JsonSingle(d.GMax);
  j["LMax"] = JsonSingle(d.LMax);
  j["M1Max"] = JsonSingle(d.M1Max);
  j["M2Max"] = JsonSingle(d.M2Max);
  j["M3Max"] = JsonSingle(d.M3Max);
  return j;
}

TDatiALT28 T28DaJson(const LettoreJson& j) {
  TDatiALT28 d;
  d.Taglia = j.Integer("Taglia");
  d.Curva = j.Integer("Curva");
  d.CorsaSlitta = j.Integer("CorsaSlitta");
  d.Riservato = j.Integer("Riservato", true);
  d.DistHa = j.Single("DistHa");
  d.DistHr = j.Single("DistHr");
  d.GMax = j.Single("GMax");
  d.LMax = j.Single("LMax");
  d.M1Max = j.Single("M1Max");
  d.M2Max = j.Single("M2Max");
  d.M3Max = j.Single("M3Max");
  return d;
}

Json CurvaT28AJson(const TALT28Curve& c) {
  Json j;
  j["Masse"] = JsonDataCol(c.Masse);
  j["VelP2"] = JsonDataCol(c.VelP2);
  j["VelP4"] = JsonDataCol(c.VelP4);
  j["VelP6"] = JsonDataCol(c.VelP6);
  j["VelP8"] = JsonDataCol(c.VelP8);
  return j;
}

TALT28Curve CurvaT28DaJson(const LettoreJson& j) {
  TALT28Curve c;
  c.Masse = j.DataCol("Masse");
  c.VelP2 = j.DataCol("VelP2");
  c.VelP4 = j.DataCol("VelP4");
  c.VelP6 = j.DataCol("VelP6");
  c.VelP8 = j.DataCol("VelP8");
  return c;
}

// ISO guide units.

Json GuidaAJson(const TDatiGuidexISO& d) {
  Json j;
  j["TipoGuida"] = d.TipoGuida;
  j["Taglia"] = d.Taglia;
  j["DistMin"] = JsonSingle(d.DistMin);
  j["DistMax"] = JsonSingle(d.DistMax);
  j["DistRif"] = JsonSingle(d.DistRif);
  j["CorseMin"] = JsonDataCol(d.CorseMin);
  j["CorseMax"] = JsonDataCol(d.CorseMax);
  j["CorseCodice"] = JsonDataCol(d.CorseCodice);
  j["CoeffCarico"] = JsonDataCol(d.CoeffCarico);
  j["ConBattute"] = JsonFlagByte(d.ConBattute);
  return j;
}

TDatiGuidexISO GuidaDaJson(const LettoreJson& j) {
  TDatiGuidexISO d;
  d.TipoGuida = j.Stringa("TipoGuida");
  d.Taglia = j.Integer("Taglia");
  d.DistMin = j.Single("DistMin");
  d.DistMax = j.Single("DistMax");
  d.DistRif = j.Single("DistRif");
  d.CorseMin = j.DataCol("CorseMin");
  d.CorseMax = j.DataCol("CorseMax");
  d.CorseCodice = j.DataCol("CorseCodice");
  d.CoeffCarico = j.DataCol("CoeffCarico");
  d.ConBattute = j.Byte("ConBattute");
  return d;
}

// Compact guided cylinder.

Json CGAJson(const TDatiALCG& d) {
  Json j;
  j["Taglia"] = d.Taglia;
  j["Variante"] = d.Variante;
  j["CaricoMax"] = JsonDataCol(d.CaricoMax);
  j["MrMax"] = JsonDataCol(d.MrMax);
  j["EnergiaMax"] = JsonSingle(d.EnergiaMax);
  return j;
}

TDatiALCG CGDaJson(const LettoreJson& j) {
  TDatiALCG d;
  d.Taglia = j.Integer("Taglia");
  d.Variante = j.Byte("Variante");
  d.CaricoMax = j.DataCol("CaricoMax");
  d.MrMax = j.DataCol("MrMax");
  d.EnergiaMax = j.Single("EnergiaMax");
  return d;
}

// Linear units NORV.

Json NORVAJson(const TDatiALNORV& d) {
  Json j;
  j["Versione"] = d.Versione;
  j["NumeroCodice"] = d.NumeroCodice;
  j["CorsaMin"] = d.CorsaMin;
  j["CorsaMax"] = d.CorsaMax;
  ScriviRiservato(j, "Riservato1", d.Riservato1);
  j["Lettera"] = JsonCarattere(d.Lettera);
  j["Montaggio"] = JsonCarattere(d.Montaggio);
  j["Spinta6A"] = JsonSingle(d.Spinta6A);
  j["Spinta6B"] = JsonSingle(d.Spinta6B);
  ScriviRiservato(j, "Riservato2", d.Riservato2);
  j["EnergiaMax"] = JsonSingle(d.EnergiaMax);
  j["DistLx"] = JsonSingle(d.DistLx);
  j["FyMax"] = JsonSingle(d.FyMax);
  j["FzMax"] = JsonSingle(d.FzMax);
  j["MxMax"] = JsonSingle(d.MxMax);
  j["MyMax"] = JsonSingle(d.MyMax);
  j["MzMax"] = JsonSingle(d.MzMax);
  return j;
}

TDatiALNORV NORVDaJson(const LettoreJson& j) {
  TDatiALNORV d;
  d.Versione = j.Integer("Versione");
  d.NumeroCodice = j.Integer("NumeroCodice");
  d.CorsaMin = j.Integer("CorsaMin");
  d.CorsaMax = j.Integer("CorsaMax");
  d.Riservato1 = j.Integer("Riservato1", true);
  d.Lettera = CarattereDaJson(j, "Lettera");
  d.Montaggio = CarattereDaJson(j, "Montaggio");
  d.Spinta6A = j.Single("Spinta6A");
  d.Spinta6B = j.Single("Spinta6B");
  d.Riservato2 = j.Integer("Riservato2", true);
  d.EnergiaMax = j.Single("EnergiaMax");
  d.DistLx = j.Single("DistLx");
  d.FyMax = j.Single("FyMax");
  d.FzMax = j.Single("FzMax");
  d.MxMax = j.Single("MxMax");
  d.MyMax = j.Single("MyMax");
  d.MzMax = j.Single("MzMax");
  return d;
}

}  // namespace

FormatoCatalogo FormatoALSSStandard() {
  return FormatoARecord<TDatiALSSStandard>(
      "alss-standard", {"DatiALSSStdQD.atl", "DatiALSSGdVQD.atl", "DatiALSSGmrQD.atl"}, LeggiDatiALSSStandard,
      ScriviDatiALSSStandard, StandardAJson, StandardDaJson);
}

FormatoCatalogo FormatoALSSRicircolo() {
  return FormatoARecord<TDatiALSSRicircolo>("alss-ricircolo", {"DatiALSSRicQD.atl", "DatiALSSLXRcSQD.atl"},
                                            LeggiDatiALSSRicircolo, ScriviDatiALSSRicircolo, RicircoloAJson,
                                            RicircoloDaJson);
}

FormatoCatalogo FormatoALSSLX() {
  return FormatoARecord<TDatiALSSLX>("alss-lx", {"DatiALSSLXStdQD.atl", "DatiALSSLXGdVQD.atl"},
                                     LeggiDatiALSSLX, ScriviDatiALSSLX, LXAJson, LXDaJson);
}

FormatoCatalogo FormatoALT27() {
  return FormatoARecord<TDatiALT27>("alt27", {"DatiALT27QD.atl"}, LeggiDatiALT27, ScriviDatiALT27, T27AJson,
                                    T27DaJson);
}

FormatoCatalogo FormatoCurveT27() {
  FormatoCatalogo f;
  f.Nome = "curve-t27";
  f.FileFissi = {"CurveVM.T27"};
  f.Dump = [](std::string_view dati, const std::string& nomeFile) {
    Json rec = Json::array();
    for (const auto& set : LeggiCurveT27(dati, nomeFile)) {
      Json a = Json::array();
      for (const auto& c : set) a.push_back(CurvaVMAJson(c));
      rec.push_back(std::move(a));
    }
    Json out = Json::object();
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [](const Json& sorgente, const std::string& origine) {
    TArrDatiALT27CurveH curve;
    std::size_t k = 0;
    for (const auto& set : RecordDaJson(sorgente, origine)) {
      if (!set.is_array()) throw ErroreFile(Dove(origine, k), "a curve set must be an array of curves");
      auto& v = curve.emplace_back();
      std::size_t i = 0;
      for (const auto& c : set) {
        v.push_back(CurvaVMDaJson(LettoreJson(c, Dove(origine, k) + ", curve " + std::to_string(i))));
        ++i;
      }
      ++k;
    }
    return ScriviCurveT27(curve);
  };
  return f;
}

FormatoCatalogo FormatoALT28() {
  return FormatoARecord<TDatiALT28>("alt28", {"DatiALT28QD.atl"}, LeggiDatiALT28, ScriviDatiALT28, T28AJson,
                                    T28DaJson);
}

FormatoCatalogo FormatoCurveT28() {
  return FormatoARecord<TALT28Curve>("curve-t28",
                                     {"CurveHFQD.T28", "CurveHDQD.T28", "CurveVFQD.T28", "CurveVDQD.T28"},
                                     LeggiCurveT28, ScriviCurveT28, CurvaT28AJson, CurvaT28DaJson);
}

FormatoCatalogo FormatoGuidexISO() {
  return FormatoARecord<TDatiGuidexISO>("guide-iso", {"DatiISO6432QD.atl", "DatiISO15552QD.atl"},
                                        LeggiDatiGuidexISO, ScriviDatiGuidexISO, GuidaAJson, GuidaDaJson);
}

FormatoCatalogo FormatoALCG() {
  FormatoCatalogo f;
  f.Nome = "alcg";
  f.FileFissi = {"DatiCGQD.atl"};
  f.Dump = [](std::string_view dati, const std::string& nomeFile) {
    const TCatalogoALCG c = LeggiDatiALCG(dati, nomeFile);
    Json out = Json::object();
    out["CorseCG"] = JsonDataIdx(c.CorseCG);
    if (!c.Riservato.empty()) out["Riservato"] = JsonDataIdx(c.Riservato);
    Json liste = Json::array();
    for (const auto& s : c.ListeCorseCG) liste.push_back(s);
    out["ListeCorseCG"] = std::move(liste);
    Json rec = Json::array();
    for (const auto& d : c.DatiALCG) rec.push_back(CGAJson(d));
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [](const Json& sorgente, const std::string& origine) {
    const Json& record = RecordDaJson(sorgente, origine);
    const LettoreJson testa(sorgente, origine);
    TCatalogoALCG c;
    c.CorseCG = testa.DataIdx("CorseCG");
    c.Riservato = testa.DataIdx("Riservato", true);
    if (!sorgente.contains("ListeCorseCG") || !sorgente["ListeCorseCG"].is_array() ||
        sorgente["ListeCorseCG"].size() != kNumeroListeCorseCG) {
      throw ErroreFile(origine, "\"ListeCorseCG\" must be an array of 15 strings");
    }
    std::size_t i = 0;
    for (const auto& s : sorgente["ListeCorseCG"]) {
      if (!s.is_string()) throw ErroreFile(origine, "\"ListeCorseCG\" must be an array of 15 strings");
      c.ListeCorseCG[i++] = s.get<std::string>();
    }
    std::size_t k = 0;
    for (const auto& r : record) {
      c.DatiALCG.push_back(CGDaJson(LettoreJson(r, Dove(origine, k))));
      ++k;
    }
    return ScriviDatiALCG(c);
  };
  return f;
}

FormatoCatalogo FormatoALNORV() {
  return FormatoARecord<TDatiALNORV>("alnorv", {"DatiALNORVQD.atl"}, LeggiDatiALNORV, ScriviDatiALNORV,
                                     NORVAJson, NORVDaJson);
}

}  // namespace sizerion::core
