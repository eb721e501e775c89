/*
 * Tests the binary catalogue reader and writer. LettoreBinario reads little-endian integers,
 * floats and bytes, strings prefixed by a 4-byte count and converted from Windows-1252, and
 * counted float and index arrays, either from bytes in memory or from a FileInLettura that keeps
 * only a window of the file in memory. Malformed data throws ErroreFile, which names the file and,
 * after ImpostaRecord, the record. ScrittoreBinario writes the same layout, so what it writes
 * reads back unchanged. LeggiFileIntero and FileInLettura refuse missing files, folders and files
 * over a size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "comune/ByteElencati.h"
#include "comune/CartellaTemporanea.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

using sizerion::test::ByteElencati;

// The bytes, in order: FE FF FF FF is -2; 00 00 C0 3F is 1.5f (0x3FC00000); 07 is the byte; count
// 2 then 'a' 'b'; count 1 then 00 00 00 40, which is 2.0f; count 1 then 02 01 00 00, which is 258.
// That is 31 bytes, so Finito is true only once every field has been consumed.
TEST(LettoreBinario, ReadsLittleEndianPrimitives) {
  // Integer -2, Single 1.5, byte 7, String "ab", TDataCol [2.0], TDataIdx [258]
  const std::string b =
      ByteElencati({0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0x07, 0x02, 0, 0,    0,    'a', 'b', 1,
                    0,    0,    0,    0,    0,    0,    0x40, 1,    0,    0,    0, 0x02, 0x01, 0,   0});
  LettoreBinario r(b, "f");
  EXPECT_EQ(r.LeggiInteger(), -2);
  EXPECT_EQ(r.LeggiSingle(), 1.5f);
  EXPECT_EQ(r.LeggiByte(), 7);
  EXPECT_EQ(r.LeggiStringa(), "ab");
  EXPECT_EQ(r.LeggiDataCol(), TDataCol{2.0f});
  EXPECT_EQ(r.LeggiDataIdx(), TDataIdx{258});
  EXPECT_TRUE(r.Finito());
}

TEST(LettoreBinario, StringIsConvertedFromWindows1252) {
  // The count 3 counts stored bytes, not UTF-8 bytes: the single byte 0xE0 comes out as the two
  // bytes C3 A0.
  const std::string b = ByteElencati({3, 0, 0, 0, 'U', 'n', 0xE0});  // "Unà"
  LettoreBinario r(b, "f");
  EXPECT_EQ(r.LeggiStringa(), "Un\xC3\xA0");
}

struct CasoCorrotto {
  const char* nome;
  std::string byte;
  // The field cosa picks which reader the parameterised test calls on the bytes.
  int cosa;  // 0 integer, 1 string, 2 DataCol, 3 DataIdx
};

// This PrintTo overload makes gtest show the case name in a failure message instead of dumping the
// raw bytes.
void PrintTo(const CasoCorrotto& c, std::ostream* os) { *os << c.nome; }

class LettoreCorrotto : public ::testing::TestWithParam<CasoCorrotto> {};

TEST_P(LettoreCorrotto, ThrowsNamingFileAndRecord) {
  const auto& c = GetParam();
  LettoreBinario r(c.byte, "Dati.atl");
  // Setting record 3 is what makes "record 3" appear in the error text checked below.
  r.ImpostaRecord(3);
  try {
    switch (c.cosa) {
      case 0:
        (void)r.LeggiInteger();
        break;
      case 1:
        (void)r.LeggiStringa();
        break;
      case 2:
        (void)r.LeggiDataCol();
        break;
      default:
        (void)r.LeggiDataIdx();
        break;
    }
    FAIL() << c.nome << " was accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "Dati.atl");
    EXPECT_NE(std::string(e.what()).find("record 3"), std::string::npos) << e.what();
  }
}

// Case names contain spaces, which gtest parameter names cannot hold, so the names are built from
// the index. In the cases, 0x7FFFFFFF asks for over two thousand million floats, "one element
// short" gives count 2 with only 1.0f, and 00 00 00 80 is the smallest int.
INSTANTIATE_TEST_SUITE_P(
    Casi, LettoreCorrotto,
    ::testing::Values(
        // Short data gives an error, never a zero value.
        CasoCorrotto{"three bytes of an integer", ByteElencati({1, 2, 3}), 0},
        CasoCorrotto{"string count beyond the file", ByteElencati({5, 0, 0, 0, 'a'}), 1},
        CasoCorrotto{"negative string count", ByteElencati({0xFF, 0xFF, 0xFF, 0xFF}), 1},
        // A huge count must be refused before anything is allocated.
        CasoCorrotto{"huge array count", ByteElencati({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}), 2},
        CasoCorrotto{"array one element short", ByteElencati({2, 0, 0, 0, 0, 0, 0x80, 0x3F}), 2},
        CasoCorrotto{"negative index count", ByteElencati({0, 0, 0, 0x80}), 3}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// LeggiConteggio takes the fewest bytes one record needs: 3 records of 8 bytes need 24, but only 8
// follow the count; at 1 byte each, 3 fits.
TEST(LettoreBinario, RecordCountMustFitTheFile) {
  const std::string b = ByteElencati({3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  LettoreBinario r(b, "f");
  EXPECT_THROW((void)r.LeggiConteggio(4 + 4), ErroreFile);  // 3 records of at least 8 bytes: no
  // A fresh reader reads the count from offset 0 again, wherever the refused read left the first
  // one.
  LettoreBinario r2(b, "f");
  EXPECT_EQ(r2.LeggiConteggio(1), 3);
}

// Written as UTF-8 and stored as Windows-1252, "à" becomes E0 and "€" becomes 80;
// LeggiStringaGrezza returns the stored bytes without converting them. The float 0.1f is compared
// exactly, so its four bytes must round-trip unchanged.
TEST(ScrittoreBinario, IsTheInverseOfTheReader) {
  ScrittoreBinario w;
  w.ScriviInteger(-7);
  w.ScriviSingle(0.1f);
  w.ScriviFlag(true);
  w.ScriviStringa("Unit\xC3\xA0 \xE2\x82\xAC");  // "Unità €"
  w.ScriviDataCol({1.0f, -2.5f});
  w.ScriviDataIdx({});
  LettoreBinario r(w.Dati(), "f");
  EXPECT_EQ(r.LeggiInteger(), -7);
  EXPECT_EQ(r.LeggiSingle(), 0.1f);
  EXPECT_TRUE(r.LeggiFlag());
  EXPECT_EQ(r.LeggiStringaGrezza(), std::string("Unit\xE0 \x80"));
  EXPECT_EQ(r.LeggiDataCol(), (TDataCol{1.0f, -2.5f}));
  EXPECT_TRUE(r.LeggiDataIdx().empty());
  EXPECT_TRUE(r.Finito());
}

TEST(LeggiFileIntero, MissingFileNamesIt) {
  try {
    (void)LeggiFileIntero("/nonexistent/DatiPinzeQD.erd", "DatiPinzeQD.erd");
    FAIL();
  } catch (const ErroreFile& e) {
    // The error names the display name passed as the second argument, not the path.
    EXPECT_EQ(e.File(), "DatiPinzeQD.erd");
  }
}

TEST(LeggiFileIntero, FolderIsRefusedNamingIt) {
  try {
    (void)LeggiFileIntero("/tmp", "DatiPinzeQD.erd");
    FAIL();
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "DatiPinzeQD.erd");
    EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos);
  }
}

// Reading straight from a file keeps only a window of it in memory; what is read must be what the
// same bytes give in memory, wherever a field or an array falls against the window's edge, and an
// array larger than the window must come whole.
TEST(LettoreBinario, FromAFileReadsWhatTheBytesHoldAcrossTheWindow) {
  const test::CartellaTemporanea cartella("sizerion-lettore");
  const std::string percorso = (cartella.Percorso() / "f.bin").string();
  ScrittoreBinario w;
  for (int i = 0; i < 300000; ++i) w.ScriviInteger(i);                // 1.2 MB of integers
  w.ScriviDataCol(TDataCol(400000, 0.5f));                            // a 1.6 MB array
  // The fields before this take 1,200,000 + 4 + 1,600,000 = 2,800,004 bytes; this 7-byte string
  // leaves the offset odd (2,800,011), so the small arrays after it are not 4-byte aligned.
  w.ScriviStringa(std::string(3, 'a'));                               // whatever the offset now is
  // Each small array takes 12 bytes (count and two floats), 840,000 bytes in all, so many fields
  // cross the window's edge.
  for (int i = 0; i < 70000; ++i) w.ScriviDataCol({1.0f * i, 2.0f});  // many small arrays
  w.ScriviByte(9);
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before it is opened for reading.
  std::ofstream(percorso, std::ios::binary) << w.Dati();

  LettoreBinario r(std::make_unique<FileInLettura>(percorso, "f.bin", kSenzaLimite, "test"));
  EXPECT_EQ(r.Rimanenti(), w.Dati().size());
  for (int i = 0; i < 300000; ++i) {
    // FAIL() is fatal and returns at once, so a misread stops at the first wrong integer instead
    // of reporting thousands of failures.
    if (r.LeggiInteger() != i) FAIL() << "integer " << i;
  }
  const TDataCol grande = r.LeggiDataCol();
  ASSERT_EQ(grande.size(), 400000u);
  EXPECT_EQ(grande[399999], 0.5f);
  EXPECT_EQ(r.LeggiStringa(), "aaa");
  for (int i = 0; i < 70000; ++i) {
    const TDataCol c = r.LeggiDataCol();
    if (c != TDataCol{1.0f * i, 2.0f}) FAIL() << "array " << i;
  }
  EXPECT_EQ(r.LeggiByte(), 9);
  EXPECT_TRUE(r.Finito());
  try {
    (void)r.LeggiByte();
    FAIL() << "read past the end";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "f.bin");
    // The error names the offset equal to the file's size, the first byte that is not there.
    EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(w.Dati().size())), std::string::npos)
        << e.what();
  }
}

TEST(FileInLettura, AFileOverTheLimitIsRefusedBeforeItIsRead) {
  const test::CartellaTemporanea cartella("sizerion-lettore");
  const auto percorso = cartella.Percorso() / "DatiPinzeQD.erd";
  std::ofstream(percorso, std::ios::binary) << "abcd";
  // Sparse: the size alone decides.
  std::filesystem::resize_file(percorso, kMassimoFileCatalogo + 1);
  try {
    FileInLettura f(percorso.string(), "DatiPinzeQD.erd", kMassimoFileCatalogo, "catalogue");
    FAIL() << "opened";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "DatiPinzeQD.erd");
    // 268435457 is 256 MiB (268435456) plus one byte.
    EXPECT_EQ(e.Motivo(), "is too large to be a catalogue file (268435457 bytes; the largest is 256 MiB)");
  }
  // A file of exactly the limit opens, so the limit itself is allowed.
  std::filesystem::resize_file(percorso, kMassimoFileCatalogo);
  EXPECT_EQ(
      FileInLettura(percorso.string(), "DatiPinzeQD.erd", kMassimoFileCatalogo, "catalogue").Dimensione(),
      kMassimoFileCatalogo);
  // A limit one byte lower refuses the same file.
  EXPECT_THROW((void)LeggiFileIntero(percorso.string(), "x", kMassimoFileCatalogo - 1, "catalogue"),
               ErroreFile);
}

}  // namespace
}  // namespace sizerion::core
