#pragma once
// The verbs of sizerion-cli. Each takes the arguments after its verb and returns the exit code:
// 0 success, 1 a refused or failed input (message on stderr), 2 a usage error.

#include <string>
#include <vector>

namespace sizerion::cli {

using Argomenti = std::vector<std::string>;

int ComandoCatalogo(const Argomenti& args);
int ComandoProgetto(const Argomenti& args);
int ComandoKavo3d(const Argomenti& args);
// Sizes the project of a file against the catalogue of the working directory.
int ComandoSize(const Argomenti& args);
int ComandoModello(const Argomenti& args);
// In the drawing module (cli/disegno/), with Qt:
int ComandoVista(const Argomenti& args);
// Sizes a project as `size` does and writes the report page of a chosen row as a PDF.
int ComandoReport(const Argomenti& args);
// Runs `view` or `report` in the drawing module, loaded from the executable's own folder (or, when
// installed, <prefix>/lib/sizerion) and never from a path the input names.
int ComandoDisegno(const std::string& verbo, const Argomenti& args);
// The options page of a linear or rotary project for a code: the groups shown and the completed code.
int ComandoOpzioni(const Argomenti& args);
// Evaluates a formula with named values: the value on stdout, or the evaluator's message on stderr.
int ComandoCalc(const Argomenti& args);
// Every check the project's sizing made for one catalogue item, passed or not.
int ComandoExplain(const Argomenti& args);
// Items of a project side by side: every check of each, the first the reference.
int ComandoCompare(const Argomenti& args);
// How far each main input of a project can go before one item stops being admitted.
int ComandoLimits(const Argomenti& args);

// The usage text.
[[nodiscard]] const char* TestoUso();
// Prints the usage text to stderr and returns 2.
int ErroreUso(const std::string& motivo);

}  // namespace sizerion::cli
