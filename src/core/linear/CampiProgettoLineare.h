#pragma once
// The fields of every project block in file order, written once and walked by several visitors: the
// binary reader and writer and the two JSON forms of `project dump` / `project build`. A visitor
// offers Byte, Flag (a Boolean byte), Integer, Single, Stringa, Riservato (4 carried bytes) and
// UltimoInteger / UltimoSingle for the optional last field of the gripper, rotary and shock absorber
// blocks. The record parameter is const for visitors that only look. Which block a device kind has
// is the kind table's business (core/state/Dispositivi.h).

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/devices/FamigliaLineare.h"
#include "core/state/StatoApplicazione.h"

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

template <class V, class R>
void CampiGuidaxISO(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("ForzaL", d.ForzaL);
  v.Single("ForzaG", d.ForzaG);
  v.Single("ForzaF", d.ForzaF);
  v.Single("QuotaS", d.QuotaS);
  v.Single("QuotaT", d.QuotaT);
  v.Riservato("Riservato", d.Riservato);
}

template <class V, class R>
void CampiALSS(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Flag("Segno", d.Segno);
  v.Byte("Variante", d.Variante);
  v.Flag("CodiceABC", d.CodiceABC);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("ForzaL", d.ForzaL);
  v.Single("ForzaG", d.ForzaG);
  v.Single("ForzaF", d.ForzaF);
  v.Single("hr", d.hr);
  v.Single("hv", d.hv);
}

template <class V, class R>
void CampiT27(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  // F before L: the file's order, not the record's.
  v.Single("ForzaF", d.ForzaF);
  v.Single("QuotaL", d.QuotaL);
  v.Riservato("Riservato", d.Riservato);
}

template <class V, class R>
void CampiT28(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("ForzaL", d.ForzaL);
  v.Single("ForzaG", d.ForzaG);
  v.Single("ForzaF", d.ForzaF);
  v.Single("hr", d.hr);
  v.Single("hv", d.hv);
  v.Single("ha", d.ha);
  v.Riservato("Riservato", d.Riservato);
}

template <class V, class R>
void CampiCG(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("ForzaL", d.ForzaL);
  v.Single("ForzaG", d.ForzaG);
  v.Single("ForzaF", d.ForzaF);
  v.Single("Mr", d.Mr);
  v.Riservato("Riservato", d.Riservato);
}

template <class V, class R>
void CampiNORV(V& v, R& d) {
  v.Byte("Tipo", d.Tipo);
  v.Byte("Orientamento", d.Orientamento);
  v.Byte("Segno", d.Segno);
  v.Integer("Corsa", d.Corsa);
  v.Single("Massa", d.Massa);
  v.Single("Tempo", d.Tempo);
  v.Single("Press", d.Press);
  v.Single("Fx", d.Fx);
  v.Single("Fy", d.Fy);
  v.Single("Fz", d.Fz);
  v.Single("Lx", d.Lx);
  v.Single("Ly", d.Ly);
  v.Single("Lz", d.Lz);
  v.Riservato("Riservato", d.Riservato);
}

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

// The block of one linear family: the record the family index names. S is StatoApplicazione, const
// or not. Throws std::invalid_argument for an index outside 0..6.
template <class V, class S>
void CampiBloccoLineare(V& v, S& stato, std::int32_t famiglia) {
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::GuidaISO6432:
      CampiGuidaxISO(v, stato.DatiGuida6432);
      return;
    case FamigliaLin::GuidaISO15552:
      CampiGuidaxISO(v, stato.DatiGuida15552);
      return;
    case FamigliaLin::SenzaStelo:
      CampiALSS(v, stato.DatiALSS);
      return;
    case FamigliaLin::SlittaT27:
      CampiT27(v, stato.DatiSlittaT27);
      return;
    case FamigliaLin::SlittaT28:
      CampiT28(v, stato.DatiSlittaT28);
      return;
    case FamigliaLin::CilindroCG:
      CampiCG(v, stato.DatiCilindroCG);
      return;
    case FamigliaLin::UnitaNORV:
      CampiNORV(v, stato.DatiUnitaNORV);
      return;
    default:
      throw std::invalid_argument("unknown linear actuator family " + std::to_string(famiglia));
  }
}

}  // namespace sizerion::core
