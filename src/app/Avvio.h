#pragma once
// Loading the catalogue before any window exists: every file of the start-up list by its bare name
// from the given folder (the program passes its working directory); and the program's language
// setting, read before the first text is shown.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/catalog/Catalogo.h"

namespace sizerion::ui {

class MainWindow;
struct OpzioniAvvio;

// A catalogue file as start-up read it.
struct FileLetto {
  QString Nome;
  std::size_t Record = 0;
};

// Empty on success; otherwise the message for the user, naming the file that stopped the start.
// `letti`, when given, receives each file read and its record count.
[[nodiscard]] QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo,
                                          bool inglese = true, std::vector<FileLetto>* letti = nullptr);

// The main window behind the splash: the splash goes on screen first, then the slow set-up (the
// OpenGL probe, the main window with its pages and 3D view) runs while it is shown; it closes once
// opzioni.DurataSplashMs have passed since it appeared, or when the set-up ends if that is later.
// DurataSplashMs 0: no splash. The window is returned built, not shown.
[[nodiscard]] std::unique_ptr<MainWindow> CreaFinestraPrincipale(const core::Catalogo& catalogo,
                                                                 OpzioniAvvio opzioni);

// The project file named on the command line (`argomenti` as QCoreApplication::arguments(), the
// program first): the first argument that is not an option, or any argument after "--". Empty when
// there is none.
[[nodiscard]] QString FileProgettoArgomenti(const QStringList& argomenti);

// The setting "language" of the program (organisation "Quandor", application "Sizerion"): "it" for
// Italian, anything else (or nothing) for English.
[[nodiscard]] bool LinguaIngleseSalvata();
void SalvaLinguaInglese(bool inglese);

// The setting "input/formulas": "true" lets every numeric field of the pages take a formula;
// anything else (or nothing) keeps plain numbers.
[[nodiscard]] bool FormuleSalvate();
void SalvaFormule(bool attive);

}  // namespace sizerion::ui
