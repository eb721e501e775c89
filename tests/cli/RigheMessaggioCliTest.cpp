// A list the verification fills with messages instead of codes ("Velocità troppo elevata!"), and a
// code the project's list never offers: neither is taken for an order code by `report` or `options`.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/project/Progetto.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EsitoCli;

class RigheMessaggioCli : public ::testing::Test {
 protected:
  const test::CartellaTemporanea cartella_{"sizerion-messaggi"};
  const fs::path tmp_ = cartella_.Percorso();
  const fs::path bin_ = SIZERION_BIN_DIR;

  fs::path Progetto(const char* nome, const core::StatoApplicazione& stato) const {
    const fs::path f = tmp_ / nome;
    core::ScriviProgetto(f.string(), stato);
    return f;
  }
  // The sample rodless project moving 3000 mm in 1 s: 3 m/s, above the family's 2 m/s.
  static core::StatoApplicazione TroppoVeloce() {
    core::StatoApplicazione s = test::ProgettoLineareCampione(2);
    s.DatiALSS.Corsa = 3000;
    s.DatiALSS.Tempo = 1;
    return s;
  }
};

TEST_F(RigheMessaggioCli, ReportOfAListOfMessagesFailsWithTheMessage) {
  const fs::path veloce = Progetto("veloce.aln", TroppoVeloce());
  const EsitoCli size = EseguiCli({"size", veloce.string()}, bin_);
  ASSERT_EQ(size.codice, 0) << size.err;
  ASSERT_EQ(size.out, "Velocità troppo elevata!\nv.media=3.00 > 2m/s\n");
  struct Caso {
    std::vector<std::string> riga;  // the --row argument, if any
    const char* errore;
  };
  const Caso casi[] = {
      {{}, "row 1 carries no code: Velocità troppo elevata! v.media=3.00 > 2m/s"},
      {{"--row", "2"}, "row 2 carries no code: Velocità troppo elevata! v.media=3.00 > 2m/s"},
      {{"--row", "3"}, "row 3 is not in the list of 2 rows"},
  };
  for (const Caso& c : casi) {
    std::vector<std::string> argv{"report", veloce.string(), "-o", (tmp_ / "veloce.pdf").string()};
    argv.insert(argv.end(), c.riga.begin(), c.riga.end());
    const EsitoCli e = EseguiCli(argv, bin_);
    EXPECT_EQ(e.codice, 1) << c.errore << "\n" << e.out;
    EXPECT_NE(e.err.find(c.errore), std::string::npos) << e.err;
    EXPECT_EQ(e.out.find("Velocit"), std::string::npos) << e.out;
    EXPECT_FALSE(fs::exists(tmp_ / "veloce.pdf")) << c.errore;
  }
}

// `options` goes on only with a code of the project's list, as the selection page does.
TEST_F(RigheMessaggioCli, OptionsRefusesACodeTheListDoesNotOffer) {
  const fs::path veloce = Progetto("veloce.aln", TroppoVeloce());
  const fs::path lineare = Progetto("senzastelo.aln", test::ProgettoLineareCampione(2));
  const fs::path rotante = Progetto("ka.art", test::ProgettoRotanteCampione(0));
  struct Caso {
    fs::path file;
    const char* codice;
    const char* errore;
  };
  const Caso casi[] = {
      {veloce, "Velocità",
       "Velocità is not a code of the linear actuator's list for this project; its codes: none"},
      {veloce, "v.media=3.00", "v.media=3.00 is not a code of the linear actuator's list"},
      {lineare, "XYZ", "XYZ is not a code of the linear actuator's list for this project; its codes: \""},
      {rotante, "XYZ", "XYZ is not a code of the rotary actuator's list for this project; its codes: \""},
  };
  for (const Caso& c : casi) {
    const EsitoCli e = EseguiCli({"options", c.file.string(), "--code", c.codice}, bin_);
    EXPECT_EQ(e.codice, 1) << c.codice << "\n" << e.out;
    EXPECT_NE(e.err.find(c.errore), std::string::npos) << e.err;
    EXPECT_EQ(e.out, "") << c.codice;
  }
}

}  // namespace
}  // namespace sizerion
