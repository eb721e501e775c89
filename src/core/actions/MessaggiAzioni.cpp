/*
 * Builds the messages shown when an external action fails, each in Italian or English by the flag.
 * The program, address or file concerned is named between double quotes.
 */
#include "core/actions/MessaggiAzioni.h"

#include "core/catalog/CodiceAperto.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Nothing inside `s` is escaped: a quote in a file name appears as it is.
std::string Virgolette(std::string_view s) {
  std::string r(1, '"');
  r.append(s);
  r.push_back('"');
  return r;
}

}  // namespace

std::string MessaggioProgrammaNonAvviato(bool inglese, std::string_view programma) {
  return Tr(inglese, "Impossibile avviare il programma ", "Cannot start the program ") +
         Virgolette(programma) +
         Tr(inglese, ": verificare che sia installato.", ": check that it is installed.");
}

std::string MessaggioIndirizzoNonAperto(bool inglese, std::string_view indirizzo) {
  return Tr(inglese, "Impossibile aprire l'indirizzo ", "Cannot open the address ") + Virgolette(indirizzo) +
         Tr(inglese, " nel browser.", " in the web browser.");
}

std::string MessaggioCodiceAperto(bool inglese, std::string_view codice) {
  // The code is written bare, not quoted, before its open-positions note.
  return std::string(codice) + ": " + NotaCodiceAperto(codice, inglese);
}

std::string MessaggioFileNonAperto(bool inglese, std::string_view file) {
  return Tr(inglese, "Impossibile aprire il file ", "Cannot open the file ") + Virgolette(file) +
         Tr(inglese, " con il visualizzatore PDF.", " in the PDF viewer.");
}

std::string MessaggioReportNonScritto(bool inglese, std::string_view file, std::string_view motivo) {
  std::string m =
      Tr(inglese, "Impossibile scrivere il report ", "Cannot write the report ") + Virgolette(file);
  // With an empty reason the message ends right after the quoted name: `Cannot write the report
  // "a.pdf".`
  if (!motivo.empty()) m += ": " + std::string(motivo);
  return m + ".";
}

}  // namespace sizerion::core
