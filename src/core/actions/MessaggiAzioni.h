#pragma once
// The messages shown when an external action fails: each names what could not be started, opened or
// written, so the user is never left with a button that silently did nothing.

#include <string>
#include <string_view>

namespace sizerion::core {

[[nodiscard]] std::string MessaggioProgrammaNonAvviato(bool inglese, std::string_view programma);
[[nodiscard]] std::string MessaggioIndirizzoNonAperto(bool inglese, std::string_view indirizzo);
[[nodiscard]] std::string MessaggioFileNonAperto(bool inglese, std::string_view file);
[[nodiscard]] std::string MessaggioReportNonScritto(bool inglese, std::string_view file,
                                                    std::string_view motivo);

}  // namespace sizerion::core
