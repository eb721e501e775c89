// A stored value its field does not admit (a hand-edited project) is never sized silently as
// something else: `size`, `explain` and `report` exit 1 naming the file, the field, the value and the
// range, and print nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/project/Progetto.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;
using test::EseguiCli;
using test::EsitoCli;

// Holds the written projects and the PDF paths that the report run must never create.
const test::CartellaTemporanea kScratch("sizerion_intervalli");

// One hand-edited project: its file name in the scratch folder, a builder for a sample state with
// a single field pushed out of its range, and the expected end of the error line.
struct Caso {
  const char* file;
  // Called once per case in the loop below, so each case starts from a fresh sample state.
  std::function<core::StatoApplicazione()> progetto;
  const char* messaggio;  // after "error: FILE: "
};

TEST(IntervalliCli, StoredValuesOutsideTheirRangesAreRefusedByName) {
  // The value is printed with the precision of its field (8.1, 0.00, -5.000000). The range is
  // either an interval, a lower bound only, or a list of the admitted values; for example the
  // stroke 30 is checked against 10, 25 and 50.
  const Caso casi[] = {
      {"pressione.aln",
       [] {
         core::StatoApplicazione s = test::ProgettoLineareCampione(4);
         s.DatiSlittaT28.Press = 8.1f;  // the page allows 2 to 8 bar
         return s;
       },
       "field edtSSPress (bar): value 8.1 outside its range: between 2 and 8"},
      {"tempo.aln",
       [] {
         core::StatoApplicazione s = test::ProgettoLineareCampione(2);
         s.DatiALSS.Tempo = 0;  // an infinite speed
         return s;
       },
       "field edtSSTempo (s): value 0.00 outside its range: between 0.01 and 100000"},
      {"corsa.aln",
       [] {
         core::StatoApplicazione s = test::ProgettoLineareCampione(2);
         s.DatiALSS.Corsa = 0;  // listed a cylinder of stroke 0000
         return s;
       },
       "field edtSSCorsa (mm): value 0 outside its range: between 1 and 100000"},
      {"corsaT27.aln",
       [] {
         core::StatoApplicazione s = test::ProgettoLineareCampione(3);
         s.DatiSlittaT27.Corsa = 30;  // not one of the slide's strokes
         return s;
       },
       "field cmbSSCorsa (mm): value 30 outside its range: one of 10, 25, 50"},
      {"inerzia.art",
       [] {
         core::StatoApplicazione s = test::ProgettoRotanteCampione(1);
         s.DatiAR.Inerzia = -5;
         return s;
       },
       "field edtARInerzia (kg m²): value -5.000000 outside its range: between 0 and 100000"},
      {"frequenza.dcl",
       [] {
         core::StatoApplicazione s = test::ProgettoDecelLineare();
         s.Decel.Frequenza = -60000;
         return s;
       },
       "field edtDecNLin (cycles/h): value -60000.00 outside its range: at least 0"},
      {"attrito.pnz",
       [] {
         core::StatoApplicazione s = test::ProgettoPinzaCampione();
         s.Pinza.ParAttr = 1.5f;
         return s;
       },
       "field edtCoeffAttr: value 1.50 outside its range: between 0 and 1"},
  };
  for (const Caso& c : casi) {
    const fs::path file = kScratch.Percorso() / c.file;
    core::ScriviProgetto(file.string(), c.progetto());
    // All of stderr must be exactly this one line. For tempo.aln it ends in "value 0.00 outside
    // its range: between 0.01 and 100000" followed by a newline.
    const std::string atteso = "error: " + file.string() + ": " + c.messaggio + "\n";
    // Each case gets its own PDF path, so the existence check after the loop concerns only this
    // case's report run.
    const fs::path pdf = kScratch.Percorso() / (std::string(c.file) + ".pdf");
    // All four verbs must refuse the file in the same way. `explain` is given an arbitrary item,
    // X, because the refusal is expected before any item is looked up.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"size", file.string()},
                                               {"size", file.string(), "--json"},
                                               {"explain", file.string(), "X"},
                                               {"report", file.string(), "-o", pdf.string()}}) {
      const EsitoCli e = EseguiCli(args);
      EXPECT_EQ(e.codice, 1) << c.file << " " << args[0];
      EXPECT_EQ(e.out, "") << c.file << " " << args[0];
      EXPECT_EQ(e.err, atteso) << c.file << " " << args[0];
    }
    // A refused report leaves no PDF behind, not even a partial one.
    EXPECT_FALSE(fs::exists(pdf)) << c.file;
  }
}

TEST(IntervalliCli, TheSampleProjectsAreInRange) {
  // Every sample project is sized (exit 0): the ranges refuse nothing the program saves.
  std::vector<std::pair<std::string, core::StatoApplicazione>> progetti = {
      {"pinza.pnz", test::ProgettoPinzaCampione()},
      {"lineare.dcl", test::ProgettoDecelLineare()},
      {"rotativo.dcl", test::ProgettoDecelRotativo()}};
  // Every actuator sample is added under its own name, next to the gripper and the two
  // shock-absorber projects.
  for (const test::ProgettoCampione& p : test::ProgettiAttuatoriCampione())
    progetti.emplace_back(p.Nome, p.Stato);
  for (const auto& [nome, stato] : progetti) {
    // The ok_ prefix keeps these files apart from the out-of-range ones in the same scratch
    // folder.
    const fs::path file = kScratch.Percorso() / ("ok_" + nome);
    core::ScriviProgetto(file.string(), stato);
    const EsitoCli e = EseguiCli({"size", file.string()});
    EXPECT_EQ(e.codice, 0) << nome << ": " << e.err;
  }
}

}  // namespace
}  // namespace sizerion
