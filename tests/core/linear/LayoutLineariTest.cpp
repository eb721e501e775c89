// Reader tests on hand-made bytes for every linear actuator catalogue layout, and the refusal of
// corrupt or truncated files.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "comune/ByteElencati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/linear/ByteFixture.h"
#include "core/linear/CatalogoCG.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/CatalogoT27.h"
#include "core/linear/CatalogoT28.h"

namespace sizerion::core {
namespace {

using test::ByteFixture;

using sizerion::test::ByteElencati;

// One ball-recirculating record whose string has five characters: 74 bytes, with the one byte of
// Lettera between Taglia and CorsaMax.
const std::string kRicircolo = ByteElencati({
    0x01, 0x00, 0x00, 0x00,                           // count 1
    0x05, 0x00, 0x00, 0x00, 'D', 'V', '1', '4', '1',  // Ammortizzatore "DV141"
    0x19, 0x00, 0x00, 0x00,                           // Taglia 25
    'B',                                              // Lettera
    0xE8, 0x03, 0x00, 0x00,                           // CorsaMax 1000
    0x00, 0x00, 0x00, 0x40,                           // DistV 2
    0x00, 0x00, 0xC0, 0x3F,                           // DistVL 1.5
    0x00, 0x00, 0x00, 0x41,                           // DistA 8
    0x00, 0x00, 0x00, 0x3F,                           // DistAG 0.5
    0x00, 0x00, 0x00, 0x00,                           // Libero
    0x00, 0x00, 0xC8, 0x42,                           // LMax 100
    0x00, 0x00, 0x80, 0x40,                           // GMax 4
    0x00, 0x00, 0x80, 0x41,                           // MaMax 16
    0x00, 0x00, 0x80, 0x3E,                           // MrMax 0.25
    0x00, 0x00, 0xC0, 0x3F,                           // MvMax 1.5
    0x00, 0x00, 0x80, 0x3F,                           // VelAmmessa1 1
    0x00, 0x00, 0x00, 0x3F,                           // Massa1 0.5
    0x00, 0x00, 0x80, 0x3E,                           // VelAmmessa2 0.25
    0x00, 0x00, 0x00, 0x41,                           // Massa2 8
});

// One 62-byte NORV record: the two letters at offsets 20 and 21 leave every later number at an odd
// offset of the record (and of the file).
const std::string kNORV = ByteElencati({
    0x01, 0x00, 0x00, 0x00,  // count 1
    0x02, 0x00, 0x00, 0x00,  //  0 Versione 2
    0x19, 0x00, 0x00, 0x00,  //  4 NumeroCodice 25
    0x65, 0x00, 0x00, 0x00,  //  8 CorsaMin 101
    0x90, 0x01, 0x00, 0x00,  // 12 CorsaMax 400
    0xAA, 0xBB, 0xCC, 0x0D,  // 16 unused
    'L',                     // 20 Lettera
    'V',                     // 21 Montaggio
    0x00, 0x00, 0xC8, 0x42,  // 22 Spinta6A 100
    0x00, 0x00, 0x00, 0x41,  // 26 Spinta6B 8
    0x01, 0x00, 0x00, 0x00,  // 30 unused
    0x00, 0x00, 0x80, 0x3E,  // 34 EnergiaMax 0.25
    0x00, 0x00, 0x00, 0x40,  // 38 DistLx 2
    0x00, 0x00, 0xC0, 0x3F,  // 42 FyMax 1.5
    0x00, 0x00, 0x00, 0xC0,  // 46 FzMax -2
    0x00, 0x00, 0x00, 0x3F,  // 50 MxMax 0.5
    0x00, 0x00, 0x80, 0x40,  // 54 MyMax 4
    0x00, 0x00, 0x80, 0x41,  // 58 MzMax 16
});

// The 74 bytes trace as: 4 for the string length, 5 characters, 4 for Taglia, 1 for Lettera, 4 for
// CorsaMax, then fourteen 4-byte numbers from DistV to Massa2. This gives 9 + 4 + 1 + 4 + 56 = 74.
TEST(SenzaStelo, BallRecirculatingRecordIs74BytesWithLetteraAfterTaglia) {
  ASSERT_EQ(kRicircolo.size(), 4u + 74u);
  const auto v = LeggiDatiALSSRicircolo(kRicircolo, "DatiALSSRicQD.atl");
  ASSERT_EQ(v.size(), 1u);
  const auto& d = v[0];
  // The reader marks each record it produces as valid; no Valido field is stored in the bytes.
  EXPECT_EQ(d.Valido, 1);
  EXPECT_EQ(d.Ammortizzatore, "DV141");
  EXPECT_EQ(d.Taglia, 25);
  EXPECT_EQ(d.Lettera, 'B');
  EXPECT_EQ(d.CorsaMax, 1000);
  EXPECT_EQ(d.DistV, 2.0f);
  EXPECT_EQ(d.DistVL, 1.5f);
  EXPECT_EQ(d.DistA, 8.0f);
  EXPECT_EQ(d.DistAG, 0.5f);
  EXPECT_EQ(d.LMax, 100.0f);
  EXPECT_EQ(d.GMax, 4.0f);
  EXPECT_EQ(d.MaMax, 16.0f);
  EXPECT_EQ(d.MrMax, 0.25f);
  EXPECT_EQ(d.MvMax, 1.5f);
  EXPECT_EQ(d.VelAmmessa1, 1.0f);
  EXPECT_EQ(d.Massa1, 0.5f);
  EXPECT_EQ(d.VelAmmessa2, 0.25f);
  EXPECT_EQ(d.Massa2, 8.0f);
  // Writing the record back must give the same bytes, including the Lettera byte and the Libero
  // slot, so the writer keeps the exact layout the reader takes apart.
  EXPECT_EQ(ScriviDatiALSSRicircolo(v), kRicircolo);
}

// Finds the start-up list entry whose Nome matches exactly. It throws when none matches, so a
// mistyped name fails the test with that name instead of returning a bad reference.
const FileCatalogo& Voce(const std::string& nome) {
  for (const auto& f : ElencoFileCatalogo()) {
    if (f.Nome == nome) return f;
  }
  throw std::runtime_error(nome + " is not in the start-up list");
}

// The file name alone selects the layout. The LX ball-recirculating file must be read with the
// ball-recirculating layout, not the LX layout.
TEST(SenzaStelo, LXBallRecirculatingFileUsesTheBallRecirculatingLayout) {
  Catalogo c;
  EXPECT_EQ(Voce("DatiALSSLXRcSQD.atl").Carica(kRicircolo, "DatiALSSLXRcSQD.atl", c), 1u);
  ASSERT_EQ(c.DatiALSSLXRcS.size(), 1u);
  EXPECT_EQ(c.DatiALSSLXRcS[0].Lettera, 'B');
  EXPECT_EQ(c.DatiALSSLXRcS[0].Massa2, 8.0f);
  EXPECT_EQ(FormatoPerFile("DatiALSSLXRcSQD.atl")->Nome, "alss-ricircolo");
  // The same bytes read with the LX layout take CorsaMax from the letter and the next three bytes.
  EXPECT_NE(LeggiDatiALSSLX(kRicircolo, "x")[0].CorsaMax, 1000);
}

// The standard record here takes 56 bytes: 52 bytes of fixed fields plus the 4 characters of
// "DV20". The fields are the string length 4, Taglia 4, CorsaMax 4, DistA 4, Libero 4, and nine
// 4-byte numbers (36).
TEST(SenzaStelo, StandardAndLXRecordsReadInFileOrder) {
  ByteFixture s;
  s.I32(1)
      .Str("DV20")
      .I32(32)
      .I32(5700)
      .F32(27)
      .I32(7)
      .F32(450)
      .F32(30)
      .F32(3)
      .F32(9)
      .F32(1)
      .F32(1.25f)
      .F32(0.5f)
      .F32(20);
  ASSERT_EQ(s.Size(), 4u + 52u + 4u);
  const auto st = LeggiDatiALSSGemra(s.Bytes(), "DatiALSSGmrQD.atl");
  ASSERT_EQ(st.size(), 1u);
  EXPECT_EQ(st[0].Ammortizzatore, "DV20");
  EXPECT_EQ(st[0].Taglia, 32);
  EXPECT_EQ(st[0].CorsaMax, 5700);
  EXPECT_EQ(st[0].DistA, 27.0f);
  EXPECT_EQ(st[0].Libero, 7);
  EXPECT_EQ(st[0].LMax, 450.0f);
  EXPECT_EQ(st[0].MvMax, 9.0f);
  EXPECT_EQ(st[0].Massa1, 1.25f);
  EXPECT_EQ(st[0].Massa2, 20.0f);
  EXPECT_EQ(ScriviDatiALSSStandard(st), s.Bytes());

  ByteFixture x;
  // The LX record has an empty string, which costs only its 4-byte length. After it come two ints,
  // a float, two more ints (Libero1, Libero2) and nine floats, for 60 bytes in total.
  x.I32(1).Str("").I32(40).I32(3000).F32(34).I32(1).I32(2).F32(780).F32(468).F32(72).F32(7.2f).F32(21.6f);
  x.F32(1).F32(2.2f).F32(0.3f).F32(35.2f);
  ASSERT_EQ(x.Size(), 4u + 60u);
  const auto lx = LeggiDatiALSSLX(x.Bytes(), "DatiALSSLXStdQD.atl");
  ASSERT_EQ(lx.size(), 1u);
  EXPECT_EQ(lx[0].Ammortizzatore, "");
  EXPECT_EQ(lx[0].Libero1, 1);
  EXPECT_EQ(lx[0].Libero2, 2);
  EXPECT_EQ(lx[0].LMaxPos, 780.0f);
  EXPECT_EQ(lx[0].LMaxNeg, 468.0f);
  EXPECT_EQ(lx[0].MaMax, 72.0f);
  EXPECT_EQ(lx[0].Massa2, 35.2f);
  EXPECT_EQ(ScriviDatiALSSLX(lx), x.Bytes());
}

// The reserved words are checked as well: 0x0DCCBBAA comes from the bytes AA BB CC 0D at offset
// 16, so integers are read little-endian. Unused fields are kept as they are, so that the
// write-back at the end matches.
TEST(NORV, RecordOf62BytesWithNumbersAtOddOffsets) {
  ASSERT_EQ(kNORV.size(), 4u + 62u);
  const auto v = LeggiDatiALNORV(kNORV, "DatiALNORVQD.atl");
  ASSERT_EQ(v.size(), 1u);
  const auto& d = v[0];
  EXPECT_EQ(d.Versione, 2);
  EXPECT_EQ(d.NumeroCodice, 25);
  EXPECT_EQ(d.CorsaMin, 101);
  EXPECT_EQ(d.CorsaMax, 400);
  EXPECT_EQ(d.Riservato1, 0x0DCCBBAA);
  EXPECT_EQ(d.Lettera, 'L');
  EXPECT_EQ(d.Montaggio, 'V');
  EXPECT_EQ(d.Spinta6A, 100.0f);
  EXPECT_EQ(d.Spinta6B, 8.0f);
  EXPECT_EQ(d.Riservato2, 1);
  EXPECT_EQ(d.EnergiaMax, 0.25f);
  EXPECT_EQ(d.DistLx, 2.0f);
  EXPECT_EQ(d.FyMax, 1.5f);
  EXPECT_EQ(d.FzMax, -2.0f);
  EXPECT_EQ(d.MxMax, 0.5f);
  EXPECT_EQ(d.MyMax, 4.0f);
  EXPECT_EQ(d.MzMax, 16.0f);
  EXPECT_EQ(ScriviDatiALNORV(v), kNORV);
}

TEST(T27, CatalogueAndCurveSets) {
  ByteFixture c;
  // Record layout: Taglia, two ints (the second holds -1), the Corse string, then six floats.
  c.I32(1).I32(12).I32(0).I32(-1).Str("10,25,50").F32(67.5f).F32(0.03f).F32(0.1f).F32(50).F32(1).F32(400);
  const auto cat = LeggiDatiALT27(c.Bytes(), "DatiALT27QD.atl");
  ASSERT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat[0].Taglia, 12);
  EXPECT_EQ(cat[0].Riservato2, -1);
  EXPECT_EQ(cat[0].Corse, "10,25,50");
  EXPECT_EQ(cat[0].Spinta6, 67.5f);
  EXPECT_EQ(cat[0].EnergiaMax, 0.03f);
  EXPECT_EQ(cat[0].MassaV1, 0.1f);
  EXPECT_EQ(cat[0].VelV2, 400.0f);
  EXPECT_EQ(ScriviDatiALT27(cat), c.Bytes());

  // Two sets: two curves, then none.
  ByteFixture k;
  // A curve file starts with the number of sets. Each set holds its curve count, then five floats
  // per curve in this order: QuotaL, Massa1, VelAmmessa1, Massa2, VelAmmessa2.
  k.I32(2).I32(2).F32(0).F32(0.2f).F32(500).F32(1.5f).F32(150).F32(50).F32(0.15f).F32(450).F32(1.2f).F32(120);
  // The second set declares zero curves, so it reads as an empty set and is written back as one
  // 4-byte zero.
  k.I32(0);
  const auto curve = LeggiCurveT27(k.Bytes(), "CurveVM.T27");
  ASSERT_EQ(curve.size(), 2u);
  ASSERT_EQ(curve[0].size(), 2u);
  EXPECT_EQ(curve[0][1].QuotaL, 50.0f);
  EXPECT_EQ(curve[0][1].Massa1, 0.15f);
  EXPECT_EQ(curve[0][1].VelAmmessa1, 450.0f);
  EXPECT_EQ(curve[0][1].Massa2, 1.2f);
  EXPECT_EQ(curve[0][1].VelAmmessa2, 120.0f);
  EXPECT_TRUE(curve[1].empty());
  EXPECT_EQ(ScriviCurveT27(curve), k.Bytes());
}

TEST(T28, CatalogueOf44ByteRecordsAndCurves) {
  ByteFixture c;
  // A T28 record is four ints and seven floats, 4 * 11 = 44 bytes with no strings or arrays.
  c.I32(1).I32(16).I32(1).I32(75).I32(9).F32(19).F32(13).F32(455).F32(350).F32(5.2f).F32(7.8f).F32(7.9f);
  ASSERT_EQ(c.Size(), 4u + 44u);
  const auto cat = LeggiDatiALT28(c.Bytes(), "DatiALT28QD.atl");
  ASSERT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat[0].Taglia, 16);
  EXPECT_EQ(cat[0].Curva, 1);
  EXPECT_EQ(cat[0].CorsaSlitta, 75);
  EXPECT_EQ(cat[0].Riservato, 9);
  EXPECT_EQ(cat[0].DistHa, 19.0f);
  EXPECT_EQ(cat[0].DistHr, 13.0f);
  EXPECT_EQ(cat[0].GMax, 455.0f);
  EXPECT_EQ(cat[0].LMax, 350.0f);
  EXPECT_EQ(cat[0].M1Max, 5.2f);
  EXPECT_EQ(cat[0].M2Max, 7.8f);
  EXPECT_EQ(cat[0].M3Max, 7.9f);
  EXPECT_EQ(ScriviDatiALT28(cat), c.Bytes());

  ByteFixture k;
  // The set count comes first, then one record of five columns: Masse first, VelP2 next and VelP8
  // last.
  k.I32(1).Col({0.5f, 1}).Col({0.2f, 0.1f}).Col({0.3f, 0.2f}).Col({0.4f, 0.3f}).Col({0.5f, 0.4f});
  const auto curve = LeggiCurveT28(k.Bytes(), "CurveHFQD.T28");
  ASSERT_EQ(curve.size(), 1u);
  EXPECT_EQ(curve[0].Masse, (TDataCol{0.5f, 1}));
  EXPECT_EQ(curve[0].VelP2, (TDataCol{0.2f, 0.1f}));
  EXPECT_EQ(curve[0].VelP8, (TDataCol{0.5f, 0.4f}));
  EXPECT_EQ(ScriviCurveT28(curve), k.Bytes());
}

TEST(GuidexISO, RecordWithFourArraysAndTheFlagLast) {
  ByteFixture c;
  c.I32(1).Str("QFB").I32(40).F32(50).F32(1150).F32(600);
  // The four arrays come in this order: CorseMin, CorseMax, CorseCodice, CoeffCarico. The flag
  // byte follows them at the end of the record.
  c.Col({10, 51}).Col({50, 100}).Col({50, 100}).Col({300, -0.5f, 0.001f, 0, 0, 1e-9f}).U8(2);
  const auto v = LeggiDatiGuidexISO(c.Bytes(), "DatiISO15552QD.atl");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].TipoGuida, "QFB");
  EXPECT_EQ(v[0].Taglia, 40);
  EXPECT_EQ(v[0].DistMin, 50.0f);
  EXPECT_EQ(v[0].DistMax, 1150.0f);
  EXPECT_EQ(v[0].DistRif, 600.0f);
  EXPECT_EQ(v[0].CorseMin, (TDataCol{10, 51}));
  EXPECT_EQ(v[0].CorseMax, (TDataCol{50, 100}));
  EXPECT_EQ(v[0].CorseCodice, (TDataCol{50, 100}));
  EXPECT_EQ(v[0].CoeffCarico[5], 1e-9f);
  EXPECT_EQ(v[0].ConBattute, 2) << "the stored byte is kept, any non-zero value is true";
  EXPECT_EQ(ScriviDatiGuidexISO(v), c.Bytes());
}

// In this layout the file header holds CorseCG, a second index array, and exactly 15 strings
// before the record count. The records follow: Taglia, a one-byte Variante, two columns and
// EnergiaMax.
TEST(CG, LeadingArraysAndFifteenStringsBeforeTheCount) {
  ByteFixture c;
  c.Idx({10, 25}).Idx({7});
  for (int i = 1; i <= 15; ++i) c.Str(std::to_string(i));
  c.I32(1).I32(32).U8(1).Col({230, 200}).Col({6, 5}).F32(0.35f);
  const auto f = LeggiDatiALCG(c.Bytes(), "DatiCGQD.atl");
  EXPECT_EQ(f.CorseCG, (TDataIdx{10, 25}));
  EXPECT_EQ(f.Riservato, (TDataIdx{7}));
  EXPECT_EQ(f.ListeCorseCG[0], "1");
  EXPECT_EQ(f.ListeCorseCG[14], "15");
  ASSERT_EQ(f.DatiALCG.size(), 1u);
  EXPECT_EQ(f.DatiALCG[0].Taglia, 32);
  EXPECT_EQ(f.DatiALCG[0].Variante, 1);
  EXPECT_EQ(f.DatiALCG[0].CaricoMax, (TDataCol{230, 200}));
  EXPECT_EQ(f.DatiALCG[0].MrMax, (TDataCol{6, 5}));
  EXPECT_EQ(f.DatiALCG[0].EnergiaMax, 0.35f);
  EXPECT_EQ(ScriviDatiALCG(f), c.Bytes());

  // Loading through the start-up list also copies the header arrays and strings into the Catalogo,
  // not only the records.
  Catalogo cat;
  EXPECT_EQ(Voce("DatiCGQD.atl").Carica(c.Bytes(), "DatiCGQD.atl", cat), 1u);
  EXPECT_EQ(cat.CorseCG, (TDataIdx{10, 25}));
  EXPECT_EQ(cat.ListeCorseCG[6], "7");
}

// A layout's two-record fixture, where its record count lies, and where a count inside its second
// record lies (-1 for fixed-size records).
struct Disposizione {
  // Label printed with each failure.
  const char* nome;
  // File name passed to the reader; refusals must name this file.
  std::string file;
  // A well-formed file holding two records.
  std::string byte;
  // Offset of the record count: 0, except in the compact guided layout, where the header comes
  // first.
  std::size_t offConteggio;
  // Offset of the first length or count field of the second record, or -1 when the records hold
  // none.
  long offInterno;
  // Calls the layout's reader and throws away the result, so that only acceptance or refusal is
  // observed.
  std::function<void(std::string_view, const std::string&)> leggi;
};

// Each fixture holds two records, so that a count set to 3 is exactly one too many. Its inner
// offset lands on a length that the reader must check before reading the data it covers.
std::vector<Disposizione> Disposizioni() {
  std::vector<Disposizione> v;
  {
    ByteFixture r0, r1;
    r0.Str("DV1008").I32(16).I32(2000);
    for (int i = 0; i < 10; ++i) r0.F32(1);
    r1.Str("").I32(25).I32(4000);
    for (int i = 0; i < 10; ++i) r1.F32(2);
    v.push_back({"standard", "DatiALSSStdQD.atl", ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), 0,
                 static_cast<long>(4 + r0.Size()),
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALSSStandard(d, n); }});
  }
  {
    ByteFixture r1;
    // The second record follows the ball-recirculating layout: a string, Taglia, the Lettera byte,
    // CorsaMax and fourteen floats.
    r1.Str("X").I32(32).U8('M').I32(1);
    for (int i = 0; i < 14; ++i) r1.F32(1);
    std::string b = kRicircolo + r1.Bytes();
    // kRicircolo declares one record. Its first count byte is raised to 2 so that the appended
    // record is covered.
    b[0] = 2;
    // The offset skips the count (4) and the 74-byte first record, landing on the length of the
    // string "X".
    v.push_back({"ball recirculating", "DatiALSSRicQD.atl", b, 0, 4 + 74,
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALSSRicircolo(d, n); }});
  }
  {
    ByteFixture r0, r1;
    r0.Str("DV2016").I32(32).I32(5700);
    for (int i = 0; i < 12; ++i) r0.F32(1);
    r1.Str("DV2520").I32(40).I32(5700);
    for (int i = 0; i < 12; ++i) r1.F32(1);
    v.push_back({"LX", "DatiALSSLXStdQD.atl", ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), 0,
                 static_cast<long>(4 + r0.Size()),
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALSSLX(d, n); }});
  }
  {
    ByteFixture r0, r1;
    r0.I32(8).I32(0).I32(0).Str("10,25");
    for (int i = 0; i < 6; ++i) r0.F32(1);
    r1.I32(12).I32(0).I32(0).Str("10,25,50");
    for (int i = 0; i < 6; ++i) r1.F32(1);
    // The extra 12 bytes skip the second record's three ints, landing on the length of its Corse
    // string.
    v.push_back({"T27", "DatiALT27QD.atl", ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), 0,
                 static_cast<long>(4 + r0.Size() + 12),
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALT27(d, n); }});
  }
  {
    ByteFixture k;
    k.I32(2).I32(1).F32(0).F32(0.2f).F32(500).F32(1.5f).F32(150).I32(1).F32(0).F32(0.3f).F32(500).F32(2).F32(
        150);
    // The offset skips the set count (4), the first set's curve count (4) and its one curve (5
    // floats, 20 bytes), landing on the second set's curve count.
    v.push_back({"T27 curves", "CurveVM.T27", k.Bytes(), 0, 4 + 4 + 20,
                 [](std::string_view d, const std::string& n) { (void)LeggiCurveT27(d, n); }});
  }
  {
    ByteFixture k;
    k.I32(2);
    for (int r = 0; r < 2; ++r) {
      // Each record is Taglia, curve number and stroke, then eight floats. No variable-length
      // field exists, so there is no inner offset.
      k.I32(12 + 4 * r).I32(r).I32(50);
      for (int i = 0; i < 8; ++i) k.F32(1);
    }
    v.push_back({"T28", "DatiALT28QD.atl", k.Bytes(), 0, -1,
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALT28(d, n); }});
  }
  {
    ByteFixture r0, r1;
    r0.Col({0.1f, 1}).Col({0.3f, 0.2f}).Col({0.4f, 0.3f}).Col({0.5f, 0.4f}).Col({0.6f, 0.5f});
    r1.Col({0.2f}).Col({0.3f}).Col({0.4f}).Col({0.5f}).Col({0.6f});
    v.push_back({"T28 curves", "CurveVDQD.T28", ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), 0,
                 static_cast<long>(4 + r0.Size()),
                 [](std::string_view d, const std::string& n) { (void)LeggiCurveT28(d, n); }});
  }
  {
    ByteFixture r0, r1;
    r0.Str("QFA")
        .I32(16)
        .F32(20)
        .F32(420)
        .F32(220)
        .Col({10})
        .Col({25})
        .Col({25})
        .Col({1, 2, 3, 4, 5, 6})
        .U8(0);
    r1.Str("QFB").I32(20).F32(20).F32(500).F32(260).Col({10, 26}).Col({25, 50}).Col({25, 50}).Col(
        {1, 2, 3, 4, 5, 6});
    r1.U8(1);
    v.push_back({"ISO guide units", "DatiISO6432QD.atl",
                 ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), 0,
                 static_cast<long>(4 + r0.Size() + 4 + 3 + 16),
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiGuidexISO(d, n); }});
  }
  {
    ByteFixture testa, r0, r1;
    testa.Idx({10, 20}).Idx({});
    // The compact guided header needs exactly 15 strings before the record count, which therefore
    // lies at testa.Size().
    for (int i = 0; i < 15; ++i) testa.Str("10,20");
    r0.I32(16).U8(0).Col({80, 70}).Col({1.2f, 1}).F32(0.08f);
    r1.I32(20).U8(1).Col({110, 90}).Col({2, 1.8f}).F32(0.12f);
    v.push_back({"compact guided", "DatiCGQD.atl",
                 testa.Bytes() + ByteFixture().I32(2).Bytes() + r0.Bytes() + r1.Bytes(), testa.Size(),
                 static_cast<long>(testa.Size() + 4 + r0.Size() + 5),
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALCG(d, n); }});
  }
  {
    // The 4-byte count is dropped from the copy so that the record repeats. Byte 0 is then set to
    // 2 to cover both records.
    std::string b = kNORV + kNORV.substr(4);
    b[0] = 2;
    v.push_back({"NORV", "DatiALNORVQD.atl", b, 0, -1,
                 [](std::string_view d, const std::string& n) { (void)LeggiDatiALNORV(d, n); }});
  }
  return v;
}

// Runs the reader and returns the error message; fails the test when the bytes are accepted or the
// message does not name the file.
std::string Rifiuto(const Disposizione& d, const std::string& byte, const std::string& caso) {
  // Only ErroreFile is caught. Any other exception escapes and fails the test rather than counting
  // as a refusal.
  try {
    d.leggi(byte, d.file);
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), d.file) << d.nome << ", " << caso;
    return e.what();
  }
  // Reached only when the reader returned normally on bytes it should have refused.
  ADD_FAILURE() << d.nome << ", " << caso << ": accepted";
  return {};
}

// Overwrites 4 bytes at off with v in little-endian order. The value is cast to uint32 first so
// that negative values shift without sign issues; off + 4 must not exceed b.size().
void ScriviInteger(std::string& b, std::size_t off, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[off + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Every fixture must load intact, so the refusals below come from the edits the tests make and not
// from a faulty fixture.
TEST(LinearLayouts, FixturesReadWhole) {
  for (const auto& d : Disposizioni()) EXPECT_NO_THROW(d.leggi(d.byte, d.file)) << d.nome;
}

TEST(LinearLayouts, EveryTruncationIsRefusedNamingTheFile) {
  // A file cut anywhere, even between two records, never yields records with missing fields.
  for (const auto& d : Disposizioni()) {
    // The cut length runs from 0, meaning no bytes at all, up to one byte short of the full file.
    // This covers cuts inside the count, inside fields, and exactly at record boundaries.
    for (std::size_t n = 0; n < d.byte.size(); ++n) {
      (void)Rifiuto(d, d.byte.substr(0, n), "cut at " + std::to_string(n));
    }
  }
}

TEST(LinearLayouts, CorruptCountsAreRefusedBeforeAllocating) {
  for (const auto& d : Disposizioni()) {
    // The three count edits below overwrite the same 4 bytes each time, so each case sees only its
    // own value.
    std::string b = d.byte;
    // A record count far beyond the file: refused, nothing allocated for it.
    ScriviInteger(b, d.offConteggio, 0x7FFFFFFF);
    (void)Rifiuto(d, b, "huge record count");
    // A negative record count.
    ScriviInteger(b, d.offConteggio, -1);
    (void)Rifiuto(d, b, "negative record count");
    // One record more than the file holds.
    ScriviInteger(b, d.offConteggio, 3);
    (void)Rifiuto(d, b, "one record too many");
    // Fixed-size layouts have no inner count to corrupt.
    if (d.offInterno < 0) continue;
    // A string or array count inside the second record: the message names record 1.
    for (const std::int32_t n : {-2, 0x40000000, static_cast<std::int32_t>(d.byte.size())}) {
      std::string c = d.byte;
      ScriviInteger(c, static_cast<std::size_t>(d.offInterno), n);
      const std::string m = Rifiuto(d, c, "inner count " + std::to_string(n));
      // Records are numbered from zero in messages, so "record 1" is the second record, where the
      // edit was made.
      EXPECT_NE(m.find("record 1"), std::string::npos) << d.nome << ": " << m;
    }
  }
}

// A record a check cannot evaluate: its bytes, the reason its predicate gives (nullptr when it can be
// evaluated), and how to read it and ask.
struct CasoNonValutabile {
  // Label for the case, printed on failure.
  const char* nome;  // what the record lacks
  // A one-record file in the layout under test.
  std::string byte;
  // Reads the bytes, checks that writing them back gives the same bytes, and returns the
  // predicate's reason, if any.
  std::function<std::optional<std::string>(std::string_view, const std::string&)> leggiEMotivo;
  const char* motivo;  // expected in the reason; nullptr: the record can be evaluated
};

TEST(LinearLayouts, RecordsTheChecksCannotEvaluateLoadAndSayWhy) {
  // Such records are read as they stand (a file the program always read must still load, and the
  // bytes must come back unchanged); their predicate says why the checks leave them out.
  auto iso = [](const TDataCol& min, const TDataCol& max, const TDataCol& cod, const TDataCol& co) {
    ByteFixture b;
    b.I32(1).Str("QFA").I32(16).F32(20).F32(420).F32(220).Col(min).Col(max).Col(cod).Col(co).U8(0);
    return b.Bytes();
  };
  // Builds a compact guided file whose CorseCG holds three strokes, so load and torque columns
  // need at least three values.
  auto cg = [](std::uint8_t variante, const TDataCol& carico, const TDataCol& mr) {
    ByteFixture b;
    b.Idx({10, 20, 25}).Idx({});
    for (int i = 0; i < 15; ++i) b.Str("");
    // The variant is written as its single byte, so values other than 0 and 1 reach the predicate.
    b.I32(1).I32(16).U8(variante).Col(carico).Col(mr).F32(0.1f);
    return b.Bytes();
  };
  // Builds a one-set T28 curve file. The grid masses fill the first four columns and p8 is the
  // last speed column.
  auto t28 = [](const TDataCol& m, const TDataCol& p8) {
    ByteFixture b;
    b.I32(1).Col(m).Col(m).Col(m).Col(m).Col(p8);
    return b.Bytes();
  };
  const auto leggiIso = [](std::string_view d, const std::string& n) {
    const auto v = LeggiDatiGuidexISO(d, n);
    EXPECT_EQ(ScriviDatiGuidexISO(v), d);
    // at(0) throws if the reader produced no record, and the loop's ASSERT_NO_THROW reports that
    // as a failure.
    return MotivoNonValutabile(v.at(0));
  };
  const auto leggiCg = [](std::string_view d, const std::string& n) {
    const auto f = LeggiDatiALCG(d, n);
    EXPECT_EQ(ScriviDatiALCG(f), d);
    return MotivoNonValutabile(f.DatiALCG.at(0), f.CorseCG);
  };
  const auto leggiT28 = [](std::string_view d, const std::string& n) {
    const auto v = LeggiCurveT28(d, n);
    EXPECT_EQ(ScriviCurveT28(v), d);
    return MotivoNonValutabile(v.at(0));
  };
  const std::vector<CasoNonValutabile> casi = {
      // IndiceCorsa reads CorseMin[0] and the last CorseMax.
      {"no lower stroke bound", iso({}, {25}, {25}, {1, 2, 3, 4, 5, 6}), leggiIso, "no lower stroke bound"},
      {"no stroke range", iso({10}, {}, {}, {1, 2, 3, 4, 5, 6}), leggiIso, "no stroke range"},
      // The code stroke is taken at the index of the stroke range.
      {"fewer code strokes than ranges", iso({10}, {25, 50}, {25}, {1, 2, 3, 4, 5, 6}), leggiIso,
       "1 code strokes for 2 stroke ranges"},
      // The load polynomial is evaluated from c5 down.
      {"five coefficients", iso({10}, {25}, {25}, {1, 2, 3, 4, 5}), leggiIso, "5 coefficients"},
      // The variant chooses one of two digit pairs.
      {"variant 2", cg(2, {1, 1, 1}, {1, 1, 1}), leggiCg, "variant 2"},
      // Loads and torques are taken at the position of the stroke in CorseCG.
      {"loads shorter than the stroke list", cg(0, {1, 1}, {1, 1, 1}), leggiCg, "2 loads and 3 torques"},
      {"torques shorter than the stroke list", cg(1, {1, 1, 1}, {1, 1}), leggiCg, "3 loads and 2 torques"},
      // The speed columns are interpolated at the grid masses, at least on one segment.
      {"speed column shorter than the grid", t28({0.1f, 1}, {0.5f}), leggiT28,
       "do not match its 2 grid masses"},
      {"empty grid", t28({}, {}), leggiT28, "fewer than two grid masses"},
      {"a single grid mass", t28({0.5f}, {0.2f}), leggiT28, "fewer than two grid masses"},
      // The limits themselves: more values than needed can be evaluated.
      {"more loads than strokes", cg(1, {1, 1, 1, 1}, {1, 1, 1}), leggiCg, nullptr},
      {"more code strokes and coefficients", iso({10}, {25}, {25, 50}, {1, 2, 3, 4, 5, 6, 7}), leggiIso,
       nullptr},
      {"two grid masses", t28({0.5f, 1}, {0.2f, 0.1f}), leggiT28, nullptr},
  };
  for (const auto& c : casi) {
    std::optional<std::string> motivo;
    // Reading and asking must never throw for these records; a refusal would mean such a file no
    // longer loads.
    ASSERT_NO_THROW(motivo = c.leggiEMotivo(c.byte, "F.atl")) << c.nome;
    if (c.motivo == nullptr) {
      // The reason, if one is unexpectedly present, is printed with the failure.
      EXPECT_FALSE(motivo.has_value()) << c.nome << ": " << motivo.value_or("");
    } else {
      ASSERT_TRUE(motivo.has_value()) << c.nome;
      // Only a fragment of the reason is required, so the messages can carry further detail.
      EXPECT_NE(motivo->find(c.motivo), std::string::npos) << c.nome << ": " << *motivo;
    }
  }
}

TEST(LinearLayouts, RecordsTheChecksCannotEvaluateAreWarnedAboutAtStartUp) {
  // The start-up loaders take such files; with warnings asked for, each record left out is named.
  Catalogo c;
  AvvisiFile avvisi;
  ByteFixture iso;
  iso.I32(2);
  iso.Str("QFA")
      .I32(16)
      .F32(20)
      .F32(420)
      .F32(220)
      .Col({10})
      .Col({25})
      .Col({25})
      .Col({1, 2, 3, 4, 5, 6})
      .U8(0);
  // The second record has empty CorseMax and CorseCodice. It is still loaded, which is why the
  // count returned below is 2, and it draws the one warning.
  iso.Str("QFB").I32(20).F32(20).F32(420).F32(220).Col({10}).Col({}).Col({}).Col({1, 2, 3, 4, 5, 6}).U8(0);
  EXPECT_EQ(Voce("DatiISO6432QD.atl").Carica(iso.Bytes(), "DatiISO6432QD.atl", c, &avvisi), 2u);
  EXPECT_EQ(avvisi, (AvvisiFile{"DatiISO6432QD.atl: record 1: left out of the checks: the guide unit has no "
                                "stroke range"}));
  // Without warnings asked for, the same file loads the same.
  Catalogo d;
  // The warnings argument is left out here; loading must not depend on it.
  EXPECT_EQ(Voce("DatiISO6432QD.atl").Carica(iso.Bytes(), "DatiISO6432QD.atl", d), 2u);
  EXPECT_TRUE(d.DatiISO6432[1].CorseMax.empty());
}

TEST(LinearLayouts, CurveFilesThatMissRecordsLoadAndSayWhich) {
  Catalogo c;
  ByteFixture t27;
  t27.I32(2);
  for (int i = 0; i < 2; ++i) {
    t27.I32(12 + 4 * i).I32(0).I32(0).Str("10,25");
    for (int k = 0; k < 6; ++k) t27.F32(1);
  }
  // The T27 catalogue is loaded first, so the curve file loaded next has two records to be matched
  // against.
  ASSERT_EQ(Voce("DatiALT27QD.atl").Carica(t27.Bytes(), "DatiALT27QD.atl", c), 2u);
  // One curve set for two records: it loads, record 1 has no set and is left out.
  ByteFixture un;
  // One curve set that declares zero curves, for a catalogue of two records.
  un.I32(1).I32(0);
  AvvisiFile avvisi;
  EXPECT_EQ(Voce("CurveVM.T27").Carica(un.Bytes(), "CurveVM.T27", c, &avvisi), 1u);
  EXPECT_FALSE(MotivoNonValutabile(c.DatiALT27[0], 0, c.CurveVMT27).has_value());
  ASSERT_TRUE(MotivoNonValutabile(c.DatiALT27[1], 1, c.CurveVMT27).has_value());
  EXPECT_EQ(avvisi,
            (AvvisiFile{"DatiALT27QD.atl: record 1: left out of the checks with CurveVM.T27: the curve "
                        "file holds no curve set for it (1 sets)"}));
  ByteFixture due;
  // Two empty sets, one per record, so neither record lacks a set and no warning is given.
  due.I32(2).I32(0).I32(0);
  avvisi.clear();
  EXPECT_EQ(Voce("CurveVM.T27").Carica(due.Bytes(), "CurveVM.T27", c, &avvisi), 2u);
  EXPECT_TRUE(avvisi.empty());

  ByteFixture t28;
  t28.I32(2);
  for (int curva : {0, 1}) {
    // The two records ask for curve 0 and curve 1 respectively.
    t28.I32(16).I32(curva).I32(50);
    for (int k = 0; k < 8; ++k) t28.F32(1);
  }
  ASSERT_EQ(Voce("DatiALT28QD.atl").Carica(t28.Bytes(), "DatiALT28QD.atl", c), 2u);
  ByteFixture una;
  // One set with a single column of two masses, so only curve 0 exists and record 1's curve 1 is
  // missing.
  una.I32(1).Col({1, 2}).Col({1, 1}).Col({1, 1}).Col({1, 1}).Col({1, 1});
  // Each of the four T28 curve files is checked against the same catalogue and gives the same
  // warning, naming that file.
  for (const char* f : {"CurveHFQD.T28", "CurveHDQD.T28", "CurveVFQD.T28", "CurveVDQD.T28"}) {
    avvisi.clear();
    EXPECT_EQ(Voce(f).Carica(una.Bytes(), f, c, &avvisi), 1u) << f;
    ASSERT_EQ(avvisi.size(), 1u) << f;
    EXPECT_EQ(avvisi[0], std::string("DatiALT28QD.atl: record 1: left out of the checks with ") + f +
                             ": no curve 1 in the curve set (1 curves)");
  }
  // All four curve tables now hold the one-curve set, so record 0 can be evaluated and record 1
  // cannot.
  EXPECT_FALSE(MotivoNonValutabile(c.DatiALT28[0], c.CurveHFT28).has_value());
  EXPECT_TRUE(MotivoNonValutabile(c.DatiALT28[1], c.CurveVDT28).has_value());
}

}  // namespace
}  // namespace sizerion::core
