// What `catalog check` warns about when a file loads but looks damaged: bytes after the last record
// and values no catalogue can hold. Hand-made files through the start-up loaders.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/linear/ByteFixture.h"

namespace sizerion::core {
namespace {

using test::ByteFixture;

const FileCatalogo& Voce(const std::string& nome) {
  for (const auto& f : ElencoFileCatalogo()) {
    if (f.Nome == nome) return f;
  }
  throw std::runtime_error(nome + " is not in the start-up list");
}

AvvisiFile Avvisi(const std::string& nome, const std::string& byte) {
  Catalogo c;
  AvvisiFile a;
  (void)Voce(nome).Carica(byte, nome, c, &a);
  return a;
}

// A rotary record: size, variants, FaMax, FrMax, MMax, Coppia6, EkMax.
ByteFixture Rotante(std::int32_t taglia, float fa, float fr, float m, float coppia, float ek) {
  ByteFixture b;
  b.I32(taglia).I32(2).F32(fa).F32(fr).F32(m).F32(coppia).F32(ek);
  return b;
}

TEST(AvvisiCatalogo, ValuesNoCatalogueCanHoldAreNamedWithFileAndRecord) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Caso {
    const char* nome;
    ByteFixture record;
    const char* avviso;  // nullptr: none
  };
  const Caso casi[] = {
      {"a sound record", Rotante(32, 560, 960, 17, 9.5f, 5), nullptr},
      // Zero is a value a catalogue holds (a missing limit); so is a negative zero.
      {"zero and negative zero", Rotante(0, 0, -0.0f, 0, 0, 0), nullptr},
      {"negative size", Rotante(-32, 1, 1, 1, 1, 1),
       "DatiARS1QD.atr: record 0: Taglia is negative, which no size can be"},
      {"negative force", Rotante(32, -560, 1, 1, 1, 1),
       "DatiARS1QD.atr: record 0: FaMax is negative, which no force can be"},
      {"infinite moment", Rotante(32, 1, 1, kInf, 1, 1),
       "DatiARS1QD.atr: record 0: MMax is not a finite number, which no moment can be"},
      {"undefined torque", Rotante(32, 1, 1, 1, kNaN, 1),
       "DatiARS1QD.atr: record 0: Coppia6 is not a finite number, which no moment can be"},
      {"negative energy limit", Rotante(32, 1, 1, 1, 1, -5),
       "DatiARS1QD.atr: record 0: EkMax is negative, which no energy limit can be"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const AvvisiFile a = Avvisi("DatiARS1QD.atr", ByteFixture().I32(1).Bytes() + c.record.Bytes());
    if (c.avviso == nullptr) {
      EXPECT_TRUE(a.empty()) << a.front();
    } else {
      EXPECT_EQ(a, (AvvisiFile{c.avviso}));
    }
  }
  // The variant field is a bit mask, not a quantity: any value is silent.
  ByteFixture v;
  v.I32(1).I32(32).I32(-1).F32(1).F32(1).F32(1).F32(1).F32(1);
  EXPECT_TRUE(Avvisi("DatiARS1QD.atr", v.Bytes()).empty());
}

TEST(AvvisiCatalogo, ArraysGiveOneWarningEachWithTheFirstBadValue) {
  // A gripper whose second curve holds two negative forces, one undefined; distances and pressures
  // are not quantities checked here.
  ByteFixture b;
  b.I32(2);
  for (int k = 0; k < 2; ++k) {
    b.Str("F").U8(0).Str(k == 0 ? "C0" : "C1").Str("").Col({-10, 20}).Col({4, 6}).I32(2);
    if (k == 0) {
      b.Col({100, 90}).Col({150, 140});
    } else {
      b.Col({100, 90}).Col({150, -1, std::numeric_limits<float>::quiet_NaN(), -2});
    }
    b.F32(0.5f).F32(2).F32(8);
    for (int i = 0; i < 5; ++i) b.I32(0);
    b.F32(k == 0 ? 6.0f : -6.0f);
    for (int i = 0; i < 4; ++i) b.I32(0);
  }
  EXPECT_EQ(Avvisi(kFileDatiPinze, b.Bytes()),
            (AvvisiFile{"DatiPinzeQD.erd: record 1: CurveForza[1][1] is negative (and 2 more values of "
                        "CurveForza[1]), which no force can be",
                        "DatiPinzeQD.erd: record 1: Corsa is negative, which no stroke can be"}));
}

TEST(AvvisiCatalogo, BytesAfterTheLastRecordAreNamed) {
  const std::string unRecord = ByteFixture().I32(1).Bytes() + Rotante(32, 1, 1, 1, 1, 1).Bytes();
  EXPECT_TRUE(Avvisi("DatiARS1QD.atr", unRecord).empty());
  EXPECT_EQ(Avvisi("DatiARS1QD.atr", unRecord + std::string(64, 'x')),
            (AvvisiFile{"DatiARS1QD.atr: 64 bytes after the last record are not read"}));
  // Also after an empty catalogue, and after the T27 curve sets, which are not plain records.
  EXPECT_EQ(Avvisi("DatiARS1QD.atr", ByteFixture().I32(0).I32(7).Bytes()),
            (AvvisiFile{"DatiARS1QD.atr: 4 bytes after the last record are not read"}));
  EXPECT_EQ(Avvisi("CurveVM.T27", ByteFixture().I32(1).I32(0).U8(1).Bytes()),
            (AvvisiFile{"CurveVM.T27: 1 byte after the last record is not read"}));
  // The file still loads whole: the records are what the count announces.
  Catalogo c;
  EXPECT_EQ(Voce("DatiARS1QD.atr").Carica(unRecord + "xyz", "DatiARS1QD.atr", c), 1u);
  EXPECT_EQ(c.DatiARS1[0].Taglia, 32);
}

TEST(AvvisiCatalogo, TheCompactGuidedCylinderHeaderIsCheckedToo) {
  ByteFixture b;
  b.Idx({10, -25}).Idx({});
  for (int i = 0; i < 15; ++i) b.Str("");
  b.I32(1).I32(16).U8(0).Col({80, 70}).Col({1.2f, 1}).F32(0.08f);
  EXPECT_EQ(Avvisi("DatiCGQD.atl", b.Bytes()),
            (AvvisiFile{"DatiCGQD.atl: CorseCG[1] is negative, which no stroke can be"}));
}

}  // namespace
}  // namespace sizerion::core
