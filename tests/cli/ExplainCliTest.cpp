// `sizerion-cli explain` and `size --json` end to end on the sample projects of every kind: the JSON
// list is the plain list, every admitted row's checks pass, its utilisation is the highest ratio of
// its checks, and `explain` of a listed item prints those checks, all passed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/catalog/JsonCampi.h"
#include "core/project/Progetto.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using core::Json;
using test::EseguiCli;
using test::EsitoCli;

const test::CartellaTemporanea kScratch("sizerion_explain");

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> righe;
  std::istringstream in(testo);
  for (std::string r; std::getline(in, r);) righe.push_back(r);
  return righe;
}

std::vector<std::string> Campi(const std::string& riga) {
  std::vector<std::string> campi;
  std::size_t inizio = 0;
  for (std::size_t p; (p = riga.find('\t', inizio)) != std::string::npos; inizio = p + 1)
    campi.push_back(riga.substr(inizio, p - inizio));
  campi.push_back(riga.substr(inizio));
  return campi;
}

// The sample project of every kind: the gripper, a linear and a rotary shock absorber project, every
// linear family and rotary series.
const std::vector<fs::path>& Progetti() {
  static const std::vector<fs::path> file = [] {
    std::vector<fs::path> out;
    const auto scrivi = [&](const std::string& nome, const core::StatoApplicazione& stato) {
      out.push_back(kScratch.Percorso() / nome);
      core::ScriviProgetto(out.back().string(), stato);
    };
    scrivi("pinza.pnz", test::ProgettoPinzaCampione());
    scrivi("lineare.dcl", test::ProgettoDecelLineare());
    scrivi("rotativo.dcl", test::ProgettoDecelRotativo());
    for (const test::ProgettoCampione& p : test::ProgettiAttuatoriCampione()) scrivi(p.Nome, p.Stato);
    return out;
  }();
  return file;
}

double Numero(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string() && v.get<std::string>() == "Infinity") return INFINITY;
  if (v.is_string() && v.get<std::string>() == "-Infinity") return -INFINITY;
  return NAN;
}

TEST(ExplainCli, JsonListIsThePlainListAndEveryListedItemExplainsAsPassed) {
  for (const fs::path& file : Progetti()) {
    SCOPED_TRACE(file.filename().string());
    const EsitoCli semplice = EseguiCli({"size", file.string()});
    ASSERT_EQ(semplice.codice, 0) << semplice.err;
    const EsitoCli json = EseguiCli({"size", file.string(), "--json"});
    ASSERT_EQ(json.codice, 0) << json.err;
    EXPECT_EQ(json.err, semplice.err);  // the same warnings
    const Json doc = Json::parse(json.out);
    const std::vector<std::string> righeSemplici = Righe(semplice.out);
    ASSERT_TRUE(doc["rows"].is_array());
    int numero = 0;
    for (const Json& riga : doc["rows"]) {
      EXPECT_EQ(riga["row"].get<int>(), ++numero);
      const std::string testo = riga["text"].get<std::string>();
      EXPECT_NE(std::find(righeSemplici.begin(), righeSemplici.end(), testo), righeSemplici.end()) << testo;
      // Admitted: every check passed, and the utilisation is the highest finite ratio among the
      // margin checks (the range checks decide pass or fail only).
      double massimo = -INFINITY;
      for (const Json& c : riga["checks"]) {
        EXPECT_TRUE(c["pass"].get<bool>()) << testo << ": " << c.dump();
        if (!c["margin"].get<bool>()) continue;
        const double r = c["ratio"].is_null() ? NAN : Numero(c["ratio"]);
        if (std::isfinite(r) && r > massimo) massimo = r;
      }
      if (riga["utilisation"].is_null()) {
        EXPECT_FALSE(std::isfinite(massimo)) << testo;
      } else {
        EXPECT_EQ(Numero(riga["utilisation"]["ratio"]), massimo) << testo;
      }
      // `explain` of the item: the same checks, one line each, all passed (the first rows of each
      // list; the engine's tests walk every item).
      if (numero > 3) continue;
      const EsitoCli spiega = EseguiCli({"explain", file.string(), riga["item"].get<std::string>()});
      ASSERT_EQ(spiega.codice, 0) << spiega.err;
      const std::vector<std::string> linee = Righe(spiega.out);
      ASSERT_EQ(linee.size(), riga["checks"].size()) << spiega.out;
      for (std::size_t i = 0; i < linee.size(); ++i) {
        const std::vector<std::string> campi = Campi(linee[i]);
        ASSERT_EQ(campi.size(), 6u) << linee[i];
        EXPECT_EQ(campi[0], riga["checks"][i]["name"].get<std::string>());
        EXPECT_EQ(campi[5], "pass") << linee[i];
      }
    }
    EXPECT_GT(numero, 0) << "a sample project lists nothing: the test proves little";
  }
}

TEST(ExplainCli, AnItemThatIsNotAdmittedExplainsWithExitZeroAndAFailedCheck) {
  const fs::path pinza = Progetti().front();
  const Json doc = Json::parse(EseguiCli({"size", pinza.string(), "--json"}).out);
  ASSERT_FALSE(doc["rows"].empty());
  const std::string elemento = doc["rows"][0]["item"].get<std::string>();
  // A minimum stroke no gripper has: the same item is refused now.
  const EsitoCli e = EseguiCli({"explain", pinza.string(), elemento, "--stroke", "10000", "--lang", "it"});
  ASSERT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.err, "");
  bool fallito = false;
  for (const std::string& l : Righe(e.out)) fallito = fallito || Campi(l).back() == "fail";
  EXPECT_TRUE(fallito) << e.out;
  EXPECT_TRUE(
      Json::parse(EseguiCli({"size", pinza.string(), "--json", "--stroke", "10000"}).out)["rows"].empty());
}

TEST(ExplainCli, UnknownCodeRefusedFileAndUsageErrors) {
  const fs::path pinza = Progetti().front();
  const EsitoCli ignoto = EseguiCli({"explain", pinza.string(), "NOPE123"});
  EXPECT_EQ(ignoto.codice, 1);
  EXPECT_EQ(ignoto.out, "");
  EXPECT_NE(ignoto.err.find(pinza.string()), std::string::npos) << ignoto.err;
  EXPECT_NE(ignoto.err.find("NOPE123"), std::string::npos) << ignoto.err;

  const fs::path manca = kScratch.Percorso() / "manca.art";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"explain", manca.string(), "QRKB015"}, {"size", manca.string(), "--json"}}) {
    const EsitoCli e = EseguiCli(args);
    EXPECT_EQ(e.codice, 1) << args[0];
    EXPECT_NE(e.err.find(manca.string()), std::string::npos) << e.err;
  }
  // A file that is not a project.
  const fs::path rotto = kScratch.Percorso() / "rotto.aln";
  { std::ofstream(rotto, std::ios::binary) << "not a project"; }
  const EsitoCli r = EseguiCli({"explain", rotto.string(), "X"});
  EXPECT_EQ(r.codice, 1);
  EXPECT_NE(r.err.find(rotto.string()), std::string::npos) << r.err;

  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"explain", pinza.string()},
                                             {"explain"},
                                             {"explain", pinza.string(), "A", "B"},
                                             {"explain", pinza.string(), "A", "--lang", "fr"},
                                             {"size", pinza.string(), "--json", "--row", "1"}})
    EXPECT_EQ(EseguiCli(args).codice, 2) << args.size();
}

}  // namespace
}  // namespace sizerion
