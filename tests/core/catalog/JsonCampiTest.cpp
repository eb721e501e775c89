#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/catalog/JsonCampi.h"

namespace sizerion::core {
namespace {

TEST(JsonDaTesto, RefusesEveryBadTextNamingTheSource) {
  const std::vector<std::string> testi = {
      "{\"records\": [",          // cut short
      "",                         // empty
      "{\"Massa\": 1e500}",       // beyond a double: the parser's out_of_range, not a parse_error
      "{\"Massa\": [-1e999]}",    // the same, negative and inside an array
      "{\"records\": []} extra",  // trailing text
  };
  for (const auto& t : testi) {
    SCOPED_TRACE(t);
    try {
      (void)JsonDaTesto(t, "DatiDecelQD.dec.json");
      FAIL() << "accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), "DatiDecelQD.dec.json");
    }
  }
  EXPECT_EQ(JsonDaTesto("{\"a\": [1, 2.5]}", "s")["a"][1], 2.5);
}

struct CasoIntero {
  const char* testo;  // the value of field "x"
  char lettore;       // 'I' Integer, 'B' Byte, 'D' DataIdx
  bool accettato;
  std::int64_t valore;  // Integer and Byte: the value; DataIdx: the first element
};

TEST(LettoreJson, IntegersOutsideTheirFieldAreRefusedNotWrapped) {
  const CasoIntero casi[] = {
      {"2147483647", 'I', true, 2147483647},    // the largest Integer
      {"-2147483648", 'I', true, -2147483648},  // the smallest
      {"2147483648", 'I', false, 0},            // one past
      {"-2147483649", 'I', false, 0},           // one below
      // Non-negative numbers are kept unsigned by the parser: the top of that range must not
      // wrap round to a small negative Integer (this one read as -1).
      {"18446744073709551615", 'I', false, 0},
      {"18446744071562067968", 'I', false, 0},  // would wrap to the smallest Integer
      {"255", 'B', true, 255},
      {"256", 'B', false, 0},
      {"-1", 'B', false, 0},
      {"true", 'B', true, 1},
      {"18446744073709551615", 'B', false, 0},
      {"[-5, 7]", 'D', true, -5},
      {"[4294967297]", 'D', false, 0},  // read as 1 before
      {"[-2147483649]", 'D', false, 0},
      {"[18446744073709551615]", 'D', false, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.testo) + " as " + c.lettore);
    const Json j = JsonDaTesto(std::string("{\"x\": ") + c.testo + "}", "s");
    const LettoreJson l(j, "s: record 0");
    try {
      std::int64_t v = 0;
      if (c.lettore == 'I') v = l.Integer("x");
      if (c.lettore == 'B') v = l.Byte("x");
      if (c.lettore == 'D') v = l.DataIdx("x").at(0);
      EXPECT_TRUE(c.accettato) << "accepted as " << v;
      EXPECT_EQ(v, c.valore);
    } catch (const ErroreFile& e) {
      EXPECT_FALSE(c.accettato) << e.what();
      EXPECT_EQ(e.File(), "s: record 0");
    }
  }
}

TEST(LettoreJson, DeeplyNestedValueInANumberFieldIsRefusedWithoutPrintingIt) {
  // The message once printed the value, recursing once per level: this depth overflowed the stack.
  constexpr std::size_t kProfondita = 500000;
  const std::string testo =
      "{\"Corsa\": " + std::string(kProfondita, '[') + std::string(kProfondita, ']') + "}";
  const Json j = JsonDaTesto(testo, "s");
  const LettoreJson l(j, "s: record 0");
  try {
    (void)l.Single("Corsa");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_NE(std::string(e.what()).find("not a number: an array"), std::string::npos) << e.what();
  }
  try {
    (void)l.DataCol("Corsa");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_NE(std::string(e.what()).find("an array"), std::string::npos) << e.what();
  }
}

struct CasoSingle {
  const char* testo;    // the value of field "x"
  const char* rifiuto;  // part of the refusal; nullptr when the value is taken
  float valore;
};

// A source holds the numbers a catalogue or project can use: a dump spells a damaged file's values
// as "NaN" or "Infinity", and a number beyond a float would be stored as infinity. Either used to
// build a file whose values pass every check they meet (NaN compares false).
TEST(LettoreJson, NumbersThatAreNotFiniteFloatsAreRefusedNamingTheField) {
  const CasoSingle casi[] = {
      {"2.5", nullptr, 2.5f},
      {"-0.125", nullptr, -0.125f},
      {"3.4028235e38", nullptr, std::numeric_limits<float>::max()},           // the largest float's own text
      {"3.4028235677973362e38", nullptr, std::numeric_limits<float>::max()},  // still rounds down
      {"3.4028235677973366e38", "beyond the range of a stored number", 0},    // rounds to infinity
      {"1e39", "beyond the range of a stored number", 0},
      {"-1e39", "beyond the range of a stored number", 0},
      {"\"NaN\"", "not a finite number", 0},
      {"\"Infinity\"", "not a finite number", 0},
      {"\"-Infinity\"", "not a finite number", 0},
      {"\"nan\"", "not a number", 0},
  };
  for (const auto& c : casi) {
    for (const bool serie : {false, true}) {
      SCOPED_TRACE(std::string(c.testo) + (serie ? " in an array" : ""));
      const std::string valore = serie ? std::string("[1, ") + c.testo + "]" : c.testo;
      const Json j = JsonDaTesto("{\"x\": " + valore + "}", "s");
      const LettoreJson l(j, "s: record 0");
      try {
        const float v = serie ? l.DataCol("x").at(1) : l.Single("x");
        EXPECT_EQ(c.rifiuto, nullptr) << "accepted as " << v;
        EXPECT_EQ(v, c.valore);
      } catch (const ErroreFile& e) {
        ASSERT_NE(c.rifiuto, nullptr) << e.what();
        EXPECT_EQ(e.File(), "s: record 0: field \"x\"");
        EXPECT_NE(e.Motivo().find(c.rifiuto), std::string::npos) << e.Motivo();
      }
    }
  }
}

}  // namespace
}  // namespace sizerion::core
