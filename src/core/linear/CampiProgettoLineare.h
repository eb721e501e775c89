#pragma once
// The fields of the linear families' project blocks in file order, written once and walked by several
// visitors: the binary reader and writer and the two JSON forms of `project dump` / `project build`.
// A visitor (core/project/VisitaBlocco.h) offers Byte, Flag (a Boolean byte), Integer, Single,
// Stringa, Riservato (4 carried bytes) and UltimoInteger / UltimoSingle for the optional last field
// of the gripper, rotary and shock absorber blocks (their lists are in their own folders). The record
// parameter is const for visitors that only look. Which block a device kind has is the kind table's
// business (core/devices/Dispositivi.h).

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/devices/FamigliaLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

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
