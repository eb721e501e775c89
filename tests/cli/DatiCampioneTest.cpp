// The sample catalogue as the program loads it from the build folder: every file of the start-up
// list loads, and the references between files resolve.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "cli/CatalogoCostruito.h"
#include "core/catalog/Catalogo.h"

namespace sizerion::core {
namespace {

const Catalogo& CatalogoCampione() { return test::CatalogoCostruito(); }

TEST(DatiCampione, RodlessShockAbsorbersAreCataloguedCodes) {
  // The shock absorber fallback of the rodless check looks these codes up among the catalogue's
  // Codice texts: a name that is not there would make that code kind unreachable.
  const auto& c = CatalogoCampione();
  std::set<std::string> codici;
  for (const auto& d : c.DatiDecel) codici.insert(d.Codice);
  auto controlla = [&](const auto& arr, const char* file) {
    for (const auto& r : arr) {
      if (!r.Ammortizzatore.empty()) {
        EXPECT_TRUE(codici.count(r.Ammortizzatore)) << file << ": " << r.Ammortizzatore;
      }
    }
  };
  controlla(c.DatiALSSStd, "DatiALSSStdQD.atl");
  controlla(c.DatiALSSGdV, "DatiALSSGdVQD.atl");
  controlla(c.DatiALSSRic, "DatiALSSRicQD.atl");
  controlla(c.DatiALSSGmr, "DatiALSSGmrQD.atl");
  controlla(c.DatiALSSLXStd, "DatiALSSLXStdQD.atl");
  controlla(c.DatiALSSLXGdV, "DatiALSSLXGdVQD.atl");
  controlla(c.DatiALSSLXRcS, "DatiALSSLXRcSQD.atl");
}

TEST(DatiCampione, GripperFamilyNamesBelongToOneTypeAndCodesAreUnique) {
  // As in a maker's catalogue: the family list of one type never names another type's family, and
  // a code finds one gripper.
  std::map<std::string, int> tipoDi;
  std::set<std::string> codici;
  for (const auto& d : CatalogoCampione().DatiPinze) {
    const auto [it, nuovo] = tipoDi.emplace(d.Famiglia, d.Tipo);
    EXPECT_TRUE(nuovo || it->second == d.Tipo)
        << d.Famiglia << " is a family of types " << it->second << " and " << int(d.Tipo);
    EXPECT_TRUE(codici.insert(d.Codice).second) << d.Codice << " is listed twice";
  }
}

TEST(DatiCampione, IsoBoresHaveCushioningCurves) {
  const auto& c = CatalogoCampione();
  std::set<int> taglie;
  for (const auto& a : c.DatiAmmortizzo) taglie.insert(a.Taglia);
  for (const auto& r : c.DatiISO6432) EXPECT_TRUE(taglie.count(r.Taglia)) << "ISO 6432 bore " << r.Taglia;
  for (const auto& r : c.DatiISO15552) EXPECT_TRUE(taglie.count(r.Taglia)) << "ISO 15552 bore " << r.Taglia;
}

}  // namespace
}  // namespace sizerion::core
