#pragma once
// What changed between two catalogues: `sizerion-cli catalog diff OLD_DIR NEW_DIR`. Every catalogue
// file of the start-up list is read as `catalog dump` reads it (the layout's field lists, so every
// field is covered), its records are matched by what identifies them to a user (order code, model,
// size, family key) and each field of a matched record is compared, arrays element by element.

#include <string>
#include <vector>

namespace sizerion::core {

// One field of a record whose value differs; a value absent on one side (an array grew or shrank, a
// field shown only when set) is empty there.
struct CampoDiverso {
  std::string Campo;  // "LMax", "CurveForza[2][1]", "[1].VelAmmessa1"
  std::string Prima;  // as the readable form writes it: 300, 0.345, "QDDV1008", true
  std::string Dopo;
  std::string Unita;  // "N", "mm", ...; empty for a key, an index, a letter or a text
};

struct RecordDiverso {
  enum class Tipo { Aggiunto, Tolto, Cambiato };
  Tipo Esito = Tipo::Cambiato;
  std::string Chiave;  // "Codice QGPA016N004", "Taglia 16, Lettera A", "curve 2", "(file)" for the
                       // arrays a file keeps beside its records
  std::vector<CampoDiverso> Campi;  // with Cambiato
};

struct FileDiverso {
  enum class Presenza { Entrambe, SoloVecchia, SoloNuova };
  std::string File;  // the catalogue file's name
  Presenza Dove = Presenza::Entrambe;
  std::vector<RecordDiverso> Record;  // added, removed and changed, in the order of the files
};

struct DiffCatalogo {
  std::string Vecchia;  // the folders as given
  std::string Nuova;
  std::vector<FileDiverso> File;  // only the files that differ, in the start-up list's order
  [[nodiscard]] bool Uguali() const { return File.empty(); }
};

// Compares the catalogue files of two folders. A file that a folder holds but its reader refuses
// throws ErroreFile naming it; a file missing from both folders is no difference.
[[nodiscard]] DiffCatalogo ConfrontaCataloghi(const std::string& vecchia, const std::string& nuova);

// The text of `catalog diff`: per file that differs a line "FILE: n added, n removed, n changed"
// ("FILE: only in DIR" first when one folder lacks it), then "  added KEY", "  removed KEY",
// "  changed KEY" each followed by "    FIELD: OLD -> NEW UNIT"; last a line "equal" or
// "N files differ". Each line ends in '\n'.
[[nodiscard]] std::string TestoDiffCatalogo(const DiffCatalogo& d);

// The same as one JSON document (two-space indent, ending in '\n'):
//   {"old": DIR, "new": DIR, "equal": bool,
//    "files": [{"file": NAME, "present": "both" | "old" | "new",
//               "added": [KEY...], "removed": [KEY...],
//               "changed": [{"key": KEY, "fields": [{"field", "old", "new", "unit"}...]}...]}...]}
// with old/new null where a side has no value.
[[nodiscard]] std::string JsonDiffCatalogo(const DiffCatalogo& d);

// The unit a field of a layout is stored in ("" for keys, indices, letters and texts); nullptr for a
// field the table does not know, which a test keeps from happening for every field of every layout.
[[nodiscard]] const char* UnitaCampoCatalogo(const std::string& formato, const std::string& campo);

}  // namespace sizerion::core
