#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/project/Progetto.h"
#include "core/shock/PagineDatiDecel.h"
#include "core/shock/VerificaDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

TEST(PagineDatiDecel, LinearDefaults) {
  // 3 kg, 2 mm in 1 s, coefficient 1.5: 2 mm/s average, 3 mm/s at impact; VImp 0.003 m/s and
  // Ek = ½·3·0.003² = 1.35e-5 J (as floats).
  const CampiLineariDecel campi;
  const LettureLineariDecel l = LettureLineari(campi.Corsa, campi.Tempo, campi.KCoeff);
  EXPECT_EQ(TestoLetturaDecel(l.Media), " 2.000");
  EXPECT_EQ(TestoLetturaDecel(l.Impatto), " 3.000");
  TDecel d;
  d.Lineare = true;
  AvantiDatiLineariDecel(d, campi);
  EXPECT_EQ(d.VImp, 0.003f);
  EXPECT_EQ(d.Massa, 3.0f);
  EXPECT_EQ(d.Frequenza, 600.0f);
  EXPECT_EQ(d.Spinta, 100.0f);
  AggiornaEnergieDecel(d);
  EXPECT_EQ(d.Ek, 1.35e-5f);
}

TEST(PagineDatiDecel, RotaryDefaults) {
  // 0.5° in 1 s: ω = 0.00872665 rad/s, 0.01308997 rad/s at impact, 750 mm out: 9.817 mm/s.
  const CampiRotativiDecel campi;
  const LettureRotativeDecel l = LettureRotative(campi.CorsaAng, campi.Tempo, campi.KCoeff, campi.DistanzaMm);
  EXPECT_EQ(TestoLetturaDecel(l.Media), " 0.009");
  EXPECT_EQ(TestoLetturaDecel(l.Impatto), " 0.013");
  EXPECT_EQ(TestoLetturaDecel(l.ImpattoLineare), " 9.817");
  TDecel d;
  AvantiDatiRotativiDecel(d, campi);
  EXPECT_EQ(d.VAngImp, 0.013089969754219055f);
  EXPECT_EQ(d.Distanza, 0.75f);
  EXPECT_EQ(d.Inerzia, 1.3f);
  EXPECT_EQ(d.Coppia, 5.0f);
  EXPECT_EQ(d.Frequenza, 300.0f);
  // The energy update turns 5 Nm at 0.75 m into 6.667 N and the angular speed into 0.00982 m/s.
  AggiornaEnergieDecel(d);
  EXPECT_NEAR(d.Spinta, 6.667, 0.0005);
  EXPECT_EQ(d.FProp, d.Spinta);
  EXPECT_NEAR(d.VImp, 0.00982, 0.000005);
}

TEST(PagineDatiDecel, ReadOutTexts) {
  const struct {
    double valore;
    char separatore;
    const char* testo;
  } casi[] = {
      {12.3456, '.', " 12.346"},  // wider than five: nothing cut
      {0.0004, '.', " 0.000"},
      {1234.5, ',', " 1234,500"},
      {-2.5, '.', " -2.500"},
  };
  for (const auto& k : casi) EXPECT_EQ(TestoLetturaDecel(k.valore, k.separatore), k.testo) << k.valore;
}

TEST(PagineDatiDecel, TimeZeroGivesUnboundedSpeeds) {
  EXPECT_TRUE(std::isinf(LettureLineari(2, 0, 1.5f).Media));
  EXPECT_TRUE(std::isnan(LettureLineari(0, 0, 1.5f).Media));
  EXPECT_TRUE(std::isinf(LettureRotative(90, 0, 1.5f, 100).ImpattoLineare));
  EXPECT_TRUE(std::isinf(VImpLineareDecel(2, 0, 1.5f)));
  EXPECT_TRUE(std::isnan(VAngImpDecel(0, 0, 1.5f)));
  EXPECT_EQ(TestoLetturaDecel(LettureLineari(2, 0, 1.5f).Media).front(), ' ');
}

TEST(PagineDatiDecel, FieldsComeBackFromTheRecord) {
  TDecel d;
  CampiRotativiDecel r;
  r.DistanzaMm = 123.4f;
  AvantiDatiRotativiDecel(d, r);
  EXPECT_EQ(d.Distanza, 0.1234f);
  EXPECT_EQ(CampiRotativiDaDecel(d).DistanzaMm, 123.4f);
  CampiLineariDecel l;
  l.Massa = 7.25f;
  l.Spinta = 42;
  AvantiDatiLineariDecel(d, l);
  const CampiLineariDecel indietro = CampiLineariDaDecel(d);
  EXPECT_EQ(indietro.Massa, 7.25f);
  EXPECT_EQ(indietro.Spinta, 42.0f);
  // Time, coefficient and frequency are shared by both pages.
  EXPECT_EQ(CampiRotativiDaDecel(d).Frequenza, l.Frequenza);
}

TEST(PagineDatiDecel, ProjectReadingDerivesTheSameImpactSpeeds) {
  // Awkward inputs, so that a different order of the operations would show in the last bit.
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  CampiLineariDecel l;
  l.Corsa = 37.3f;
  l.Tempo = 0.173f;
  l.KCoeff = 1.7f;
  AvantiDatiLineariDecel(s.Decel, l);
  CampiRotativiDecel r;
  r.CorsaAng = 97.1f;
  r.Tempo = 0.173f;
  r.KCoeff = 1.7f;
  AvantiDatiRotativiDecel(s.Decel, r);
  StatoApplicazione letto;
  (void)LeggiByteProgetto(ByteProgetto(s), "prova.dcl", letto);
  EXPECT_EQ(letto.Decel.VImp, VImpLineareDecel(37.3f, 0.173f, 1.7f));
  EXPECT_EQ(letto.Decel.VAngImp, s.Decel.VAngImp);
}

}  // namespace
}  // namespace sizerion::core
