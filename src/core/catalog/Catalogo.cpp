#include "core/catalog/Catalogo.h"

#include <filesystem>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

const std::vector<FileCatalogo>& ElencoFileCatalogo() {
  static const std::vector<FileCatalogo> elenco = {
      {"UnitDecel", "DatiDecelQD.dec",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiDecel = LeggiDatiDecel(d, n);
         return c.DatiDecel.size();
       }},
      {"UnitAttRot", "DatiARS1QD.atr",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiARS1 = LeggiDatiAR(d, n);
         return c.DatiARS1.size();
       }},
      {"UnitAttRot", "DatiARS2QD.atr",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiARS2 = LeggiDatiAR(d, n);
         return c.DatiARS2.size();
       }},
      {"UnitAttRot", "DatiARS3QD.atr",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiARS3 = LeggiDatiAR(d, n);
         return c.DatiARS3.size();
       }},
      {"UnitAttRot", "DatiARHUTRQD.atr",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiARHUTR = LeggiDatiAR(d, n);
         return c.DatiARHUTR.size();
       }},
      {"UnitCommon", "DatiAmmortizzoQD.QD",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiAmmortizzo = LeggiDatiAmmortizzo(d, n);
         return c.DatiAmmortizzo.size();
       }},
      {"UnitCommon", "DatiLungAmmortQD.QD",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiLunghAmmortizzo = LeggiDatiLunghAmmortizzo(d, n);
         return c.DatiLunghAmmortizzo.size();
       }},
  };
  return elenco;
}

void CaricaCatalogo(const std::string& cartella, Catalogo& catalogo,
                    const std::function<void(const std::string&, std::size_t)>& perFile) {
  for (const auto& f : ElencoFileCatalogo()) {
    const std::string percorso = (std::filesystem::path(cartella) / f.Nome).string();
    const std::string dati = LeggiFileIntero(percorso, f.Nome);
    const std::size_t n = f.Carica(dati, f.Nome, catalogo);
    if (perFile) perFile(f.Nome, n);
  }
}

}  // namespace sizerion::core
