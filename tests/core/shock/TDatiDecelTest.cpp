#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/catalog/ErroreFile.h"
#include "core/shock/TDatiDecel.h"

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

// A file string: the 4-byte length, then the bytes as they are.
std::string Testo(const std::string& byte) {
  return Parole({static_cast<std::uint32_t>(byte.size())}) + byte;
}

// Record 0: "QD1", "Ø8" (0xD8 in Windows-1252), "DV 08"; stroke 6, 3 J, 6000 J/h, 1200 N, 40 N;
// then the damping level -3 BEFORE the mass 12.5 g; curves [1, 2], [0.5, 0.75], [1.5, 2].
const std::string kRecord0 = Testo("QD1") +
                             Testo(
                                 "\xD8"
                                 "8") +
                             Testo("DV 08") +
                             Parole({0x40C00000, 0x40400000, 0x45BB8000, 0x44960000, 0x42200000,  //
                                     0xFFFFFFFD, 0x41480000,                                      //
                                     2, 0x3F800000, 0x40000000,                                   //
                                     2, 0x3F000000, 0x3F400000,                                   //
                                     2, 0x3FC00000, 0x40000000});
// Record 1: the smallest record there is, empty strings and arrays, damping level 1, mass 0.5.
const std::string kRecord1 = Parole({0, 0, 0, 0, 0, 0, 0, 0, 1, 0x3F000000, 0, 0, 0});
const std::string kFile = Parole({2}) + kRecord0 + kRecord1;

TEST(LeggiDatiDecel, DampingLevelPrecedesMassInTheFile) {
  const auto c = LeggiDatiDecel(kFile, "DatiDecelQD.dec");
  ASSERT_EQ(c.size(), 2u);
  const auto& d = c[0];
  EXPECT_EQ(d.Codice, "QD1");
  EXPECT_EQ(d.Taglia,
            "\xC3\x98"
            "8")
      << "strings arrive as UTF-8";
  EXPECT_EQ(d.Modello, "DV 08");
  EXPECT_EQ(d.Corsa, 6.0f);
  EXPECT_EQ(d.EMaxCiclo, 3.0f);
  EXPECT_EQ(d.EMaxOra, 6000.0f);
  EXPECT_EQ(d.FUrtoMax, 1200.0f);
  EXPECT_EQ(d.SpintaMax, 40.0f);
  // Read the other way round, the level would be 1095237632 and the mass a NaN.
  EXPECT_EQ(d.LivelloSmorz, -3);
  EXPECT_EQ(d.MassaDec, 12.5f);
  EXPECT_EQ(d.EtCurva, (TDataCol{1.0f, 2.0f}));
  EXPECT_EQ(d.VImpMin, (TDataCol{0.5f, 0.75f}));
  EXPECT_EQ(d.VImpMax, (TDataCol{1.5f, 2.0f}));
  EXPECT_TRUE(c[1].Codice.empty() && c[1].Modello.empty() && c[1].EtCurva.empty());
  EXPECT_EQ(c[1].LivelloSmorz, 1);
  EXPECT_EQ(c[1].MassaDec, 0.5f);
  EXPECT_EQ(ScriviDatiDecel(c), kFile);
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

class LeggiDatiDecelCorrotto : public ::testing::TestWithParam<CasoCorrotto> {};

TEST_P(LeggiDatiDecelCorrotto, RefusedNamingFileAndRecord) {
  const auto& c = GetParam();
  try {
    (void)LeggiDatiDecel(c.byte, "DatiDecelQD.dec");
    FAIL() << c.nome << " was accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "DatiDecelQD.dec") << c.nome;
    if (c.record >= 0) {
      EXPECT_NE(e.Motivo().find("record " + std::to_string(c.record) + ":"), std::string::npos)
          << c.nome << ": " << e.what();
    } else {
      EXPECT_FALSE(NominaUnRecord(e.Motivo())) << c.nome << ": " << e.what();
    }
  }
}

// Record 0 with the last curve's count replaced.
std::string Record0ConUltimoConteggio(std::uint32_t n) {
  std::string r = kRecord0;
  r.replace(r.size() - 12, 4, Parole({n}));
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiDatiDecelCorrotto,
    ::testing::Values(
        CasoCorrotto{"empty file", "", -1}, CasoCorrotto{"negative count", Parole({0x80000000}), -1},
        // Three announced, two there: the file ends where record 2 should begin.
        CasoCorrotto{"one record missing", Parole({3}) + kRecord0 + kRecord1, 2},
        // A count no file could hold is not allocated; it fails where the data ends.
        CasoCorrotto{"huge count", Parole({0x7FFFFFFF}) + kRecord0 + kRecord1, 2},
        // Cut inside record 1's mass, which comes after its damping level.
        CasoCorrotto{"cut inside the mass", Parole({2}) + kRecord0 + kRecord1.substr(0, 38), 1},
        // A string length beyond the rest of the file.
        CasoCorrotto{"string too long", Parole({2}) + kRecord0 + Parole({0, 0, 1000}) + kRecord1.substr(12),
                     1},
        CasoCorrotto{"negative string length", Parole({1, 0xFFFFFFFE}) + kRecord0.substr(4), 0},
        // Curve counts that cannot be: negative, or more points than bytes are left.
        CasoCorrotto{"negative curve count", Parole({1}) + Record0ConUltimoConteggio(0xFFFFFFFF), 0},
        CasoCorrotto{"curve count beyond the file", Parole({1}) + Record0ConUltimoConteggio(3), 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace sizerion::core
