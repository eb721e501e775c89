#pragma once
// The external actions as the main window calls them. By default they are the desktop actions of
// the report layer; tests put their own functions here, so that no viewer, browser, 3D-model
// program or file dialog is started while the rest of the path (settings, arguments, report page,
// PDF) is real.

#include <QString>
#include <functional>
#include <string_view>

#include "core/actions/ComandoKavo3D.h"
#include "core/actions/ImpostazioniAzioni.h"
#include "report/AzioniEsterne.h"

class QPrinter;
class QWidget;

namespace sizerion::ui {

struct AzioniProgramma {
  std::function<report::EsitoAzione(const core::PaginaReport&, const report::SorgentiImmagini&,
                                    const QString& file, bool inglese)>
      StampaReport = report::StampaReport;
  std::function<report::EsitoAzione(const core::ImpostazioniAzioni&, core::AzioneKavo3D, bool inglese,
                                    std::string_view codice)>
      AvviaKavo3D = report::AvviaKavo3D;
  std::function<report::EsitoAzione(const core::ImpostazioniAzioni&, bool inglese)> ApriCatalogo =
      report::ApriCatalogo;
  // The viewer of a report already written (Display PDF after a report).
  std::function<report::EsitoAzione(const QString& file, bool inglese)> ApriFile = report::ApriFile;
  // The save dialog of Print Report: the file chosen, starting from `proposto`, or empty when the
  // user cancels.
  std::function<QString(QWidget* parent, const QString& titolo, const QString& proposto)> ScegliFileReport =
      ScegliFileReportDialogo;
  // File > Print: the system's print dialog on `stampante`; false when the user cancels.
  std::function<bool(QPrinter& stampante, QWidget* parent)> ScegliStampante = ScegliStampanteDialogo;
  // The settings of the actions, read anew for every action so a changed setting applies at once.
  std::function<core::ImpostazioniAzioni()> Impostazioni = LeggiImpostazioniProgramma;

  // Organisation "Quandor", application "Sizerion".
  static core::ImpostazioniAzioni LeggiImpostazioniProgramma();
  // A modal save dialog for PDF files; a typed name without extension gets ".pdf".
  static QString ScegliFileReportDialogo(QWidget* parent, const QString& titolo, const QString& proposto);
  static bool ScegliStampanteDialogo(QPrinter& stampante, QWidget* parent);
};

}  // namespace sizerion::ui
