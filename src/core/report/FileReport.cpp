#include "core/report/FileReport.h"

#include <filesystem>

namespace sizerion::core {
namespace {

bool Vietato(unsigned char c) {
  // Separators and control characters, and what Windows refuses in a name, so a report written here
  // can be copied there.
  if (c < 0x20 || c == 0x7f) return true;
  constexpr std::string_view kRiservati = "/\\:*?\"<>|";
  return kRiservati.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string CodiceInNomeFile(std::string_view codice) {
  std::string nome(codice);
  for (char& c : nome)
    if (Vietato(static_cast<unsigned char>(c))) c = '_';
  return nome;
}

std::string NomeFileReport(std::string_view fileProgetto, std::string_view codice) {
  if (fileProgetto.empty()) return std::string(kFileReportSenzaNome);
  std::string base = std::filesystem::path(fileProgetto).stem().string();
  // A name that is only an extension (".pnz") has nothing of its own to offer.
  if (base.empty() || base.front() == '.') base = std::filesystem::path(kFileReportSenzaNome).stem().string();
  if (!codice.empty()) base += " - " + CodiceInNomeFile(codice);
  return base + ".pdf";
}

std::string CartellaReport(std::string_view fileProgetto, const std::string& lavoro, bool lavoroScrivibile,
                           const std::string& documenti) {
  if (!fileProgetto.empty()) {
    const std::filesystem::path cartella = std::filesystem::path(fileProgetto).parent_path();
    if (!cartella.empty()) return cartella.string();
    return lavoro;
  }
  if (lavoroScrivibile || documenti.empty()) return lavoro;
  return documenti;
}

}  // namespace sizerion::core
