#pragma once
// The file a report is proposed under, so that reports of different projects and codes live side
// by side instead of each replacing the last. Names only: whether a folder can be written is asked
// by the caller, which knows the file system.

#include <string>
#include <string_view>

namespace sizerion::core {

// The name of a report written when the project has no name of its own.
inline constexpr std::string_view kFileReportSenzaNome = "default.pdf";

// "<project base name> - <code>.pdf" for a named project ("<base>.pdf" with no code), else
// kFileReportSenzaNome. fileProgetto is the project's file (any folder, any extension); empty means
// untitled. Characters of the code that cannot stand in a file name (path separators, control
// characters, the characters other systems reserve) become '_', so the code can never lead the
// file out of its folder.
[[nodiscard]] std::string NomeFileReport(std::string_view fileProgetto, std::string_view codice);

// The folder proposed: the project's own folder when it has a file; else the working folder when it
// can be written, else `documenti` (when known). Never empty when `lavoro` is not.
[[nodiscard]] std::string CartellaReport(std::string_view fileProgetto, const std::string& lavoro,
                                         bool lavoroScrivibile, const std::string& documenti);

// The code made fit for a file name, as NomeFileReport uses it.
[[nodiscard]] std::string CodiceInNomeFile(std::string_view codice);

}  // namespace sizerion::core
