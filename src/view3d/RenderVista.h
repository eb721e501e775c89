#pragma once
// The 3D view of a project as the program shows it after opening that project, drawn without a
// display: for `sizerion-cli view` and for reports made on a machine without OpenGL.

#include <QImage>
#include <QSize>
#include <string>

#include "core/state/StatoApplicazione.h"
#include "core/view3d/ParametriVista.h"

namespace sizerion::view3d {

// The side panel's view: 300 × 305 pixels.
inline constexpr QSize kDimensioneVista{300, 305};

// Throws core::ErroreFile when the model file cannot be loaded, std::invalid_argument or
// std::out_of_range when the state cannot be shown (see core::ParametriVistaDaStato,
// core::PreparaScena). Needs a QGuiApplication (any platform, "offscreen" included).
[[nodiscard]] QImage RenderVista(const core::ParametriVista& parametri, const std::string& cartellaDati,
                                 QSize dimensione = kDimensioneVista);
[[nodiscard]] QImage RenderVista(const core::StatoApplicazione& stato, const std::string& cartellaDati,
                                 QSize dimensione = kDimensioneVista);

}  // namespace sizerion::view3d
