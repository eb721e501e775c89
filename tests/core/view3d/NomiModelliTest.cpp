/*
 * Pins the mapping from a device kind and type index to the base name of its 3D model file. It
 * also pins the model picked by the device choice list, the full set of names, and how a model's
 * path and load error text are built. Indices past each kind's last type give no name, and the
 * shock absorber gives one name for any index.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/view3d/NomiModelli.h"

namespace sizerion::core {
namespace {

struct CasoNome {
  std::uint8_t tipo, indice;
  const char* nome;  // nullptr: no model
};

const CasoNome kNomi[] = {
    {0, 0, "Parallele a due griffe"},
    {0, 1, "Fulcrate"},
    {0, 2, "Parallele a tre griffe"},
    {0, 3, nullptr},
    {1, 0, "ISO 6432"},
    {1, 1, "ISO 15552"},
    {1, 2, "Senza stelo"},
    {1, 3, "Slitta T27"},
    {1, 4, "Slitta T28"},
    {1, 5, "CmpGuid"},
    {1, 6, "NORV"},
    {1, 7, nullptr},
    {2, 0, "Rotante KA"},
    {2, 1, "Rotante KB"},
    {2, 2, "Rotante KC"},
    {2, 3, "Rotante HUTR"},
    {2, 4, nullptr},
    // One shock absorber model whatever the type.
    {3, 0, "deceleratore"},
    {3, 5, "deceleratore"},
    {4, 0, nullptr},  // "Catena cinematica" has no route and no model
};

TEST(NomiModelli, BaseNameByKindAndType) {
  for (const CasoNome& c : kNomi) {
    // The kind is cast from a plain byte so that kind 4, which has no model, can be tried.
    const auto n = NomeBaseModello(static_cast<TipoDispositivo>(c.tipo), c.indice);
    if (c.nome) {
      EXPECT_EQ(n, std::string(c.nome)) << int(c.tipo) << "/" << int(c.indice);
    } else {
      EXPECT_FALSE(n) << int(c.tipo) << "/" << int(c.indice);
    }
  }
}

TEST(NomiModelli, DeviceChoiceModels) {
  // The type list shows item 2: the three-jaw gripper, the rodless cylinder; the rotary actuator
  // still loads its first series.
  EXPECT_EQ(NomeBaseModelloScelta(TipoDispositivo::Pinza), "Parallele a tre griffe");
  EXPECT_EQ(NomeBaseModelloScelta(TipoDispositivo::AttuatoreLineare), "Senza stelo");
  EXPECT_EQ(NomeBaseModelloScelta(TipoDispositivo::AttuatoreRotante), "Rotante KA");
  EXPECT_EQ(NomeBaseModelloScelta(TipoDispositivo::Deceleratore), "deceleratore");
  // Kind 4 has no model, so the device choice gives no name either.
  EXPECT_FALSE(NomeBaseModelloScelta(static_cast<TipoDispositivo>(4)));
}

TEST(NomiModelli, AllNamesAndPath) {
  const auto tutti = TuttiNomiBaseModelli();
  // 15 names: 3 grippers, 7 linear, 4 rotary and the single shock absorber model.
  EXPECT_EQ(tutti.size(), 15u);
  // The set has the same size as the list, so no name repeats.
  EXPECT_EQ(std::set<std::string>(tutti.begin(), tutti.end()).size(), 15u);
  // The path joins folder and name with a slash and appends .stl.
  EXPECT_EQ(PercorsoModello("/opt/sizerion", "Rotante KA"), "/opt/sizerion/Rotante KA.stl");
  // The first argument picks the English text; false gives the Italian one.
  EXPECT_EQ(TestoErroreModello(true, "/opt/a.stl", "cannot be opened"),
            "Cannot load the 3D model /opt/a.stl: cannot be opened");
  EXPECT_EQ(TestoErroreModello(false, "a.stl", "x"), "Impossibile caricare il modello 3D a.stl: x");
}

}  // namespace
}  // namespace sizerion::core
