/*
 * Forwards to view3d::RenderVista without a size, so the snapshot is drawn at RenderVista's
 * default size.
 */
#include "cli/disegno/IstantaneaProgetto.h"

#include "view3d/RenderVista.h"

namespace sizerion::cli {

QImage IstantaneaProgetto(const core::StatoApplicazione& stato, const std::string& cartellaDati) {
  return view3d::RenderVista(stato, cartellaDati);
}

}  // namespace sizerion::cli
