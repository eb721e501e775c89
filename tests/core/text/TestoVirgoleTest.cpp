/*
 * Tests comma texts. ScriviTestoVirgole joins items and quotes only those holding blanks, commas,
 * quotation marks or control characters. LeggiTestoVirgole splits a text by the comma-text rule,
 * skipping blanks outside quotes. Reading what was written gives the list back. The check-mark
 * helpers write and read a pattern of '1' and '0'.
 */
#include <gtest/gtest.h>

#include "core/text/TestoVirgole.h"

namespace sizerion::core {
namespace {

using Voci = std::vector<std::string>;

struct CasoScrittura {
  const char* nota;
  Voci voci;
  std::string testo;
};

TEST(ScriviTestoVirgole, QuotesOnlyWhatMustBeQuoted) {
  // A lone empty item must be quoted, because an empty text reads back as an empty list. Among
  // other items, the commas alone already mark it.
  const CasoScrittura casi[] = {
      {"plain items are joined bare", {"QGPA016N004", "PGN"}, "QGPA016N004,PGN"},
      {"a blank forces quotes", {"a b", "c"}, "\"a b\",c"},
      {"a comma forces quotes", {"a,b"}, "\"a,b\""},
      {"a quotation mark is doubled inside quotes", {"PGC \"mini\""}, "\"PGC \"\"mini\"\"\""},
      {"a control character forces quotes", {"a\tb"}, "\"a\tb\""},
      {"UTF-8 letters are text, not controls",
       {"\xC3\x98"
        "16"},
       "\xC3\x98"
       "16"},
      {"a single empty item is two quotation marks", {""}, "\"\""},
      {"an empty list is an empty text", {}, ""},
      {"empty items among others stay bare", {"a", "", "b"}, "a,,b"},
      {"two empty items are one comma", {"", ""}, ","},
  };
  for (const auto& c : casi) EXPECT_EQ(ScriviTestoVirgole(c.voci), c.testo) << c.nota;
}

struct CasoLettura {
  const char* nota;
  std::string testo;
  Voci voci;
};

TEST(LeggiTestoVirgole, FollowsTheCommaTextRule) {
  // Reading accepts texts that writing never produces: "a b" splits on the blank, and "a, " drops
  // the trailing item that "a," keeps.
  const CasoLettura casi[] = {
      {"plain", "a,b", {"a", "b"}},
      {"blanks around items and commas are skipped", "  a ,  b ", {"a", "b"}},
      {"a blank ends an unquoted item and starts the next", "a b", {"a", "b"}},
      {"quoted item keeps blanks and commas", "\"a b, c\",d", {"a b, c", "d"}},
      {"doubled quotation mark inside quotes is one", "\"x\"\"y\"", {"x\"y"}},
      {"a comma that ends the text adds an empty item", "a,", {"a", ""}},
      {"a comma followed by blanks at the end adds nothing", "a, ", {"a"}},
      {"an empty field between commas", "a,,b", {"a", "", "b"}},
      {"a leading comma gives an empty first item", ",a", {"", "a"}},
      {"two quotation marks are one empty item", "\"\"", {""}},
      {"an empty text is an empty list", "", {}},
      {"blanks only are an empty list", " \t ", {}},
      {"an unterminated quote runs to the end", "\"abc", {"abc"}},
      {"text right after a closing quote starts a new item", "\"ab\"cd", {"ab", "cd"}},
  };
  for (const auto& c : casi) EXPECT_EQ(LeggiTestoVirgole(c.testo), c.voci) << c.nota;
}

// The lists include every empty-item shape. {"a", ""} is written "a," and the trailing comma reads
// back as the empty item. " lead" survives because its blank forces quotes.
TEST(TestoVirgole, ReadingUndoesWriting) {
  const Voci liste[] = {
      {"PGN", "PGL", "PGC"},
      {""},
      {},
      {"", ""},
      {"a", ""},
      {" lead", "trail ", "in\"side", "co,mma", "\xC3\x98"},
  };
  for (const auto& l : liste) EXPECT_EQ(LeggiTestoVirgole(ScriviTestoVirgole(l)), l) << ScriviTestoVirgole(l);
}

// LeggiSpunte pads the pattern to the given count with unchecked items. VociSpuntate keeps, in
// order, the items whose pattern character is '1', and items past the pattern's end are dropped.
TEST(Spunte, PatternMarksItemsInOrder) {
  EXPECT_EQ(ScriviSpunte({true, false, true}), "101");
  EXPECT_EQ(ScriviSpunte({}), "");
  // Items beyond the end of the pattern stay unchecked; anything but "1" is unchecked.
  EXPECT_EQ(LeggiSpunte("1x", 4), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(VociSpuntate({"a", "b", "c", "d"}, "0110"), (Voci{"b", "c"}));
  EXPECT_EQ(VociSpuntate({"a", "b", "c"}, "1"), (Voci{"a"}));
}

}  // namespace
}  // namespace sizerion::core
