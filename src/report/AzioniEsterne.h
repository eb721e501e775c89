#pragma once
// The actions that hand the chosen component to things outside the program: the PDF report in the
// user's viewer, the maker's online catalogue in the browser, the maker's 3D-model program. Every
// failure comes back with a message naming the file, address or program, for the caller to show.
// Nothing here needs the main window; the program and sizerion-cli share it.

#include <QImage>
#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

#include "core/actions/ComandoKavo3D.h"
#include "core/actions/ImpostazioniAzioni.h"
#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "report/RendererReport.h"

class QSettings;

namespace sizerion::report {

struct EsitoAzione {
  enum class Stato { Fatto, NienteDaFare, Fallito };
  Stato Esito = Stato::Fatto;
  QString Messaggio;  // the text to show when Fallito

  [[nodiscard]] bool Fallita() const { return Esito == Stato::Fallito; }
};

// The report's file name when the project has none of its own.
inline constexpr const char* kFileReport = "default.pdf";

// The file "Print Report" proposes: the project's name and the chosen code in the project's folder;
// for an untitled project kFileReport in the working folder when the user may write there, else in
// `documenti` (the user's documents folder, made when missing), so an installed program started in a
// read-only folder still prints. Full names. With no documents folder known, the working folder (the
// write then fails with a message naming the file). fileProgetto empty means untitled.
[[nodiscard]] QString FileReportProposto(const std::string& fileProgetto, const std::string& codice,
                                         const QString& cartellaLavoro, const QString& documenti);
// The untitled project's proposal.
[[nodiscard]] QString FileReport(const QString& cartellaLavoro, const QString& documenti);

// Starts the 3D-model program with the argument list of the action, never through a shell.
// With no chosen code (actions other than preferences) nothing is started: NienteDaFare.
[[nodiscard]] EsitoAzione AvviaKavo3D(const core::ImpostazioniAzioni& impostazioni, core::AzioneKavo3D azione,
                                      bool inglese, std::string_view codice);

// Opens the maker's online catalogue page of the language in the default browser.
[[nodiscard]] EsitoAzione ApriCatalogo(const core::ImpostazioniAzioni& impostazioni, bool inglese);

// Opens a file (the PDF report) in the desktop's viewer for its type.
[[nodiscard]] EsitoAzione ApriFile(const QString& file, bool inglese);

// "Print Report": writes the page to `file` and opens it; when the file cannot be written the viewer
// is not started and the message names the file.
[[nodiscard]] EsitoAzione StampaReport(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti,
                                       const QString& file, bool inglese);

// Today's short date of a report: Italian for the Italian report, `sistema`'s for the English one.
[[nodiscard]] std::string DataReport(bool inglese, const QLocale& sistema);

// The frame data of the system: today's short date and the decimal separator of the locale.
[[nodiscard]] core::DatiCornice DatiCorniceSistema(bool inglese, const std::string& nomeFileProgetto);

// The action settings: keys "kavo3d/program", "catalogue/url-it", "catalogue/url-en", each
// falling back to the built-in default.
[[nodiscard]] core::ImpostazioniAzioni LeggiImpostazioniAzioni(const QSettings& settings);

}  // namespace sizerion::report
