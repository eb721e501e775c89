// `sizerion-cli catalog constants`: every role a catalogue maintainer looks up, in order, with the
// very texts the code builders and the options page write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/CodiciOrdine.h"
#include "core/catalog/CostantiCodici.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// The loop compares keys position by position against this table, so the object must list its keys
// in exactly this order. A count of 0 marks a role with one value, which must be a non-empty
// string; any other count marks a role with one value per item, which must be an array of exactly
// that many strings.
TEST(CostantiCodici, RolesInOrderWithArraysWhereARoleHasOneValuePerItem) {
  const Json j = CostantiCodiciJson();
  // The roles of the code fragments, then the option characters.
  const std::vector<std::pair<std::string, std::size_t>> ruoli = {
      {"P0a", 0},
      {"P1a", 0},
      {"P2a", 0},
      {"P3a", 0},
      {"P0b", 0},
      {"P1b", 0},
      {"P2b", 0},
      {"TailBase", 0},
      {"TailLX", 0},
      {"T27Prefix", 0},
      {"T27Fixed", 0},
      {"T28Prefix", 0},
      {"T28VariantF", 0},
      {"T28VariantD", 0},
      {"T28Final", 0},
      {"ISOPrefix", 0},
      {"ISOExecDigit", 0},
      {"ISOStopLetter", 0},
      {"CGPrefix", 0},
      {"CGBore100", 0},
      {"CGFirstDigit", 2},
      {"CGSecondDigit", 2},
      {"CGStopLetter", 0},
      {"CGSide", 3},
      {"NORVPrefix", 0},
      {"NORVFixedDigit", 0},
      {"NORVFinal", 0},
      {"NORVHorizontal", 0},
      {"NORVVertical", 0},
      {"NORVNoSpring", 0},
      {"NORVSensor", 2},
      {"NORVFixing", 4},
      {"NORVNoneDigits", 0},
      {"KAPrefix", 0},
      {"KBPrefix", 0},
      {"KBMark", 0},
      {"KCPrefix", 0},
      {"KCVersion", 5},
      {"KCSuffix", 0},
      {"HUTRPrefix", 0},
      {"HUTRSize20", 0},
      {"HUTRSizeOther", 0},
      {"HUTRVariant2", 0},
      {"HUTRVariantOther", 0},
      {"HUTRTail", 0},
      {"F4", 0},
      {"F2", 0},
      {"Placeholder", 0},
      {"ISOExec4Digit", 0},
      {"RodlessExtraSuffix", 0},
      {"RodlessCushioned", 0},
      {"RodlessTilterDragging", 0},
      {"RodlessTypeBase", 3},
      {"RodlessTypeABC", 3},
      {"RodlessTypeLX", 3},
      {"RodlessSealNBR", 0},
      {"RodlessSealFKM", 0},
      {"RodlessSealPolyurethane", 0},
      {"KAPinion", 2},
      {"KARotation", 2},
      {"HUTRPositions", 4},
      {"HUTRAirPassage", 3},
      {"HUTRVersion", 2},
  };
  ASSERT_TRUE(j.is_object());
  // Asserting the size first stops the test before the loop, so ruoli[k] can never be indexed past
  // the table when the object has more keys than roles.
  ASSERT_EQ(j.size(), ruoli.size());
  std::size_t k = 0;
  for (const auto& [chiave, valore] : j.items()) {
    EXPECT_EQ(chiave, ruoli[k].first) << "role " << k;
    // For example "P0a" has 0 and must be a single string, while "CGSide" has 3 and must be an
    // array of three strings.
    if (ruoli[k].second == 0) {
      EXPECT_TRUE(valore.is_string()) << chiave;
      // A role that is present but empty fails here rather than passing the type check alone.
      EXPECT_FALSE(valore.get<std::string>().empty()) << chiave;
    } else {
      ASSERT_TRUE(valore.is_array()) << chiave;
      // A role whose array is too short or too long fails here, and the next line still requires
      // every element to be a string.
      EXPECT_EQ(valore.size(), ruoli[k].second) << chiave;
      for (const auto& v : valore) EXPECT_TRUE(v.is_string()) << chiave;
    }
    ++k;
  }
}

// Most expected values are read from the CodiciOrdine constants, not written as literals, so this
// test keeps passing when a constant changes and fails only when the JSON stops following the
// constants.
TEST(CostantiCodici, ValuesAreTheConstantsTheCodesAreBuiltWith) {
  const Json j = CostantiCodiciJson();
  // Character constants become one-character strings, because the previous test requires every
  // value, single or in an array, to be a string.
  const auto testo = [](char c) { return std::string(1, c); };
  EXPECT_EQ(j["P0a"], std::string(co::PrefissiALSSAmmortizzato[0]));
  EXPECT_EQ(j["P3a"], std::string(co::PrefissiALSSAmmortizzato[3]));
  EXPECT_EQ(j["P2b"], std::string(co::PrefissiALSSDecel[2]));
  EXPECT_EQ(j["TailLX"], std::string(co::CodaALSSLX));
  EXPECT_EQ(j["ISOExecDigit"], testo(co::CifraEsecuzioneISO));
  EXPECT_EQ(j["CGSide"][0], testo(co::LatoFissaggioCG[0]));  // up
  EXPECT_EQ(j["CGSide"][2], testo(co::LatoFissaggioCG[2]));  // down
  EXPECT_EQ(j["NORVFixing"][3], testo(co::FissaggioNORV[3]));
  EXPECT_EQ(j["NORVNoneDigits"], std::string(co::CifreSenzaFissaggioNORV));
  // KC versions in the order of their masks 2, 4, 8, 16, 32.
  for (std::size_t v = 0; v < 5; ++v) EXPECT_EQ(j["KCVersion"][v], testo(co::VersioneKC[v])) << v;
  EXPECT_EQ(j["HUTRPositions"][1], std::string(co::PosizioniHUTR[1]));
  EXPECT_EQ(j["RodlessTypeABC"][2], testo(co::TipoALSSABC[2]));
  EXPECT_EQ(j["RodlessSealPolyurethane"], testo(co::GuarnizionePoliuretano));
  // The placeholder is pinned as the literal "_", so changing it breaks this test even when the
  // JSON follows the constant.
  EXPECT_EQ(j["Placeholder"], "_");
  EXPECT_EQ(j["F4"], std::string(co::F4));
}

// The printed text uses two-space indentation, opens with the "P0a" role and ends with a line
// break after the closing brace.
TEST(CostantiCodici, TextIsTheIndentedObjectWithAFinalLineBreak) {
  const std::string t = TestoCostantiCodici();
  ASSERT_TRUE(t.starts_with("{\n  \"P0a\": \"")) << t.substr(0, 40);
  EXPECT_TRUE(t.ends_with("\n}\n"));
  // Parsing the text back must give the same object, so the text carries no value the JSON lacks.
  EXPECT_EQ(JsonDaTesto(t, "constants"), CostantiCodiciJson());
  // Array elements go on lines of their own, indented four spaces; this pins "CGSide" as U, S, D
  // in that order.
  EXPECT_NE(t.find("  \"CGSide\": [\n    \"U\",\n    \"S\",\n    \"D\"\n  ],\n"), std::string::npos);
}

}  // namespace
}  // namespace sizerion::core
