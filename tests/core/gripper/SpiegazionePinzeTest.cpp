#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/SelezionePinze.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::core {
namespace {

// One curve at 6 bar over L = 20 and 40 mm: the table gives the force at those points exactly.
TDatiPinza Pinza(std::string famiglia, std::string codice, float forza20) {
  TDatiPinza d;
  d.Famiglia = std::move(famiglia);
  d.Codice = std::move(codice);
  d.Descrizione = "desc " + d.Codice;
  d.DistanzeL = {20, 40};
  d.Pressioni = {6};
  d.CurveForza = {{forza20, forza20 * 0.8f}};
  d.PressMin = 2;
  d.PressMax = 8;
  d.Corsa = 10;
  return d;
}

Catalogo Campione() {
  Catalogo c;
  ImpostaDatiPinze(c, {
                          Pinza("AA", "G1", 100),  // 0
                          Pinza("AA", "G2", 200),  // 1
                          Pinza("BB", "G3", 50),   // 2
                          Pinza("BB", "G1", 400),  // 3: the code of record 0 again
                      });
  return c;
}

IngressiSelezionePinze Ingressi() {
  IngressiSelezionePinze in;
  in.CodiciSpuntati = {"G1", "G2"};
  in.Corsa = 5;
  in.Pressione = 6;
  in.L = 20;
  in.Fs = 80;
  return in;
}

std::vector<std::string> Nomi(const Traccia& t) {
  std::vector<std::string> n;
  for (const auto& c : t.Controlli) n.push_back(c.NomeEn);
  return n;
}

TEST(SpiegaPinza, ChecksInTheirOrderAndWhereTheyStop) {
  const Catalogo c = Campione();
  IngressiSelezionePinze in = Ingressi();
  const auto g1 = SpiegaPinza(c, in, "G1");
  ASSERT_TRUE(g1.has_value());
  EXPECT_EQ(g1->Indice, 0u);
  EXPECT_TRUE(g1->Ammesso);
  EXPECT_EQ(Nomi(g1->Controlli), (std::vector<std::string>{"stroke", "lowest pressure", "highest pressure",
                                                           "Fs / gripping force"}));
  // The force check reads "required against admissible": Fs 80 against the table's 100 N.
  const Controllo& forza = g1->Controlli.Controlli[3];
  EXPECT_EQ(forza.Tipo, Confronto::Minore);
  EXPECT_EQ(forza.Valore, 80);
  EXPECT_EQ(forza.Limite, 100);
  EXPECT_DOUBLE_EQ(forza.Rapporto(), 0.8);

  // A force exactly equal to Fs is not enough: the last check fails at a ratio of 1.
  in.Fs = 100;
  const auto uguale = SpiegaPinza(c, in, "G1");
  EXPECT_FALSE(uguale->Ammesso);
  EXPECT_EQ(uguale->Fermata(), std::optional<std::size_t>(3));
  EXPECT_DOUBLE_EQ(uguale->Controlli.Controlli[3].Rapporto(), 1.0);

  // A stroke the gripper does not make stops at the first check; the pressure range at its end.
  in = Ingressi();
  in.Corsa = 10.5f;
  EXPECT_EQ(Nomi(SpiegaPinza(c, in, "G1")->Controlli), (std::vector<std::string>{"stroke"}));
  in = Ingressi();
  in.Pressione = 8.5f;
  const auto pressione = SpiegaPinza(c, in, "G2");
  EXPECT_EQ(pressione->Fermata(), std::optional<std::size_t>(2));
  EXPECT_EQ(pressione->Controlli.Controlli.size(), 3u);
}

TEST(SpiegaPinza, GrippersTheSelectionNeverChecksSayWhy) {
  const Catalogo c = Campione();
  const IngressiSelezionePinze in = Ingressi();
  const auto g3 = SpiegaPinza(c, in, "G3");
  ASSERT_TRUE(g3.has_value());
  EXPECT_FALSE(g3->Ammesso);
  ASSERT_EQ(g3->Controlli.Controlli.size(), 1u);
  const Controllo& r = g3->Controlli.Controlli[0];
  EXPECT_EQ(r.NomeEn, "code checked");
  EXPECT_EQ(r.Tipo, Confronto::Regola);
  EXPECT_EQ(r.TestoValore, "G3");
  EXPECT_EQ(r.TestoRegola, "\u2208 {G1, G2}");
  // Record 3 repeats G1: the code is looked up by its first record, so record 3 is never checked.
  const auto ripetuto = SpiegaPinza(c, in, "G1#4");
  ASSERT_TRUE(ripetuto.has_value());
  EXPECT_EQ(ripetuto->Indice, 3u);
  EXPECT_FALSE(ripetuto->Ammesso);
  ASSERT_EQ(ripetuto->Controlli.Controlli.size(), 1u);
  EXPECT_EQ(ripetuto->Controlli.Controlli[0].NomeEn, "first record of its code");
  EXPECT_EQ(ripetuto->Controlli.Controlli[0].TestoValore, "#4");
  EXPECT_EQ(ripetuto->Controlli.Controlli[0].TestoRegola, "= #1");
  EXPECT_FALSE(SpiegaPinza(c, in, "G9").has_value());
}

TEST(SpiegaPinza, ACodeCheckedTwiceIsListedTwiceAndTracedOnce) {
  const Catalogo c = Campione();
  IngressiSelezionePinze in = Ingressi();
  in.CodiciSpuntati = {"G2", "G1", "G2"};
  const GrigliaPinze g = SelezionaPinze(c, in.CodiciSpuntati, in.Corsa, in.Pressione, in.L, in.Fs, true);
  EXPECT_EQ(g.NumTrovati, 3);
  EXPECT_EQ(SpiegaPinza(c, in, "G2")->Controlli.Controlli.size(), 4u);
  EXPECT_EQ(UtilizzoPinze(c, in, true),
            (std::vector<std::string>{"Utilisation", "40.0 % (Fs / gripping force)",
                                      "80.0 % (Fs / gripping force)", "40.0 % (Fs / gripping force)"}));
}

TEST(UtilizzoPinze, OneTextPerGridRow) {
  const Catalogo c = Campione();
  IngressiSelezionePinze in = Ingressi();
  // G1: Fs 80 of 100 N; G2: 80 of 200 N. The pressure (6 of 8 bar) is within the working range,
  // which decides pass or fail only: the utilisation is the load's margin.
  EXPECT_EQ(
      UtilizzoPinze(c, in, false, ','),
      (std::vector<std::string>{"Utilizzo", "80,0 % (Fs / forza di presa)", "40,0 % (Fs / forza di presa)"}));
  in.Fs = 1000;
  EXPECT_EQ(UtilizzoPinze(c, in, true), (std::vector<std::string>{""})) << "the \"not found\" row";
}

TEST(CandidatiPinze, GrippersOfTheCheckedFamiliesByCode) {
  const Catalogo c = Campione();
  const auto aa = CandidatiPinze(c, {"AA"});
  ASSERT_EQ(aa.size(), 2u);
  EXPECT_EQ(aa[0].Codice, "G1");
  EXPECT_EQ(aa[0].Descrizione, "AA \u2013 desc G1");
  const auto bb = CandidatiPinze(c, {"BB"});
  ASSERT_EQ(bb.size(), 2u);
  EXPECT_EQ(bb[0].Codice, "G3");
  // The first G1 is a gripper of family AA: this one keeps its record number, as the whole catalogue
  // numbers it.
  EXPECT_EQ(bb[1].Codice, "G1#4");
  EXPECT_TRUE(CandidatiPinze(c, {}).empty());
}

TEST(SpiegazionePinzeProgetto, TheSameRowsAsSizeAndTheExplainLines) {
  const Catalogo c = Campione();
  StatoApplicazione s;
  s.ApplicaInglese();
  TPinza& p = s.Pinza;
  p.Orientamento = 4;
  p.Segno = true;
  p.Massa = 1;
  p.ParAttr = 0.3f;  // 1 kg held by friction: Fs = 1.5 · 9.81 / (2 · 0.3) = 24.525 N
  p.ParL = 40;
  p.Statico = true;
  p.Pressione = 6;
  p.FamiglieTesto = ScriviTestoVirgole({"AA", "BB"});
  p.FamiglieSpunte = "10";
  p.CodiciTesto = ScriviTestoVirgole({"G1", "G2", "G3"});
  p.CodiciSpunte = "110";
  s.TipoDispositivo = static_cast<decltype(s.TipoDispositivo)>(TipoDispositivo::Pinza);

  // The rows `size` prints after "---".
  const std::string size = EseguiSizePinza(s, c, 0);
  const std::string griglia = size.substr(size.find("---\n") + 4);
  std::string righe;
  for (const auto& r : SelezioneSpiegataProgetto(s, c)) righe += r.Testo + "\n";
  EXPECT_EQ("Type\tFamily\tDescription\tCode\n" + righe, griglia);

  ASSERT_EQ(CandidatiProgetto(s, c).size(), 2u) << "family AA only";
  const EsitoExplain e = EseguiExplain(s, c, "G3");
  EXPECT_EQ(e.CodiceUscita, 0);
  // G3's family is not checked, so the dialog does not offer it, but explain names any gripper of
  // the catalogue and shows the rule that left it out.
  EXPECT_EQ(e.Testo, "code checked\tG3\trule\t\u2208 {G1, G2}\t-\tfail\n");
  const EsitoExplain g1 = EseguiExplain(s, c, "G1");
  EXPECT_EQ(g1.CodiceUscita, 0);
  // At 6 bar and L = 40 mm the table gives 80 N; Fs 24.525 of 80 is 30.66 %.
  EXPECT_EQ(g1.Testo,
            "stroke\t10.0000\t>=\t0.0000\t0.0000\tpass\n"
            "lowest pressure\t6.0000\t>=\t2.0000\t0.3333\tpass\n"
            "highest pressure\t6.0000\t<=\t8.0000\t0.7500\tpass\n"
            "Fs / gripping force\t24.5250\t<\t80.0000\t0.3066\tpass\n");
  // size --json: the listed grippers with their checks.
  const Json json = Json::parse(EseguiSizeJson(s, c));
  EXPECT_EQ(json["device"], "gripper");
  EXPECT_EQ(json["kind"], 0);
  EXPECT_EQ(json["language"], "en");
  EXPECT_FALSE(json.contains("family"));
  ASSERT_EQ(json["rows"].size(), 2u);
  const Json& riga = json["rows"][0];
  EXPECT_EQ(riga["row"], 1);
  EXPECT_EQ(riga["text"], "2 parallel jaws\tAA\tdesc G1\tG1");
  EXPECT_EQ(riga["code"], "G1");
  EXPECT_EQ(riga["item"], "G1");
  EXPECT_EQ(riga["utilisation"]["check"], "Fs / gripping force");
  EXPECT_EQ(riga["utilisation"]["ratio"], 0.3065625190734863);
  EXPECT_EQ(riga["utilisation"]["text"], "30.7 % (Fs / gripping force)");
  ASSERT_EQ(riga["checks"].size(), 4u);
  EXPECT_EQ(riga["checks"][3]["name"], "Fs / gripping force");
  EXPECT_EQ(riga["checks"][3]["limit"], 80);
  EXPECT_TRUE(json["messages"].empty());

  const EsitoExplain ignoto = EseguiExplain(s, c, "G7");
  EXPECT_EQ(ignoto.CodiceUscita, 1);
  EXPECT_EQ(ignoto.Errore, "no item of this project has the code 'G7'");
  EXPECT_TRUE(ignoto.Testo.empty());
}

}  // namespace
}  // namespace sizerion::core
