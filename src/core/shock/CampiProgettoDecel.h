#pragma once
// The fields of the shock absorber project block in file order, written once and walked by several visitors:
// the binary reader and writer and the two JSON forms of `project dump` / `project build` (the visitors of
// core/project/VisitaBlocco.h). The record parameter is const for visitors that only look.

#include <cstdint>

namespace sizerion::core {

template <class V, class R>
void CampiDecel(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  // Massa before Lineare: the file's order, not the record's.
  v.Single("Massa", d.Massa);
  v.Flag("Lineare", d.Lineare);
  v.Single("Frequenza", d.Frequenza);
  v.Single("Corsa", d.Corsa);
  v.Single("CorsaAng", d.CorsaAng);
  v.Single("Tempo", d.Tempo);
  v.Single("KCoeff", d.KCoeff);
  v.Single("Spinta", d.Spinta);
  v.Single("Inerzia", d.Inerzia);
  v.Single("Coppia", d.Coppia);
  v.Single("Distanza", d.Distanza);
  v.Stringa("FamiglieTesto", d.FamiglieTesto);
  v.Stringa("FamiglieSpunte", d.FamiglieSpunte);
  v.Stringa("CodiciTesto", d.CodiciTesto);
  v.Stringa("CodiciSpunte", d.CodiciSpunte);
  v.UltimoInteger("RigaSel", d.RigaSel);
}

}  // namespace sizerion::core
