/*
 * Tests a case-insensitive text order that puts symbols before digits before letters, and a sort
 * built on it that keeps equal texts in their input order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/OrdineTesti.h"

namespace sizerion::core {
namespace {

TEST(ConfrontaTestiSenzaMaiuscole, RanksSymbolsDigitsLettersIgnoringCase) {
  struct Caso {
    const char* a;
    const char* b;
    int segno;
    const char* perche;
  };
  const Caso casi[] = {
      {"abc", "ABC", 0, "case does not count"},
      {"QGPA", "qgpb", -1, "letters by their capitals"},
      {"_", "0", -1, "the placeholder before digits (plain byte order would put it after)"},
      {"9", "A", -1, "digits before letters"},
      {"Z", "a", 1, "a before Z once case is ignored (plain byte order says otherwise)"},
      {"_", "a", -1, "symbols before letters of either case"},
      {"QGPA016", "QGPA0162050", -1, "a text before its continuations"},
      {"", "", 0, "empty texts"},
  };
  for (const Caso& c : casi) {
    const int r = ConfrontaTestiSenzaMaiuscole(c.a, c.b);
    // Only the sign of the comparison is specified, so it is folded to -1, 0 or 1. The reversed
    // call checks that swapping the texts flips the sign.
    EXPECT_EQ((r > 0) - (r < 0), c.segno) << c.a << " vs " << c.b << ": " << c.perche;
    const int inverso = ConfrontaTestiSenzaMaiuscole(c.b, c.a);
    EXPECT_EQ((inverso > 0) - (inverso < 0), -c.segno) << c.b << " vs " << c.a;
  }
}

TEST(OrdinaTestiSenzaMaiuscole, SortsAndKeepsEqualTextsInTheirOrder) {
  // "qgpa016b" and "QGPA016B" compare equal, so the sort must leave them in the order they were
  // given.
  std::vector<std::string> t = {"QGPA032", "qgpa016b", "QGPA016B", "QGPA016_", "QGPA0161", "QGPA016"};
  OrdinaTestiSenzaMaiuscole(t);
  EXPECT_EQ(t,
            (std::vector<std::string>{"QGPA016", "QGPA016_", "QGPA0161", "qgpa016b", "QGPA016B", "QGPA032"}));
}

}  // namespace
}  // namespace sizerion::core
