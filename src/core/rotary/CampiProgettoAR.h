#pragma once
// The fields of the rotary actuator project block in file order, written once and walked by several visitors:
// the binary reader and writer and the two JSON forms of `project dump` / `project build` (the visitors of
// core/project/VisitaBlocco.h). The record parameter is const for visitors that only look.

#include <cstdint>

namespace sizerion::core {

template <class V, class R>
void CampiAR(V& v, R& d) {
  v.Byte("Serie", d.Serie);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Riservato("Riservato", d.Riservato);
  v.Single("CorsaAng", d.CorsaAng);
  v.Single("Inerzia", d.Inerzia);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("ParA", d.ParA);
  v.Single("ParB", d.ParB);
  v.Single("Fa", d.Fa);
  v.Single("Fr", d.Fr);
  v.Single("MApp", d.MApp);
  v.UltimoSingle("Cr", d.Cr);
}

}  // namespace sizerion::core
