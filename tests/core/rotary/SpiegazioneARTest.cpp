#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/explain/CatalogoCampione.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/rotary/SpiegazioneAR.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

using test::CatalogoCampione;

TDatiAttRot Largo(std::int32_t taglia, std::int32_t varianti = 0) {
  return {taglia, varianti, 1000, 1000, 100, 100, 100};
}

// No inertia: no torque and no energy asked; 6 bar, no loads.
TDatiAR Dati(std::uint8_t serie, float angolo) {
  TDatiAR d;
  d.Serie = serie;
  d.CorsaAng = angolo;
  d.Tempo = 1;
  d.Press = 6;
  return d;
}

TEST(CandidatiAR, EachRecordByTheBeginningOfItsCode) {
  const Catalogo& c = CatalogoCampione();
  const auto codici = [&](std::uint8_t serie) {
    std::vector<std::string> v;
    for (const auto& k : CandidatiAR(c, serie, true)) v.push_back(k.Codice);
    return v;
  };
  EXPECT_EQ(codici(kSerieKA).front(), "QRK_012");
  EXPECT_EQ(codici(kSerieKB).front(), "QRKB010");
  // KC: the version digit of the record's mask, "S" for the suffix bit.
  EXPECT_EQ(codici(kSerieKC),
            (std::vector<std::string>{"QRKC0162", "QRKC0221", "QRKC0251", "QRKC0253", "QRKC0322", "QRKC0324",
                                      "QRKC0403", "QRKC0403S", "QRKC0405S", "QRKC0504", "QRKC0505",
                                      "QRKC0631", "QRKC0633", "QRKC0635"}));
  EXPECT_EQ(codici(kSerieHUTR),
            (std::vector<std::string>{"QUT2___A_K00", "QUT2___B_K00", "QUT3___A_K00", "QUT3___B_K00"}));
  EXPECT_EQ(CandidatiAR(c, kSerieKB, false).front().Descrizione, "taglia 10");
  EXPECT_TRUE(CandidatiAR(c, 4, true).empty());
}

TEST(SpiegaAR, RowsAndRecordsOfSeriesKC) {
  // Two records behind one code: the row names the first, both are listed.
  Catalogo c;
  c.DatiARS3 = {Largo(32, 2), Largo(32, 8), Largo(22, 2)};
  c.DatiARS3[0].Coppia6 = 0.1f;  // 0.05 Nm usable, the others 50 Nm
  // 4.5 · 0.5 kg m² · (π/2) / 0.5² s² = 14.137 Nm asked.
  TDatiAR d = Dati(kSerieKC, 90);
  d.Inerzia = 0.5f;
  d.Tempo = 0.5f;
  const EsitoVerificaAR e = VerificaAR(c, d);
  EXPECT_EQ(e.Righe, (std::vector<std::string>{"QRKC032_180", "QRKC0221180"}));
  EXPECT_EQ(e.RecordRighe, (std::vector<std::size_t>{1, 2}));

  const auto primo = SpiegaAR(c, d, "QRKC0321");
  ASSERT_TRUE(primo.has_value());
  EXPECT_FALSE(primo->Ammesso);
  EXPECT_EQ(primo->Controlli.Controlli[*primo->Fermata()].NomeEn, "torque");
  // The listed code names the record that listed it; the decided version as well.
  EXPECT_EQ(SpiegaAR(c, d, "QRKC032_180")->Indice, 1u);
  EXPECT_EQ(SpiegaAR(c, d, "QRKC0221180")->Indice, 2u);
  // And a record's own code with the placeholder: the first record that got it.
  EXPECT_EQ(SpiegaAR(c, d, "QRKC022_180")->Indice, 2u);
  EXPECT_TRUE(SpiegaAR(c, d, "QRKC0323")->Ammesso);
  EXPECT_FALSE(SpiegaAR(c, d, "QRKC063_180").has_value());

  const auto utilizzo = UtilizzoAR(c, d, true);
  ASSERT_EQ(utilizzo.size(), 2u);
  // Record 1: 14.137 Nm of 50 Nm (28.27 %); Ek = 2 · 0.5 · π² = 9.87 J of 100 J; no loads; the
  // angle rule has no ratio.
  EXPECT_EQ(utilizzo[0], "28.3 % (torque)");
}

TEST(SpiegazioneARProgetto, ExplainTakesTheProjectAsSizeDoes) {
  const Catalogo& c = CatalogoCampione();
  StatoApplicazione s;
  s.ApplicaInglese();
  s.TipoDispositivo = static_cast<decltype(s.TipoDispositivo)>(TipoDispositivo::AttuatoreRotante);
  s.DatiAR = Dati(kSerieKB, 90);
  s.DatiAR.Inerzia = 0.001f;
  const std::string size = EseguiSizeRotante(s, c);
  std::string righe;
  for (const auto& r : SelezioneSpiegataProgetto(s, c)) righe += r.Testo + "\n";
  EXPECT_EQ(righe, size);
  const EsitoExplain e = EseguiExplain(s, c, "QRKB010");
  EXPECT_EQ(e.CodiceUscita, 0);
  EXPECT_TRUE(e.Testo.starts_with("torque\t")) << e.Testo;
  EXPECT_TRUE(e.Testo.ends_with("angle\t90.00\trule\t[65, 100] | [155, 190]\t-\tpass\n")) << e.Testo;
  const auto json = Json::parse(EseguiSizeJson(s, c));
  EXPECT_EQ(json["device"], "rotary actuator");
  EXPECT_EQ(json["series"], 1);
  ASSERT_FALSE(json["rows"].empty());
  EXPECT_EQ(json["rows"][0]["checks"].size(), 6u);
  EXPECT_EQ(EseguiExplain(s, c, "QRKB011").CodiceUscita, 1);
  // The dialog's separator reaches the figures of the rule texts.
  const auto virgola = SpiegaAR(c, DatiARSullaPagina(s.DatiAR), "QRKB010", ',');
  ASSERT_TRUE(virgola.has_value());
  EXPECT_EQ(virgola->Controlli.Controlli.back().TestoValore, "90,00");
}

TEST(SpiegaAR, TheOverturningMomentIsExplainedByItsSize) {
  // Fa = -150 N at b = 60 mm: -9 Nm against a limit of 2.9 Nm. The explanation and the utilisation
  // show the ratio of its size, 3.10, not -3.10 (which would pass).
  Catalogo c;
  c.DatiARS2 = {{20, 0, 1000, 1000, 2.9f, 100, 100}};
  TDatiAR d = Dati(kSerieKB, 90);
  d.Fa = -150;
  d.ParB = 60;
  EXPECT_TRUE(VerificaAR(c, d).Righe.empty());
  const auto spiegato = SpiegaAR(c, d, "QRKB020");
  ASSERT_TRUE(spiegato.has_value());
  EXPECT_FALSE(spiegato->Ammesso);
  const Controllo& momento = spiegato->Controlli.Controlli[*spiegato->Fermata()];
  EXPECT_EQ(momento.NomeEn, "overturning moment");
  EXPECT_NEAR(momento.Valore, 9 / 2.9, 1e-6);
  EXPECT_FALSE(momento.Superato);
}

}  // namespace
}  // namespace sizerion::core
