#include <gtest/gtest.h>

#include "comune/ByteElencati.h"
#include "core/catalog/CampiJson.h"
#include "core/catalog/ErroreFile.h"
#include "core/gripper/DatiPinze.h"

namespace sizerion::core {
namespace {

using sizerion::test::ByteElencati;

// One three-jaw gripper, laid out by hand: the field order, the byte after the family name, the
// count of curves before the curves, the 52-byte tail with Corsa between the reserved blocks.
const std::string kUnRecord = ByteElencati({
    0x01, 0, 0,    0,                                              // N = 1
    0x02, 0, 0,    0,    'M',  'K',                                // Famiglia "MK"
    0x02,                                                          // Tipo 2
    0x04, 0, 0,    0,    'Q',  'H', '0',  '1',                     // Codice "QH01"
    0x01, 0, 0,    0,    0xD8,                                     // Descrizione "Ø" in Windows-1252
    0x02, 0, 0,    0,    0,    0,   0x20, 0x41, 0, 0, 0xA0, 0x41,  // DistanzeL [10, 20]
    0x01, 0, 0,    0,    0,    0,   0xC0, 0x40,                    // Pressioni [6]
    0x01, 0, 0,    0,                                              // K = 1
    0x02, 0, 0,    0,    0,    0,   0x48, 0x42, 0, 0, 0,    0,     // curve [50, 0]
    0,    0, 0,    0x3F,                                           // MassaPinza 0.5
    0,    0, 0,    0x40,                                           // PressMin 2
    0,    0, 0,    0x41,                                           // PressMax 8
    0,    0, 0,    0,    0,    0,   0,    0,    7, 0, 0,    0,    0,    0,    0,    0,
    0,    0, 0,    0,     // reserved: 0, 0, 7, 0, 0
    0,    0, 0x80, 0x40,  // Corsa 4
    0,    0, 0,    0,    0,    0,   0,    0,    0, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF,  // reserved: 0, 0,
                                                                                           // 0, -1
});

TEST(DatiPinze, ReadsAHandMadeRecordAndWritesTheSameBytes) {
  const TArrDatiPinze p = LeggiDatiPinze(kUnRecord, kFileDatiPinze);
  ASSERT_EQ(p.size(), 1u);
  const TDatiPinza& d = p[0];
  EXPECT_EQ(d.Famiglia, "MK");
  EXPECT_EQ(d.Tipo, 2);
  EXPECT_EQ(d.Codice, "QH01");
  EXPECT_EQ(d.Descrizione, "\xC3\x98");
  EXPECT_EQ(d.DistanzeL, (TDataCol{10.0f, 20.0f}));
  EXPECT_EQ(d.Pressioni, (TDataCol{6.0f}));
  EXPECT_EQ(d.CurveForza, (std::vector<TDataCol>{{50.0f, 0.0f}}));
  EXPECT_EQ(d.MassaPinza, 0.5f);
  EXPECT_EQ(d.PressMin, 2.0f);
  EXPECT_EQ(d.PressMax, 8.0f);
  EXPECT_EQ(d.Corsa, 4.0f);
  EXPECT_EQ(d.Riservato1, (std::array<std::int32_t, 5>{0, 0, 7, 0, 0}));
  EXPECT_EQ(d.Riservato2, (std::array<std::int32_t, 4>{0, 0, 0, -1}));
  EXPECT_EQ(ScriviDatiPinze(p), kUnRecord);
}

TEST(DatiPinze, ZeroRecordsIsAnEmptyCatalogue) {
  EXPECT_TRUE(LeggiDatiPinze(ByteElencati({0, 0, 0, 0}), kFileDatiPinze).empty());
}

TEST(DatiPinze, CurveCountMayDifferFromPressureCount) {
  // K is read as it stands; a record with fewer curves than pressures is kept as it is.
  TDatiPinza d;
  d.Pressioni = {4, 6};
  d.CurveForza = {{1.0f}};
  const auto p = LeggiDatiPinze(ScriviDatiPinze({d}), "f");
  EXPECT_EQ(p[0].CurveForza.size(), 1u);
  EXPECT_EQ(p[0].Pressioni.size(), 2u);
}

struct CasoCorrotto {
  const char* nota;
  std::string byte;
  const char* record;  // expected in the message; nullptr for the file's count
};

TEST(DatiPinze, DamagedFilesAreRefusedNamingFileAndRecord) {
  // K lies at byte 44.
  std::string negativo = kUnRecord;
  negativo[47] = '\xFF';  // K = 0xFF000001, negative
  std::string enorme = kUnRecord;
  enorme[47] = '\x10';  // K = 0x10000001 curves cannot be in the file
  std::string stringa = kUnRecord;
  stringa[7] = '\x80';  // the count of Famiglia is negative
  TDatiPinza lungo;
  lungo.Descrizione = std::string(30, 'x');  // longer than the least a record needs
  const std::string secondo = ScriviDatiPinze({lungo, lungo});
  const CasoCorrotto casi[] = {
      {"empty file", "", nullptr},
      {"negative record count", ByteElencati({0xFF, 0xFF, 0xFF, 0xFF}), nullptr},
      {"more records than the file can hold", ByteElencati({0x02, 0, 0, 0}) + kUnRecord.substr(4), nullptr},
      {"cut inside the tail", kUnRecord.substr(0, kUnRecord.size() - 1), "record 0"},
      {"negative curve count", negativo, "record 0"},
      {"curve count beyond the file", enorme, "record 0"},
      {"negative string count", stringa, "record 0"},
      {"second record cut short", secondo.substr(0, secondo.size() - 10), "record 1"},
  };
  for (const auto& c : casi) {
    try {
      (void)LeggiDatiPinze(c.byte, kFileDatiPinze);
      ADD_FAILURE() << c.nota << ": accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), kFileDatiPinze) << c.nota;
      if (c.record) {
        EXPECT_NE(e.Motivo().find(c.record), std::string::npos) << c.nota << ": " << e.Motivo();
      }
    }
  }
}

TEST(DatiPinze, JsonFormKeepsEveryFieldAndShowsReservedOnlyWhenSet) {
  const TDatiPinza d = LeggiDatiPinze(kUnRecord, "f")[0];
  const Json j = JsonDaRecord(d);
  EXPECT_EQ(j["Riservato1"], Json({0, 0, 7, 0, 0}));
  EXPECT_EQ(j["CurveForza"], Json::parse("[[50, 0]]"));
  const TDatiPinza indietro = RecordDaJson<TDatiPinza>(j, "src");
  EXPECT_EQ(ScriviDatiPinze({indietro}), kUnRecord);

  TDatiPinza zero;
  const Json jz = JsonDaRecord(zero);
  EXPECT_FALSE(jz.contains("Riservato1"));
  EXPECT_FALSE(jz.contains("Riservato2"));

  Json senzaCurve = j;
  senzaCurve.erase("CurveForza");
  EXPECT_THROW((void)RecordDaJson<TDatiPinza>(senzaCurve, "src"), ErroreFile);
  Json curvaPiatta = j;
  curvaPiatta["CurveForza"] = Json::parse("[1, 2]");
  EXPECT_THROW((void)RecordDaJson<TDatiPinza>(curvaPiatta, "src"), ErroreFile);
}

}  // namespace
}  // namespace sizerion::core
