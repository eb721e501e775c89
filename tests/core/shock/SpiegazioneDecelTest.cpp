/*
 * Tests the explanation of a shock absorber selection. A four-record catalog and a linear
 * application state are built once per test. The tests check several things: the ordered checks
 * SpiegaDecel reports for a record, where it stops, and its number texts. They also check the
 * one-line reasons given for records that the model filter leaves out. Finally, they check the
 * utilisation figure and the project-level candidates, Size rows and explain text built on the
 * same state.
 */
#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/PagineDatiDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/shock/SpiegazioneDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

// Every record gets the same size text, so the records differ only by code, model, limits and
// their three curves.
TDatiDecel Record(std::string codice, std::string modello, float corsa, float eMaxCiclo, float eMaxOra,
                  float fUrtoMax, float spintaMax, TDataCol et, TDataCol vmin, TDataCol vmax) {
  TDatiDecel r;
  r.Codice = std::move(codice);
  r.Taglia = "M10x1";
  r.Modello = std::move(modello);
  r.Corsa = corsa;
  r.EMaxCiclo = eMaxCiclo;
  r.EMaxOra = eMaxOra;
  r.FUrtoMax = fUrtoMax;
  r.SpintaMax = spintaMax;
  r.EtCurva = std::move(et);
  r.VImpMin = std::move(vmin);
  r.VImpMax = std::move(vmax);
  return r;
}

Catalogo Campione() {
  TArrDatiDecel d = {
      Record("QDDV1008", "DV 1008", 8, 6, 12000, 1900, 80, {0.6f, 1.5f}, {0.19f, 0.3f}, {1, 1.58f}),
      // EMaxCiclo below Ek: out at the kinetic energy filter, nothing else checked.
      Record("QDLUX0605", "LUX 0605", 5, 0.5f, 3000, 500, 20, {0.1f, 1}, {0.06f, 0.2f}, {0.33f, 1}),
      // A second record of model DV 1008.
      Record("QDDV1008B", "DV 1008", 8, 6, 12000, 1900, 80, {0.6f, 1.5f}, {0.19f, 0.3f}, {1, 1.58f}),
      Record("QDFB1008", "FB 1008", 8, 5, 10000, 1600, 40, {0.5f, 5}, {0.13f, 0.4f}, {0.66f, 2}),
  };
  Catalogo c;
  ImpostaDatiDecel(c, std::move(d));
  return c;
}

// 3.2 kg, 100 mm in 0.2 s with the coefficient 1.5: 0.75 m/s, Ek = 0.9 J; 50 N, 600 cycles/h.
StatoApplicazione Stato() {
  StatoApplicazione s;
  // The cast converts the enum to whatever type the state's TipoDispositivo field has.
  s.TipoDispositivo = static_cast<decltype(s.TipoDispositivo)>(TipoDispositivo::Deceleratore);
  s.ApplicaInglese();
  s.Decel.Lineare = true;
  CampiLineariDecel campi;
  campi.Massa = 3.2f;
  campi.Corsa = 100;
  campi.Tempo = 0.2f;
  campi.Spinta = 50;
  campi.Frequenza = 600;
  AvantiDatiLineariDecel(s.Decel, campi);
  return s;
}

std::vector<std::string> Nomi(const Traccia& t) {
  std::vector<std::string> n;
  for (const auto& c : t.Controlli) n.push_back(c.NomeEn);
  return n;
}

// FB 1008 is left out of this list, so the FB record is refused before any limit is checked.
const std::vector<std::string> kModelli = {"DV 1008", "LUX 0605"};

TEST(SpiegaDecel, TheChecksOfTheSelectionInTheirOrder) {
  const Catalogo c = Campione();
  const TDecel d = Stato().Decel;
  const auto dv = SpiegaDecel(c, d, kModelli, "QDDV1008");
  ASSERT_TRUE(dv.has_value());
  EXPECT_TRUE(dv->Ammesso);
  // The band's low and high edges are each reported as an "impact speed" check, so the name
  // appears twice.
  EXPECT_EQ(
      Nomi(dv->Controlli),
      (std::vector<std::string>{"kinetic energy", "shock absorber stroke", "Et/cycle", "Et/hour", "thrust",
                                "impact force", "speed band at Et/cycle", "impact speed", "impact speed"}));
  const auto lux = SpiegaDecel(c, d, kModelli, "QDLUX0605");
  EXPECT_FALSE(lux->Ammesso);
  EXPECT_EQ(Nomi(lux->Controlli), (std::vector<std::string>{"kinetic energy"}));
  // Fermata gives the index of the check where the trace stopped, here the first one.
  EXPECT_EQ(lux->Fermata(), std::optional<std::size_t>(0));
  // The state is rebuilt and compared, which shows SpiegaDecel leaves its input untouched.
  EXPECT_EQ(d, Stato().Decel) << "the record is not touched";
  // The band at Et = 1.3 J, with the dialog's separator in the rule texts.
  const auto virgola = SpiegaDecel(c, d, kModelli, "QDDV1008", ',');
  // Index 6 is the band check. Et = 50·8/1000 + 0.9 = 1.3 J, shown with four decimals, and the
  // rule text shows the EtCurva ends 0.6 and 1.5.
  const Controllo& banda = virgola->Controlli.Controlli[6];
  EXPECT_EQ(banda.TestoValore, "1,3000 J");
  EXPECT_EQ(banda.TestoRegola, "0,6000 .. 1,5000 J");
}

TEST(SpiegaDecel, RecordsTheModelFilterLeavesOutSayWhy) {
  const Catalogo c = Campione();
  const TDecel d = Stato().Decel;
  const auto fb = SpiegaDecel(c, d, kModelli, "QDFB1008");
  ASSERT_TRUE(fb.has_value());
  EXPECT_FALSE(fb->Ammesso);
  ASSERT_EQ(fb->Controlli.Controlli.size(), 1u);
  EXPECT_EQ(fb->Controlli.Controlli[0].NomeEn, "model checked");
  EXPECT_EQ(fb->Controlli.Controlli[0].TestoValore, "FB 1008");
  EXPECT_EQ(fb->Controlli.Controlli[0].TestoRegola, "\u2208 {DV 1008, LUX 0605}");
  // QDDV1008B is the third record, reported as #3. It shares DV 1008 with record #1, and only the
  // first record of a model is checked.
  const auto secondo = SpiegaDecel(c, d, kModelli, "QDDV1008B");
  ASSERT_EQ(secondo->Controlli.Controlli.size(), 1u);
  EXPECT_EQ(secondo->Controlli.Controlli[0].NomeEn, "first record of its model");
  EXPECT_EQ(secondo->Controlli.Controlli[0].TestoValore, "#3");
  EXPECT_EQ(secondo->Controlli.Controlli[0].TestoRegola, "= #1");
  // A code that is not in the catalog gives no explanation at all.
  EXPECT_FALSE(SpiegaDecel(c, d, kModelli, "QDXX").has_value());
}

TEST(UtilizzoDecel, TheHighestRatioOfEachListedModel) {
  const Catalogo c = Campione();
  // QDDV1008: Et = 50 N · 8 mm / 1000 + 0.9 J = 1.3 J. Ratios: Ek 0.9/6, Et 1.3/6, Eh 780/12000,
  // thrust 50/80 = 0.625, impact force 325/1900, impact speed 0.75 against the band 0.2756..1.4511.
  EXPECT_EQ(UtilizzoDecel(c, Stato().Decel, kModelli, true),
            (std::vector<std::string>{"Utilisation", "62.5 % (thrust)"}));
  // LUX 0605 fails the kinetic energy filter, so no ratio is reported. With the last argument
  // false the result is a single entry and carries no "Utilisation" label.
  EXPECT_EQ(UtilizzoDecel(c, Stato().Decel, {"LUX 0605"}, false), (std::vector<std::string>{""}));
}

TEST(SpiegazioneDecelProgetto, CandidatesOfTheStoredFamiliesAndTheSizeRows) {
  const Catalogo c = Campione();
  StatoApplicazione s = Stato();
  // LUX is unticked here, and the model list holds only DV 1008 and FB 1008.
  ImpostaFamiglieDecel(s.Decel, ListaSpuntata{{"DV", "LUX", "FB"}, {true, false, true}});
  ImpostaModelliDecel(s.Decel, ListaSpuntata{{"DV 1008", "FB 1008"}, {true, true}});
  std::vector<std::string> codici;
  for (const auto& k : CandidatiProgetto(s, c)) codici.push_back(k.Codice);
  // Both DV 1008 records are candidates, so the first-record-of-its-model rule does not thin this
  // list.
  EXPECT_EQ(codici, (std::vector<std::string>{"QDDV1008", "QDDV1008B", "QDFB1008"}));

  const std::string size = EseguiSizeDecel(s, c);
  std::string righe = "Code\tModel\tSize\n";
  for (const auto& r : SelezioneSpiegataProgetto(s, c)) righe += r.Testo + "\n";
  // The Size text must begin with the header and one row per explained candidate, then a "---"
  // line.
  EXPECT_TRUE(size.starts_with(righe + "---\n")) << size;
  // FB 1008: 50 N is not below its SpintaMax of 40 N.
  EXPECT_NE(EseguiExplain(s, c, "QDFB1008").Testo.find("thrust\t50.0000\t<\t40.0000\t1.2500\tfail\n"),
            std::string::npos);
}

}  // namespace
}  // namespace sizerion::core
