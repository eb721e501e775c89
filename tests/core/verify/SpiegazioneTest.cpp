/*
 * Tests the explanation built from a Traccia, the list of checks that Confronta (figure against
 * limit) and Regola (a rule with texts) append to. From one trace come the utilisation text, the
 * tab lines, the dialog rows, the JSON, the result line and the extrapolation text. Each takes the
 * language flag and, where figures appear, the decimal separator. Further tests cover unique
 * candidate codes and their search, the lookup of traces per item in RaccoltaTracce, and the set
 * and record texts of rules.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/verify/RaccoltaTracce.h"
#include "core/verify/Spiegazione.h"
#include "core/verify/TestiRegole.h"

namespace sizerion::core {
namespace {

// A load of 30 against 40 (75 %), a force of 80 offered where 62.5 is asked (78.125 %), a stroke rule
// that passed.
Traccia TracciaDiProva() {
  // Confronta and Regola append to the trace through the pointer; their results are dropped.
  // Regola's two lambdas give the value text and the limit text.
  Traccia t;
  (void)Confronta(&t, "carico", "load", 30.0, Confronto::MinoreUguale, 40.0);
  (void)Confronta(&t, "forza", "force", 80.0f, Confronto::Maggiore, 62.5f);
  (void)Regola(
      &t, "corsa", "stroke", true, [] { return std::string("25 mm"); },
      [] { return std::string("in \"10,25\""); });
  return t;
}

TEST(TestoUtilizzo, HighestRatioWithOneDecimalAndItsCheck) {
  const Traccia t = TracciaDiProva();
  // For "<=" the ratio is value over limit (30/40 = 0.75). For ">" it is limit over value (62.5/80
  // = 0.78125). The highest ratio wins and is shown as 78.1 with one decimal, followed by the
  // check's name in the chosen language.
  EXPECT_EQ(TestoUtilizzo(t, true), "78.1 % (force)");
  EXPECT_EQ(TestoUtilizzo(t, false, ','), "78,1 % (forza)");
  const auto u = UtilizzoDi(t);
  ASSERT_TRUE(u.has_value());
  // Indice is the position of the winning check in the trace: the force check is the second.
  EXPECT_EQ(u->Indice, 1u);
  EXPECT_DOUBLE_EQ(u->Rapporto, 0.78125);
}

TEST(TestoUtilizzo, RulesInfinitiesAndTiesCountAsTheyShould) {
  Traccia soloRegole;
  (void)Regola(&soloRegole, "montaggio", "mounting", true, {}, {});
  // An em dash stands for a trace with no ratio, whether it holds only rules or nothing at all.
  EXPECT_EQ(TestoUtilizzo(soloRegole, true), "\u2014") << "no ratio at all";
  EXPECT_EQ(TestoUtilizzo(Traccia{}, true), "\u2014");

  Traccia t;
  // A negative load over a zero limit passes with -inf: it says nothing of the margin.
  (void)Confronta(&t, "a", "a", -1.0, Confronto::Minore, 0.0);
  (void)Confronta(&t, "b", "b", 1.0, Confronto::MinoreUguale, 2.0);
  (void)Confronta(&t, "c", "c", 2.0, Confronto::MinoreUguale, 4.0);
  // b and c both give 0.5, and the earlier check is kept. The -inf of a is never the highest.
  EXPECT_EQ(TestoUtilizzo(t, true), "50.0 % (b)") << "the first of equal ratios";
  EXPECT_EQ(TitoloUtilizzo(false), "Utilizzo");
  EXPECT_EQ(TitoloUtilizzo(true), "Utilisation");
}

// The utilisation is the load's margin: a range check at its end (the stroke the slide is built with,
// a pressure at the top of the working range) passes or fails but is not the margin.
TEST(TestoUtilizzo, RangeChecksDecidePassOrFailOnly) {
  struct Caso {
    const char* nomeEn;
    double valore, limite;
    Confronto tipo;
    const char* atteso;
  };
  // Only the English name changes between cases (the Italian is always "x"). So the name alone
  // decides that stroke, pressure, L and shock absorber stroke checks at their limit do not take
  // the utilisation, and the load's 43.6 % does. Speed and energy checks do take it.
  const Caso casi[] = {
      {"stroke (mm)", 100, 100, Confronto::MaggioreUguale, "43.6 % (load)"},
      {"stroke", 100, 100, Confronto::MaggioreUguale, "43.6 % (load)"},
      {"highest pressure", 8, 8, Confronto::MinoreUguale, "43.6 % (load)"},
      {"lowest pressure", 2, 2, Confronto::MaggioreUguale, "43.6 % (load)"},
      {"pressure (bar)", 8, 8, Confronto::MinoreUguale, "43.6 % (load)"},
      {"L (mm)", 100, 100, Confronto::MinoreUguale, "43.6 % (load)"},
      {"shock absorber stroke", 10, 0, Confronto::Maggiore, "43.6 % (load)"},
      // A speed or an energy against its limit is a margin.
      {"impact speed", 0.9, 1, Confronto::MinoreUguale, "90.0 % (impact speed)"},
      {"kinetic energy", 0.9, 1, Confronto::MinoreUguale, "90.0 % (kinetic energy)"},
  };
  for (const Caso& c : casi) {
    Traccia t;
    (void)Confronta(&t, "x", c.nomeEn, c.valore, c.tipo, c.limite);
    (void)Confronta(&t, "carico", "load", 43.6, Confronto::MinoreUguale, 100.0);
    EXPECT_EQ(TestoUtilizzo(t, true), c.atteso) << c.nomeEn;
  }
}

TEST(RigheExplain, OneTabSeparatedLinePerCheck) {
  Traccia t = TracciaDiProva();
  (void)Confronta(&t, "energia", "energy", 0.0, Confronto::MinoreUguale, 0.0);  // 0/0: no ratio
  (void)Regola(&t, "codice", "code", false, [] { return std::string(); }, {});
  // Columns are name, value, comparison, limit, ratio and outcome, with four decimals. Rules put
  // "rule" in the comparison column and "-" in the ratio, and a rule with an empty value text
  // shows "-". A 0/0 comparison has no ratio.
  EXPECT_EQ(RigheExplain(t, true),
            "load\t30.0000\t<=\t40.0000\t0.7500\tpass\n"
            "force\t80.0000\t>\t62.5000\t0.7813\tpass\n"  // 0.78125: ties away from zero
            "stroke\t25 mm\trule\tin \"10,25\"\t-\tpass\n"
            "energy\t0.0000\t<=\t0.0000\t-\tpass\n"
            "code\t-\trule\t-\t-\tfail\n");
  // Without the English flag, the Italian names head the lines.
  EXPECT_EQ(RigheExplain(t, false).substr(0, 7), "carico\t");
  Traccia nan;
  (void)Confronta(&nan, "v", "v", std::numeric_limits<float>::quiet_NaN(), Confronto::MinoreUguale, 2.0f);
  // A NaN value fails the check and prints as "NAN" with no ratio.
  EXPECT_EQ(RigheExplain(nan, true), "v\tNAN\t<=\t2.0000\t-\tfail\n");
}

TEST(RigheControlli, DialogRowsInTheLanguageWithTheSeparator) {
  // Italian with a comma separator: figures with four decimals, the ratio as a percentage with one
  // decimal, and the Italian outcome word.
  const auto righe = RigheControlli(TracciaDiProva(), false, ',');
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0].Nome, "carico");
  EXPECT_EQ(righe[0].Valore, "30,0000");
  EXPECT_EQ(righe[0].Confronto, "<=");
  EXPECT_EQ(righe[0].Limite, "40,0000");
  EXPECT_EQ(righe[0].Rapporto, "75,0 %");
  EXPECT_EQ(righe[0].Esito, "superato");
  EXPECT_EQ(righe[2].Confronto, "regola");
  EXPECT_EQ(righe[2].Valore, "25 mm");
  EXPECT_EQ(righe[2].Limite, "in \"10,25\"");
  // A rule has no ratio, so its ratio column shows the em dash.
  EXPECT_EQ(righe[2].Rapporto, "\u2014");
}

// A figure or a ratio that is no number reads as a word in the dialog: a limit of 0 gives no
// percentage to read ("INF %"), an undefined limit no figure ("NAN").
TEST(RigheControlli, UndefinedFiguresReadAsUndefined) {
  Traccia t;
  (void)Confronta(&t, "a", "a", 5.0, Confronto::MinoreUguale, 0.0);
  (void)Confronta(&t, "b", "b", 5.0, Confronto::MinoreUguale, std::numeric_limits<double>::quiet_NaN());
  const auto righe = RigheControlli(t, true);
  ASSERT_EQ(righe.size(), 2u);
  // A limit of 0 still prints as a figure, but 5 against it gives no ratio to show.
  EXPECT_EQ(righe[0].Limite, "0.0000");
  EXPECT_EQ(righe[0].Rapporto, "undefined");
  EXPECT_EQ(righe[1].Limite, "undefined");
  EXPECT_EQ(righe[1].Rapporto, "undefined");
  // The undefined word follows the language.
  EXPECT_EQ(RigheControlli(t, false)[1].Limite, "non definito");
}

TEST(JsonControlli, NumbersTextsAndNull) {
  Traccia t = TracciaDiProva();
  (void)Confronta(&t, "v", "v", std::numeric_limits<double>::infinity(), Confronto::MinoreUguale, 2.0);
  (void)Confronta(&t, "w", "w", 0.0, Confronto::MinoreUguale, 0.0);
  // Figures stay JSON numbers and rule texts stay strings. A rule and a 0/0 comparison give a null
  // ratio, and an infinite figure is the string "Infinity". "margin" is true for the load check
  // and false for the rule.
  const Json j = JsonControlli(t, true);
  ASSERT_EQ(j.size(), 5u);
  EXPECT_EQ(
      j[0].dump(),
      R"({"name":"load","comparison":"<=","value":30,"limit":40,"ratio":0.75,"pass":true,"margin":true})");
  // The JSON keeps the full ratio, not the four decimals of the text lines.
  EXPECT_EQ(j[1]["ratio"].get<double>(), 0.78125);
  EXPECT_EQ(
      j[2].dump(),
      R"({"name":"stroke","comparison":"rule","value":"25 mm","limit":"in \"10,25\"","ratio":null,"pass":true,"margin":false})");
  EXPECT_EQ(j[3]["value"], "Infinity");
  EXPECT_EQ(j[3]["ratio"], "Infinity");
  EXPECT_TRUE(j[4]["ratio"].is_null());
  // A figure a float holds exactly is written as the float's shortest text.
  EXPECT_EQ(JsonNumero(static_cast<double>(0.7f)).dump(), "0.7");
  EXPECT_EQ(JsonNumero(0.1).dump(), "0.1");
}

TEST(Spiegazione, FermataAndTheResultLine) {
  Spiegazione s;
  s.Controlli = TracciaDiProva();
  s.Ammesso = true;
  // An admitted trace has no stopping point.
  EXPECT_FALSE(s.Fermata().has_value());
  EXPECT_EQ(TestoEsito(s, true), "Admitted: every check passed");
  (void)Confronta(&s.Controlli, "Mr", "Mr", 3.0f, Confronto::Minore, 3.0f);
  (void)Confronta(&s.Controlli, "Ek", "Ek", 5.0f, Confronto::Minore, 3.0f);
  s.Ammesso = false;
  // Fermata is the index of the first failing check: Mr at 3 (3 < 3 fails). Ek, which fails too,
  // comes later.
  EXPECT_EQ(s.Fermata(), std::optional<std::size_t>(3));
  EXPECT_EQ(TestoEsito(s, true), "Not admitted: stopped at \u201cMr\u201d");
  // English quotes the check's name with curly quotation marks, Italian with guillemets.
  EXPECT_EQ(TestoEsito(s, false), "Non ammesso: si ferma a \u00abMr\u00bb");
}

// An item listed in one code kind but not another is admitted, yet the line under the dialog must
// not claim that every check passed.
TEST(Spiegazione, ListedWithAFailedCheckSaysWhichCodeKindFailed) {
  Spiegazione s;
  s.Controlli = TracciaDiProva();
  (void)Regola(&s.Controlli, "ammortizzo pneumatico", "pneumatic cushioning", false, {}, {});
  // A failed rule while admitted must give the admitted-but-not-everywhere line, naming the failed
  // check.
  s.Ammesso = true;
  EXPECT_EQ(TestoEsito(s, true), "Admitted, not in every code kind: \u201cpneumatic cushioning\u201d failed");
  EXPECT_EQ(TestoEsito(s, false),
            "Ammesso, non in ogni tipo di codice: \u00abammortizzo pneumatico\u00bb non superato");
}

// The rules that record figures carried beyond the catalogue's data, in the words of each language;
// nothing for a trace that stays within it or a message line.
TEST(TestoEstrapolazione, TheExtrapolationRulesOfATraceOnly) {
  Traccia t = TracciaDiProva();
  // A trace whose checks stay within the catalogue gives an empty text.
  EXPECT_EQ(TestoEstrapolazione(t, true), "");
  (void)Regola(
      &t, "L estrapolata oltre le curve del catalogo", "L extrapolated beyond the catalogue's curves", true,
      [] { return std::string("300 mm"); }, [] { return std::string("> 100 mm"); });
  EXPECT_TRUE(MarcaEstrapolazione(t.Controlli.back()));
  EXPECT_FALSE(MarcaEstrapolazione(t.Controlli.front()));
  // Each extrapolation reads as name, colon, value text, a blank, then limit text.
  EXPECT_EQ(TestoEstrapolazione(t, true), "L extrapolated beyond the catalogue's curves: 300 mm > 100 mm");
  EXPECT_EQ(TestoEstrapolazione(t, false), "L estrapolata oltre le curve del catalogo: 300 mm > 100 mm");
  (void)Regola(
      &t, "massa estrapolata oltre il diagramma del catalogo",
      "mass extrapolated beyond the catalogue's chart", true, [] { return std::string("9 kg"); },
      [] { return std::string("> 6 kg"); });
  // Several extrapolations are joined by "; " in trace order.
  EXPECT_EQ(TestoEstrapolazione(t, true),
            "L extrapolated beyond the catalogue's curves: 300 mm > 100 mm; mass extrapolated beyond the "
            "catalogue's chart: 9 kg > 6 kg");
  // The second row keeps a default, empty trace, so its text is empty.
  std::vector<RigaSpiegata> righe(2);
  righe[0].Indice = 0;
  righe[0].Controlli = t;
  EXPECT_EQ(EstrapolazioneRighe(righe, true), (std::vector<std::string>{TestoEstrapolazione(t, true), ""}));
}

TEST(CandidatiSpiegazione, RepeatedCodesGetTheRecordNumber) {
  // The third field is the record index. Repeats after the first occurrence get "#" and the index
  // plus one (2 gives A#3, 5 gives A#6). The first A and the unique B keep their codes.
  std::vector<CandidatoSpiegazione> c = {{"A", "", 0}, {"B", "", 1}, {"A", "", 2}, {"A", "", 5}};
  RendiCodiciUnici(c);
  EXPECT_EQ(c[0].Codice, "A");
  EXPECT_EQ(c[2].Codice, "A#3");
  EXPECT_EQ(c[3].Codice, "A#6");
  // CercaCandidato returns a pointer to the match, or nullptr when no code matches.
  ASSERT_NE(CercaCandidato(c, "A#3"), nullptr);
  EXPECT_EQ(CercaCandidato(c, "A#3")->Indice, 2u);
  EXPECT_EQ(CercaCandidato(c, "A")->Indice, 0u);
  EXPECT_EQ(CercaCandidato(c, "C"), nullptr);
}

TEST(CandidatiSpiegazione, SearchByCodeOrDescriptionWhateverTheCase) {
  const std::vector<CandidatoSpiegazione> c = {{"QGPA016N004", "PGN \u2013 Pinza 16", 0},
                                               {"QHAK080016DN", "MK \u2013 Fulcrata 8", 1},
                                               {"QDDV1008", "DV 1008, M10x1", 2}};
  const auto codici = [](const std::vector<CandidatoSpiegazione>& v) {
    std::vector<std::string> s;
    for (const auto& k : v) s.push_back(k.Codice);
    return s;
  };
  // The filter keeps candidates whose code or description contains the text, ignoring case: "16"
  // matches both the first code and the second. An empty filter keeps every candidate.
  EXPECT_EQ(codici(FiltraCandidati(c, "qgpa")), std::vector<std::string>{"QGPA016N004"});
  EXPECT_EQ(codici(FiltraCandidati(c, "fulcrata")), std::vector<std::string>{"QHAK080016DN"});
  EXPECT_EQ(codici(FiltraCandidati(c, "10")), (std::vector<std::string>{"QDDV1008"}));
  EXPECT_EQ(codici(FiltraCandidati(c, "16")), (std::vector<std::string>{"QGPA016N004", "QHAK080016DN"}));
  EXPECT_EQ(FiltraCandidati(c, "").size(), 3u);
  EXPECT_TRUE(FiltraCandidati(c, "zz").empty());
}

TEST(RaccoltaTracce, OneItemOrEvery) {
  // A collection built for item 2 gives a trace only for that item. The default collection gives
  // one for any item, and asking again returns the same trace.
  RaccoltaTracce una(2);
  const TracciaPerElemento f = una.Funzione();
  EXPECT_EQ(f(1), nullptr);
  ASSERT_NE(f(2), nullptr);
  EXPECT_EQ(f(2), f(2)) << "the same trace each time an item is asked for again";
  EXPECT_EQ(una.Di(1), nullptr);
  EXPECT_NE(una.Di(2), nullptr);
  RaccoltaTracce tutte;
  EXPECT_NE(tutte.Funzione()(7), nullptr);
  EXPECT_NE(tutte.Di(7), nullptr);
}

TEST(TestiRegole, SetAndRecordTexts) {
  EXPECT_EQ(TestoInsieme({}), "\u2208 {}");
  EXPECT_EQ(TestoInsieme({"A", "B"}), "\u2208 {A, B}");
  // At most five members are listed, then an ellipsis.
  EXPECT_EQ(TestoInsieme({"1", "2", "3", "4", "5", "6"}), "\u2208 {1, 2, 3, 4, 5, \u2026}");
  // Record numbers are shown one-based: index 0 is #1.
  EXPECT_EQ(TestoRecord(0), "#1");
  EXPECT_EQ(TestoUgualeRecord(4), "= #5");
}

}  // namespace
}  // namespace sizerion::core
