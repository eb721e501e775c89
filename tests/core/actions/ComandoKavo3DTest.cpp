/*
 * Tests how ArgomentiKavo3D turns an action, a language flag and an order code into eleven
 * arguments: the action's letter, "en" or "it", the whole code, then eight fields cut from the
 * code according to its family prefix, with "#" in any field it cannot fill. It also checks that
 * an empty code gives no arguments for the three actions that need one. Preferences always drop
 * the code. AzioneDaLettera must map back only the four exact upper-case letters.
 */
#include <gtest/gtest.h>

#include "core/actions/ComandoKavo3D.h"
#include "core/catalog/CodiciOrdine.h"

namespace sizerion::core {
namespace {

using V = std::vector<std::string>;
// The two family prefixes as strings, so that each case can build its code with +.
const std::string F4(CodiciOrdine::F4);
const std::string F2(CodiciOrdine::F2);

TEST(ArgomentiKavo3D, SplitsTheCodeByItsFamily) {
  struct Caso {
    AzioneKavo3D azione;
    bool inglese;
    std::string codice;
    V atteso;
    const char* perche;
  };
  // The expected vectors fix the field widths after the prefix: 3, 1, 3 for the first family and
  // 1, 1, 2, 4, 1, 1, 1 for the second. A code of neither family gets eight "#".
  const Caso casi[] = {
      {AzioneKavo3D::Anteprima,
       true,
       F4 + "abcdefg",
       {"A", "en", F4 + "abcdefg", F4, "abc", "d", "efg", "#", "#", "#", "#"},
       "first family: four fields then four #"},
      {AzioneKavo3D::Email,
       false,
       "XY-1234",
       {"E", "it", "XY-1234", "#", "#", "#", "#", "#", "#", "#", "#"},
       "neither family: eight # (the double blank of a command string is no empty argument)"},
      {AzioneKavo3D::Download,
       true,
       F2 + "abcdefghij",
       {"D", "en", F2 + "abcdefghij", F2, "a", "b", "cd", "efgh", "i", "j", "#"},
       "second family, exactly 12 characters: the last field is #"},
      {AzioneKavo3D::Download,
       true,
       F2 + "abcdefghijkl",
       {"D", "en", F2 + "abcdefghijkl", F2, "a", "b", "cd", "efgh", "i", "j", "k"},
       "second family, longer than 12: the 13th character, nothing after it"},
      {AzioneKavo3D::Anteprima,
       true,
       F4 + "abcde",
       {"A", "en", F4 + "abcde", F4, "abc", "d", "#", "#", "#", "#", "#"},
       "short first-family code: a field it cannot fill whole is #"},
      {AzioneKavo3D::Anteprima,
       true,
       F2 + "abcde",
       {"A", "en", F2 + "abcde", F2, "a", "b", "cd", "#", "#", "#", "#"},
       "short second-family code"},
      {AzioneKavo3D::Anteprima,
       false,
       "AB C",
       {"A", "it", "AB C", "#", "#", "#", "#", "#", "#", "#", "#"},
       "a blank in a code stays inside its one argument"},
      {AzioneKavo3D::Preferenze,
       true,
       "",
       {"P", "en", "#", "#", "#", "#", "#", "#", "#", "#", "#"},
       "preferences carry no code"},
      {AzioneKavo3D::Preferenze,
       false,
       F4 + "abcdefg",
       {"P", "it", "#", "#", "#", "#", "#", "#", "#", "#", "#"},
       "preferences ignore the chosen code"},
  };
  // Streaming perche names the failing case, since the loop gives every case the same test name.
  for (const Caso& c : casi) EXPECT_EQ(ArgomentiKavo3D(c.azione, c.inglese, c.codice), c.atteso) << c.perche;
}

TEST(ArgomentiKavo3D, NoCodeNothingToStart) {
  // Preferences are left out here because with an empty code they still yield the full "#"-filled
  // list.
  for (const auto a : {AzioneKavo3D::Anteprima, AzioneKavo3D::Email, AzioneKavo3D::Download})
    EXPECT_TRUE(ArgomentiKavo3D(a, true, "").empty());
}

TEST(AzioneDaLettera, OnlyTheFourLetters) {
  EXPECT_EQ(AzioneDaLettera("A"), AzioneKavo3D::Anteprima);
  EXPECT_EQ(AzioneDaLettera("E"), AzioneKavo3D::Email);
  EXPECT_EQ(AzioneDaLettera("D"), AzioneKavo3D::Download);
  EXPECT_EQ(AzioneDaLettera("P"), AzioneKavo3D::Preferenze);
  // Lower case, unknown, empty and two-letter inputs must all give a result that tests false.
  for (const char* l : {"a", "X", "", "AA"}) EXPECT_FALSE(AzioneDaLettera(l)) << l;
}

}  // namespace
}  // namespace sizerion::core
