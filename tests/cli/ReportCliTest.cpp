// `sizerion-cli report`: the gripper report of a project, sized as `size` sizes it, read back from
// the PDF with poppler-utils.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/project/Progetto.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EseguiProgramma;
using test::EsitoCli;

// The scratch folder of this run, removed when the tests end.
const test::CartellaTemporanea kScratch("sizerion_report_cli");

// The sample project (tests/comune): Fs = 73.58 N at L = 40 mm and 6 bar; three PGN grippers pass.
core::StatoApplicazione StatoStatico() { return test::ProgettoPinzaCampione(); }

// 1.2 kg accelerated by (2, 0, 3) m/s² and turning at 2.5 rad/s about Z, 150 mm off the axis:
// Fs = 57.65 N; all five PGN grippers pass.
core::StatoApplicazione StatoDinamico() {
  core::StatoApplicazione s = StatoStatico();
  auto& p = s.Pinza;
  p.Massa = 1.2f;
  p.XG = 5;
  p.ZG = -10;
  p.Statico = false;
  p.Ax = 2;
  p.Az = 3;
  p.VAng = 2.5f;
  p.RaggioX = 150;
  p.CodiciSpunte = "111111";
  return s;
}

core::StatoApplicazione ConRiga(core::StatoApplicazione s, std::int32_t riga) {
  s.Pinza.RigaSel = riga;
  return s;
}

fs::path ScriviProgettoDi(const std::string& nome, const core::StatoApplicazione& stato) {
  const fs::path f = kScratch.Percorso() / nome;
  core::ScriviProgetto(f.string(), stato);
  return f;
}

// The text after `etichetta` on the first line that starts with it (blanks trimmed); "<missing>"
// when no line does.
std::string ValoreDopo(const std::string& testo, const std::string& etichetta) {
  std::istringstream righe(testo);
  for (std::string riga; std::getline(righe, riga);) {
    const auto inizio = riga.find_first_not_of(' ');
    if (inizio == std::string::npos || riga.compare(inizio, etichetta.size(), etichetta) != 0) continue;
    std::string resto = riga.substr(inizio + etichetta.size());
    resto.erase(0, resto.find_first_not_of(' '));
    // A wide gap starts another column of the page (the "What decided" block beside the values).
    if (const auto colonna = resto.find("   "); colonna != std::string::npos) resto.erase(colonna);
    resto.erase(resto.find_last_not_of(' ') + 1);
    return resto;
  }
  return "<missing>";
}

// The grid rows `size` prints for the same project and options but --row (header first).
std::vector<std::vector<std::string>> GrigliaSize(const fs::path& progetto,
                                                  const std::vector<std::string>& opzioni) {
  std::vector<std::string> args = {"size", progetto.string()};
  for (std::size_t i = 0; i < opzioni.size(); ++i) {
    if (opzioni[i] == "--row") {
      ++i;
      continue;
    }
    args.push_back(opzioni[i]);
  }
  const EsitoCli e = EseguiCli(args);
  EXPECT_EQ(e.codice, 0) << e.err;
  std::vector<std::vector<std::string>> griglia;
  const auto separatore = e.out.find("\n---\n");
  if (separatore == std::string::npos) return griglia;
  std::istringstream righe(e.out.substr(separatore + 5));
  for (std::string riga; std::getline(righe, riga);) {
    std::vector<std::string> celle;
    std::istringstream c(riga);
    for (std::string cella; std::getline(c, cella, '\t');) celle.push_back(cella);
    griglia.push_back(celle);
  }
  return griglia;
}

TEST(ReportCli, WritesTheReportOfTheChosenRow) {
  const fs::path statico = ScriviProgettoDi("presa statica.pnz", StatoStatico());
  const fs::path dinamico = ScriviProgettoDi("presa dinamica.pnz", StatoDinamico());
  const fs::path riga3 = ScriviProgettoDi("riga tre.pnz", ConRiga(StatoStatico(), 3));
  const fs::path riga9 = ScriviProgettoDi("riga nove.pnz", ConRiga(StatoStatico(), 9));
  struct Caso {
    const char* nome;  // what the case pins down
    fs::path progetto;
    std::vector<std::string> opzioni;
    std::size_t riga;  // the grid row whose code the report prints; 0 for none
    std::vector<std::string> presenti, assenti;
  };
  const Caso casi[] = {
      {"static, row 1 by default, English",
       statico,
       {},
       1,
       {"GRIPPER SIZING", "Static sizing", "Force X (N)", "Clamping force (N) =", "73.58"},
       {"Dynamic sizing", "Angular speed (rad/s)", "Axis distance (mm)"}},
      {"static, second row", statico, {"--row", "2"}, 2, {"Static sizing"}, {}},
      {"dynamic: the accelerations and the rotation print",
       dinamico,
       {"--row", "5"},
       5,
       {"Dynamic sizing", "Acceleration X (m/s²)", "Angular speed (rad/s)", "Rotation axis", "Axis Z",
        "Axis distance (mm)", "150.00", "57.65"},
       {"Static sizing", "Force X (N)"}},
      {"dynamic in Italian",
       dinamico,
       {"--lang", "it"},
       1,
       {"DIMENSIONAMENTO PINZA", "Dimensionamento dinamico", "Velocità angolare (rad/s)", "Asse Z"},
       {"Dynamic sizing"}},
      {"the stroke narrows the list as for size", statico, {"--stroke", "8", "--row", "2"}, 2, {}, {}},
      {"the row the project stores by default", riga3, {}, 3, {}, {}},
      {"a stored row the list has not: row 1", riga9, {}, 1, {}, {}},
      {"--row before the stored row", riga3, {"--row", "2"}, 2, {}, {}},
      {"nothing passes: the chosen gripper is five question marks",
       dinamico,
       {"--stroke", "20"},
       0,
       {"Dynamic sizing"},
       {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path pdf = kScratch.Percorso() / "report.pdf";
    fs::remove(pdf);
    std::vector<std::string> args = {"report", c.progetto.string(), "-o", pdf.string()};
    args.insert(args.end(), c.opzioni.begin(), c.opzioni.end());
    const EsitoCli e = EseguiCli(args);
    ASSERT_EQ(e.codice, 0) << e.err;
    EXPECT_EQ(e.out, "");

    const EsitoCli info = EseguiProgramma({"pdfinfo", pdf.string()});
    ASSERT_EQ(info.codice, 0) << info.err;
    EXPECT_EQ(ValoreDopo(info.out, "Pages:"), "1");
    EXPECT_EQ(ValoreDopo(info.out, "Page size:"), "750 x 900 pts");

    const EsitoCli testo = EseguiProgramma({"pdftotext", "-layout", "-enc", "UTF-8", pdf.string(), "-"});
    ASSERT_EQ(testo.codice, 0) << testo.err;
    const std::string& t = testo.out;
    const bool italiano = c.opzioni.size() >= 2 && c.opzioni[0] == "--lang";
    // The name as the file is called, without the folder it was given with.
    EXPECT_EQ(ValoreDopo(t, italiano ? "Progetto" : "Project"), c.progetto.filename().string());
    EXPECT_EQ(t.find(kScratch.Percorso().string()), std::string::npos);
    EXPECT_TRUE(std::regex_search(
        t, std::regex(italiano ? R"(Data \d{2}/\d{2}/\d{2,4})" : R"(Date \d{1,2} [A-Z][a-z]{2} \d{4})")))
        << t;

    const auto griglia = GrigliaSize(c.progetto, c.opzioni);
    const std::string codice = italiano ? "Codice:" : "Code:";
    if (c.riga == 0) {
      ASSERT_EQ(griglia.size(), 1u);  // the "not found" line alone
      for (const char* etichetta : {"Type:", "Family:", "Code:", "Description:", "Mass (kg):"})
        EXPECT_EQ(ValoreDopo(t, etichetta), "?") << etichetta;
    } else {
      ASSERT_LT(c.riga, griglia.size());
      const auto& riga = griglia[c.riga];
      ASSERT_EQ(riga.size(), 4u);
      EXPECT_EQ(ValoreDopo(t, codice), riga[3]);
      EXPECT_EQ(ValoreDopo(t, italiano ? "Famiglia:" : "Family:"), riga[1]);
      EXPECT_EQ(ValoreDopo(t, italiano ? "Tipologia:" : "Type:"), riga[0]);
    }
    for (const auto& s : c.presenti) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    for (const auto& s : c.assenti) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
  }
}

TEST(ReportCli, RefusedRequestsExitWithAMessageAndWriteNothing) {
  const fs::path statico = ScriviProgettoDi("rifiuti statica.pnz", StatoStatico());
  core::StatoApplicazione rotante;
  rotante.TipoDispositivo = core::TipoDispositivo::AttuatoreRotante;
  rotante.DatiAR.Orientamento = 4;
  rotante.DatiAR.Segno = 1;
  // Inputs in their fields' ranges, with an inertia no actuator of the series can turn in 1 s.
  rotante.DatiAR.Serie = 1;
  rotante.DatiAR.CorsaAng = 90;
  rotante.DatiAR.Tempo = 1;
  rotante.DatiAR.Press = 6;
  rotante.DatiAR.Inerzia = 1000;
  const fs::path art = ScriviProgettoDi("rotante.art", rotante);
  const fs::path guasto = kScratch.Percorso() / "guasto.pnz";
  std::ofstream(guasto, std::ios::binary) << std::string("\x09garbage", 8);
  const fs::path mancante = kScratch.Percorso() / "manca.pnz";

  struct Caso {
    const char* nome;  // what the case pins down
    fs::path progetto;
    std::vector<std::string> opzioni;
    std::string messaggio;  // a part of stderr
  };
  const Caso casi[] = {
      {"a row beyond the three listed", statico, {"--row", "4"}, "row 4"},
      {"row 0 is not a row", statico, {"--row", "0"}, "row 0"},
      {"a negative row", statico, {"--row", "-2"}, "row -2"},
      {"an empty list has no second row", statico, {"--stroke", "20", "--row", "2"}, "row 2"},
      // (A time of 0, outside its field's range, is refused by name: IntervalliCliTest.)
      {"a rotary project that admits nothing has no row to report", art, {}, "no code is admissible"},
      {"a refused project file", guasto, {}, "guasto.pnz"},
      {"a missing project file", mancante, {}, "manca.pnz"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path pdf = kScratch.Percorso() / "rifiutato.pdf";
    std::vector<std::string> args = {"report", c.progetto.string(), "-o", pdf.string()};
    args.insert(args.end(), c.opzioni.begin(), c.opzioni.end());
    const EsitoCli e = EseguiCli(args);
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.err.starts_with("error: ")) << e.err;
    EXPECT_NE(e.err.find(c.messaggio), std::string::npos) << e.err;
    EXPECT_EQ(e.out, "");
    EXPECT_FALSE(fs::exists(pdf));
  }

  // Usage errors.
  const std::string p = statico.string(), o = (kScratch.Percorso() / "uso.pdf").string();
  EXPECT_EQ(EseguiCli({"report", p}).codice, 2);  // no -o
  EXPECT_EQ(EseguiCli({"report", p, "-o"}).codice, 2);
  EXPECT_EQ(EseguiCli({"report", p, "-o", o, "--row", "due"}).codice, 2);
  EXPECT_EQ(EseguiCli({"report", p, "-o", o, "--lang", "fr"}).codice, 2);
  EXPECT_EQ(EseguiCli({"report", p, "-o", o, "--stroke"}).codice, 2);
  EXPECT_FALSE(fs::exists(o));
}

}  // namespace
}  // namespace sizerion
