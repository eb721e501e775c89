#pragma once
// Sample projects of the linear and rotary routes: one per linear family and one per rotary series,
// each admitting several items of the sample catalogue. Their records hold what a project file holds
// (forces without the load's weight). Used by the command-line tests (written as .aln/.art files)
// and the UI tests (opened in the program).

#include <array>
#include <string>

#include "core/state/StatoApplicazione.h"

namespace sizerion::test {

struct ProgettoCampione {
  const char* Nome;  // file name, with the extension of its kind
  core::StatoApplicazione Stato;
};

// Families 0..6, in order: ISO 6432 and ISO 15552 guide units (weight on L, "Zx"), a rodless standard
// cylinder (Zx), a slide T27 with the weight on F ("Xz"), a slide T28 (Xz), a compact guided cylinder
// (Zx) and a horizontal linear unit NORV ("Xy").
inline core::StatoApplicazione ProgettoLineareCampione(int famiglia) {
  core::StatoApplicazione s;
  s.TipoDispositivo = core::TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = famiglia;
  const auto testa = [famiglia](auto& r, std::uint8_t orientamento) {
    r.Tipo = static_cast<std::uint8_t>(famiglia);
    r.Orientamento = orientamento;
    r.Segno = true;
  };
  switch (famiglia) {
    case 0:
    case 1: {
      core::TDatiGuidaxISO& r = famiglia == 0 ? s.DatiGuida6432 : s.DatiGuida15552;
      testa(r, 4);
      r.Corsa = 100;
      r.Massa = famiglia == 0 ? 1.0f : 8.0f;
      r.Tempo = 0.5f;
      r.Press = 6;
      r.QuotaS = 120;
      r.QuotaT = 30;
      break;
    }
    case 2: {
      core::TDatiALSS& r = s.DatiALSS;
      testa(r, 4);
      r.Variante = 0;
      r.Corsa = 200;
      r.Massa = 5;
      r.Tempo = 1;
      r.Press = 6;
      r.hr = 20;
      r.hv = 30;
      break;
    }
    case 3: {
      core::TALT27& r = s.DatiSlittaT27;
      testa(r, 1);
      r.Corsa = 25;
      r.Massa = 0.5f;
      r.Tempo = 0.5f;
      r.Press = 6;
      r.QuotaL = 40;
      break;
    }
    case 4: {
      core::TALT28& r = s.DatiSlittaT28;
      testa(r, 1);
      r.Corsa = 80;
      r.Massa = 2;
      r.Tempo = 0.4f;
      r.Press = 6;
      r.ForzaG = 19.6f;
      r.hr = 20;
      r.hv = 15;
      break;
    }
    case 5: {
      core::TALCG& r = s.DatiCilindroCG;
      testa(r, 4);
      r.Corsa = 50;
      r.Massa = 2;
      r.Tempo = 0.5f;
      r.Press = 6;
      r.Mr = 0.5f;
      break;
    }
    case 6: {
      core::TALNORV& r = s.DatiUnitaNORV;
      testa(r, 0);
      r.Corsa = 300;
      r.Massa = 3;
      r.Tempo = 1;
      r.Press = 6;
      r.Lx = 20;
      r.Ly = 10;
      r.Lz = 40;
      break;
    }
  }
  return s;
}

// Series 0..3 (KA, KB, KC, HUTR): a light load turned in 0.5 s, 90 degrees (KC 180), orientation "Zx".
inline core::StatoApplicazione ProgettoRotanteCampione(std::uint8_t serie) {
  core::StatoApplicazione s;
  s.TipoDispositivo = core::TipoDispositivo::AttuatoreRotante;
  core::TDatiAR& d = s.DatiAR;
  d.Serie = serie;
  d.Orientamento = 4;
  d.Segno = 1;
  d.CorsaAng = serie == 2 ? 180.0f : 90.0f;
  d.Inerzia = 0.001f;
  d.Tempo = 0.5f;
  d.Press = 6;
  d.ParA = 10;
  d.ParB = 20;
  d.Fa = 5;
  d.Fr = 10;
  return s;
}

inline std::array<ProgettoCampione, 11> ProgettiAttuatoriCampione() {
  return {{{"iso6432.aln", ProgettoLineareCampione(0)},
           {"iso15552.aln", ProgettoLineareCampione(1)},
           {"senzastelo.aln", ProgettoLineareCampione(2)},
           {"t27.aln", ProgettoLineareCampione(3)},
           {"t28.aln", ProgettoLineareCampione(4)},
           {"cg.aln", ProgettoLineareCampione(5)},
           {"norv.aln", ProgettoLineareCampione(6)},
           {"ka.art", ProgettoRotanteCampione(0)},
           {"kb.art", ProgettoRotanteCampione(1)},
           {"kc.art", ProgettoRotanteCampione(2)},
           {"hutr.art", ProgettoRotanteCampione(3)}}};
}

}  // namespace sizerion::test
