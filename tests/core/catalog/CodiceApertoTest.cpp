// The note of a code with open positions: which positions, and what they stand for, in both
// languages.

#include <gtest/gtest.h>

#include "core/catalog/CodiceAperto.h"

namespace sizerion::core {
namespace {

TEST(CodiceAperto, NotesNameThePositionsAndWhatTheyStandFor) {
  struct Caso {
    const char* codice;
    const char* en;
    const char* it;
  };
  const Caso casi[] = {
      // Complete codes have no note.
      {"QNV1LH10016N00000R", "", ""},
      {"", "", ""},
      // NORV with a Z-Grip groove: the five fixing digits are agreed with the maker.
      {"QNV1LH10016A_____R", "positions 13\u201317 open: Z-Grip fixing, to be agreed with the maker",
       "posizioni 13\u201317 aperte: fissaggio Z-Grip, da concordare con il produttore"},
      // KC with no version behind it: no order code.
      {"QRKC040_180",
       "position 8 open: no version of the catalogue fits this combination, which has no order code",
       "posizione 8 aperta: nessuna versione del catalogo per questa combinazione, che non ha codice "
       "d'ordine"},
      // Any other open run is named by its positions; runs are told one by one.
      {"QUT2___A_K00",
       "positions 5\u20137 open: to be agreed with the maker; position 9 open: to be agreed with the maker",
       "posizioni 5\u20137 aperte: da concordare con il produttore; posizione 9 aperta: da concordare con il "
       "produttore"},
      // The Z-Grip meaning belongs to positions 13-17 of a NORV code only.
      {"QNV1LH_0016N00000R", "position 7 open: to be agreed with the maker",
       "posizione 7 aperta: da concordare con il produttore"},
      {"_", "position 1 open: to be agreed with the maker",
       "posizione 1 aperta: da concordare con il produttore"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CodiceAperto(c.codice), *c.en != '\0') << c.codice;
    EXPECT_EQ(NotaCodiceAperto(c.codice, true), c.en) << c.codice;
    EXPECT_EQ(NotaCodiceAperto(c.codice, false), c.it) << c.codice;
  }
}

}  // namespace
}  // namespace sizerion::core
