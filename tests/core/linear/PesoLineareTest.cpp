#include <gtest/gtest.h>

#include <cmath>

#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"

namespace sizerion::core {
namespace {

TEST(PesoLineare, OrientationChoosesTheForce) {
  // Xy, Xz, Yx, Yz, Zx, Zy: G, F, G, F, L, L.
  const std::uint8_t attese[] = {2, 1, 2, 1, 0, 0};
  for (std::uint8_t o = 0; o < 6; ++o) EXPECT_EQ(ForzaPesoDaOrientamento(o), attese[o]) << int(o);
}

TEST(PesoLineare, SelectorNamesTheFieldOfEachRecord) {
  StatoApplicazione s;
  struct Caso {
    int famiglia;
    std::uint8_t forzaPeso;
    const float* campo;  // null: no force carries the weight
  };
  const Caso casi[] = {
      {0, 0, &s.DatiGuida6432.ForzaL},
      {1, 2, &s.DatiGuida15552.ForzaG},
      {2, 1, &s.DatiALSS.ForzaF},
      {4, 2, &s.DatiSlittaT28.ForzaG},
      {5, 0, &s.DatiCilindroCG.ForzaL},
      // The T27 slides carry the weight on F only.
      {3, 1, &s.DatiSlittaT27.ForzaF},
      {3, 0, nullptr},
      {3, 2, nullptr},
      // The linear units NORV: L, F, G are Fy, Fx, Fz.
      {6, 0, &s.DatiUnitaNORV.Fy},
      {6, 1, &s.DatiUnitaNORV.Fx},
      {6, 2, &s.DatiUnitaNORV.Fz},
      // Out of range.
      {2, 3, nullptr},
      {7, 0, nullptr},
      {-1, 0, nullptr},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(ForzaPesoRecord(s, c.famiglia, c.forzaPeso), c.campo) << c.famiglia << " " << int(c.forzaPeso);
}

TEST(PesoLineare, WeightAddedAndTakenOutGivesTheForceBack) {
  StatoApplicazione s;
  s.DatiALSS.Massa = 10.0f;
  s.DatiALSS.ForzaL = 0.0f;
  ASSERT_TRUE(SpostaPeso(s, 2, 0, true));
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
  ASSERT_TRUE(SpostaPeso(s, 2, 0, false));
  // Exactly zero, not the rounding left over of a Single minus a double.
  EXPECT_EQ(s.DatiALSS.ForzaL, 0.0f);
  s.DatiALSS.ForzaL = -30.0f;
  ASSERT_TRUE(SpostaPeso(s, 2, 0, true));
  EXPECT_EQ(s.DatiALSS.ForzaL, 68.1f);
  // Nothing to carry the weight: nothing changes.
  s.DatiSlittaT27.Massa = 1.0f;
  EXPECT_FALSE(SpostaPeso(s, 3, 0, true));
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 0.0f);
}

TEST(PesoLineare, EnteringAddsTheWeightAndBackTakesItOut) {
  // "Zx" with a rodless cylinder: the weight goes on L.
  StatoApplicazione s;
  s.DatiALSS.Massa = 10;
  EXPECT_TRUE(IngressoConPeso(s, 2, 4));
  EXPECT_EQ(s.ForzaPeso, 0);
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
  EXPECT_TRUE(TogliPeso(s, 2));
  EXPECT_EQ(s.DatiALSS.ForzaL, 0.0f);
  EXPECT_TRUE(IngressoConPeso(s, 2, 4));
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
  // The sign of the orientation plays no part.
  s.DatiALSS.Segno = true;
  EXPECT_TRUE(TogliPeso(s, 2));
  EXPECT_TRUE(IngressoConPeso(s, 2, 4));
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
}

TEST(PesoLineare, SlidesT27CarryTheWeightOnlyOnF) {
  StatoApplicazione s;
  s.DatiSlittaT27.Massa = 2;
  s.DatiSlittaT27.ForzaF = 5;
  // "Xy": the weight would go on G, which the slide does not have: nothing is added, "Solo peso" stays
  // hidden, a mass change stores the mass alone.
  EXPECT_FALSE(IngressoConPeso(s, 3, 0));
  EXPECT_EQ(s.ForzaPeso, 2);
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 5.0f);
  EXPECT_FALSE(SoloPeso(s, 3));
  const EsitoCambioMassa e = CambiaMassa(s, 3, 3.0);
  EXPECT_TRUE(e.MassaCambiata);
  EXPECT_FALSE(e.Avviso.has_value());
  EXPECT_EQ(s.DatiSlittaT27.Massa, 3.0f);
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 5.0f);
  EXPECT_FALSE(TogliPeso(s, 3));
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 5.0f);
  // "Xz": on F.
  EXPECT_TRUE(IngressoConPeso(s, 3, 1));
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 34.4f);  // 5 + 29.43 N as the one-decimal field holds it
  EXPECT_TRUE(CambiaMassa(s, 3, 4.0).Avviso.has_value());
}

TEST(PesoLineare, MassChangeShiftsTheWeightForceWithANotice) {
  struct Caso {
    int famiglia;
    std::uint8_t orientamento;
    bool inglese;
    double nuovaMassa;
    float forzaAttesa;  // the weight force afterwards
    float massaAttesa;
    const char* avviso;  // null: no notice
  };
  // The force field shows one decimal and the record takes the field's value.
  const Caso casi[] = {
      // 10 to 12 kg with the weight on F ("Xz"): 98.1 + 19.62 N, 117.7 as the field holds it.
      {2, 1, true, 12.0, 117.7f, 12.0f, "Important:\rthe force F has been updated as well"},
      {2, 1, false, 12.0, 117.7f, 12.0f, "Attenzione:\rè stata aggiornata anche la forza F"},
      {4, 0, false, 12.0, 117.7f, 12.0f, "Attenzione:\rè stata aggiornata anche la forza G"},
      {0, 5, true, 8.0, 78.5f, 8.0f, "Important:\rthe force L has been updated as well"},
      // The linear units NORV name the forces Fy, Fx, Fz.
      {6, 4, false, 12.0, 117.7f, 12.0f, "Attenzione:\rè stata aggiornata anche la forza Fy"},
      {6, 1, true, 12.0, 117.7f, 12.0f, "Important:\rthe force Fx has been updated as well"},
      {6, 2, true, 12.0, 117.7f, 12.0f, "Important:\rthe force Fz has been updated as well"},
      // Less than 0.0001 kg of change: nothing at all.
      {2, 1, true, 10.00009, 98.1f, 10.0f, nullptr},
      {2, 1, true, 9.99991, 98.1f, 10.0f, nullptr},
      // More: the mass and the notice, though the force shows no change.
      {2, 1, true, 10.0002, 98.1f, 10.0002f, "Important:\rthe force F has been updated as well"},
      {2, 1, true, 10.006, 98.2f, 10.006f, "Important:\rthe force F has been updated as well"},
  };
  for (const Caso& c : casi) {
    StatoApplicazione s;
    s.Inglese = c.inglese;
    ConRecordLineare(s, c.famiglia, [](auto& r) { r.Massa = 10; });
    ASSERT_TRUE(IngressoConPeso(s, c.famiglia, c.orientamento));
    const EsitoCambioMassa e = CambiaMassa(s, c.famiglia, c.nuovaMassa);
    const float* forza = ForzaPesoRecord(s, c.famiglia, s.ForzaPeso);
    EXPECT_EQ(*forza, c.forzaAttesa) << c.famiglia << " " << c.nuovaMassa;
    EXPECT_EQ(ConRecordLineare(s, c.famiglia, [](const auto& r) { return r.Massa; }), c.massaAttesa);
    EXPECT_EQ(e.MassaCambiata, c.avviso != nullptr);
    EXPECT_EQ(e.Avviso.value_or(""), c.avviso ? c.avviso : "") << c.famiglia;
  }
}

TEST(PesoLineare, ForceAsItsFieldShowsIt) {
  // 1.234 kg weighs 12.10554 N: on entering the force shows (and holds) 17.1 N; Back gives 5 N again.
  StatoApplicazione s;
  s.DatiALSS.Massa = 1.234f;
  s.DatiALSS.ForzaF = 5;
  ASSERT_TRUE(IngressoConPeso(s, 2, 1));
  EXPECT_EQ(s.DatiALSS.ForzaF, 17.1f);
  ASSERT_TRUE(TogliPeso(s, 2));
  EXPECT_EQ(s.DatiALSS.ForzaF, 5.0f);
  // No weight left over as a "-0.0".
  s.DatiALSS.ForzaF = 0;
  s.DatiALSS.Massa = 10;
  ASSERT_TRUE(IngressoConPeso(s, 2, 1));
  ASSERT_TRUE(TogliPeso(s, 2));
  EXPECT_EQ(s.DatiALSS.ForzaF, 0.0f);
  EXPECT_FALSE(std::signbit(s.DatiALSS.ForzaF));
  // A field the user set to three decimals holds three.
  s.DatiALSS.Massa = 1.234f;
  ASSERT_TRUE(IngressoConPeso(s, 2, 1, 3));
  EXPECT_EQ(s.DatiALSS.ForzaF, 12.106f);
  ASSERT_TRUE(SoloPeso(s, 2, 2));
  EXPECT_EQ(s.DatiALSS.ForzaF, 12.11f);
  EXPECT_EQ(CambiaMassa(s, 2, 2.0, 3).MassaCambiata, true);
  EXPECT_EQ(s.DatiALSS.ForzaF, 19.624f);  // 12.11 + 0.766 · 9.81
}

TEST(PesoLineare, WeightOnlyReplacesTheForce) {
  StatoApplicazione s;
  s.DatiSlittaT28.Massa = 4;
  s.DatiSlittaT28.ForzaG = 100;
  s.ForzaPeso = 2;
  EXPECT_TRUE(SoloPeso(s, 4));
  EXPECT_EQ(s.DatiSlittaT28.ForzaG, 39.2f);  // 39.24 N in the one-decimal field
  // Back then takes out exactly what it holds.
  EXPECT_TRUE(TogliPeso(s, 4));
  EXPECT_EQ(s.DatiSlittaT28.ForzaG, 0.0f);
}

}  // namespace
}  // namespace sizerion::core
