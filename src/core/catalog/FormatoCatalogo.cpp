#include "core/catalog/FormatoCatalogo.h"

#include <filesystem>

#include "core/catalog/Ammortizzo.h"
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

}  // namespace

const std::vector<FormatoCatalogo>& FormatiCatalogo() {
  static const std::vector<FormatoCatalogo> formati = {
      FormatoARecord<TDatiAmmortizzo>("ammortizzo", {"DatiAmmortizzoQD.QD"}, LeggiDatiAmmortizzo,
                                      ScriviDatiAmmortizzo, AmmortizzoAJson, AmmortizzoDaJson),
      FormatoARecord<TDatiLunghAmmortizzo>("lungh-ammortizzo", {"DatiLungAmmortQD.QD"}, LeggiDatiLunghAmmortizzo,
                                           ScriviDatiLunghAmmortizzo, LunghAJson, LunghDaJson),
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
