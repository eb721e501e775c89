// The JSON forms of the linear catalogue layouts: hand-written JSON gives the hand-made bytes, the
// unused fields default to zero bytes, and the one-byte letters stay one byte.

#include <gtest/gtest.h>

#include <string>

#include "core/catalog/ErroreFile.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/linear/ByteFixture.h"

namespace sizerion::core {
namespace {

using test::ByteFixture;

// Looks up a format by its name, parses the JSON text and returns the bytes that format's Build
// writes from it, with "src.json" passed as the source file name.
std::string Build(const char* formato, const std::string& json) {
  return FormatoPerNome(formato)->Build(Json::parse(json), "src.json");
}

// Each linear catalogue file resolves to exactly one format, and several files share one: four
// ALSS files use alss-standard, and the four T28 curve files use curve-t28.
TEST(FormatiLineari, EveryLinearFileHasItsFormat) {
  const std::vector<std::pair<const char*, const char*>> attesi = {{"DatiALSSStdQD.atl", "alss-standard"},
                                                                   {"DatiALSSGdVQD.atl", "alss-standard"},
                                                                   {"DatiALSSRicQD.atl", "alss-ricircolo"},
                                                                   {"DatiALSSGmrQD.atl", "alss-standard"},
                                                                   {"DatiALSSLXStdQD.atl", "alss-lx"},
                                                                   {"DatiALSSLXGdVQD.atl", "alss-lx"},
                                                                   {"DatiALSSLXRcSQD.atl", "alss-ricircolo"},
                                                                   {"DatiCGQD.atl", "alcg"},
                                                                   {"DatiISO6432QD.atl", "guide-iso"},
                                                                   {"DatiISO15552QD.atl", "guide-iso"},
                                                                   {"DatiALT28QD.atl", "alt28"},
                                                                   {"CurveHFQD.T28", "curve-t28"},
                                                                   {"CurveHDQD.T28", "curve-t28"},
                                                                   {"CurveVFQD.T28", "curve-t28"},
                                                                   {"CurveVDQD.T28", "curve-t28"},
                                                                   {"DatiALT27QD.atl", "alt27"},
                                                                   {"CurveVM.T27", "curve-t27"},
                                                                   {"DatiALNORVQD.atl", "alnorv"}};
  for (const auto& [file, formato] : attesi) {
    // The folder prefix checks that the lookup works from a full path and not only from a bare
    // file name.
    const auto* f = FormatoPerFile(std::string("some/folder/") + file);
    // ASSERT stops the test on a missing format, so Nome is never read through a null pointer.
    ASSERT_NE(f, nullptr) << file;
    EXPECT_EQ(f->Nome, formato) << file;
  }
}

TEST(FormatiLineari, NORVJsonGivesTheFileBytes) {
  const std::string json =
      R"({"records": [{"Versione": 1, "NumeroCodice": 16, "CorsaMin": 25, "CorsaMax": 100,
      "Lettera": "C", "Montaggio": "H", "Spinta6A": 120.5, "Spinta6B": 103.75, "EnergiaMax": 0.1,
      "DistLx": 20, "FyMax": 150, "FzMax": 200, "MxMax": 2.5, "MyMax": 6, "MzMax": 5}]})";
  ByteFixture b;
  // The leading 1 is the record count. The two I32(0) are fields the JSON leaves out, written as
  // zero bytes, and Lettera and Montaggio take one byte each.
  b.I32(1).I32(1).I32(16).I32(25).I32(100).I32(0).U8('C').U8('H').F32(120.5f).F32(103.75f).I32(0);
  b.F32(0.1f).F32(20).F32(150).F32(200).F32(2.5f).F32(6).F32(5);
  EXPECT_EQ(Build("alnorv", json), b.Bytes());
}

TEST(FormatiLineari, UnusedFieldsAreDumpedOnlyWhenNotZero) {
  // Two records are identical except for Libero, 0 in the first and 77 in the second. The count 2
  // comes first.
  ByteFixture b;
  b.I32(2);
  for (const std::int32_t libero : {0, 77}) {
    b.Str("DV1008").I32(16).I32(2000).F32(16).I32(libero);
    for (int i = 0; i < 8; ++i) b.F32(1);
  }
  const auto* f = FormatoPerNome("alss-standard");
  const Json j = f->Dump(b.Bytes(), "DatiALSSStdQD.atl");
  // Dump leaves out a zero Libero. Because Build writes an absent field back as zero, the rebuilt
  // bytes still equal the fixture.
  EXPECT_FALSE(j["records"][0].contains("Libero"));
  EXPECT_EQ(j["records"][1]["Libero"], 77);
  EXPECT_EQ(f->Build(j, "x"), b.Bytes());
}

struct CasoLettera {
  const char* json;  // the Lettera field as written in the source
  int byte;          // the stored byte, -1 when the source is refused
};

TEST(FormatiLineari, LetteraIsOneWindows1252Byte) {
  const CasoLettera casi[] = {
      {R"("A")", 'A'},       {R"("")", 0},  // an empty text stands for a zero byte
      {R"("\u00e9")", 0xE9},                // é is one byte in Windows-1252
      {R"("\u20ac")", 0x80},                // so is the euro sign
      {R"("AB")", -1},                      // two letters do not fit one byte
      {R"("\u4e2d")", -1},                  // a character Windows-1252 does not have
  };
  for (const auto& c : casi) {
    // A single alss-ricircolo record is spliced around the Lettera text being tried.
    // Ammortizzatore is empty, so it writes only its 4-byte length.
    const std::string json = std::string(R"({"records": [{"Ammortizzatore": "", "Taglia": 16, "Lettera": )") +
                             c.json +
                             R"(, "CorsaMax": 1, "DistV": 0, "DistVL": 0, "DistA": 0, "DistAG": 0, "LMax": 0,
        "GMax": 0, "MaMax": 0, "MrMax": 0, "MvMax": 0, "VelAmmessa1": 0, "Massa1": 0, "VelAmmessa2": 0,
        "Massa2": 0}]})";
    if (c.byte < 0) {
      // A Lettera that cannot become one byte makes Build throw ErroreFile instead of writing
      // anything.
      EXPECT_THROW((void)Build("alss-ricircolo", json), ErroreFile) << c.json;
      continue;
    }
    const std::string b = Build("alss-ricircolo", json);
    // The 4 bytes of the record count come first, then one record of 69 bytes.
    ASSERT_EQ(b.size(), 4u + 69u) << c.json;
    // The Lettera byte sits at offset 12: 4 for the count, 4 for the empty Ammortizzatore's
    // length, and 4 for Taglia.
    EXPECT_EQ(static_cast<unsigned char>(b[4 + 4 + 4]), c.byte) << c.json;
    // Dumping and rebuilding must give back the same bytes, including the 0xE9 and 0x80 cases.
    const Json d = FormatoPerNome("alss-ricircolo")->Dump(b, "f");
    EXPECT_EQ(FormatoPerNome("alss-ricircolo")->Build(d, "f"), b) << c.json;
  }
}

TEST(FormatiLineari, CompactGuidedFileLevelArrays) {
  std::string liste;
  // Builds the fifteen JSON strings "1" to "15", separated by commas.
  for (int i = 1; i <= 15; ++i) liste += (i > 1 ? ", " : "") + std::string("\"") + std::to_string(i) + "\"";
  const std::string corpo =
      R"("CorseCG": [10, 25], "ListeCorseCG": [)" + liste +
      R"(], "records": [{"Taglia": 16, "Variante": 0, "CaricoMax": [80, 70], "MrMax": [1.5, 1],
      "EnergiaMax": 0.08}])";
  ByteFixture b;
  // The file-level arrays come first as counted integer arrays, CorseCG and then an empty
  // Riservato.
  b.Idx({10, 25}).Idx({});
  // The fifteen strings have no count before them, so their number is fixed by the layout.
  for (int i = 1; i <= 15; ++i) b.Str(std::to_string(i));
  // One record follows: Taglia, Variante as a single byte, then CaricoMax and MrMax as counted
  // float arrays, then EnergiaMax.
  b.I32(1).I32(16).U8(0).Col({80, 70}).Col({1.5f, 1}).F32(0.08f);
  EXPECT_EQ(Build("alcg", "{" + corpo + "}"), b.Bytes()) << "an absent Riservato is an empty array";

  const Json d = FormatoPerNome("alcg")->Dump(b.Bytes(), "DatiCGQD.atl");
  EXPECT_FALSE(d.contains("Riservato"));
  EXPECT_EQ(d["ListeCorseCG"].size(), 15u);
  // Fourteen strings cannot be written: the file would shift every record.
  Json quattordici = Json::parse("{" + corpo + "}");
  // erase(14) removes the fifteenth string, leaving fourteen, and Build must refuse that with
  // ErroreFile.
  quattordici["ListeCorseCG"].erase(14);
  EXPECT_THROW((void)FormatoPerNome("alcg")->Build(quattordici, "src.json"), ErroreFile);
}

TEST(FormatiLineari, T27CurveSetsAreArraysOfCurves) {
  // records holds two curve sets: the first has one point, the second is empty.
  const std::string json = R"({"records": [[{"QuotaL": 0, "Massa1": 0.2, "VelAmmessa1": 500, "Massa2": 1.5,
      "VelAmmessa2": 150}], []]})";
  ByteFixture b;
  // The bytes are the set count 2, the first set's point count 1 followed by its five floats, and
  // the second set's count 0.
  b.I32(2).I32(1).F32(0).F32(0.2f).F32(500).F32(1.5f).F32(150).I32(0);
  EXPECT_EQ(Build("curve-t27", json), b.Bytes());
  // A record given as a single object instead of an array of points is refused.
  EXPECT_THROW((void)Build("curve-t27", R"({"records": [{"QuotaL": 0}]})"), ErroreFile);
}

}  // namespace
}  // namespace sizerion::core
