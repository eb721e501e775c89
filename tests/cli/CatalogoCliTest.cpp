// `sizerion-cli catalog check` loads the catalogue of the working folder in the start-up order of
// the program, one line per file with its record count.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/EseguiCli.h"
#include "comune/OrdineAvvio.h"

namespace sizerion {
namespace {

TEST(CatalogCheckCli, ListsEveryFileInStartUpOrder) {
  const test::EsitoCli e = test::EseguiCli({"catalog", "check"});
  ASSERT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.err, "");
  std::istringstream righe(e.out);
  std::string riga;
  for (const test::FileAvvio& f : test::kOrdineAvvio) {
    ASSERT_TRUE(std::getline(righe, riga)) << f.Nome << " is not listed:\n" << e.out;
    const std::string inizio = std::string(f.Nome) + ": ";
    EXPECT_TRUE(riga.starts_with(inizio)) << "expected " << f.Nome << ", got " << riga;
    EXPECT_TRUE(riga.ends_with(" records")) << riga;
  }
  EXPECT_FALSE(std::getline(righe, riga)) << "a file beyond the start-up list: " << riga;
}

}  // namespace
}  // namespace sizerion
