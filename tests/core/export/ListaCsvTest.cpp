#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices/Dispositivi.h"
#include "core/export/ListaCsv.h"
#include "core/state/SuggerimentoCampo.h"
#include "core/verify/TestiRegole.h"

namespace sizerion::core {
namespace {

TEST(CampoCsv, QuotesOnlyWhatAReaderWouldSplit) {
  struct Caso {
    const char* testo;
    const char* atteso;
  };
  const Caso casi[] = {
      {"QGPA020N006", "QGPA020N006"},                          // plain: as it is
      {"Pinza Ø20, corsa 6 mm", "\"Pinza Ø20, corsa 6 mm\""},  // a separator inside
      {"a \"b\"", "\"a \"\"b\"\"\""},                          // quotation marks doubled
      {"riga\nsotto", "\"riga\nsotto\""},                      // a line break
      {"ritorno\r", "\"ritorno\r\""},                          // a carriage return
      {"", ""},                                                // empty stays empty
      {"12.5", "12.5"},                                        // a decimal point needs no quoting
  };
  for (const Caso& c : casi) EXPECT_EQ(CampoCsv(c.testo), c.atteso) << c.testo;
}

// Two items of a grid, the second with a check the first did not make, and a message line.
std::vector<RigaSpiegata> RigheDiProva() {
  RigaSpiegata a{"parallel\tPGN\tPinza Ø20, corsa 6 mm\tQGPA020N006", "QGPA020N006", 0, "QGPA020N006", {}};
  (void)Confronta(&a.Controlli, "Fs / forza di presa", "Fs / gripping force", 73.58, Confronto::Minore,
                  100.0);
  RigaSpiegata b{"parallel\tPGN\tPinza Ø25\tQGPA025N008", "QGPA025N008", 1, "QGPA025N008", {}};
  (void)Regola(
      &b.Controlli, "corsa", "stroke", true, [] { return std::string("8 mm"); },
      [] { return std::string(">= 6 mm"); });
  (void)Confronta(&b.Controlli, "Fs / forza di presa", "Fs / gripping force", 73.58, Confronto::Minore,
                  147.16);
  RigaSpiegata messaggio{"Velocità troppo elevata!", "", std::nullopt, "", {}};
  return {a, b, messaggio};
}

TEST(CsvLista, HeaderCellsUtilisationAndEveryCheckOfEveryItem) {
  const std::string csv = CsvLista({"Type", "Family", "Description", "Code"}, true, RigheDiProva(), true);
  EXPECT_EQ(csv,
            "Type,Family,Description,Code,Utilisation (%),Utilisation check,"
            "Fs / gripping force: value,Fs / gripping force: limit,stroke: value,stroke: limit\n"
            "parallel,PGN,\"Pinza Ø20, corsa 6 mm\",QGPA020N006,73.6,Fs / gripping force,73.5800,100.0000,,\n"
            "parallel,PGN,Pinza Ø25,QGPA025N008,50.0,Fs / gripping force,73.5800,147.1600,8 mm,>= 6 mm\n"
            "Velocità troppo elevata!,,,,,,,,,\n");
}

TEST(CsvLista, OneLineListsPutTheCodeBesideTheLineAndSpeakItalian) {
  const std::string csv = CsvLista({"Codice", "Riga"}, false, RigheDiProva(), false);
  const std::string intestazione = csv.substr(0, csv.find('\n'));
  EXPECT_EQ(intestazione,
            "Codice,Riga,Utilizzo (%),Controllo dell'utilizzo,Fs / forza di presa: valore,"
            "Fs / forza di presa: limite,corsa: valore,corsa: limite");
  EXPECT_NE(csv.find("\nQGPA020N006,\"parallel\tPGN\tPinza Ø20, corsa 6 mm\tQGPA020N006\",73.6,"),
            std::string::npos);
  // The message line has its text and nothing else.
  EXPECT_NE(csv.find("\n,Velocità troppo elevata!,,,,,,\n"), std::string::npos);
}

TEST(CsvLista, EveryKindNamesTheColumnsOfItsList) {
  for (const Dispositivo& d : Dispositivi()) {
    EXPECT_FALSE(d.ColonneLista.Italiano.empty()) << d.Estensione;
    EXPECT_FALSE(d.ColonneLista.English.empty()) << d.Estensione;
  }
}

TEST(TestoSuggerimento, CaptionUnitAndRangeInEitherLanguage) {
  struct Caso {
    DatiCampo campo;
    bool inglese;
    const char* atteso;
  };
  const Caso casi[] = {
      // Described input: the unit from its description, the bounds the field checks.
      {{"Mass (kg)", "edtMassa", true, 0, 100000, false, 3},
       true,
       "Mass (kg)\nUnit: kg\nAdmitted: from 0 to 100000"},
      {{"Massa (kg)", "edtMassa", true, 0, 100000, false, 3},
       false,
       "Massa (kg)\nUnità: kg\nAmmesso: da 0 a 100000"},
      // A ratio has no unit; a positive field's bound is the smallest value its decimals show.
      {{"&Safety factor:", "edtCoeffFu", true, 0.01, kIllimitato, false, 2},
       true,
       "Safety factor\nUnit: none (a ratio)\nAdmitted: at least 0.01"},
      // Not described: the unit read from the caption; a field checking nothing admits any value.
      {{"Fx (N)", "edtFx", false, 0, 0, false, 2}, false, "Fx (N)\nUnità: N\nAmmesso: qualsiasi valore"},
      {{"Raggio", "edtRaggioX", true, -kIllimitato, 50, false, 2},
       true,
       "Raggio\nUnit: see the caption\nAdmitted: at most 50"},
  };
  for (const Caso& c : casi) EXPECT_EQ(TestoSuggerimento(c.campo, c.inglese), c.atteso) << c.campo.Didascalia;
  EXPECT_EQ(TestoSuggerimento({"Time (s)", "edtARTempo", true, 0.1, 100000, false, 1}, false, ','),
            "Time (s)\nUnità: s\nAmmesso: da 0,1 a 100000");
}

}  // namespace
}  // namespace sizerion::core
