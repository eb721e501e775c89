// `sizerion-cli size` and `report` on shock absorber projects, run in the folder of the built
// catalogue: the output contract character by character, with figures worked out by hand, and the
// report read back from the PDF with pdftotext.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettoDecelCampione.h"
#include "core/project/Progetto.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EsitoCli;

const test::CartellaTemporanea kScratch("sizerion_decel_cli");

fs::path ScriviProgettoProva(const std::string& nome, const core::StatoApplicazione& stato) {
  const fs::path f = kScratch.Percorso() / nome;
  core::ScriviProgetto(f.string(), stato);
  return f;
}

fs::path Lineare() {
  static const fs::path f = [] {
    const fs::path p = kScratch.Percorso() / "lineare.dcl";
    std::ofstream(p, std::ios::binary) << test::ByteProgettoDecelLineare();
    return p;
  }();
  return f;
}

// 3 kg at 0.75 m/s: Ek = 0.84375 J. With 100 N over the model's stroke s, W = s/10 J and Et = Ek + W;
// Et·600 per hour and Et·2000/s of impact force. The grid lists the three admissible models.
const std::string kGriglia =
    "Code\tModel\tSize\n"
    "QDDV1210\tDV 1210\tM12x1\n"
    "QDDV1412\tDV 1412\tM14x1.5\n"
    "QDFB1210\tFB 1210\tM12x1\n"
    "---\n";

TEST(DecelCli, SizePrintsTheGridThenTheMemoOfTheStoredRow) {
  const EsitoCli e = EseguiCli({"size", Lineare().string()});
  ASSERT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.err, "");
  // Row 2, DV 1412 (s = 12): W = 1.2 J, Et = 2.04375 J, 1226.25 J/h, 340.625 N.
  EXPECT_EQ(e.out, kGriglia +
                       "Kinetic energy (J) =    0.84\n"
                       "Work (Nm) =    1.20\n"
                       "Et/cycle (J)=    2.04\n"
                       "Et (J/h)= 1226.25\n"
                       "Impact force (N)=  340.63\n"
                       "Damping level = 2\n");
}

TEST(DecelCli, RowAndLanguageAsked) {
  const EsitoCli e = EseguiCli({"size", Lineare().string(), "--row", "3", "--lang", "it"});
  ASSERT_EQ(e.codice, 0) << e.err;
  // Row 3, FB 1210 (s = 10): W = 1 J, Et = 1.84375 J, 1106.25 J/h, 368.75 N, damping level 1.
  EXPECT_EQ(e.out,
            "Codice\tModello\tTaglia\n"
            "QDDV1210\tDV 1210\tM12x1\n"
            "QDDV1412\tDV 1412\tM14x1.5\n"
            "QDFB1210\tFB 1210\tM12x1\n"
            "---\n"
            "Energia cinetica (J) =    0.84\n"
            "Lavoro (Nm) =    1.00\n"
            "Et/ciclo (J)=    1.84\n"
            "Et (J/h)= 1106.25\n"
            "Forza d'urto (N)=  368.75\n"
            "Livello smorzamento = 1\n");
}

TEST(DecelCli, RotaryLoadWithAStoredRowNoLongerListed) {
  const EsitoCli e =
      EseguiCli({"size", ScriviProgettoProva("rotativo.dcl", test::ProgettoDecelRotativo()).string()});
  ASSERT_EQ(e.codice, 0) << e.err;
  // Ek = ½·0.1·4.712² = 1.1103 J; 10 Nm at 0.2 m push with 50 N. Row 1, DV 1008 (s = 8): W = 0.4 J,
  // Et = 1.5103 J, 453.10 J/h, 377.58 N.
  EXPECT_EQ(e.out,
            "Code\tModel\tSize\n"
            "QDDV1008\tDV 1008\tM10x1\n"
            "QDDV1210\tDV 1210\tM12x1\n"
            "QDFB1008\tFB 1008\tM10x1\n"
            "---\n"
            "Kinetic energy (J) =    1.11\n"
            "Work (Nm) =    0.40\n"
            "Et/cycle (J)=    1.51\n"
            "Et (J/h)=  453.10\n"
            "Impact force (N)=  377.58\n"
            "Damping level = 2\n");
}

TEST(DecelCli, NothingListedPrintsTheKineticEnergyOnly) {
  core::StatoApplicazione s = test::ProgettoDecelLineare();
  s.Decel.CodiciSpunte = std::string(14, '0');
  const fs::path f = ScriviProgettoProva("nessuno.dcl", s);
  EsitoCli e = EseguiCli({"size", f.string()});
  ASSERT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.out, "Code not found\n---\nKinetic energy (J) =    0.84\n");
  // Row 1 stands for the program's own choice, which is none here; any other row is refused.
  EXPECT_EQ(EseguiCli({"size", f.string(), "--row", "1"}).out, e.out);
  e = EseguiCli({"size", f.string(), "--row", "2"});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, "error: " + f.string() + ": row 2 is not in the list of 0 admissible shock absorbers\n");
}

TEST(DecelCli, RefusedRowsAndFiles) {
  const std::string f = Lineare().string();
  struct Caso {
    std::vector<std::string> args;
    int codice;
    std::string err;  // empty: only the exit code and an empty stdout are checked
  };
  const std::string vecchio = (kScratch.Percorso() / "vecchio.dcl").string();
  std::ofstream(vecchio, std::ios::binary) << test::ByteProgettoDecelLineare().substr(0, 211);
  const Caso casi[] = {
      {{"size", f, "--row", "4"},
       1,
       "error: " + f + ": row 4 is not in the list of 3 admissible shock absorbers\n"},
      {{"size", f, "--row", "0"},
       1,
       "error: " + f + ": row 0 is not in the list of 3 admissible shock absorbers\n"},
      {{"size", f, "--row", "-1"},
       1,
       "error: " + f + ": row -1 is not in the list of 3 admissible shock absorbers\n"},
      // A row beyond the range of a 32-bit number is not taken for another.
      {{"size", f, "--row", "4294967298"},
       1,
       "error: " + f + ": row 4294967298 is not in the list of 3 admissible shock absorbers\n"},
      {{"report", f, "-o", (kScratch.Percorso() / "no.pdf").string(), "--row", "7"},
       1,
       "error: " + f + ": row 7 is not in the list of 3 admissible shock absorbers\n"},
      // The detail, as explain and report print it.
      {{"size", vecchio},
       1,
       "error: " + vecchio +
           ": File is not compatible with the current version.\n"
           "detail: a shock absorber project of 211 bytes (at least 212 expected)\n"},
      {{"size", f, "--row"}, 2, ""},
      {{"size", f, "--row", "2x"}, 2, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.args.back());
    const EsitoCli e = EseguiCli(c.args);
    EXPECT_EQ(e.codice, c.codice);
    EXPECT_EQ(e.out, "");
    if (!c.err.empty()) {
      EXPECT_EQ(e.err, c.err);
    }
  }
  EXPECT_FALSE(fs::exists(kScratch.Percorso() / "no.pdf"));
}

// The report's text as pdftotext lays it out.
std::string TestoReport(const std::vector<std::string>& opzioni, const fs::path& progetto) {
  const fs::path pdf = kScratch.Percorso() / "report.pdf";
  fs::remove(pdf);
  std::vector<std::string> args = {"report", progetto.string(), "-o", pdf.string()};
  args.insert(args.end(), opzioni.begin(), opzioni.end());
  const EsitoCli e = EseguiCli(args);
  EXPECT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.err, "");
  const EsitoCli testo = test::EseguiProgramma({"pdftotext", "-layout", "-enc", "UTF-8", pdf.string(), "-"});
  EXPECT_EQ(testo.codice, 0) << testo.err;
  return testo.out;
}

// The words of the report's lines, blanks collapsed, so that a check does not depend on the columns
// pdftotext chooses.
std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> out;
  std::istringstream righe(testo);
  for (std::string riga; std::getline(righe, riga);) {
    std::istringstream parole(riga);
    std::string r, p;
    while (parole >> p) r += (r.empty() ? "" : " ") + p;
    if (!r.empty()) out.push_back(r);
  }
  return out;
}

// pdftotext may put the texts of two columns on one line, so an expected line is looked for as whole
// words inside a line.
bool Contiene(const std::vector<std::string>& righe, const std::string& riga) {
  for (const auto& r : righe)
    if ((" " + r + " ").find(" " + riga + " ") != std::string::npos) return true;
  return false;
}

TEST(DecelCli, ReportOfTheStoredRow) {
  const auto righe = Righe(TestoReport({}, Lineare()));
  for (const char* attesa :
       {"DECELERATOR SIZING", "Project lineare.dcl", "Sizing data", "Linear", "Kinetic energy (J) = 0.84",
        "Work performed (Nm) = 1.20", "Et/cycle (J) = 2.04", "Et (J/h) = 1226.25",
        "Impact force (N) = 340.63", "Characteristics of the shock absorber selected:", "Code: QDDV1412",
        "Size: M14x1.5", "Model: DV 1412", "Stroke (mm): 12.00", "Damping level: 2"}) {
    EXPECT_TRUE(Contiene(righe, attesa)) << attesa;
  }
}

TEST(DecelCli, ReportInItalianOfAnotherRow) {
  const auto righe = Righe(TestoReport({"--row", "1", "--lang", "it"}, Lineare()));
  for (const char* attesa :
       {"DIMENSIONAMENTO DECELERATORE", "Progetto lineare.dcl", "Lineare", "Energia cinetica (J) = 0.84",
        "Lavoro svolto (Nm) = 1.00", "Et/ciclo (J) = 1.84", "Et (J/h) = 1106.25", "Forza d'urto (N) = 368.75",
        "Codice: QDDV1210", "Modello: DV 1210"}) {
    EXPECT_TRUE(Contiene(righe, attesa)) << attesa;
  }
}

TEST(DecelCli, ReportOfNothingChosenPrintsQuestionMarks) {
  core::StatoApplicazione s = test::ProgettoDecelLineare();
  s.Decel.CodiciSpunte = std::string(14, '0');
  const auto righe = Righe(TestoReport({}, ScriviProgettoProva("nessuno.dcl", s)));
  for (const char* attesa :
       {"Kinetic energy (J) = 0.84", "Work performed (Nm) = ?", "Et/cycle (J) = ?", "Code: ?", "Model: ?"}) {
    EXPECT_TRUE(Contiene(righe, attesa)) << attesa;
  }
}

}  // namespace
}  // namespace sizerion
