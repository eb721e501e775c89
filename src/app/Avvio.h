#pragma once
// Loading the catalogue before any window exists: every file of the start-up list by its bare name
// from the given folder (the program passes its working directory); and the program's language
// setting, read before the first text is shown.

#include <QString>
#include <cstddef>
#include <vector>

#include "core/catalog/Catalogo.h"

namespace sizerion::ui {

// A catalogue file as start-up read it.
struct FileLetto {
  QString Nome;
  std::size_t Record = 0;
};

// Empty on success; otherwise the message for the user, naming the file that stopped the start.
// `letti`, when given, receives each file read and its record count.
[[nodiscard]] QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo,
                                          bool inglese = true, std::vector<FileLetto>* letti = nullptr);

// The setting "language" of the program (organisation "Quandor", application "Sizerion"): "it" for
// Italian, anything else (or nothing) for English.
[[nodiscard]] bool LinguaIngleseSalvata();
void SalvaLinguaInglese(bool inglese);

// The setting "input/formulas": "true" lets every numeric field of the pages take a formula;
// anything else (or nothing) keeps plain numbers.
[[nodiscard]] bool FormuleSalvate();
void SalvaFormule(bool attive);

}  // namespace sizerion::ui
