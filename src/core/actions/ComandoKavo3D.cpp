/*
 * Maps an action letter to its enum value and builds the 3D-model program's argument list. The
 * list holds the action's letter and the language, then the code and eight fields cut from it
 * according to its family prefix. Any field that cannot be filled is "#".
 */
#include "core/actions/ComandoKavo3D.h"

#include "core/catalog/CodiciOrdine.h"

namespace sizerion::core {
namespace {

// Characters `da`..`a` (1-based, inclusive) of the code as one field, or "#" when the code ends first.
std::string Campo(std::string_view codice, std::size_t da, std::size_t a) {
  // A field is "#" when the code ends before its last character, even if part of it exists:
  // Campo("ABCD", 3, 6) gives "#".
  if (codice.size() < a) return "#";
  return std::string(codice.substr(da - 1, a - da + 1));
}

}  // namespace

std::optional<AzioneKavo3D> AzioneDaLettera(std::string_view lettera) {
  if (lettera == "A") return AzioneKavo3D::Anteprima;
  if (lettera == "E") return AzioneKavo3D::Email;
  if (lettera == "D") return AzioneKavo3D::Download;
  if (lettera == "P") return AzioneKavo3D::Preferenze;
  return std::nullopt;
}

std::vector<std::string> ArgomentiKavo3D(AzioneKavo3D azione, bool inglese, std::string_view codice) {
  // The enum's underlying char is its letter, so Download gives "D".
  std::vector<std::string> a{std::string(1, static_cast<char>(azione)), inglese ? "en" : "it"};
  if (azione == AzioneKavo3D::Preferenze) {
    // 2 + 9 "#" gives the eleven arguments, with the code never used.
    a.insert(a.end(), 9, "#");
    return a;
  }
  // Without a code, an action other than Preferenze gets an empty list, not a padded one.
  if (codice.empty()) return {};
  a.emplace_back(codice);
  using CodiciOrdine::F2;
  using CodiciOrdine::F4;
  // F4 is tested before F2, so a code matching both prefixes is split as F4.
  if (codice.starts_with(F4)) {
    a.insert(a.end(), {std::string(F4), Campo(codice, 5, 7), Campo(codice, 8, 8), Campo(codice, 9, 11)});
    // The family and three fields make four, so four "#" pad the fields to eight, and the list to
    // eleven with action, language and code.
    a.insert(a.end(), 4, "#");
  } else if (codice.starts_with(F2)) {
    a.insert(a.end(),
             {std::string(F2), Campo(codice, 3, 3), Campo(codice, 4, 4), Campo(codice, 5, 6),
              Campo(codice, 7, 10), Campo(codice, 11, 11), Campo(codice, 12, 12), Campo(codice, 13, 13)});
  } else {
    // A code of neither family gets only "#" fields.
    a.insert(a.end(), 8, "#");
  }
  return a;
}

}  // namespace sizerion::core
