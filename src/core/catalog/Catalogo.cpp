/*
 * Holds the start-up list of catalogue files and loads each one into a Catalogo. Each entry pairs
 * a unit and a file name with a loader. The loader reads the records through LeggiElenco or a
 * special reader, stores them in a Catalogo member and returns their count. When warnings are
 * asked for, it also reports unread trailing bytes, values no catalogue can hold, and records left
 * out of the checks. The list order matters: the T28 and T27 curve loaders check DatiALT28 and
 * DatiALT27, so those files come earlier.
 */
#include "core/catalog/Catalogo.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/catalog/CampiBinari.h"
#include "core/catalog/ControlloValori.h"
#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {
namespace {

constexpr const char* kFileALT27 = "DatiALT27QD.atl";
constexpr const char* kFileALT28 = "DatiALT28QD.atl";

void AvvisoOltre(const LettoreBinario& r, AvvisiFile& avvisi) {
  if (r.Rimanenti() != 0) avvisi.push_back(r.NomeFile() + ": " + AvvisoByteOltre(r.Rimanenti()));
}

}  // namespace

// n = 1 gives the singular sentence. n = 3 gives "3 bytes after the last record are not read".
std::string AvvisoByteOltre(std::size_t n) {
  return n == 1 ? std::string("1 byte after the last record is not read")
                : std::to_string(n) + " bytes after the last record are not read";
}

namespace {

// For file "f.atl" and k = 3, gives "f.atl: record 3: ", the prefix of each per-record warning.
std::string Record(const std::string& file, std::size_t k) {
  return file + ": record " + std::to_string(k) + ": ";
}

// One warning per value no catalogue can hold, and one per record the checks leave out (motivo(k)
// says why record k cannot be evaluated).
template <class T, class F>
void AvvisiRecord(const std::string& file, const std::vector<T>& elenco, AvvisiFile& avvisi, F motivo) {
  for (std::size_t k = 0; k < elenco.size(); ++k) {
    // A checker is built per record with its index, so each warning it adds names that record.
    ControlloValori valori(avvisi, file, static_cast<std::int64_t>(k));
    CampiRecordCatalogo(valori, elenco[k]);
    // The reason is asked for after the value checks, so a left-out warning follows that record's
    // value warnings.
    if (const std::optional<std::string> m = motivo(k))
      avvisi.push_back(Record(file, k) + "left out of the checks: " + *m);
  }
}

// A file of records of one type: the records, then (when asked) its warnings.
template <class T, class F>
ElencoRecord<T> LeggiFile(LettoreBinario& r, AvvisiFile* avvisi, ElencoRecord<T> (*leggi)(LettoreBinario&),
                          F motivo) {
  ElencoRecord<T> elenco = leggi(r);
  // With no warning list the file is only read. Otherwise the trailing-bytes warning comes before
  // any per-record warning.
  if (avvisi) {
    AvvisoOltre(r, *avvisi);
    AvvisiRecord(r.NomeFile(), elenco, *avvisi, [&](std::size_t k) { return motivo(elenco[k]); });
  }
  return elenco;
}

template <class T>
ElencoRecord<T> LeggiFile(LettoreBinario& r, AvvisiFile* avvisi) {
  // No record of these types is ever left out of the checks.
  return LeggiFile<T>(r, avvisi, LeggiElenco<T>, [](const T&) { return std::optional<std::string>(); });
}

// One of the four T28 curve files: its curves, then the catalogue records it cannot serve.
std::size_t CaricaCurveT28(LettoreBinario& r, const Catalogo& c, TArrDatiALT28Curve& set,
                           AvvisiFile* avvisi) {
  // The curve records are first judged on their own. Then every DatiALT28 record is judged against
  // this set of curves, which needs DatiALT28 already loaded.
  TArrDatiALT28Curve curve = LeggiFile<TALT28Curve>(
      r, avvisi, LeggiElenco<TALT28Curve>, [](const TALT28Curve& k) { return MotivoNonValutabile(k); });
  if (avvisi) {
    for (std::size_t k = 0; k < c.DatiALT28.size(); ++k) {
      if (const auto m = MotivoNonValutabile(c.DatiALT28[k], curve)) {
        avvisi->push_back(Record(kFileALT28, k) + "left out of the checks with " + r.NomeFile() + ": " + *m);
      }
    }
  }
  // Stored only after the checks, in the member chosen by the list entry.
  set = std::move(curve);
  return set.size();
}

std::size_t CaricaCurveT27(LettoreBinario& r, Catalogo& c, AvvisiFile* avvisi) {
  TArrDatiALT27CurveH curve = LeggiCurveT27(r);
  if (avvisi) {
    AvvisoOltre(r, *avvisi);
    for (std::size_t k = 0; k < curve.size(); ++k) {
      for (const TCurvaVM& v : curve[k]) {
        // Every curve of record k is checked under index k, so warnings name the record, not the
        // curve.
        ControlloValori valori(*avvisi, r.NomeFile(), static_cast<std::int64_t>(k));
        CampiRecordCatalogo(valori, v);
      }
    }
    for (std::size_t k = 0; k < c.DatiALT27.size(); ++k) {
      // Each DatiALT27 record is judged by its index against the curve records, so DatiALT27 must
      // already be in the catalogue.
      if (const auto m = MotivoNonValutabile(c.DatiALT27[k], k, curve)) {
        avvisi->push_back(Record(kFileALT27, k) + "left out of the checks with " + r.NomeFile() + ": " + *m);
      }
    }
  }
  c.CurveVMT27 = std::move(curve);
  return c.CurveVMT27.size();
}

std::size_t CaricaALCG(LettoreBinario& r, Catalogo& c, AvvisiFile* avvisi) {
  TCatalogoALCG f = LeggiDatiALCG(r);
  if (avvisi) {
    AvvisoOltre(r, *avvisi);
    // The file head is checked under index -1, which marks it as no record.
    ControlloValori testa(*avvisi, r.NomeFile(), -1);
    CampiTestaCatalogo(testa, f);
    // The records are judged against f.CorseCG while it is still in f. The moves below must come
    // after this step, since the lambda reads f.
    AvvisiRecord(r.NomeFile(), f.DatiALCG, *avvisi,
                 [&](std::size_t k) { return MotivoNonValutabile(f.DatiALCG[k], f.CorseCG); });
  }
  c.CorseCG = std::move(f.CorseCG);
  c.ListeCorseCG = std::move(f.ListeCorseCG);
  c.DatiALCG = std::move(f.DatiALCG);
  return c.DatiALCG.size();
}

// An entry of the start-up list whose file is a count and records of type T, stored in one member.
template <class T>
FileCatalogo Voce(std::string unita, std::string nome, ElencoRecord<T> Catalogo::*membro,
                  ElencoRecord<T> (*leggi)(LettoreBinario&) = LeggiElenco<T>) {
  // Captures the member pointer and the reader, so one lambda type serves every plain record file.
  return {std::move(unita), std::move(nome), [membro, leggi](LettoreBinario& r, Catalogo& c, AvvisiFile* a) {
            c.*membro = LeggiFile<T>(r, a, leggi, [](const T&) { return std::optional<std::string>(); });
            return (c.*membro).size();
          }};
}

template <class T>
FileCatalogo VoceConMotivo(std::string unita, std::string nome, ElencoRecord<T> Catalogo::*membro) {
  return {std::move(unita), std::move(nome), [membro](LettoreBinario& r, Catalogo& c, AvvisiFile* a) {
            // Same as Voce, but each record's own MotivoNonValutabile decides whether it is left
            // out of the checks.
            c.*membro = LeggiFile<T>(r, a, LeggiElenco<T>, [](const T& d) { return MotivoNonValutabile(d); });
            return (c.*membro).size();
          }};
}

FileCatalogo VoceCurveT28(std::string nome, TArrDatiALT28Curve Catalogo::*membro) {
  // All four curve files belong to one unit and differ only in the file name and the member that
  // holds their curves.
  return {"UnitAttLinT28", std::move(nome), [membro](LettoreBinario& r, Catalogo& c, AvvisiFile* a) {
            return CaricaCurveT28(r, c, c.*membro, a);
          }};
}

}  // namespace

std::size_t FileCatalogo::Carica(std::string_view dati, const std::string& nomeFile, Catalogo& catalogo,
                                 AvvisiFile* avvisi) const {
  // Reads from bytes already in memory, unlike CaricaCatalogo, which opens each file from its
  // folder.
  LettoreBinario r(dati, nomeFile);
  return Leggi(r, catalogo, avvisi);
}

const std::vector<FileCatalogo>& ElencoFileCatalogo() {
  // Built once on first use and shared by every later call.
  static const std::vector<FileCatalogo> elenco = {
      // The model index is rebuilt with the list, so a lookup never sees a stale one.
      {"UnitDecel", std::string(NomeFileDatiDecel),
       [](LettoreBinario& r, Catalogo& c, AvvisiFile* a) {
         ImpostaDatiDecel(c, LeggiFile<TDatiDecel>(r, a, LeggiElenco<TDatiDecel>, [](const TDatiDecel& d) {
                            return MotivoNonValutabile(d);
                          }));
         return c.DatiDecel.size();
       }},
      Voce("UnitAttLinSenzaStelo", "DatiALSSStdQD.atl", &Catalogo::DatiALSSStd, LeggiDatiALSSStandard),
      Voce("UnitAttLinSenzaStelo", "DatiALSSGdVQD.atl", &Catalogo::DatiALSSGdV, LeggiDatiALSSStandard),
      Voce("UnitAttLinSenzaStelo", "DatiALSSRicQD.atl", &Catalogo::DatiALSSRic, LeggiDatiALSSRicircolo),
      Voce("UnitAttLinSenzaStelo", "DatiALSSGmrQD.atl", &Catalogo::DatiALSSGmr, LeggiDatiALSSStandard),
      Voce("UnitAttLinSenzaStelo", "DatiALSSLXStdQD.atl", &Catalogo::DatiALSSLXStd, LeggiDatiALSSLX),
      Voce("UnitAttLinSenzaStelo", "DatiALSSLXGdVQD.atl", &Catalogo::DatiALSSLXGdV, LeggiDatiALSSLX),
      Voce("UnitAttLinSenzaStelo", "DatiALSSLXRcSQD.atl", &Catalogo::DatiALSSLXRcS, LeggiDatiALSSRicircolo),
      {"UnitAttLinCG", "DatiCGQD.atl", CaricaALCG},
      VoceConMotivo("UnitGuidexISO", "DatiISO6432QD.atl", &Catalogo::DatiISO6432),
      VoceConMotivo("UnitGuidexISO", "DatiISO15552QD.atl", &Catalogo::DatiISO15552),
      Voce("UnitAttLinT28", kFileALT28, &Catalogo::DatiALT28),
      VoceCurveT28("CurveHFQD.T28", &Catalogo::CurveHFT28),
      VoceCurveT28("CurveHDQD.T28", &Catalogo::CurveHDT28),
      VoceCurveT28("CurveVFQD.T28", &Catalogo::CurveVFT28),
      VoceCurveT28("CurveVDQD.T28", &Catalogo::CurveVDT28),
      Voce("UnitAttLinT27", kFileALT27, &Catalogo::DatiALT27),
      {"UnitAttLinT27", "CurveVM.T27", CaricaCurveT27},
      Voce("UnitAttRot", std::string(FileDatiAR[0]), &Catalogo::DatiARS1),
      Voce("UnitAttRot", std::string(FileDatiAR[1]), &Catalogo::DatiARS2),
      Voce("UnitAttRot", std::string(FileDatiAR[2]), &Catalogo::DatiARS3),
      Voce("UnitAttRot", std::string(FileDatiAR[3]), &Catalogo::DatiARHUTR),
      {"UnitPinze", kFileDatiPinze,
       [](LettoreBinario& r, Catalogo& c, AvvisiFile* a) {
         // Pinza records have no left-out reason. ImpostaDatiPinze stores them, and the count is
         // read back from the catalogue.
         ImpostaDatiPinze(c, LeggiFile<TDatiPinza>(r, a));
         return c.DatiPinze.size();
       }},
      Voce("UnitCommon", "DatiAmmortizzoQD.QD", &Catalogo::DatiAmmortizzo),
      Voce("UnitCommon", "DatiLungAmmortQD.QD", &Catalogo::DatiLunghAmmortizzo),
      Voce("UnitAttLinNORV", "DatiALNORVQD.atl", &Catalogo::DatiALNORV),
  };
  return elenco;
}

void CaricaCatalogo(const std::string& cartella, Catalogo& catalogo,
                    const std::function<void(const std::string&, std::size_t)>& perFile,
                    const std::function<void(const std::string&)>& avviso) {
  for (const auto& f : ElencoFileCatalogo()) {
    const std::string percorso = (std::filesystem::path(cartella) / f.Nome).string();
    // Each file is opened by its bare name inside the folder and refused beyond
    // kMassimoFileCatalogo bytes.
    LettoreBinario r(std::make_unique<FileInLettura>(percorso, f.Nome, kMassimoFileCatalogo, "catalogue"));
    AvvisiFile avvisi;
    // Warnings are gathered only when an avviso callback was given, so no list is filled for
    // nothing.
    const std::size_t n = f.Leggi(r, catalogo, avviso ? &avvisi : nullptr);
    // The name and record count are reported before that file's warnings are passed on in the
    // order they were found.
    if (perFile) perFile(f.Nome, n);
    for (const auto& a : avvisi) avviso(a);
  }
}

}  // namespace sizerion::core
