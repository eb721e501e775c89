/*
 * Builds the FormatoCatalogo entries for the linear catalogues. Most come from FormatoARecord,
 * given a record type, the format name and the fixed file names it covers. The T27 curve file and
 * the CG catalogue are built by hand. In each of those, LeggiJson turns the binary reader's
 * content into a JSON object with a "records" array, and Build turns such a JSON back into bytes
 * through the catalogue's writer.
 */
#include "core/linear/FormatiLineari.h"

#include "core/linear/CatalogoCG.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/CatalogoT27.h"
#include "core/linear/CatalogoT28.h"

namespace sizerion::core {

FormatoCatalogo FormatoALSSStandard() {
  return FormatoARecord<TDatiALSSStandard>("alss-standard",
                                           {"DatiALSSStdQD.atl", "DatiALSSGdVQD.atl", "DatiALSSGmrQD.atl"});
}

FormatoCatalogo FormatoALSSRicircolo() {
  return FormatoARecord<TDatiALSSRicircolo>("alss-ricircolo", {"DatiALSSRicQD.atl", "DatiALSSLXRcSQD.atl"});
}

FormatoCatalogo FormatoALSSLX() {
  return FormatoARecord<TDatiALSSLX>("alss-lx", {"DatiALSSLXStdQD.atl", "DatiALSSLXGdVQD.atl"});
}

FormatoCatalogo FormatoALT27() { return FormatoARecord<TDatiALT27>("alt27", {"DatiALT27QD.atl"}); }

FormatoCatalogo FormatoCurveT27() {
  FormatoCatalogo f;
  f.Nome = "curve-t27";
  f.FileFissi = {"CurveVM.T27"};
  // A T27 curve record is a set of curves, so each element of "records" is itself an array of
  // TCurvaVM objects rather than one object.
  f.LeggiJson = [](LettoreBinario& r) {
    Json rec = Json::array();
    for (const auto& set : LeggiCurveT27(r)) {
      Json a = Json::array();
      for (const auto& c : set) a.push_back(JsonDaRecord(c));
      rec.push_back(std::move(a));
    }
    Json out = Json::object();
    out["records"] = std::move(rec);
    return out;
  };
  // Build mirrors LeggiJson: one set per record, then one TCurvaVM per element inside it.
  f.Build = [](const Json& sorgente, const std::string& origine) {
    TArrDatiALT27CurveH curve;
    std::size_t k = 0;
    for (const auto& set : RecordSorgente(sorgente, origine)) {
      // The record's name from NomeRecord is extended with ", curve i" below, so an error points
      // at both the set and the curve inside it.
      const std::string dove = NomeRecord(origine, k++);
      if (!set.is_array()) throw ErroreFile(dove, "a curve set must be an array of curves");
      // The set is added before its curves are read, so an empty JSON array still yields an empty
      // set in the file.
      auto& v = curve.emplace_back();
      std::size_t i = 0;
      for (const auto& c : set)
        v.push_back(RecordDaJson<TCurvaVM>(c, dove + ", curve " + std::to_string(i++)));
    }
    return ScriviCurveT27(curve);
  };
  return f;
}

FormatoCatalogo FormatoALT28() { return FormatoARecord<TDatiALT28>("alt28", {"DatiALT28QD.atl"}); }

FormatoCatalogo FormatoCurveT28() {
  return FormatoARecord<TALT28Curve>("curve-t28",
                                     {"CurveHFQD.T28", "CurveHDQD.T28", "CurveVFQD.T28", "CurveVDQD.T28"});
}

FormatoCatalogo FormatoGuidexISO() {
  return FormatoARecord<TDatiGuidexISO>("guide-iso", {"DatiISO6432QD.atl", "DatiISO15552QD.atl"});
}

FormatoCatalogo FormatoALCG() {
  FormatoCatalogo f;
  f.Nome = "alcg";
  f.FileFissi = {"DatiCGQD.atl"};
  f.LeggiJson = [](LettoreBinario& r) {
    const TCatalogoALCG c = LeggiDatiALCG(r);
    JsonDaCampi testa;
    // The CG catalogue has header fields ahead of its records. The same CampiTestaCatalogo field
    // list writes them here and reads them again in Build, so the two directions name the same
    // keys.
    CampiTestaCatalogo(testa, c);
    Json out = testa.Prendi();
    Json rec = Json::array();
    for (const auto& d : c.DatiALCG) rec.push_back(JsonDaRecord(d));
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [](const Json& sorgente, const std::string& origine) {
    const Json& record = RecordSorgente(sorgente, origine);
    TCatalogoALCG c;
    const LettoreJson j(sorgente, origine);
    CampiDaJson testa(j);
    // The header fields are read from the whole source object through LettoreJson, while the
    // records come from its "records" array.
    CampiTestaCatalogo(testa, c);
    c.DatiALCG.reserve(record.size());
    std::size_t k = 0;
    // Each record is named by its index for errors, as in the curve format.
    for (const auto& r : record) c.DatiALCG.push_back(RecordDaJson<TDatiALCG>(r, NomeRecord(origine, k++)));
    return ScriviDatiALCG(c);
  };
  return f;
}

FormatoCatalogo FormatoALNORV() { return FormatoARecord<TDatiALNORV>("alnorv", {"DatiALNORVQD.atl"}); }

}  // namespace sizerion::core
