// Where the catalogue, models and pictures are looked for: the start folder with a whole catalogue,
// the installed data folder beside the executable's prefix, and the start folder again when neither
// holds one, so that the load's error names where the user started.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "comune/CartellaTemporanea.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// Every file of the start-up list, empty: the lookup checks names, never contents.
void CreaCatalogo(const fs::path& cartella, const std::string& tranne = {}) {
  fs::create_directories(cartella);
  for (const auto& f : ElencoFileCatalogo())
    if (f.Nome != tranne) std::ofstream(cartella / f.Nome).put('x');
}

class CartellaDatiTest : public ::testing::Test {
 protected:
  test::CartellaTemporanea tmp_{"sizerion-cartella-dati"};
  fs::path Avvio() const { return tmp_.Percorso() / "lavoro"; }
  fs::path Bin() const { return tmp_.Percorso() / "prefisso" / "bin"; }
  fs::path Share() const { return tmp_.Percorso() / "prefisso" / "share" / "sizerion"; }
  void SetUp() override {
    fs::create_directories(Avvio());
    fs::create_directories(Bin());
  }
};

TEST_F(CartellaDatiTest, InstalledFolderIsBesideTheExecutablesPrefix) {
  EXPECT_EQ(CartellaInstallata(Bin()), Share());
  EXPECT_EQ(CartellaInstallata("/usr/bin"), fs::path("/usr/share/sizerion"));
}

TEST_F(CartellaDatiTest, CompleteCatalogueNeedsEveryFileAsARegularFile) {
  EXPECT_FALSE(CatalogoCompleto(Avvio()));
  EXPECT_FALSE(CatalogoCompleto(tmp_.Percorso() / "missing"));
  // One file missing, the first and the last of the list.
  for (const std::string& manca : {ElencoFileCatalogo().front().Nome, ElencoFileCatalogo().back().Nome}) {
    test::CartellaTemporanea cartella("sizerion-incompleto");
    CreaCatalogo(cartella.Percorso(), manca);
    EXPECT_FALSE(CatalogoCompleto(cartella.Percorso())) << manca;
  }
  // A folder by a file's name is not the file.
  CreaCatalogo(Avvio(), ElencoFileCatalogo().back().Nome);
  fs::create_directory(Avvio() / ElencoFileCatalogo().back().Nome);
  EXPECT_FALSE(CatalogoCompleto(Avvio()));
  fs::remove(Avvio() / ElencoFileCatalogo().back().Nome);
  CreaCatalogo(Avvio());
  EXPECT_TRUE(CatalogoCompleto(Avvio()));
}

TEST_F(CartellaDatiTest, StartFolderWithAWholeCatalogueWins) {
  CreaCatalogo(Avvio());
  CreaCatalogo(Share());
  const CartelleDati c = TrovaCartelleDati(Avvio(), Bin());
  EXPECT_EQ(c.Catalogo, Avvio());
  // Models and pictures are not part of a catalogue a user tries out: they stay the installed ones.
  EXPECT_EQ(c.Risorse, Share());
}

TEST_F(CartellaDatiTest, InstalledFolderWhenTheStartFolderHasNoWholeCatalogue) {
  CreaCatalogo(Share());
  EXPECT_EQ(TrovaCartelleDati(Avvio(), Bin()).Catalogo, Share());
  // A partial catalogue in the start folder is not used: loading would stop at its missing file.
  CreaCatalogo(Avvio(), ElencoFileCatalogo()[3].Nome);
  EXPECT_EQ(TrovaCartelleDati(Avvio(), Bin()).Catalogo, Share());
}

TEST_F(CartellaDatiTest, StartFolderWhenNeitherHoldsACatalogue) {
  // The load then fails naming the start folder's file, not a folder the user never chose.
  CreaCatalogo(Share(), ElencoFileCatalogo()[0].Nome);
  const CartelleDati c = TrovaCartelleDati(Avvio(), Bin());
  EXPECT_EQ(c.Catalogo, Avvio());
  EXPECT_EQ(c.Risorse, Share());
}

TEST_F(CartellaDatiTest, BuildTreeKeepsModelsBesideTheExecutables) {
  // No share/sizerion next to bin/: the build folder, where everything sits beside the executables.
  CreaCatalogo(Bin());
  const CartelleDati c = TrovaCartelleDati(Bin(), Bin());
  EXPECT_EQ(c.Catalogo, Bin());
  EXPECT_EQ(c.Risorse, Bin());
  EXPECT_EQ(TrovaCartelleDati(Avvio(), Bin()).Risorse, Bin());
}

TEST_F(CartellaDatiTest, UnknownExecutableFolderFallsBackToTheStartFolder) {
  EXPECT_EQ(TrovaCartelleDati(Avvio(), {}).Catalogo, Avvio());
}

TEST(CartellaEseguibile, IsTheFolderOfTheRunningTest) {
  const fs::path cartella = CartellaEseguibile();
  ASSERT_FALSE(cartella.empty());
  EXPECT_TRUE(fs::is_directory(cartella));
  EXPECT_TRUE(cartella.is_absolute());
}

}  // namespace
}  // namespace sizerion::core
