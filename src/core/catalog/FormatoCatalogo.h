#pragma once
// The binary catalogue layouts known to the program, each with its readable JSON form. Used by
// `sizerion-cli catalog dump/build` and by the build, which compiles the JSON sources of data/catalog
// into the binary files. Dump uses the same readers as start-up, so what it shows is what the
// program loads.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiBinari.h"
#include "core/catalog/CampiJson.h"
#include "core/catalog/JsonCampi.h"
#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

struct FormatoCatalogo {
  std::string Nome;                    // the --format name
  std::vector<std::string> FileFissi;  // catalogue file names written in this layout
  // The file's records read from r -> JSON object holding "records" (and any file-level arrays of
  // the layout). Bytes after the last record are left in r.
  std::function<Json(LettoreBinario& r)> LeggiJson;
  // The JSON object (as Dump gives it, "format" key ignored) -> bytes.
  std::function<std::string(const Json& sorgente, const std::string& origine)> Build;

  // Bytes -> the JSON object of LeggiJson; ErroreFile naming nomeFile on a refused file. oltre,
  // when given, is told how many bytes lie after the last record (start-up ignores them and
  // `catalog check` warns about them).
  [[nodiscard]] Json Dump(std::string_view dati, const std::string& nomeFile,
                          std::size_t* oltre = nullptr) const {
    LettoreBinario r(dati, nomeFile);
    Json out = LeggiJson(r);
    if (oltre) *oltre = r.Rimanenti();
    return out;
  }
};

[[nodiscard]] const std::vector<FormatoCatalogo>& ElencoFormatiCatalogo();
[[nodiscard]] const FormatoCatalogo* FormatoPerNome(std::string_view nome);
// By the file's name without its folder; nullptr when the name is not a catalogue name.
[[nodiscard]] const FormatoCatalogo* FormatoPerFile(std::string_view percorso);

// What `catalog build` writes: the layout's Build, then the bytes read back as the program reads
// them. A file that the reader would refuse (beyond kMassimoFileCatalogo, or refused by the
// layout's reader) throws ErroreFile naming origine before anything is written.
[[nodiscard]] std::string CostruisciCatalogo(const FormatoCatalogo& formato, const Json& sorgente,
                                             const std::string& origine);

// The "records" array of a source; throws ErroreFile naming origine when there is none.
[[nodiscard]] const Json& RecordSorgente(const Json& sorgente, const std::string& origine);

// "origine: record k", the name of a record in messages.
[[nodiscard]] std::string NomeRecord(const std::string& origine, std::size_t k);

// A layout that is a count followed by records of one type T, walked from T's field list.
template <class T>
FormatoCatalogo FormatoARecord(std::string nome, std::vector<std::string> file) {
  FormatoCatalogo f;
  f.Nome = std::move(nome);
  f.FileFissi = std::move(file);
  f.LeggiJson = [](LettoreBinario& r) {
    const ElencoRecord<T> elenco = LeggiElenco<T>(r);
    Json rec = Json::array();
    for (const T& d : elenco) rec.push_back(JsonDaRecord(d));
    Json out = Json::object();
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [](const Json& sorgente, const std::string& origine) {
    const Json& record = RecordSorgente(sorgente, origine);
    std::vector<T> v;
    v.reserve(record.size());
    std::size_t k = 0;
    for (const auto& r : record) v.push_back(RecordDaJson<T>(r, NomeRecord(origine, k++)));
    return ScriviElenco(v);
  };
  return f;
}

}  // namespace sizerion::core
