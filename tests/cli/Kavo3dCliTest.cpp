/*
 * Runs `sizerion-cli kavo3d` with an action letter, a code and an optional `--lang`, and checks
 * the exit code and stdout against a table of cases. On success the output is always eleven lines:
 * the action, the language, then the code and its parts, with `#` for every value there is none
 * of. On an error stdout stays empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/EseguiCli.h"

namespace {

using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;

// For QGPAabcdefg the code is printed whole and then as parts of 4, 3, 1 and 3 characters (QGPA,
// abc, d, efg); a code of another family, or the P action, gets `#` in those places.
TEST(Kavo3dCli, PrintsOneArgumentPerLine) {
  struct Caso {
    std::vector<std::string> argomenti;
    int codice;
    const char* testo;
    const char* perche;
  };
  const Caso casi[] = {
      {{"kavo3d", "A", "QGPAabcdefg"},
       0,
       "A\nen\nQGPAabcdefg\nQGPA\nabc\nd\nefg\n#\n#\n#\n#\n",
       "English by default"},
      {{"kavo3d", "E", "XY-1", "--lang", "it"},
       0,
       "E\nit\nXY-1\n#\n#\n#\n#\n#\n#\n#\n#\n",
       "a code of neither family"},
      {{"kavo3d", "P", "QHabcdefghij", "--lang", "en"},
       0,
       "P\nen\n#\n#\n#\n#\n#\n#\n#\n#\n#\n",
       "preferences carry no code"},
      {{"kavo3d", "A", ""}, 1, "", "no code: nothing would be started"},
      {{"kavo3d", "X", "QH1"}, 2, "", "unknown action"},
      {{"kavo3d", "A", "QH1", "--lang", "fr"}, 2, "", "unknown language"},
      {{"kavo3d", "A"}, 2, "", "code missing"},
  };
  // Exit 1 is kept for an empty code, while exit 2 covers usage errors: an unknown action or
  // language, or a missing argument.
  for (const Caso& c : casi) {
    const EsitoCli u = EseguiCli(c.argomenti);
    EXPECT_EQ(u.codice, c.codice) << c.perche;
    EXPECT_EQ(u.out, c.testo) << c.perche;
  }
}

}  // namespace
