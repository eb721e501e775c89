#include "core/catalog/Catalogo.h"

#include <filesystem>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

const std::vector<FileCatalogo>& ElencoFileCatalogo() {
  static const std::vector<FileCatalogo> elenco = {
      {"UnitDecel", "DatiDecelQD.dec",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         ImpostaDatiDecel(c, LeggiDatiDecel(d, n));
         return c.DatiDecel.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSStdQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSStd = LeggiDatiALSSStandard(d, n);
         return c.DatiALSSStd.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSGdVQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSGdV = LeggiDatiALSSGuidaV(d, n);
         return c.DatiALSSGdV.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSRicQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSRic = LeggiDatiALSSRicircolo(d, n);
         return c.DatiALSSRic.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSGmrQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSGmr = LeggiDatiALSSGemra(d, n);
         return c.DatiALSSGmr.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSLXStdQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSLXStd = LeggiDatiALSSLX(d, n);
         return c.DatiALSSLXStd.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSLXGdVQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSLXGdV = LeggiDatiALSSLX(d, n);
         return c.DatiALSSLXGdV.size();
       }},
      {"UnitAttLinSenzaStelo", "DatiALSSLXRcSQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALSSLXRcS = LeggiDatiALSSRicircolo(d, n);
         return c.DatiALSSLXRcS.size();
       }},
      {"UnitAttLinCG", "DatiCGQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto f = LeggiDatiALCG(d, n);
         c.CorseCG = std::move(f.CorseCG);
         c.ListeCorseCG = std::move(f.ListeCorseCG);
         c.DatiALCG = std::move(f.DatiALCG);
         return c.DatiALCG.size();
       }},
      {"UnitGuidexISO", "DatiISO6432QD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiISO6432 = LeggiDatiGuidexISO(d, n);
         return c.DatiISO6432.size();
       }},
      {"UnitGuidexISO", "DatiISO15552QD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiISO15552 = LeggiDatiGuidexISO(d, n);
         return c.DatiISO15552.size();
       }},
      {"UnitAttLinT28", "DatiALT28QD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALT28 = LeggiDatiALT28(d, n);
         return c.DatiALT28.size();
       }},
      {"UnitAttLinT28", "CurveHFQD.T28",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto curve = LeggiCurveT28(d, n);
         ControllaCurveT28(curve, c.DatiALT28, n);
         c.CurveHFT28 = std::move(curve);
         return c.CurveHFT28.size();
       }},
      {"UnitAttLinT28", "CurveHDQD.T28",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto curve = LeggiCurveT28(d, n);
         ControllaCurveT28(curve, c.DatiALT28, n);
         c.CurveHDT28 = std::move(curve);
         return c.CurveHDT28.size();
       }},
      {"UnitAttLinT28", "CurveVFQD.T28",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto curve = LeggiCurveT28(d, n);
         ControllaCurveT28(curve, c.DatiALT28, n);
         c.CurveVFT28 = std::move(curve);
         return c.CurveVFT28.size();
       }},
      {"UnitAttLinT28", "CurveVDQD.T28",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto curve = LeggiCurveT28(d, n);
         ControllaCurveT28(curve, c.DatiALT28, n);
         c.CurveVDT28 = std::move(curve);
         return c.CurveVDT28.size();
       }},
      {"UnitAttLinT27", "DatiALT27QD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALT27 = LeggiDatiALT27(d, n);
         return c.DatiALT27.size();
       }},
      {"UnitAttLinT27", "CurveVM.T27",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         auto curve = LeggiCurveT27(d, n);
         ControllaCurveT27(curve, c.DatiALT27.size(), n);
         c.CurveVMT27 = std::move(curve);
         return c.CurveVMT27.size();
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
      {"UnitAttLinNORV", "DatiALNORVQD.atl",
       [](std::string_view d, const std::string& n, Catalogo& c) {
         c.DatiALNORV = LeggiDatiALNORV(d, n);
         return c.DatiALNORV.size();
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
