// A completed code with open positions through sizerion-cli: `options` prints it with the note on
// stderr (and succeeds), `report` prints the note on the page under the code.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/catalog/Catalogo.h"
#include "core/project/Progetto.h"
#include "core/rotary/VerificaAR.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EsitoCli;

const char* const kZGripEn = "note: positions 13\u201317 open: Z-Grip fixing, to be agreed with the maker\n";
const char* const kZGripIt =
    "note: posizioni 13\u201317 aperte: fissaggio Z-Grip, da concordare con il produttore\n";

class CodiceApertoCli : public ::testing::Test {
 protected:
  const test::CartellaTemporanea cartella_{"sizerion-aperto"};
  const fs::path tmp_ = cartella_.Percorso();
  const fs::path bin_ = SIZERION_BIN_DIR;

  fs::path Progetto(const char* nome, const core::StatoApplicazione& stato) const {
    const fs::path f = tmp_ / nome;
    core::ScriviProgetto(f.string(), stato);
    return f;
  }
};

// The NORV unit of the sample project with a Z-Grip groove: the code is printed and the note names
// the open fixing digits, in the project's language; "none" leaves no note.
TEST_F(CodiceApertoCli, OptionsPrintsTheOpenPositionsNoteOnStderr) {
  const fs::path norv = Progetto("norv.aln", test::ProgettoLineareCampione(6));
  struct Caso {
    const char* lingua;
    const char* scelta;
    const char* codice;  // the last line of stdout
    const char* nota;    // stderr
  };
  const Caso casi[] = {
      {"en", "Z-Grip connection=grooves below", "code: QNV1LH10032B_____R\n", kZGripEn},
      {"en", "Z-Grip connection=grooves above and below", "code: QNV1LH10032E_____R\n", kZGripEn},
      {"it", "Fissaggio=scanalatura sopra", "code: QNV1LH10032A_____R\n", kZGripIt},
      {"en", "Z-Grip connection=none", "code: QNV1LH10032N00000R\n", ""},
  };
  for (const Caso& c : casi) {
    const EsitoCli e = EseguiCli(
        {"options", norv.string(), "--code", "QNV1LH_0032______R", "--choose", c.scelta, "--lang", c.lingua},
        bin_);
    EXPECT_EQ(e.codice, 0) << c.scelta << ": " << e.err;
    EXPECT_TRUE(e.out.ends_with(c.codice)) << e.out;
    EXPECT_EQ(e.err, c.nota) << c.scelta;
  }
}

// A KC catalogue whose two records of size 30 have the masks 2 and 4: their sum is in no row of the
// version table, so the listed code gets no version and has no order code. Both verbs say so.
TEST_F(CodiceApertoCli, KcCombinationWithoutCodeIsNotedByOptionsAndReport) {
  for (const auto& f : core::ElencoFileCatalogo()) fs::copy_file(bin_ / f.Nome, tmp_ / f.Nome);
  {
    std::ofstream kc(tmp_ / "DatiARS3QD.atr", std::ios::binary | std::ios::trunc);
    const auto i32 = [&](std::int32_t v) { kc.write(reinterpret_cast<const char*>(&v), 4); };
    const auto f32 = [&](float v) { kc.write(reinterpret_cast<const char*>(&v), 4); };
    i32(2);
    for (const std::int32_t maschera : {2, 4}) {
      i32(30);
      i32(maschera);
      for (const float v : {500.0f, 800.0f, 10.0f, 6.0f, 3.0f}) f32(v);  // FaMax FrMax MMax Coppia6 EkMax
    }
  }
  const fs::path kc = Progetto("kc.art", test::ProgettoRotanteCampione(core::kSerieKC));

  const EsitoCli opzioni = EseguiCli({"options", kc.string(), "--code", "QRKC030_180"}, tmp_);
  EXPECT_EQ(opzioni.codice, 0) << opzioni.err;
  EXPECT_EQ(opzioni.out, "Versione\ncode: QRKC030_180\n");
  EXPECT_EQ(opzioni.err,
            "note: position 8 open: no version of the catalogue fits this combination, which has no order "
            "code\n");

  struct Caso {
    const char* lingua;
    const char* nota;
  };
  const Caso casi[] = {
      {"en", "position 8 open: no version of the catalogue fits this combination, which has no order code"},
      {"it", "posizione 8 aperta: nessuna versione del catalogo per questa combinazione, che non ha codice"},
  };
  for (const Caso& c : casi) {
    const fs::path pdf = tmp_ / (std::string("kc-") + c.lingua + ".pdf");
    const EsitoCli report = EseguiCli({"report", kc.string(), "-o", pdf.string(), "--lang", c.lingua}, tmp_);
    ASSERT_EQ(report.codice, 0) << report.err;
    const EsitoCli testo = test::EseguiProgramma({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"});
    ASSERT_EQ(testo.codice, 0) << testo.err;
    EXPECT_NE(testo.out.find("QRKC030_180"), std::string::npos) << testo.out;
    EXPECT_NE(testo.out.find(c.nota), std::string::npos) << testo.out;
  }
}

}  // namespace
}  // namespace sizerion
