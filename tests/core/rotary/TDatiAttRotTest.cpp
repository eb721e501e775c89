#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/rotary/TDatiAttRot.h"

namespace sizerion::core {
namespace {

// Little-endian bytes of 32-bit words; floats are given by their IEEE bit patterns so the fixture
// owes nothing to our writer.
std::string Parole(std::initializer_list<std::uint32_t> parole) {
  std::string s;
  for (const std::uint32_t p : parole) {
    for (int k = 0; k < 4; ++k) s += static_cast<char>((p >> (8 * k)) & 0xFF);
  }
  return s;
}

// Two records: size 40 with the KC suffix bit and mask 8, then size 22 with mask 2.
const std::string kDueRecord = Parole({2,  // count
                                       40, 136, 0x440C0000, 0x44700000, 0x41880000, 0x41180000, 0x40A00000,
                                       22, 2, 0x432A0000, 0x43910000, 0x40398000, 0x3FCA3D71, 0x3E570A3D});

TEST(LeggiDatiAR, ReadsTheFieldsInFileOrderWithoutPadding) {
  const auto s = LeggiDatiAR(kDueRecord, "DatiARS3QD.atr");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Taglia, 40);
  EXPECT_EQ(s[0].Varianti, 136);
  EXPECT_EQ(s[0].FaMax, 560.0f);
  EXPECT_EQ(s[0].FrMax, 960.0f);
  EXPECT_EQ(s[0].MMax, 17.0f);
  EXPECT_EQ(s[0].Coppia6, 9.5f);
  EXPECT_EQ(s[0].EkMax, 5.0f);
  // The second record starts at byte 32: 28 bytes per record, nothing between them.
  EXPECT_EQ(s[1].Taglia, 22);
  EXPECT_EQ(s[1].Varianti, 2);
  EXPECT_EQ(s[1].FaMax, 170.0f);
  EXPECT_EQ(s[1].FrMax, 290.0f);
  EXPECT_EQ(s[1].MMax, 2.8984375f);
  EXPECT_EQ(s[1].Coppia6, 1.58f);
  EXPECT_EQ(s[1].EkMax, 0.21f);
  EXPECT_EQ(ScriviDatiAR(s), kDueRecord);
}

TEST(LeggiDatiAR, EmptyCatalogueAndBytesAfterTheLastRecord) {
  EXPECT_TRUE(LeggiDatiAR(Parole({0}), "f").empty());
  // Only the records the count announces are read; what follows them is not looked at.
  const auto s = LeggiDatiAR(Parole({1, 8, 0, 0, 0, 0, 0, 0, 0xDEADBEEF}), "f");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Taglia, 8);
}

// "record <digit>": the message points at one record.
bool NominaUnRecord(const std::string& m) {
  for (auto p = m.find("record "); p != std::string::npos; p = m.find("record ", p + 1)) {
    if (p + 7 < m.size() && std::isdigit(static_cast<unsigned char>(m[p + 7]))) return true;
  }
  return false;
}

struct CasoCorrotto {
  const char* nome;
  std::string byte;
  int record;  // record named in the message, -1 for none
};

class LeggiDatiARCorrotto : public ::testing::TestWithParam<CasoCorrotto> {};

TEST_P(LeggiDatiARCorrotto, RefusedNamingFileAndRecord) {
  const auto& c = GetParam();
  try {
    (void)LeggiDatiAR(c.byte, "DatiARS1QD.atr");
    FAIL() << c.nome << " was accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "DatiARS1QD.atr") << c.nome;
    if (c.record >= 0) {
      EXPECT_NE(e.Motivo().find("record " + std::to_string(c.record) + ":"), std::string::npos)
          << c.nome << ": " << e.what();
    } else {
      EXPECT_FALSE(NominaUnRecord(e.Motivo())) << c.nome << ": " << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiDatiARCorrotto,
    ::testing::Values(
        // No count at all.
        CasoCorrotto{"empty file", "", -1}, CasoCorrotto{"negative count", Parole({0xFFFFFFFF}), -1},
        // The count says three, the file holds two: refused at the first missing record.
        CasoCorrotto{"one record missing", Parole({3}) + kDueRecord.substr(4), 2},
        // Cut inside the second record's torque.
        CasoCorrotto{"cut inside a record", kDueRecord.substr(0, 4 + 28 + 22), 1},
        // A count no file could hold must not be allocated; it fails where the data ends.
        CasoCorrotto{"huge count", Parole({0x7FFFFFFF}) + kDueRecord.substr(4), 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace sizerion::core
