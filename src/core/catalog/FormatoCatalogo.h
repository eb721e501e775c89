#pragma once
// The binary catalogue layouts known to the program, each with its readable JSON form. Used by
// `sizerion-cli catalog dump/build` and by the build, which compiles the JSON sources of data/catalog
// into the binary files. Dump uses the same readers as start-up, so what it shows is what the
// program loads.

#include <string>
#include <string_view>
#include <vector>
#include <functional>

#include "core/catalog/JsonCampi.h"

namespace sizerion::core {

struct FormatoCatalogo {
  std::string Nome;                  // the --format name
  std::vector<std::string> FileFissi;  // catalogue file names written in this layout
  // Bytes -> JSON object holding "records" (and any file-level arrays of the layout).
  std::function<Json(std::string_view dati, const std::string& nomeFile)> Dump;
  // The JSON object (as Dump gives it, "format" key ignored) -> bytes.
  std::function<std::string(const Json& sorgente, const std::string& origine)> Build;
};

[[nodiscard]] const std::vector<FormatoCatalogo>& FormatiCatalogo();
[[nodiscard]] const FormatoCatalogo* FormatoPerNome(std::string_view nome);
// By the file's name without its folder; nullptr when the name is not a catalogue name.
[[nodiscard]] const FormatoCatalogo* FormatoPerFile(std::string_view percorso);

// A layout that is a count followed by records of one type T.
template <class T>
FormatoCatalogo FormatoARecord(std::string nome, std::vector<std::string> file,
                               std::vector<T> (*leggi)(std::string_view, const std::string&),
                               std::string (*scrivi)(const std::vector<T>&), Json (*aJson)(const T&),
                               T (*daJson)(const LettoreJson&)) {
  FormatoCatalogo f;
  f.Nome = std::move(nome);
  f.FileFissi = std::move(file);
  f.Dump = [leggi, aJson](std::string_view dati, const std::string& nomeFile) {
    Json rec = Json::array();
    for (const auto& r : leggi(dati, nomeFile)) rec.push_back(aJson(r));
    Json out = Json::object();
    out["records"] = std::move(rec);
    return out;
  };
  f.Build = [scrivi, daJson](const Json& sorgente, const std::string& origine) {
    if (!sorgente.is_object() || !sorgente.contains("records") || !sorgente["records"].is_array()) {
      throw ErroreFile(origine, "expected an object with a \"records\" array");
    }
    std::vector<T> v;
    std::size_t k = 0;
    for (const auto& r : sorgente["records"]) {
      v.push_back(daJson(LettoreJson(r, origine + ": record " + std::to_string(k))));
      ++k;
    }
    return scrivi(v);
  };
  return f;
}

}  // namespace sizerion::core
