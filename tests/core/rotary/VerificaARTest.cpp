#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/rotary/VerificaAR.h"

namespace sizerion::core {
namespace {

// A record that carries any load of these tests: only the checks a case aims at can fail.
TDatiAttRot Largo(std::int32_t taglia, std::int32_t varianti = 0) {
  return {taglia, varianti, 1000, 1000, 100, 100, 100};
}

// Inertia 0 asks for no torque and no energy at all; 6 bar, no loads.
TDatiAR Dati(std::uint8_t serie, float angolo) {
  TDatiAR d;
  d.Serie = serie;
  d.CorsaAng = angolo;
  d.Inerzia = 0;
  d.Tempo = 1;
  d.Press = 6;
  return d;
}

Catalogo ConSerie(std::uint8_t serie, TArrDatiARSerie records) {
  Catalogo c;
  switch (serie) {
    case kSerieKA:
      c.DatiARS1 = std::move(records);
      break;
    case kSerieKB:
      c.DatiARS2 = std::move(records);
      break;
    case kSerieKC:
      c.DatiARS3 = std::move(records);
      break;
    default:
      c.DatiARHUTR = std::move(records);
      break;
  }
  return c;
}

TEST(TagliaStr, PadsOnlyTwoCharacterSizes) {
  const std::pair<std::int32_t, const char*> casi[] = {
      {8, "8"}, {10, "010"}, {32, "032"}, {99, "099"}, {100, "100"}, {1000, "1000"}, {0, "0"},
  };
  for (const auto& [taglia, atteso] : casi) EXPECT_EQ(TagliaStr(taglia), atteso) << taglia;
}

TEST(SerieAR, EachSeriesItsArrayAndNothingBeyond) {
  Catalogo c;
  EXPECT_EQ(SerieAR(c, kSerieKA), &c.DatiARS1);
  EXPECT_EQ(SerieAR(c, kSerieKB), &c.DatiARS2);
  EXPECT_EQ(SerieAR(c, kSerieKC), &c.DatiARS3);
  EXPECT_EQ(SerieAR(c, kSerieHUTR), &c.DatiARHUTR);
  EXPECT_EQ(SerieAR(c, 4), nullptr);
  EXPECT_EQ(SerieAR(c, 255), nullptr);
}

// The angle rule and the code layout of each series, on a single record that passes every other
// check. KC sizes 32 keep the version placeholder (only 22 and 40 are decided by the verification).
struct CasoAngolo {
  std::uint8_t serie;
  TDatiAttRot record;
  float angolo;
  const char* codice;  // nullptr: no code
};

TEST(VerificaAR, AngleRulesAndCodeLayoutOfEachSeries) {
  const CasoAngolo casi[] = {
      // KA: the list's angles and everything below 90 give the next list angle; beyond 360 nothing.
      {kSerieKA, Largo(40), 90, "QRK_040_090"},
      {kSerieKA, Largo(40), 45, "QRK_040_090"},
      {kSerieKA, Largo(40), 91, "QRK_040_180"},
      {kSerieKA, Largo(40), 180, "QRK_040_180"},
      {kSerieKA, Largo(40), 270, "QRK_040_270"},
      {kSerieKA, Largo(40), 360, "QRK_040_360"},
      {kSerieKA, Largo(8), 360, "QRK_8_360"},  // a one-digit size is not padded
      {kSerieKA, Largo(40), 361, nullptr},
      // KB: two windows, both ends inclusive; the fixed mark at 8.
      {kSerieKB, Largo(20), 64.9f, nullptr},
      {kSerieKB, Largo(20), 65, "QRKB020D090"},
      {kSerieKB, Largo(20), 100, "QRKB020D090"},
      {kSerieKB, Largo(20), 100.1f, nullptr},
      {kSerieKB, Largo(20), 120, nullptr},
      {kSerieKB, Largo(20), 155, "QRKB020D180"},
      {kSerieKB, Largo(20), 190, "QRKB020D180"},
      {kSerieKB, Largo(100), 190, "QRKB100D180"},
      {kSerieKB, Largo(20), 191, nullptr},
      // KC, masks other than 32: 0 to 180 inclusive, always "180".
      {kSerieKC, Largo(32, 2), 0, "QRKC032_180"},
      {kSerieKC, Largo(32, 4), 90, "QRKC032_180"},
      {kSerieKC, Largo(32, 16), 180, "QRKC032_180"},
      {kSerieKC, Largo(32, 2), 181, nullptr},
      {kSerieKC, Largo(32, 2), -1, nullptr},
      // KC, bit 7: the suffix after the angle.
      {kSerieKC, Largo(32, 128 + 8), 180, "QRKC032_180S"},
      // KC, mask 32 (external shock absorber): only near 90 and 180, and its entry carries the
      // external version at 8 at once.
      {kSerieKC, Largo(32, 32), 86.9f, nullptr},
      {kSerieKC, Largo(32, 32), 87, "QRKC0325090"},
      {kSerieKC, Largo(32, 32), 93, "QRKC0325090"},
      {kSerieKC, Largo(32, 32), 120, nullptr},
      {kSerieKC, Largo(32, 32), 177, "QRKC0325180"},
      {kSerieKC, Largo(32, 128 + 32), 183, "QRKC0325180S"},
      {kSerieKC, Largo(32, 32), 183.1f, nullptr},
      // HUTR: 0 to 180; size 20 and variant 2 have their own characters.
      {kSerieHUTR, Largo(20, 2), 180, "QUT2___A_K00"},
      {kSerieHUTR, Largo(32, 4), 0, "QUT3___B_K00"},
      {kSerieHUTR, Largo(32, 2), 90, "QUT3___A_K00"},
      {kSerieHUTR, Largo(20, 4), 181, nullptr},
  };
  for (const CasoAngolo& c : casi) {
    const EsitoVerificaAR e = VerificaAR(ConSerie(c.serie, {c.record}), Dati(c.serie, c.angolo));
    if (c.codice == nullptr) {
      EXPECT_TRUE(e.Righe.empty()) << int(c.serie) << " at " << c.angolo << ": " << e.Righe.front();
    } else {
      EXPECT_EQ(e.Righe, std::vector<std::string>{c.codice}) << int(c.serie) << " at " << c.angolo;
    }
  }
}

// Inertia 0.02 kg m², 90°, 0.5 s, computed as the verification keeps them (python3, each figure
// worked out in double from the stored floats and rounded to float):
//   θ = f32(90·π/180) = 1.5707963705062866, CReq = f32(4.5·J·θ/t²) = 0.5654866695404053,
//   Ek = f32(2·J·(θ/t)²) = 0.39478418231010437.
constexpr float kCReq = 0.5654866695404053f;
constexpr float kEk = 0.39478418231010437f;

TDatiAR Applicazione(std::uint8_t serie = kSerieKB) {
  TDatiAR d = Dati(serie, 90);
  d.Inerzia = 0.02f;
  d.Tempo = 0.5f;
  return d;
}

TEST(VerificaAR, RequiredTorqueAndEnergyInSinglePrecision) {
  const FabbisognoAR f = CalcolaFabbisognoAR(Applicazione());
  EXPECT_EQ(f.Teta, 1.5707963705062866f);
  EXPECT_EQ(f.CReq, kCReq);
  EXPECT_EQ(f.Ek, kEk);
}

TEST(VerificaAR, TorqueMustExceedTheRequirementStrictlyEnergyMayEqualItsLimit) {
  const float piuCoppia = std::nextafter(kCReq, 1.0f);
  const float menoEnergia = std::nextafter(kEk, 0.0f);
  struct Caso {
    float coppia6, cr, ekMax;
    bool ammesso;
    const char* cosa;
  };
  // At 6 bar the usable torque is Coppia6/2 − Cr, exactly, for these values.
  const Caso casi[] = {
      {2 * kCReq, 0, 100, false, "usable torque equal to the required one"},
      {2 * piuCoppia, 0, 100, true, "usable torque one step above"},
      {4, 1, 100, true, "resistant torque taken off what is left"},
      {2 * piuCoppia, 0.001f, 100, false, "resistant torque takes it below"},
      {100, 0, kEk, true, "kinetic energy equal to its limit"},
      {100, 0, menoEnergia, false, "kinetic energy one step above its limit"},
  };
  for (const Caso& c : casi) {
    TDatiAttRot r = Largo(20);
    r.Coppia6 = c.coppia6;
    r.EkMax = c.ekMax;
    TDatiAR d = Applicazione();
    d.Cr = c.cr;
    EXPECT_EQ(VerificaAR(ConSerie(kSerieKB, {r}), d).Righe.size(), c.ammesso ? 1u : 0u) << c.cosa;
  }
}

TEST(VerificaAR, ResistantTorqueOfHalfTheCatalogueTorqueRejects) {
  // No inertia: nothing required. Cr equal to 0.5·Coppia6·Press/6 leaves a usable torque of 0,
  // which is not above 0.
  TDatiAttRot r = Largo(20);
  r.Coppia6 = 3;
  TDatiAR d = Dati(kSerieKB, 90);
  d.Press = 4;
  d.Cr = 1;  // 0.5·3·4/6
  EXPECT_TRUE(VerificaAR(ConSerie(kSerieKB, {r}), d).Righe.empty());
  d.Cr = 0.99f;
  EXPECT_EQ(VerificaAR(ConSerie(kSerieKB, {r}), d).Righe.size(), 1u);
}

struct CasoCarichi {
  float fa, fr, a, b, m;
  float faMax, frMax, mMax;
  bool ammesso;
  const char* cosa;
};

TEST(VerificaCarichiAR, RatiosOfOnePassForcesBySizeMomentSummedBySignJudgedBySize) {
  const CasoCarichi casi[] = {
      {100, 0, 0, 0, 0, 100, 1, 1, true, "axial ratio exactly 1"},
      {-100, 0, 0, 0, 0, 100, 1, 1, true, "negative axial force counts by its size"},
      {100.01f, 0, 0, 0, 0, 100, 1, 1, false, "axial ratio above 1"},
      {0, -250, 0, 0, 0, 1, 250, 100, true, "radial ratio exactly 1"},
      {0, 250.1f, 0, 0, 0, 1, 250, 100, false, "radial ratio above 1"},
      // Fr·a/1000 = 100·10/1000 = 1 Nm against 1 Nm.
      {0, 100, 10, 0, 0, 1, 1000, 1, true, "moment ratio exactly 1"},
      {0, 100, 10, 0, 0, 1, 1000, 0.999f, false, "moment ratio above 1"},
      // 100·20/1000 − 50·20/1000 = 1 Nm: a negative axial force lowers the moment...
      {-50, 100, 20, 20, 0, 50, 1000, 1, true, "negative axial force against the radial lever"},
      // ...where the same force with a positive sign gives 3 Nm.
      {50, 100, 20, 20, 0, 50, 1000, 1, false, "positive axial force adds to the moment"},
      // ...while the axial check itself still takes its size.
      {-50, 100, 20, 20, 0, 40, 1000, 1, false, "axial check by size even when the moment gains"},
      // A moment that is negative overall loads the bearing as its positive twin: -2 Nm against 1 Nm
      // is twice the limit, -1 Nm is exactly the limit.
      {-100, 0, 0, 20, 0, 100, 1000, 1, false, "moment of -2 Nm against 1 Nm"},
      {-50, 0, 0, 20, 0, 100, 1000, 1, true, "moment of -1 Nm against 1 Nm"},
      // Fa = -150 N at b = 60 mm: -9 Nm, about three times a 2.9 Nm limit, either sign.
      {-150, 0, 0, 60, 0, 200, 1000, 2.9f, false, "axial force -150 N at 60 mm"},
      {150, 0, 0, 60, 0, 200, 1000, 2.9f, false, "axial force +150 N at 60 mm"},
      // An applied moment turning the other way: 2 - 3.5 = -1.5 Nm against 1 Nm.
      {0, 100, 20, 0, -3.5f, 1, 1000, 1, false, "applied moment reversing the sum"},
      // The applied moment adds with its sign: 2 − 1.5 = 0.5 Nm.
      {0, 100, 20, 0, -1.5f, 1, 1000, 0.5f, true, "applied moment with its sign"},
      // A limit of 0 leaves the ratio undefined: not admitted, whatever the load.
      {0, 0, 0, 0, 0, 0, 1000, 1, false, "no axial load against an axial limit of 0"},
      {0, 0, 0, 0, -1, 1, 1000, 0, false, "negative moment against a moment limit of 0"},
  };
  for (const CasoCarichi& c : casi) {
    TDatiAR d;
    d.Fa = c.fa;
    d.Fr = c.fr;
    d.ParA = c.a;
    d.ParB = c.b;
    d.MApp = c.m;
    const TArrDatiARSerie serie = {{20, 0, c.faMax, c.frMax, c.mMax, 1, 1}};
    EXPECT_EQ(VerificaCarichiAR(d, serie, 0), c.ammesso) << c.cosa;
  }
  TDatiAR d;
  EXPECT_FALSE(VerificaCarichiAR(d, {}, 0)) << "an index outside the array";
}

TEST(VerificaAR, UndefinedFiguresAdmitNothingAndAreReported) {
  const TArrDatiARSerie records = {Largo(20), {32, 0, 0, 1000, 100, 100, 100}, Largo(40)};
  // A zero axial limit with no axial force: 0/0 is not a pass.
  EsitoVerificaAR e = VerificaAR(ConSerie(kSerieKB, records), Dati(kSerieKB, 90));
  EXPECT_EQ(e.Righe, (std::vector<std::string>{"QRKB020D090", "QRKB040D090"}));
  EXPECT_EQ(e.NonValutabili, std::vector<std::size_t>{1});

  // A time of 0, with an inertia of either sign: no record, each one reported.
  for (const float inerzia : {0.02f, -0.02f, 0.0f}) {
    TDatiAR d = Dati(kSerieKB, 90);
    d.Inerzia = inerzia;
    d.Tempo = 0;
    e = VerificaAR(ConSerie(kSerieKB, records), d);
    EXPECT_TRUE(e.Righe.empty()) << inerzia;
    EXPECT_EQ(e.NonValutabili.size(), 3u) << inerzia;
  }

  // An angle that is not a number has no code in any series.
  for (std::uint8_t s = 0; s < kNumeroSerieAR; ++s) {
    e = VerificaAR(ConSerie(s, {Largo(20, 2)}), Dati(s, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(e.Righe.empty()) << int(s);
  }
}

TEST(VerificaAR, UnknownSeriesChecksNothing) {
  Catalogo c = ConSerie(kSerieKA, {Largo(20)});
  const EsitoVerificaAR e = VerificaAR(c, Dati(9, 90));
  EXPECT_TRUE(e.SerieSconosciuta);
  EXPECT_TRUE(e.Righe.empty());
  EXPECT_TRUE(e.CodiciRecord.empty());
}

TEST(VerificaAR, EqualCodesGiveEqualRowsExceptInSeriesKC) {
  for (const std::uint8_t s : {kSerieKA, kSerieKB, kSerieHUTR}) {
    const EsitoVerificaAR e = VerificaAR(ConSerie(s, {Largo(32, 2), Largo(32, 2)}), Dati(s, 90));
    ASSERT_EQ(e.Righe.size(), 2u) << int(s);
    EXPECT_EQ(e.Righe[0], e.Righe[1]) << int(s);
  }
  const EsitoVerificaAR e = VerificaAR(ConSerie(kSerieKC, {Largo(32, 2), Largo(32, 8)}), Dati(kSerieKC, 90));
  EXPECT_EQ(e.Righe, std::vector<std::string>{"QRKC032_180"});
}

TEST(VerificaAR, OnlyKCAndHUTRRecordsKeepTheirCode) {
  const TArrDatiARSerie records = {Largo(32, 2), Largo(50, 2), Largo(63, 4)};
  TDatiAR d = Dati(kSerieKC, 90);
  d.Inerzia = 0.02f;
  d.Tempo = 0.5f;
  TArrDatiARSerie kc = records;
  kc[1].Coppia6 = 1;  // 0.5 Nm usable: below the 0.565 Nm required
  EsitoVerificaAR e = VerificaAR(ConSerie(kSerieKC, kc), d);
  EXPECT_EQ(e.CodiciRecord, (std::vector<std::string>{"QRKC032_180", "", "QRKC063_180"}));
  d.Serie = kSerieHUTR;
  e = VerificaAR(ConSerie(kSerieHUTR, kc), d);
  EXPECT_EQ(e.CodiciRecord, (std::vector<std::string>{"QUT3___A_K00", "", "QUT3___B_K00"}));
  for (const std::uint8_t s : {kSerieKA, kSerieKB}) {
    d.Serie = s;
    e = VerificaAR(ConSerie(s, records), d);
    EXPECT_EQ(e.Righe.size(), 3u) << int(s);
    EXPECT_EQ(e.CodiciRecord, std::vector<std::string>(3)) << int(s);
  }
}

// The version of a KC code is decided by the verification when exactly one record is behind it
// and the last two digits of its size are 22 or 40: the version of that record (with flange and
// with flange and shock absorber in the catalogue), never one the record does not have.
struct CasoVersione {
  TArrDatiARSerie records;
  float angolo;
  std::vector<std::string> righe;
  const char* cosa;
};

TEST(VerificaAR, KCVersionOfACodeWithOneRecordBehindIt) {
  const CasoVersione casi[] = {
      {{Largo(22, 2)}, 180, {"QRKC0221180"}, "size 22 alone: with flange"},
      {{Largo(40, 8)}, 180, {"QRKC0403180"}, "size 40 alone: with flange and shock absorber"},
      {{Largo(122, 2)}, 180, {"QRKC1221180"}, "only the last two digits of the size count"},
      {{Largo(32, 2)}, 180, {"QRKC032_180"}, "another size alone keeps the placeholder"},
      {{Largo(22, 2), Largo(22, 4)}, 180, {"QRKC022_180"}, "size 22 behind two records"},
      {{Largo(40, 8), Largo(40, 136)}, 180, {"QRKC0403180", "QRKC0403180S"}, "the suffix makes two codes"},
      // The external version is set when the entry is added; such an entry matches no record.
      {{Largo(40, 32)}, 180, {"QRKC0405180"}, "external entry of size 40 stays external"},
      {{Largo(22, 32)}, 90, {"QRKC0225090"}, "external entry of size 22 at 90 degrees"},
      // A mask-32 record listed first gives its own entry; the next record of the same size makes
      // a second entry, which both records are behind.
      {{Largo(40, 32), Largo(40, 2)}, 180, {"QRKC0405180", "QRKC040_180"}, "external first"},
      // Listed second, it finds its placeholder code already there and adds nothing.
      {{Largo(40, 2), Largo(40, 32)}, 180, {"QRKC040_180"}, "external second"},
      {{Largo(40, 2), Largo(40, 32)}, 90, {"QRKC0401180", "QRKC0405090"}, "different angle texts"},
      // The one record's own version, whatever the size's digits would suggest.
      {{Largo(22, 4)}, 180, {"QRKC0222180"}, "size 22 alone with a shaft"},
      {{Largo(40, 16)}, 180, {"QRKC0404180"}, "size 40 alone with shaft and shock absorber"},
      {{Largo(40, 6)}, 180, {"QRKC040_180"}, "a mask that is no version decides nothing"},
  };
  for (const CasoVersione& c : casi) {
    const EsitoVerificaAR e = VerificaAR(ConSerie(kSerieKC, c.records), Dati(kSerieKC, c.angolo));
    EXPECT_EQ(e.Righe, c.righe) << c.cosa;
  }
}

TEST(SommaVersioniKC, MasksOfTheRecordsBehindTheCodeWithoutTheSuffixBit) {
  TArrDatiARSerie kc = {Largo(40, 8),   Largo(40, 32), Largo(40, 136),
                        Largo(40, 160), Largo(50, 2),  Largo(63, 4)};
  kc[5].Coppia6 = 0;  // no torque: not admitted, no code
  const EsitoVerificaAR e = VerificaAR(ConSerie(kSerieKC, kc), Dati(kSerieKC, 180));
  EXPECT_EQ(e.Righe, (std::vector<std::string>{"QRKC040_180", "QRKC040_180S", "QRKC050_180"}));
  EXPECT_EQ(SommaVersioniKC(kc, e.CodiciRecord, "QRKC040_180"), 40);
  EXPECT_EQ(SommaVersioniKC(kc, e.CodiciRecord, "QRKC040_180S"), 40);
  // A code the verification decided, or one no record is behind, sums nothing.
  EXPECT_EQ(SommaVersioniKC(kc, e.CodiciRecord, "QRKC0501180"), 0);
  EXPECT_EQ(SommaVersioniKC(kc, e.CodiciRecord, ""), 0) << "records without a code do not count";
  EXPECT_EQ(SommaVersioniKC(kc, {}, "QRKC040_180"), 0);
  // The masks one by one, in catalogue order.
  EXPECT_EQ(MaschereVersioniKC(kc, e.CodiciRecord, "QRKC040_180"), (std::vector<std::int32_t>{8, 32}));
  EXPECT_EQ(MaschereVersioniKC(kc, e.CodiciRecord, "QRKC040_180S"), (std::vector<std::int32_t>{8, 32}));
  EXPECT_TRUE(MaschereVersioniKC(kc, e.CodiciRecord, "").empty());
}

TEST(VerificaAR, TraceReplaysTheVerdictOfEveryRecord) {
  TArrDatiARSerie records = {Largo(20), Largo(32), Largo(40), Largo(50)};
  records[0].Coppia6 = 1;   // too little torque
  records[1].FaMax = 10;    // axial load too high
  records[2].EkMax = 0.1f;  // too much energy
  TDatiAR d = Applicazione(kSerieKB);
  d.Fa = 20;
  std::vector<Traccia> tracce(records.size());
  const EsitoVerificaAR e =
      VerificaAR(ConSerie(kSerieKB, records), d, [&](std::size_t i) { return &tracce[i]; });
  EXPECT_EQ(e.Righe, std::vector<std::string>{"QRKB050D090"});
  const char* fallito[] = {"torque", "axial load", "kinetic energy", nullptr};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Traccia& t = tracce[i];
    // Torque, three loads, energy and the angle, each recorded even after a failure.
    ASSERT_EQ(t.Controlli.size(), 6u) << i;
    EXPECT_EQ(t.Superata(), fallito[i] == nullptr) << i;
    for (const Controllo& c : t.Controlli) {
      const bool atteso = fallito[i] == nullptr || c.NomeEn != fallito[i];
      EXPECT_EQ(c.Superato, atteso) << i << " " << c.NomeEn;
    }
  }
  EXPECT_EQ(tracce[0].Controlli[0].NomeIt, "coppia");
  EXPECT_EQ(tracce[0].Controlli[0].Limite, static_cast<double>(kCReq));
  EXPECT_EQ(tracce[1].Controlli[1].Valore, 2.0);  // |Fa|/FaMax = 20/10
  EXPECT_EQ(tracce[3].Controlli[5].TestoValore, "90.00");
}

}  // namespace
}  // namespace sizerion::core
