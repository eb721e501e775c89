/*
 * Holds the table of catalogue layouts, the lookups over it, and the checked build behind catalog
 * build. CostruisciCatalogo runs the layout's Build and refuses an oversized result. It then reads
 * the bytes back through Dump, so a file the readers would reject fails before it is returned. The
 * remaining helpers name records and fetch the records array of a JSON source.
 */
#include "core/catalog/FormatoCatalogo.h"

#include <filesystem>

#include "core/catalog/Ammortizzo.h"
#include "core/gripper/DatiPinze.h"
#include "core/linear/FormatiLineari.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/shock/TDatiDecel.h"

namespace sizerion::core {

const Json& RecordSorgente(const Json& sorgente, const std::string& origine) {
  // A source that is not an object, has no records key, or whose records is not an array fails the
  // same way.
  if (!sorgente.is_object() || !sorgente.contains("records") || !sorgente["records"].is_array()) {
    throw ErroreFile(origine, "expected an object with a \"records\" array");
  }
  return sorgente["records"];
}

std::string NomeRecord(const std::string& origine, std::size_t k) {
  return origine + ": record " + std::to_string(k);
}

std::string CostruisciCatalogo(const FormatoCatalogo& formato, const Json& sorgente,
                               const std::string& origine) {
  std::string byte = formato.Build(sorgente, origine);
  // The size limit is checked before the read-back, so an oversized file is refused without
  // parsing it.
  RifiutaOltreLimite(origine, byte.size(), kMassimoFileCatalogo, "catalogue");
  // The JSON read back is discarded; only whether the reader accepts the bytes matters.
  try {
    (void)formato.Dump(byte, origine);
  } catch (const ErroreFile& e) {
    // The reader's reason is kept, but the message now says that the built file would be refused.
    throw ErroreFile(origine, "the program would not read the file built from it: " + e.Motivo());
  }
  return byte;
}

const std::vector<FormatoCatalogo>& ElencoFormatiCatalogo() {
  // The table is built once, on the first call, and kept for the rest of the run, so pointers
  // returned by the lookups stay valid.
  static const std::vector<FormatoCatalogo> formati = {
      FormatoARecord<TDatiDecel>("decel", {std::string(NomeFileDatiDecel)}),
      FormatoARecord<TDatiAttRot>("att-rot", {FileDatiAR.begin(), FileDatiAR.end()}),
      FormatoARecord<TDatiAmmortizzo>("ammortizzo", {"DatiAmmortizzoQD.QD"}),
      FormatoARecord<TDatiLunghAmmortizzo>("lungh-ammortizzo", {"DatiLungAmmortQD.QD"}),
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
      FormatoARecord<TDatiPinza>("pinze", {kFileDatiPinze}),
  };
  return formati;
}

const FormatoCatalogo* FormatoPerNome(std::string_view nome) {
  for (const auto& f : ElencoFormatiCatalogo()) {
    // Lookups scan in table order and return the first match, so a name listed twice resolves to
    // the earlier layout.
    if (f.Nome == nome) return &f;
  }
  return nullptr;
}

const FormatoCatalogo* FormatoPerFile(std::string_view percorso) {
  // Only the last path component is compared, and exactly, so "data/x/DatiAmmortizzoQD.QD" matches
  // the ammortizzo layout.
  const std::string base = std::filesystem::path(percorso).filename().string();
  for (const auto& f : ElencoFormatiCatalogo()) {
    for (const auto& n : f.FileFissi) {
      if (n == base) return &f;
    }
  }
  return nullptr;
}

}  // namespace sizerion::core
