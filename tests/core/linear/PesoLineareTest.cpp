#include <gtest/gtest.h>

#include <cmath>
#include <optional>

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

float Forza(StatoApplicazione& s, const PesoAggiunto& p) { return *ForzaPesoRecord(s, p.Famiglia, p.Forza); }

TEST(PesoLineare, EnteringAddsTheWeightExactlyAndBackGivesTheStoredForceBack) {
  struct Caso {
    int famiglia;
    std::uint8_t orientamento;
    float massa, forza;
    const char* cosa;
  };
  const Caso casi[] = {
      {2, 4, 10, 0, "rodless, Zx: 98.1 N on L"},
      {2, 1, 1.234f, 5, "12.10554 N on F, which a one-decimal field would show as 17.1"},
      // The weight of a compact guided cylinder or a T28 slide added and taken off through a
      // one-decimal field left ForzaG at -0.1 N: nothing may be left over.
      {5, 0, 2.345f, 0, "compact guided, Xy: 23.00445 N on G"},
      {4, 2, 0.707f, 0, "T28, Yx: 6.93567 N on G"},
      {4, 2, 0.707f, -3.3f, "T28 with a force of its own"},
      {6, 5, 3.21f, 1.05f, "NORV, Zy: on Fy"},
      {3, 1, 2, 5, "T27, Xz: on F"},
  };
  for (const Caso& c : casi) {
    StatoApplicazione s;
    ConRecordLineare(s, c.famiglia, [&](auto& r) { r.Massa = c.massa; });
    s.ForzaPeso = ForzaPesoDaOrientamento(c.orientamento);
    *ForzaPesoRecord(s, c.famiglia, s.ForzaPeso) = c.forza;
    const StatoApplicazione prima = s;
    // Entering and leaving the page many times changes nothing.
    for (int volta = 0; volta < 20; ++volta) {
      std::optional<PesoAggiunto> p = IngressoConPeso(s, c.famiglia, c.orientamento);
      ASSERT_TRUE(p.has_value()) << c.cosa;
      EXPECT_EQ(Forza(s, *p), static_cast<float>(c.forza + static_cast<double>(c.massa) * 9.81)) << c.cosa;
      TogliPeso(s, *p);
    }
    EXPECT_EQ(s, prima) << c.cosa;
  }
}

TEST(PesoLineare, ATypedForceIsTheForceWithTheWeight) {
  StatoApplicazione s;
  s.DatiALSS.Massa = 10;
  std::optional<PesoAggiunto> p = IngressoConPeso(s, 2, 4);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(s.DatiALSS.ForzaL, 98.1f);
  // The user types 150 N in the field that carries the weight: without it 51.9 N remain.
  s.DatiALSS.ForzaL = 150;
  EXPECT_DOUBLE_EQ(ForzaSenzaPeso(s, *p), 150 - 98.1);
  TogliPeso(s, *p);
  EXPECT_EQ(s.DatiALSS.ForzaL, static_cast<float>(150 - 98.1));
}

TEST(PesoLineare, SlidesT27CarryTheWeightOnlyOnF) {
  StatoApplicazione s;
  s.DatiSlittaT27.Massa = 2;
  s.DatiSlittaT27.ForzaF = 5;
  // "Xy": the weight would go on G, which the slide does not have: nothing is added, "Solo peso" stays
  // hidden, a mass change stores the mass alone.
  EXPECT_FALSE(IngressoConPeso(s, 3, 0).has_value());
  EXPECT_EQ(s.ForzaPeso, 2);
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 5.0f);
  const EsitoCambioMassa e = CambiaMassa(s, 3, 3.0, nullptr);
  EXPECT_TRUE(e.MassaCambiata);
  EXPECT_FALSE(e.Avviso.has_value());
  EXPECT_EQ(s.DatiSlittaT27.Massa, 3.0f);
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 5.0f);
  // "Xz": on F.
  std::optional<PesoAggiunto> p = IngressoConPeso(s, 3, 1);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, static_cast<float>(5 + 3 * 9.81));
  EXPECT_TRUE(CambiaMassa(s, 3, 4.0, &*p).Avviso.has_value());
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, static_cast<float>(5 + 4 * 9.81));
}

TEST(PesoLineare, MassChangeShiftsTheWeightForceWithANotice) {
  struct Caso {
    int famiglia;
    std::uint8_t orientamento;
    bool inglese;
    double nuovaMassa;
    float massaAttesa;
    const char* avviso;  // null: no notice
  };
  const Caso casi[] = {
      {2, 1, true, 12.0, 12.0f, "Important:\rthe force F has been updated as well"},
      {2, 1, false, 12.0, 12.0f, "Attenzione:\rè stata aggiornata anche la forza F"},
      {4, 0, false, 12.0, 12.0f, "Attenzione:\rè stata aggiornata anche la forza G"},
      {0, 5, true, 8.0, 8.0f, "Important:\rthe force L has been updated as well"},
      // The linear units NORV name the forces Fy, Fx, Fz.
      {6, 4, false, 12.0, 12.0f, "Attenzione:\rè stata aggiornata anche la forza Fy"},
      {6, 1, true, 12.0, 12.0f, "Important:\rthe force Fx has been updated as well"},
      {6, 2, true, 12.0, 12.0f, "Important:\rthe force Fz has been updated as well"},
      // Less than 0.0001 kg of change: nothing at all.
      {2, 1, true, 10.00009, 10.0f, nullptr},
      {2, 1, true, 9.99991, 10.0f, nullptr},
      // More: the mass, its weight in the force and the notice.
      {2, 1, true, 10.0002, 10.0002f, "Important:\rthe force F has been updated as well"},
      {2, 1, true, 10.006, 10.006f, "Important:\rthe force F has been updated as well"},
  };
  for (const Caso& c : casi) {
    StatoApplicazione s;
    s.Inglese = c.inglese;
    ConRecordLineare(s, c.famiglia, [](auto& r) { r.Massa = 10; });
    std::optional<PesoAggiunto> p = IngressoConPeso(s, c.famiglia, c.orientamento);
    ASSERT_TRUE(p.has_value());
    const EsitoCambioMassa e = CambiaMassa(s, c.famiglia, c.nuovaMassa, &*p);
    // The weight of the mass the record holds, on a force of 0: computed from the stored values.
    EXPECT_EQ(Forza(s, *p), static_cast<float>(static_cast<double>(c.massaAttesa) * 9.81))
        << c.famiglia << " " << c.nuovaMassa;
    EXPECT_EQ(ConRecordLineare(s, c.famiglia, [](const auto& r) { return r.Massa; }), c.massaAttesa);
    EXPECT_EQ(e.MassaCambiata, c.avviso != nullptr);
    EXPECT_EQ(e.Avviso.value_or(""), c.avviso ? c.avviso : "") << c.famiglia;
    // Back: the force without the weight is still the 0 it was.
    TogliPeso(s, *p);
    EXPECT_EQ(Forza(s, *p), 0.0f) << c.famiglia << " " << c.nuovaMassa;
  }
}

TEST(PesoLineare, WeightOnlyReplacesTheForce) {
  StatoApplicazione s;
  s.DatiSlittaT28.Massa = 4;
  s.DatiSlittaT28.ForzaG = 100;
  std::optional<PesoAggiunto> p = IngressoConPeso(s, 4, 0);
  ASSERT_TRUE(p.has_value());
  SoloPeso(s, *p);
  EXPECT_EQ(s.DatiSlittaT28.ForzaG, static_cast<float>(4 * 9.81));
  // Back then leaves no force but the weight's: 0.
  TogliPeso(s, *p);
  EXPECT_EQ(s.DatiSlittaT28.ForzaG, 0.0f);
}

}  // namespace
}  // namespace sizerion::core
