/*
 * Builds the warnings for values that no catalogue can hold. Each check looks at one marked field,
 * one array or one list of arrays, and reports at most one finding for it: the first bad element
 * and a count of the others. Aggiungi then prefixes the finding with the file name, and with the
 * record number when record_ is not negative, before appending it to the caller's list.
 */
#include "core/catalog/ControlloValori.h"

namespace sizerion::core {

// Grandezza::Altro marks fields with no quantity, so it falls through to the generic word.
const char* NomeGrandezza(Grandezza g) {
  switch (g) {
    case Grandezza::Taglia:
      return "size";
    case Grandezza::Corsa:
      return "stroke";
    case Grandezza::Forza:
      return "force";
    case Grandezza::Momento:
      return "moment";
    case Grandezza::Massa:
      return "mass";
    case Grandezza::Energia:
      return "energy limit";
    case Grandezza::Altro:
      break;
  }
  return "value";
}

void ControlloValori::Aggiungi(const std::string& cosa, Grandezza g) {
  std::string a(file_);
  if (record_ >= 0) a += ": record " + std::to_string(record_);
  // Example: file "a.bin", record 3, cosa "force[2] is negative" and Forza give "a.bin: record 3:
  // force[2] is negative, which no force can be".
  avvisi_.push_back(a + ": " + cosa + ", which no " + NomeGrandezza(g) + " can be");
}

void ControlloValori::Serie(const char* nome, std::int64_t j, std::span<const float> x, Grandezza g) {
  // primo starts past the end and is read only once quanti is above zero, when it holds the index
  // of the first bad value.
  std::size_t primo = x.size(), quanti = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (Possibile(x[i])) continue;
    if (quanti++ == 0) primo = i;
  }
  if (quanti == 0) return;
  // Appended piece by piece: GCC 12 warns wrongly about building these strings with operator+.
  std::string serie(nome);
  if (j >= 0) serie.append("[").append(std::to_string(j)).append("]");
  std::string cosa = serie;
  // Example: nome "curve", j 1, values {1, -2, -3} give "curve[1][1] is negative (and 1 more
  // values of curve[1])".
  cosa.append("[").append(std::to_string(primo)).append("]").append(Difetto(x[primo]));
  if (quanti > 1)
    cosa.append(" (and ")
        .append(std::to_string(quanti - 1))
        .append(" more values of ")
        .append(serie)
        .append(")");
  Aggiungi(cosa, g);
}

void ControlloValori::DataIdx(const char* nome, const TDataIdx& x, Grandezza g) {
  // Index arrays hold integers, so only the sign is checked, and unmarked arrays are not scanned
  // at all.
  if (g == Grandezza::Altro) return;
  std::size_t primo = x.size(), quanti = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] >= 0) continue;
    if (quanti++ == 0) primo = i;
  }
  if (quanti == 0) return;
  std::string cosa = std::string(nome) + "[" + std::to_string(primo) + "] is negative";
  if (quanti > 1) cosa += " (and " + std::to_string(quanti - 1) + " more values of " + nome + ")";
  Aggiungi(cosa, g);
}

void ControlloValori::Colonne(const char* nome, const ElencoColonne& x, Grandezza g) {
  if (g == Grandezza::Altro) return;
  // Each curve gets its own finding, with j naming its position in the list.
  for (std::size_t j = 0; j < x.size(); ++j) Serie(nome, static_cast<std::int64_t>(j), x[j], g);
}

}  // namespace sizerion::core
