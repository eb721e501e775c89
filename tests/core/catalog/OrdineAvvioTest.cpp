// The engine's start-up list of catalogue files is the program's start-up order, unit by unit.

#include <gtest/gtest.h>

#include "comune/OrdineAvvio.h"
#include "core/catalog/Catalogo.h"

namespace sizerion::core {
namespace {

TEST(ElencoFileCatalogo, IsTheStartUpOrderFileByFile) {
  const auto& elenco = ElencoFileCatalogo();
  ASSERT_EQ(elenco.size(), test::kOrdineAvvio.size());
  for (std::size_t i = 0; i < elenco.size(); ++i) {
    EXPECT_EQ(elenco[i].Unita, test::kOrdineAvvio[i].Unita) << i;
    EXPECT_EQ(elenco[i].Nome, test::kOrdineAvvio[i].Nome) << i;
  }
}

}  // namespace
}  // namespace sizerion::core
