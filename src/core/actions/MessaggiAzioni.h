#pragma once
// The messages shown when an external action fails: each names what could not be started, opened or
// written, so the user is never left with a button that silently did nothing.

#include <string>
#include <string_view>

namespace sizerion::core {

[[nodiscard]] std::string MessaggioProgrammaNonAvviato(bool inglese, std::string_view programma);
[[nodiscard]] std::string MessaggioIndirizzoNonAperto(bool inglese, std::string_view indirizzo);
[[nodiscard]] std::string MessaggioFileNonAperto(bool inglese, std::string_view file);
// The 3D-model program is not started for a code with open positions: it is not an item yet. The
// message is the code and its open-positions note (NotaCodiceAperto).
[[nodiscard]] std::string MessaggioCodiceAperto(bool inglese, std::string_view codice);
[[nodiscard]] std::string MessaggioReportNonScritto(bool inglese, std::string_view file,
                                                    std::string_view motivo);

}  // namespace sizerion::core
