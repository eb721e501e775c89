/*
 * Builds a fresh scene from the parameters and draws it in software from a default orbit camera,
 * so the picture never depends on an on-screen view; the state overload converts the state first.
 */
#include "view3d/RenderVista.h"

#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/Scena3D.h"
#include "view3d/RasterizzatoreSoftware.h"

namespace sizerion::view3d {

QImage RenderVista(const core::ParametriVista& parametri, const std::string& cartellaDati, QSize dimensione) {
  core::Scena3D scena;
  core::PreparaScena(scena, parametri, cartellaDati);
  return RasterizzatoreSoftware::Disegna(scena.Contenuto(), core::CameraOrbitale{}, dimensione);
}

QImage RenderVista(const core::StatoApplicazione& stato, const std::string& cartellaDati, QSize dimensione) {
  return RenderVista(core::ParametriVistaDaStato(stato), cartellaDati, dimensione);
}

}  // namespace sizerion::view3d
