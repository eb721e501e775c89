/*
 * Turns the values of the two data pages into live read-outs, record fields and back again. The
 * read-outs stay in the page units (mm/s and rad/s), while Next stores VImp in m/s and Distanza in
 * m. Each Next copies only the fields of its own page, so the other load kind's values stay in the
 * record. Tempo, KCoeff and Frequenza are written by both pages, so the page confirmed last sets
 * them.
 */
#include "core/shock/PagineDatiDecel.h"

#include <numbers>

#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

double Radianti(float gradi) { return static_cast<double>(gradi) * std::numbers::pi / 180.0; }

}  // namespace

LettureLineariDecel LettureLineari(float corsa, float tempo, float kCoeff) {
  // Example: corsa 2 mm, tempo 1 s and k 1.5 give 2 mm/s and 3 mm/s.
  const double media = static_cast<double>(corsa) / tempo;
  return {media, kCoeff * media};
}

LettureRotativeDecel LettureRotative(float corsaAng, float tempo, float kCoeff, float distanzaMm) {
  // Example: 0.5° is about 0.008727 rad; over 1 s with k 1.5 that gives about 0.01309 rad/s, and
  // at 750 mm about 9.82 mm/s.
  const double omega = Radianti(corsaAng) / tempo;
  const double impatto = kCoeff * omega;
  return {omega, impatto, distanzaMm * impatto};
}

std::string TestoLetturaDecel(double valore, char separatore) {
  std::string testo(1, ' ');
  testo += FormatoFissoLarghezza(valore, 3, 5, separatore);
  return testo;
}

float VImpLineareDecel(float corsa, float tempo, float kCoeff) {
  // This is the linear read-out divided by 1000: 2 mm, 1 s and 1.5 give 0.003 m/s.
  return static_cast<float>(static_cast<double>(corsa) / 1000.0 / tempo * kCoeff);
}

float VAngImpDecel(float corsaAng, float tempo, float kCoeff) {
  return static_cast<float>(Radianti(corsaAng) / tempo * kCoeff);
}

void AvantiDatiLineariDecel(TDecel& decel, const CampiLineariDecel& campi) {
  decel.Massa = campi.Massa;
  decel.Frequenza = campi.Frequenza;
  decel.Corsa = campi.Corsa;
  decel.Tempo = campi.Tempo;
  decel.KCoeff = campi.KCoeff;
  decel.VImp = VImpLineareDecel(campi.Corsa, campi.Tempo, campi.KCoeff);
  decel.Spinta = campi.Spinta;
}

void AvantiDatiRotativiDecel(TDecel& decel, const CampiRotativiDecel& campi) {
  decel.Frequenza = campi.Frequenza;
  decel.Inerzia = campi.Inerzia;
  decel.CorsaAng = campi.CorsaAng;
  decel.Tempo = campi.Tempo;
  decel.KCoeff = campi.KCoeff;
  decel.VAngImp = VAngImpDecel(campi.CorsaAng, campi.Tempo, campi.KCoeff);
  decel.Coppia = campi.Coppia;
  // Example: 750 mm is stored as 0.75 m, and CampiRotativiDaDecel multiplies it back by 1000.
  decel.Distanza = static_cast<float>(static_cast<double>(campi.DistanzaMm) / 1000.0);
}

CampiLineariDecel CampiLineariDaDecel(const TDecel& decel) {
  return {decel.Massa, decel.Corsa, decel.Frequenza, decel.Spinta, decel.Tempo, decel.KCoeff};
}

CampiRotativiDecel CampiRotativiDaDecel(const TDecel& decel) {
  return {decel.Inerzia,
          decel.CorsaAng,
          decel.Frequenza,
          decel.Coppia,
          static_cast<float>(static_cast<double>(decel.Distanza) * 1000.0),
          decel.Tempo,
          decel.KCoeff};
}

}  // namespace sizerion::core
