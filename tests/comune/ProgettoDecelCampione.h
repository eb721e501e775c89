#pragma once
// The sample shock absorber projects of the tests, against the sample catalogue.
//
// Linear: 3 kg hitting at 100 mm / 0.2 s × 1.5 = 0.75 m/s (Ek = 0.84375 J), 100 N of thrust, 600
// cycles/h, horizontal (Xy "+"). The families DV, LUX and FB are checked (PNA not), their models
// listed with LUX 0605 unchecked; DV 1210, DV 1412 and FB 1210 pass; row 2 (DV 1412) is stored.
//
// Rotary: 0.1 kg·m² turning 90° in 0.5 s × 1.5 (4.712 rad/s), 10 Nm at 200 mm (50 N, 0.942 m/s at
// the shock absorber), 300 cycles/h, every family and model checked; DV 1008, DV 1210 and FB 1008 pass;
// the stored row 9 is not in the list, so row 1 is chosen.
//
// Two views of the linear one that must agree: the state the program holds, and the bytes of the
// project file laid out by hand, field by field, independent of the program's own writer.

#include <string>

#include "comune/ProgettoPinzaCampione.h"
#include "core/shock/PagineDatiDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::test {

inline constexpr const char* kModelliDecelCampione =
    R"("DV 0806","DV 1008","DV 1210","DV 1412","DV 2016","DV 2525","LUX 0605","LUX 0807","LUX 1010",)"
    R"("LUX 1412","FB 1008","FB 1210","FB 1412","FB 2016")";
inline constexpr const char* kSpunteDecelCampione = "11111101111111";

inline core::StatoApplicazione ProgettoDecelLineare(bool inglese = false) {
  core::StatoApplicazione s;
  if (inglese) s.ApplicaInglese();
  s.TipoDispositivo = core::TipoDispositivo::Deceleratore;
  core::TDecel& d = s.Decel;
  d.Orientamento = 0;
  d.Segno = 1;
  d.Massa = 3;
  d.Lineare = true;
  d.Frequenza = 600;
  d.Corsa = 100;
  d.CorsaAng = 0.5f;
  d.Tempo = 0.2f;
  d.KCoeff = 1.5f;
  d.Spinta = 100;
  d.Inerzia = 1.3f;
  d.Coppia = 5;
  d.Distanza = 0.75f;
  // Not stored: reading computes them from the stored fields.
  d.VImp = core::VImpLineareDecel(d.Corsa, d.Tempo, d.KCoeff);
  d.VAngImp = core::VAngImpDecel(d.CorsaAng, d.Tempo, d.KCoeff);
  d.FamiglieTesto = "DV,LUX,PNA,FB";
  d.FamiglieSpunte = "1101";
  d.CodiciTesto = kModelliDecelCampione;
  d.CodiciSpunte = kSpunteDecelCampione;
  d.RigaSel = 2;
  return s;
}

inline core::StatoApplicazione ProgettoDecelRotativo(bool inglese = false) {
  core::StatoApplicazione s = ProgettoDecelLineare(inglese);
  core::TDecel& d = s.Decel;
  d.Orientamento = 2;
  d.Segno = 0;
  d.Lineare = false;
  d.Frequenza = 300;
  d.CorsaAng = 90;
  d.Tempo = 0.5f;
  d.Inerzia = 0.1f;
  d.Coppia = 10;
  d.Distanza = 0.2f;
  d.FamiglieSpunte = "1111";
  d.CodiciTesto =
      R"("DV 0806","DV 1008","DV 1210","DV 1412","DV 2016","DV 2525","LUX 0605","LUX 0807","LUX 1010",)"
      R"("LUX 1412","PNA 2025","PNA 2540","PNA 3350","PNA 4260","FB 1008","FB 1210","FB 1412","FB 2016")";
  d.CodiciSpunte = std::string(18, '1');
  d.RigaSel = 9;
  d.VImp = core::VImpLineareDecel(d.Corsa, d.Tempo, d.KCoeff);
  d.VAngImp = core::VAngImpDecel(d.CorsaAng, d.Tempo, d.KCoeff);
  return s;
}

inline std::string ByteProgettoDecelLineare() {
  ByteProgettoAMano p;
  p.B(3);             // shock absorber
  p.B(0).B(0).B(1);   // Tipo, Orientamento Xy, Segno "+"
  p.F(3);             // Massa
  p.B(1);             // Lineare
  p.F(600).F(100);    // Frequenza, Corsa
  p.F(0.5f);          // CorsaAng
  p.F(0.2f).F(1.5f);  // Tempo, KCoeff
  p.F(100);           // Spinta
  p.F(1.3f).F(5);     // Inerzia, Coppia
  p.F(0.75f);         // Distanza
  p.S("DV,LUX,PNA,FB").S("1101").S(kModelliDecelCampione).S(kSpunteDecelCampione);
  p.I(2);  // RigaSel
  return p.Dati();
}

}  // namespace sizerion::test
