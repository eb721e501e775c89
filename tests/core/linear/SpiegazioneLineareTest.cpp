/*
 * Tests that the rodless, guided, T27, T28, compact guided and NORV records of the sample
 * catalogue give the same answer when listed as candidates, verified with a per-record trace,
 * explained one by one and sized for a project. Each Verifica* call takes the callback of a
 * Tracce, which collects the checks of each record under its index in perIndice. NomiControlli
 * turns one trace into the English names of its checks, in order. Because these names reach the
 * assertions, every state here is built with English applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/explain/CatalogoCampione.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/linear/SelezioneLineare.h"
#include "core/linear/SpiegazioneLineare.h"
#include "core/linear/TracceDiProva.h"
#include "core/linear/VerificaALSS.h"
#include "core/linear/VerificaCG.h"
#include "core/linear/VerificaNORV.h"
#include "core/linear/VerificaT27.h"

namespace sizerion::core {
namespace {

using test::CatalogoCampione;
using test::NomiControlli;
using test::Tracce;

// Only the language and the family are set. Stroke, time, mass and pressure stay at their defaults
// until a test fills them.
StatoApplicazione StatoFamiglia(int famiglia) {
  StatoApplicazione s;
  s.ApplicaInglese();
  s.FamigliaLineare = famiglia;
  return s;
}

// Variante is written to DatiALSS alone, so it matters only for family 2. Every other family
// ignores it. Indice must equal the candidate's position in the list.
TEST(CandidatiLineari, EachRecordByTheBeginningOfItsCodes) {
  const Catalogo& c = CatalogoCampione();
  struct Caso {
    int famiglia;
    std::uint8_t variante;
    std::size_t indice;
    const char* codice;
    const char* descrizione;
  };
  // Descriptions are compared by prefix only, because the text after it goes on with more figures,
  // as the NORV entry "v1, stroke " shows.
  const Caso casi[] = {
      {0, 0, 0, "QGPA0081", "\u00d8 8, QFA"},
      {0, 0, 7, "QGPA0162", "\u00d8 16, QFB, with end stops"},
      {1, 0, 0, "QGPA0321", "\u00d8 32, QFA"},
      {2, 0, 0, "QHA_16", "\u00d8 16, max stroke 2000 mm"},
      {2, 2, 4, "QHRM50", "\u00d8 50, max stroke 5700 mm"},  // the record's own letter
      {2, 6, 0, "QHR_16", "\u00d8 16, max stroke 2000 mm"},  // LX: the placeholder
      {2, 3, 0, "QHG_25", "\u00d8 25, max stroke 4000 mm"},
      {3, 0, 0, "QSL2708", "size 8, strokes 10,25"},
      {4, 0, 1, "QSL2812D020M", "size 12, stroke 20 mm"},
      {5, 0, 0, "QCGU0161", "\u00d8 16, variant 0"},
      {5, 0, 9, "QCGU0162", "\u00d8 16, variant 1"},
      {6, 0, 0, "QNV1CH_0016______R", "v1, stroke "},
  };
  for (const auto& k : casi) {
    StatoApplicazione s = StatoFamiglia(k.famiglia);
    s.DatiALSS.Variante = k.variante;
    const auto candidati = CandidatiLineari(c, s);
    ASSERT_LT(k.indice, candidati.size()) << k.codice;
    EXPECT_EQ(candidati[k.indice].Indice, k.indice);
    EXPECT_EQ(candidati[k.indice].Codice, k.codice);
    EXPECT_TRUE(candidati[k.indice].Descrizione.starts_with(k.descrizione))
        << candidati[k.indice].Descrizione;
  }
  // An unknown family or an unknown rodless variant gives an empty candidate list, not an error.
  StatoApplicazione ignota = StatoFamiglia(7);
  EXPECT_TRUE(CandidatiLineari(c, ignota).empty());
  StatoApplicazione variante = StatoFamiglia(2);
  variante.DatiALSS.Variante = 7;
  EXPECT_TRUE(CandidatiLineari(c, variante).empty());
}

TEST(VerificaT27, TheSeriesRangesOpenEveryRecordsTrace) {
  const Catalogo& c = CatalogoCampione();
  TALT27 a;
  a.Corsa = 25;
  a.Massa = 0.1f;
  // 25 mm in 0.5 s is 0.05 m/s. This is inside both speed bounds, so the trace goes on to pressure
  // and stroke.
  a.Tempo = 0.5f;  // 0.05 m/s
  a.Press = 6;
  Tracce t;
  (void)VerificaT27(c, a, '.', t.Funzione());
  ASSERT_EQ(t.perIndice.size(), c.DatiALT27.size());
  const auto nomi = NomiControlli(t.perIndice[0]);
  ASSERT_GE(nomi.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(nomi.begin(), nomi.begin() + 5),
            (std::vector<std::string>{"mean speed (m/s)", "mean speed (m/s)", "pressure (bar)",
                                      "pressure (bar)", "stroke made"}));
  // Too fast: the message lines, and each record's trace ends at the speed's upper bound.
  a.Tempo = 0.03125f;  // 0.8 m/s
  Tracce veloce;
  std::vector<std::int32_t> record;
  EXPECT_EQ(VerificaT27(c, a, '.', veloce.Funzione(), &record).size(), 2u);
  EXPECT_EQ(record, (std::vector<std::int32_t>{-1, -1}));
  // Every record stops at its second check: the lower speed bound passes and the upper one fails
  // with the measured 0.8 m/s.
  for (std::size_t i = 0; i < c.DatiALT27.size(); ++i) {
    const Traccia& tr = veloce.perIndice[i];
    ASSERT_EQ(tr.Controlli.size(), 2u);
    EXPECT_TRUE(tr.Controlli[0].Superato);
    EXPECT_FALSE(tr.Controlli[1].Superato);
    EXPECT_DOUBLE_EQ(tr.Controlli[1].Valore, 0.8);
  }
  // A pressure out of the range: speed passed, the lower pressure bound failed.
  a.Tempo = 0.5f;
  // With the speed back at 0.05 m/s, each trace ends at the first pressure check, which fails for
  // 1.5 bar.
  a.Press = 1.5f;
  Tracce bassa;
  (void)VerificaT27(c, a, '.', bassa.Funzione());
  EXPECT_EQ(NomiControlli(bassa.perIndice[0]),
            (std::vector<std::string>{"mean speed (m/s)", "mean speed (m/s)", "pressure (bar)"}));
  EXPECT_FALSE(bassa.perIndice[0].Superata());
}

// Each code kind of a rodless size (cushioned, with shock absorber, "K") has its own rule in the
// trace, passed exactly when the list holds that code: a size listed with a shock absorber only
// says why its cushioned code is not there. Over loads from light to heavy, in the variants with and
// without the "K" pass.
TEST(VerificaALSS, EachCodeKindPassesExactlyWhenTheListHoldsIt) {
  // Set to true when some listed row shows a failed cushioned-code check. The final assertion then
  // proves that the shock-absorber-only branch was reached somewhere in the loops.
  const Catalogo& c = CatalogoCampione();
  bool soloDecel = false;
  // The product covers 2 variants and 6 masses from 1 to 120 kg, so records drop out one code kind
  // at a time.
  for (const std::uint8_t variante : {std::uint8_t{0}, std::uint8_t{2}}) {
    for (const float massa : {1.0f, 5.0f, 15.0f, 30.0f, 60.0f, 120.0f}) {
      SCOPED_TRACE(std::to_string(variante) + " / " + std::to_string(massa));
      StatoApplicazione s = StatoFamiglia(2);
      s.DatiALSS.Variante = variante;
      s.DatiALSS.Corsa = 500;
      s.DatiALSS.Tempo = 1;
      s.DatiALSS.Massa = massa;
      s.DatiALSS.Press = 6;
      const std::vector<RigaSpiegata> righe = SelezioneSpiegataLineare(c, s);
      for (const RigaSpiegata& r : righe) {
        ASSERT_TRUE(r.Indice.has_value());
        std::vector<std::string> elencati;
        // All rows that share a record index belong to one size. Their codes must match, as sorted
        // lists, the TestoValore of the code-kind checks that passed in that row's trace.
        for (const RigaSpiegata& altra : righe)
          if (altra.Indice == r.Indice) elencati.push_back(altra.Codice);
        std::vector<std::string> superati;
        bool ammortizzatoFallito = false;
        for (const Controllo& k : r.Controlli.Controlli) {
          const bool tipo = k.NomeEn.starts_with("cushioned code") ||
                            k.NomeEn.starts_with("code with shock absorber") ||
                            k.NomeEn.starts_with("K code");
          if (tipo && k.Superato) superati.push_back(k.TestoValore);
          if (k.NomeEn.starts_with("cushioned code") && !k.Superato) ammortizzatoFallito = true;
        }
        std::sort(elencati.begin(), elencati.end());
        std::sort(superati.begin(), superati.end());
        EXPECT_EQ(superati, elencati) << r.Testo;
        // If the cushioned code failed but the row is still listed, the record is admitted through
        // another code kind. Both the outcome text and the explain lines must name pneumatic
        // cushioning as the deciding check.
        if (ammortizzatoFallito) {
          soloDecel = true;
          const auto e = SpiegaLineare(c, s, r.Elemento);
          ASSERT_TRUE(e.has_value());
          EXPECT_TRUE(e->Ammesso);
          EXPECT_EQ(TestoEsito(*e, true),
                    "Admitted, not in every code kind: \u201cpneumatic cushioning\u201d failed");
          EXPECT_NE(
              RigheExplain(e->Controlli, true).find("cushioned code (decided by pneumatic cushioning)\t"),
              std::string::npos);
        }
      }
    }
  }
  EXPECT_TRUE(soloDecel) << "no size listed with a shock absorber only";
}

TEST(VerificaALSS, TheSpeedLimitOpensEveryRecordsTrace) {
  const Catalogo& c = CatalogoCampione();
  StatoApplicazione s = StatoFamiglia(2);
  // 3000 mm in 1 s is 3 m/s. Record 3's limit is 2 m/s, so its trace holds that single failed
  // speed check.
  s.DatiALSS.Corsa = 3000;
  s.DatiALSS.Tempo = 1;  // 3 m/s
  s.DatiALSS.Massa = 1;
  s.DatiALSS.Press = 6;
  Tracce t;
  std::vector<std::int32_t> record;
  const auto righe = VerificaALSS(c, s, false, '.', t.Funzione(), &record);
  EXPECT_EQ(righe.size(), 2u);
  EXPECT_EQ(record, (std::vector<std::int32_t>{-1, -1}));
  // Variant 0 traces exactly the DatiALSSStd records, one trace per record.
  ASSERT_EQ(t.perIndice.size(), c.DatiALSSStd.size());
  EXPECT_EQ(NomiControlli(t.perIndice[3]), (std::vector<std::string>{"mean speed (m/s)"}));
  EXPECT_DOUBLE_EQ(t.perIndice[3].Controlli[0].Valore, 3);
  EXPECT_DOUBLE_EQ(t.perIndice[3].Controlli[0].Limite, 2);
  // 2 m/s is not refused; it is the first check of each record.
  s.DatiALSS.Corsa = 2000;
  Tracce t2;
  (void)VerificaALSS(c, s, false, '.', t2.Funzione());
  EXPECT_EQ(NomiControlli(t2.perIndice[0]).front(), "mean speed (m/s)");
  EXPECT_TRUE(t2.perIndice[0].Controlli.front().Superato);
  // An undefined speed is not compared: the thrust check refuses every record.
  s.DatiALSS.Corsa = 0;
  s.DatiALSS.Tempo = 0;
  Tracce t3;
  EXPECT_TRUE(VerificaALSS(c, s, false, '.', t3.Funzione()).empty());
  EXPECT_EQ(NomiControlli(t3.perIndice[0]), (std::vector<std::string>{"stroke (mm)", "thrust (N)"}));
}

TEST(VerificaCG, TooFastLeavesTheFailedSpeedInEveryTrace) {
  const Catalogo& c = CatalogoCampione();
  TALCG a;
  a.Corsa = 100;
  // 100 mm in 0.1 s is 1 m/s, which gives two message lines without a record. Each CG trace holds
  // only the failed "mean speed" check.
  a.Tempo = 0.1f;  // 1 m/s
  a.Press = 6;
  a.Massa = 1;
  Tracce t;
  std::vector<std::int32_t> record;
  EXPECT_EQ(VerificaCG(c, a, t.Funzione(), '.', &record).size(), 2u);
  EXPECT_EQ(record, (std::vector<std::int32_t>{-1, -1}));
  for (std::size_t i = 0; i < c.DatiALCG.size(); ++i) {
    EXPECT_EQ(NomiControlli(t.perIndice[i]), (std::vector<std::string>{"mean speed"}));
    EXPECT_FALSE(t.perIndice[i].Superata());
  }
}

TEST(VerificaNORV, APressureOutOfRangeLeavesEachUnitsFailedPressureCheck) {
  const Catalogo& c = CatalogoCampione();
  TALNORV a;
  a.Corsa = 200;
  a.Tempo = 1;
  a.Massa = 1;
  // At 7.5 bar each unit's trace stops after its two pressure checks, and the trace fails.
  a.Press = 7.5f;
  Tracce t;
  (void)VerificaNORV(c, a, t.Funzione());
  for (std::size_t i = 0; i < c.DatiALNORV.size(); ++i) {
    EXPECT_EQ(NomiControlli(t.perIndice[i]),
              (std::vector<std::string>{"lowest pressure", "highest pressure"}));
    EXPECT_FALSE(t.perIndice[i].Superata());
  }
}

TEST(VerificaFamigliaLineare, EachLineWithTheRecordBehindIt) {
  const Catalogo& c = CatalogoCampione();
  // ISO 15552 sorts its codes: each code still comes with its own unit.
  StatoApplicazione s = StatoFamiglia(1);
  TDatiGuidaxISO& a = s.DatiGuida15552;
  a.Corsa = 100;
  a.Massa = 2;
  a.Tempo = 1;
  a.Press = 6;
  std::vector<std::int32_t> record;
  // The separator '.' and an empty trace callback give the same lines as the short overload. The
  // record vector only adds one index per line.
  const auto righe = VerificaFamigliaLineare(c, s, 1, '.', {}, &record);
  ASSERT_EQ(record.size(), righe.size());
  ASSERT_GT(righe.size(), 3u);
  EXPECT_EQ(righe, VerificaFamigliaLineare(c, s, 1)) << "the same list";
  const auto candidati = CandidatiLineari(c, s);
  // Each index is non-negative and points at the candidate whose code starts the line.
  for (std::size_t r = 0; r < righe.size(); ++r) {
    ASSERT_GE(record[r], 0);
    EXPECT_TRUE(righe[r].starts_with(candidati[static_cast<std::size_t>(record[r])].Codice)) << righe[r];
  }
}

TEST(SpiegaLineare, ByTheRecordsNameOrByAListedLine) {
  const Catalogo& c = CatalogoCampione();
  StatoApplicazione s = StatoFamiglia(2);
  TDatiALSS& a = s.DatiALSS;
  a.Variante = 0;
  a.Corsa = 100;
  a.Tempo = 1;
  a.Massa = 1;
  a.Press = 6;
  const auto righe = VerificaFamigliaLineare(c, s, 2);
  ASSERT_FALSE(righe.empty());
  // The whole line, figures and all, names the record that gave it.
  const auto perRiga = SpiegaLineare(c, s, "  " + righe[0] + "\n");
  ASSERT_TRUE(perRiga.has_value());
  EXPECT_EQ(perRiga->Indice, 0u);
  EXPECT_EQ(perRiga->Codice, "QHA_16");
  EXPECT_TRUE(perRiga->Ammesso);
  // Looking up by the bare record code gives the same number of checks as the line. An unknown
  // code or an empty string gives no explanation.
  const auto perNome = SpiegaLineare(c, s, "QHA_16");
  ASSERT_TRUE(perNome.has_value());
  EXPECT_EQ(perNome->Controlli.Controlli.size(), perRiga->Controlli.Controlli.size());
  EXPECT_FALSE(SpiegaLineare(c, s, "QHA_17").has_value());
  EXPECT_FALSE(SpiegaLineare(c, s, "").has_value());
  // A record too short for the stroke.
  a.Corsa = 2500;
  a.Tempo = 2;
  const auto corta = SpiegaLineare(c, s, "QHA_16");
  EXPECT_FALSE(corta->Ammesso);
  EXPECT_EQ(corta->Controlli.Controlli[*corta->Fermata()].NomeEn, "stroke (mm)");
}

TEST(SpiegaLineare, TheSeparatorReachesTheFiguresOfRuleTexts) {
  const Catalogo& c = CatalogoCampione();
  StatoApplicazione s = StatoFamiglia(0);
  TDatiGuidaxISO& a = s.DatiGuida6432;
  a.Corsa = 100;
  a.Massa = 0.5f;
  a.Tempo = 1;  // 0.1 m/s
  a.Press = 6;
  // 0.5 kg and 100 mm in 1 s, which is 0.1 m/s, printed with ',' as "0,500 kg, 0,10 m/s". The
  // separator reaches the last check's value text, not just the line figures.
  const auto e = SpiegaLineare(c, s, "QGPA0161", ',');
  ASSERT_TRUE(e.has_value());
  const Controllo& ammortizzo = e->Controlli.Controlli.back();
  EXPECT_EQ(ammortizzo.NomeEn, "pneumatic cushioning");
  EXPECT_EQ(ammortizzo.TestoValore, "0,500 kg, 0,10 m/s");
}

TEST(SpiegazioneLineareProgetto, ExplainAndSizeTakeThePageAsSizeDoes) {
  const Catalogo& c = CatalogoCampione();
  StatoApplicazione s = StatoFamiglia(3);
  s.TipoDispositivo = static_cast<decltype(s.TipoDispositivo)>(TipoDispositivo::AttuatoreLineare);
  TALT27& a = s.DatiSlittaT27;
  a.Corsa = 25;
  a.Massa = 0.2f;
  // 25 mm in 0.5 s is 0.05 m/s, inside the T27 speed range, so the project lists QSL2708.
  a.Tempo = 0.5f;
  a.Press = 6;
  // The rows of size --json are the lines `size` prints.
  const std::string size = EseguiSizeLineare(s, c);
  std::string righe;
  // Joining the explained rows with newlines must give exactly the text `size` prints for the same
  // state.
  for (const auto& r : SelezioneSpiegataProgetto(s, c)) righe += r.Testo + "\n";
  EXPECT_EQ(righe, size);
  const auto json = Json::parse(EseguiSizeJson(s, c));
  EXPECT_EQ(json["device"], "linear actuator");
  EXPECT_EQ(json["family"], 3);
  ASSERT_FALSE(json["rows"].empty());
  EXPECT_EQ(json["rows"][0]["item"], "QSL2708");
  EXPECT_EQ(json["rows"][0]["checks"][0]["name"], "mean speed (m/s)");
  EXPECT_TRUE(json["messages"].empty());
  // Too slow (10 mm in 0.5 s): no row, the two message lines.
  a.Corsa = 10;
  const auto veloce = Json::parse(EseguiSizeJson(s, c));
  EXPECT_TRUE(veloce["rows"].empty());
  EXPECT_EQ(veloce["messages"].size(), 2u);
  // Explain still exits with 0 for a failing record. Its single tab-separated line shows value,
  // operator and limit, then 1.5000, which is 0.0300 / 0.0200, and the failure.
  const EsitoExplain e = EseguiExplain(s, c, "QSL2708");
  EXPECT_EQ(e.CodiceUscita, 0);
  EXPECT_EQ(e.Testo, "mean speed (m/s)\t0.0200\t>=\t0.0300\t1.5000\tfail\n");
}

}  // namespace
}  // namespace sizerion::core
