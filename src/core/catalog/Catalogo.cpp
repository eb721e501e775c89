#include "core/catalog/Catalogo.h"

#include <filesystem>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

const std::vector<FileCatalogo>& ElencoFileCatalogo() {
  static const std::vector<FileCatalogo> elenco = {
      {"UnitPinze", kFileDatiPinze,
       [](std::string_view d, const std::string& n, Catalogo& c) {
         ImpostaDatiPinze(c, LeggiDatiPinze(d, n));
         return c.DatiPinze.size();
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
