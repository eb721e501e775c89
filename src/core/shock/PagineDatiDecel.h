#pragma once
// The two data pages of the shock absorber route without their widgets: the live speed read-outs
// next to the fields, what Next copies into the application record (with the impact speeds it
// derives), and the field values a project puts back on the pages.

#include <string>

#include "core/shock/TDecel.h"

namespace sizerion::core {

// The fields of the linear page, in their units: kg, mm, cycles/h, N, s, ratio.
struct CampiLineariDecel {
  float Massa = 3;
  float Corsa = 2;
  float Frequenza = 600;
  float Spinta = 100;
  float Tempo = 1;
  float KCoeff = 1.5f;
};

// The fields of the rotary page: kg·m², degrees, cycles/h, Nm, mm, s, ratio.
struct CampiRotativiDecel {
  float Inerzia = 1.3f;
  float CorsaAng = 0.5f;
  float Frequenza = 300;
  float Coppia = 5;
  float DistanzaMm = 750;
  float Tempo = 1;
  float KCoeff = 1.5f;
};

// Read-outs of the linear page, mm/s: average speed stroke/time and impact speed coefficient × that.
struct LettureLineariDecel {
  double Media = 0;
  double Impatto = 0;
};
[[nodiscard]] LettureLineariDecel LettureLineari(float corsa, float tempo, float kCoeff);

// Read-outs of the rotary page: average angular speed ω = angle in radians / time and impact
// angular speed coefficient × ω (rad/s), and the linear impact speed distance (mm) × that (mm/s).
struct LettureRotativeDecel {
  double Media = 0;
  double Impatto = 0;
  double ImpattoLineare = 0;
};
[[nodiscard]] LettureRotativeDecel LettureRotative(float corsaAng, float tempo, float kCoeff,
                                                   float distanzaMm);

// A read-out's text, " %5.3f": one blank, then the figure with three decimals, padded on the left to
// five characters.
[[nodiscard]] std::string TestoLetturaDecel(double valore, char separatore = '.');

// The impact speeds Next derives (and a project recomputes on reading), as float: VImp =
// corsa/1000/tempo·k (m/s), VAngImp = angle in radians/tempo·k (rad/s). A time of 0 gives an
// infinite or undefined speed, which no model then admits.
[[nodiscard]] float VImpLineareDecel(float corsa, float tempo, float kCoeff);
[[nodiscard]] float VAngImpDecel(float corsaAng, float tempo, float kCoeff);

// Next on the linear page: Massa, Frequenza, Corsa, Tempo, KCoeff, VImp and Spinta of the record.
void AvantiDatiLineariDecel(TDecel& decel, const CampiLineariDecel& campi);
// Next on the rotary page: Frequenza, Inerzia, CorsaAng, Tempo, KCoeff, VAngImp, Coppia and
// Distanza (m, from the field's mm) of the record.
void AvantiDatiRotativiDecel(TDecel& decel, const CampiRotativiDecel& campi);

// The field values a project puts back: Tempo, KCoeff and Frequenza go to both pages; the distance
// field shows Distanza in mm.
[[nodiscard]] CampiLineariDecel CampiLineariDaDecel(const TDecel& decel);
[[nodiscard]] CampiRotativiDecel CampiRotativiDaDecel(const TDecel& decel);

}  // namespace sizerion::core
