#pragma once
// The external actions as the main window calls them. By default they are the desktop actions of
// the report layer; tests put their own functions here, so that no viewer, browser or 3D-model
// program is started while the rest of the path (settings, arguments, report page, PDF) is real.

#include <functional>
#include <string_view>

#include "core/actions/ComandoKavo3D.h"
#include "core/actions/ImpostazioniAzioni.h"
#include "report/AzioniEsterne.h"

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
  // The settings of the actions, read anew for every action so a changed setting applies at once.
  std::function<core::ImpostazioniAzioni()> Impostazioni = LeggiImpostazioniProgramma;

  // Organisation "Quandor", application "Sizerion".
  static core::ImpostazioniAzioni LeggiImpostazioniProgramma();
};

}  // namespace sizerion::ui
