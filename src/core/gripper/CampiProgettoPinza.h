#pragma once
// The fields of the gripper project block in file order, written once and walked by several visitors: the
// binary reader and writer and the two JSON forms of `project dump` / `project build` (the visitors of
// core/project/VisitaBlocco.h). The record parameter is const for visitors that only look.

#include <cstdint>

namespace sizerion::core {

template <class V, class R>
void CampiPinza(V& v, R& p) {
  v.Byte("Tipo", p.Tipo);
  v.Byte("Orientamento", p.Orientamento);
  // Segno before AsseRot: the file's order, not the record's.
  v.Flag("Segno", p.Segno);
  v.Byte("AsseRot", p.AsseRot);
  v.Single("Massa", p.Massa);
  v.Single("XG", p.XG);
  v.Single("YG", p.YG);
  v.Single("ZG", p.ZG);
  v.Single("ParL", p.ParL);
  v.Single("ParS", p.ParS);
  v.Single("ParT", p.ParT);
  v.Single("ParD", p.ParD);
  v.Single("ParAttr", p.ParAttr);
  v.Flag("Statico", p.Statico);
  v.Single("Fx", p.Fx);
  v.Single("Fy", p.Fy);
  v.Single("Fz", p.Fz);
  v.Single("Ax", p.Ax);
  v.Single("Ay", p.Ay);
  v.Single("Az", p.Az);
  v.Single("VAng", p.VAng);
  v.Single("RaggioX", p.RaggioX);
  v.Single("RaggioY", p.RaggioY);
  v.Single("RaggioZ", p.RaggioZ);
  v.Single("Pressione", p.Pressione);
  v.Stringa("FamiglieTesto", p.FamiglieTesto);
  v.Stringa("FamiglieSpunte", p.FamiglieSpunte);
  v.Stringa("CodiciTesto", p.CodiciTesto);
  v.Stringa("CodiciSpunte", p.CodiciSpunte);
  v.UltimoInteger("RigaSel", p.RigaSel);
}

}  // namespace sizerion::core
