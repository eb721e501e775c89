#pragma once
// The 3D view snapshot a report prints, for `sizerion-cli report`. Kept apart from the report code:
// the scene's and the report page's colour types share a name in the engine, so their headers
// cannot meet in one source file.

#include <QImage>
#include <string>

#include "core/state/StatoApplicazione.h"

namespace sizerion::cli {

// The view of the state at the side panel's size, drawn without a display. Throws as
// view3d::RenderVista does.
[[nodiscard]] QImage IstantaneaProgetto(const core::StatoApplicazione& stato,
                                        const std::string& cartellaDati);

}  // namespace sizerion::cli
