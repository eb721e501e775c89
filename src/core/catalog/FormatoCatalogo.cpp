#include "core/catalog/FormatoCatalogo.h"

#include <filesystem>

#include "core/catalog/Ammortizzo.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/shock/TDatiDecel.h"
#include "core/linear/FormatiLineari.h"
#include "core/gripper/DatiPinze.h"

namespace sizerion::core {
namespace {

Json AmmortizzoAJson(const TDatiAmmortizzo& d) {
  Json j;
  j["Taglia"] = d.Taglia;
  j["VelAmmessa1"] = JsonSingle(d.VelAmmessa1);
  j["Massa1"] = JsonSingle(d.Massa1);
  j["VelAmmessa2"] = JsonSingle(d.VelAmmessa2);
  j["Massa2"] = JsonSingle(d.Massa2);
  return j;
}

TDatiAmmortizzo AmmortizzoDaJson(const LettoreJson& j) {
  TDatiAmmortizzo d;
  d.Taglia = j.Integer("Taglia");
  d.VelAmmessa1 = j.Single("VelAmmessa1");
  d.Massa1 = j.Single("Massa1");
  d.VelAmmessa2 = j.Single("VelAmmessa2");
  d.Massa2 = j.Single("Massa2");
  return d;
}

Json LunghAJson(const TDatiLunghAmmortizzo& d) {
  Json j;
  j["Tipo"] = d.Tipo;
  j["Taglia"] = d.Taglia;
  j["Lungh1"] = JsonSingle(d.Lungh1);
  j["Lungh2"] = JsonSingle(d.Lungh2);
  return j;
}

TDatiLunghAmmortizzo LunghDaJson(const LettoreJson& j) {
  TDatiLunghAmmortizzo d;
  d.Tipo = j.Integer("Tipo");
  d.Taglia = j.Integer("Taglia");
  d.Lungh1 = j.Single("Lungh1");
  d.Lungh2 = j.Single("Lungh2");
  return d;
}

Json AttRotAJson(const TDatiAttRot& d) {
  Json j;
  j["Taglia"] = d.Taglia;
  j["Varianti"] = d.Varianti;
  j["FaMax"] = JsonSingle(d.FaMax);
  j["FrMax"] = JsonSingle(d.FrMax);
  j["MMax"] = JsonSingle(d.MMax);
  j["Coppia6"] = JsonSingle(d.Coppia6);
  j["EkMax"] = JsonSingle(d.EkMax);
  return j;
}

TDatiAttRot AttRotDaJson(const LettoreJson& j) {
  TDatiAttRot d;
  d.Taglia = j.Integer("Taglia");
  d.Varianti = j.Integer("Varianti");
  d.FaMax = j.Single("FaMax");
  d.FrMax = j.Single("FrMax");
  d.MMax = j.Single("MMax");
  d.Coppia6 = j.Single("Coppia6");
  d.EkMax = j.Single("EkMax");
  return d;
}

Json DecelAJson(const TDatiDecel& d) {
  Json j;
  j["Codice"] = d.Codice;
  j["Taglia"] = d.Taglia;
  j["Modello"] = d.Modello;
  j["Corsa"] = JsonSingle(d.Corsa);
  j["EMaxCiclo"] = JsonSingle(d.EMaxCiclo);
  j["EMaxOra"] = JsonSingle(d.EMaxOra);
  j["FUrtoMax"] = JsonSingle(d.FUrtoMax);
  j["SpintaMax"] = JsonSingle(d.SpintaMax);
  j["MassaDec"] = JsonSingle(d.MassaDec);
  j["LivelloSmorz"] = d.LivelloSmorz;
  j["EtCurva"] = JsonDataCol(d.EtCurva);
  j["VImpMin"] = JsonDataCol(d.VImpMin);
  j["VImpMax"] = JsonDataCol(d.VImpMax);
  return j;
}

TDatiDecel DecelDaJson(const LettoreJson& j) {
  TDatiDecel d;
  d.Codice = j.Stringa("Codice");
  d.Taglia = j.Stringa("Taglia");
  d.Modello = j.Stringa("Modello");
  d.Corsa = j.Single("Corsa");
  d.EMaxCiclo = j.Single("EMaxCiclo");
  d.EMaxOra = j.Single("EMaxOra");
  d.FUrtoMax = j.Single("FUrtoMax");
  d.SpintaMax = j.Single("SpintaMax");
  d.MassaDec = j.Single("MassaDec");
  d.LivelloSmorz = j.Integer("LivelloSmorz");
  d.EtCurva = j.DataCol("EtCurva");
  d.VImpMin = j.DataCol("VImpMin");
  d.VImpMax = j.DataCol("VImpMax");
  return d;
}

}  // namespace

const std::vector<FormatoCatalogo>& FormatiCatalogo() {
  static const std::vector<FormatoCatalogo> formati = {
      FormatoARecord<TDatiDecel>("decel", {std::string(NomeFileDatiDecel)}, LeggiDatiDecel, ScriviDatiDecel,
                                 DecelAJson, DecelDaJson),
      FormatoARecord<TDatiAttRot>("att-rot", {FileDatiAR.begin(), FileDatiAR.end()}, LeggiDatiAR,
                                  ScriviDatiAR, AttRotAJson, AttRotDaJson),
      FormatoARecord<TDatiAmmortizzo>("ammortizzo", {"DatiAmmortizzoQD.QD"}, LeggiDatiAmmortizzo,
                                      ScriviDatiAmmortizzo, AmmortizzoAJson, AmmortizzoDaJson),
      FormatoARecord<TDatiLunghAmmortizzo>("lungh-ammortizzo", {"DatiLungAmmortQD.QD"}, LeggiDatiLunghAmmortizzo,
                                           ScriviDatiLunghAmmortizzo, LunghAJson, LunghDaJson),
      FormatoALSSStandard(),
      FormatoALSSRicircolo(),
      FormatoALSSLX(),
      FormatoALT27(),
      FormatoCurveT27(),
      FormatoALT28(),
      FormatoCurveT28(),
      FormatoGuidexISO(),
      FormatoALCG(),
      FormatoALNORV(),
      FormatoDatiPinze(),
  };
  return formati;
}

const FormatoCatalogo* FormatoPerNome(std::string_view nome) {
  for (const auto& f : FormatiCatalogo()) {
    if (f.Nome == nome) return &f;
  }
  return nullptr;
}

const FormatoCatalogo* FormatoPerFile(std::string_view percorso) {
  const std::string base = std::filesystem::path(percorso).filename().string();
  for (const auto& f : FormatiCatalogo()) {
    for (const auto& n : f.FileFissi) {
      if (n == base) return &f;
    }
  }
  return nullptr;
}

}  // namespace sizerion::core
