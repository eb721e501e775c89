#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

using Voci = std::vector<std::string>;

TDatiDecel Modello(std::string modello) {
  TDatiDecel r;
  r.Codice = "QD" + modello;
  r.Modello = std::move(modello);
  return r;
}

TArrDatiDecel CatalogoFamiglie() {
  return {Modello("DV 0806"),  Modello("LUX 1010"), Modello("DV 1008"),
          Modello("PNA 2025"), Modello("DV 0806"),  Modello("FB 1008"),
          Modello("XY 10"),    Modello("dv 12"),    Modello("LUXDV 5")};
}

TEST(FamiglieDecelIniziali, TheFourFamiliesAllChecked) {
  const ListaSpuntata f = FamiglieDecelIniziali();
  EXPECT_EQ(f.Voci, (Voci{"DV", "LUX", "PNA", "FB"}));
  EXPECT_EQ(f.Spunte, std::vector<bool>(4, true));
}

TEST(ElencoModelliDecel, ModelsOfTheCheckedFamiliesInCatalogueOrder) {
  const auto c = CatalogoFamiglie();
  const struct {
    Voci famiglie;
    Voci modelli;
    const char* cosa;
  } casi[] = {
      // A model carried by two records is listed once; a model of no family, or whose name only
      // resembles a family's in another letter case, is not listed.
      {{"DV", "LUX", "PNA", "FB"},
       {"DV 0806", "LUX 1010", "DV 1008", "PNA 2025", "FB 1008", "LUXDV 5"},
       "every family"},
      // The family name stands at the start of the model: "LUXDV 5" is a LUX model, not a DV one.
      {{"DV"}, {"DV 0806", "DV 1008"}, "one family"},
      {{"FB", "DV"}, {"DV 0806", "DV 1008", "FB 1008"}, "the catalogue decides the order"},
      {{}, {}, "no family checked: no model"},
      {{"QQ"}, {}, "a family no record belongs to"},
  };
  for (const auto& k : casi) EXPECT_EQ(ElencoModelliDecel(c, k.famiglie), k.modelli) << k.cosa;
}

TEST(CambioFamiglieDecel, RefillsTheModelsAllCheckedAndMarksModified) {
  const auto c = CatalogoFamiglie();
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  ListaSpuntata famiglie = FamiglieDecelIniziali();
  famiglie.Spunte = {false, true, true, false};
  const auto modelli = CambioFamiglieDecel(s, c, famiglie);
  ASSERT_TRUE(modelli.has_value());
  EXPECT_EQ(modelli->Voci, (Voci{"LUX 1010", "PNA 2025", "LUXDV 5"}));
  EXPECT_EQ(modelli->Spunte, std::vector<bool>(3, true));
  EXPECT_EQ(s.Decel.FamiglieTesto, "DV,LUX,PNA,FB");
  EXPECT_EQ(s.Decel.FamiglieSpunte, "0110");
  EXPECT_EQ(s.Decel.CodiciTesto, "\"LUX 1010\",\"PNA 2025\",\"LUXDV 5\"");
  EXPECT_EQ(s.Decel.CodiciSpunte, "111");
  EXPECT_TRUE(s.Modificato);
}

TEST(CambioFamiglieDecel, UncheckingEveryFamilyEmptiesTheModelsAndTheList) {
  Catalogo c;
  ImpostaDatiDecel(c, CatalogoFamiglie());
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  s.Decel.Lineare = true;
  ListaSpuntata famiglie = FamiglieDecelIniziali();
  famiglie.Spunte.assign(4, false);
  const auto modelli = CambioFamiglieDecel(s, c.DatiDecel, famiglie);
  ASSERT_TRUE(modelli.has_value());
  EXPECT_TRUE(modelli->Voci.empty());
  EXPECT_EQ(s.Decel.CodiciTesto, "");
  EXPECT_EQ(s.Decel.CodiciSpunte, "");
  EXPECT_EQ(s.Decel.FamiglieSpunte, "0000");
  const auto e = SelezioneVerificaDecel(s, c, ModelliDecelSpuntati(s.Decel));
  EXPECT_EQ(e.Griglia.NumTrovati, 0);
  EXPECT_EQ(e.Griglia.Celle, std::vector<Voci>{{"Nessun codice trovato"}});
}

TEST(CambioModelliDecel, StoresTheFilterAndAsksForAnEmptyGrid) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  EXPECT_TRUE(CambioModelliDecel(s, {{"DV 0806", "FB 1008"}, {false, true}}));
  EXPECT_EQ(s.Decel.CodiciTesto, "\"DV 0806\",\"FB 1008\"");
  EXPECT_EQ(s.Decel.CodiciSpunte, "01");
  EXPECT_TRUE(s.Modificato);
  EXPECT_EQ(ModelliDecelSpuntati(s.Decel), Voci{"FB 1008"});
}

TEST(CambiFiltriDecel, IgnoredWhileAProjectIsBeingOpened) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  s.Caricamento = true;
  s.Decel.FamiglieTesto = "DV,LUX";
  s.Decel.FamiglieSpunte = "01";
  s.Decel.CodiciTesto = "\"LUX 1010\"";
  s.Decel.CodiciSpunte = "1";
  const TDecel prima = s.Decel;
  EXPECT_FALSE(CambioFamiglieDecel(s, CatalogoFamiglie(), FamiglieDecelIniziali()).has_value());
  EXPECT_FALSE(CambioModelliDecel(s, {{"DV 0806"}, {true}}));
  EXPECT_EQ(s.Decel, prima);
  EXPECT_FALSE(s.Modificato);
}

TEST(FiltriDecelSalvati, TheStoredListsAsTheyStand) {
  TDecel d;
  d.FamiglieTesto = "DV, LUX ,PNA,FB";  // looser spacing an earlier file may hold
  d.FamiglieSpunte = "10";              // shorter than the list: the rest stay unchecked
  d.CodiciTesto = "\"DV 0806\",\"DV 1008\"";
  d.CodiciSpunte = "011";  // longer than the list: the extra mark is ignored
  const FiltriDecel f = FiltriDecelSalvati(d);
  EXPECT_EQ(f.Famiglie.Voci, (Voci{"DV", "LUX", "PNA", "FB"}));
  EXPECT_EQ(f.Famiglie.Spunte, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(f.Modelli.Voci, (Voci{"DV 0806", "DV 1008"}));
  EXPECT_EQ(f.Modelli.Spunte, (std::vector<bool>{false, true}));
  EXPECT_EQ(f.Modelli.Spuntate(), Voci{"DV 1008"});
  // The texts themselves are kept, byte for byte.
  EXPECT_EQ(f.FamiglieTesto, d.FamiglieTesto);
  EXPECT_EQ(f.CodiciSpunte, d.CodiciSpunte);
}

// Opening a project: the component page's type list change refills the family filter with every
// family checked, and its change handler would overwrite the stored filters before they are put
// on the page. The restore must show and use what the file holds.
TEST(RipristinaSelezioneDecel, TheStoredFiltersSurviveTheRefillOfTheFamilyList) {
  Catalogo c;
  TArrDatiDecel d = CatalogoFamiglie();
  for (auto& r : d) {
    r.Corsa = 10;
    r.EMaxCiclo = 100;
    r.EMaxOra = 1e6f;
    r.FUrtoMax = 1e6f;
    r.SpintaMax = 1e3f;
    r.EtCurva = {0, 100};
    r.VImpMin = {0, 0};
    r.VImpMax = {10, 10};
  }
  ImpostaDatiDecel(c, std::move(d));
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  s.Decel.Lineare = true;
  s.Decel.Massa = 1;
  s.Decel.VImp = 1;
  s.Decel.Spinta = 10;
  s.Decel.FamiglieTesto = "DV,LUX,PNA,FB";
  s.Decel.FamiglieSpunte = "1000";
  s.Decel.CodiciTesto = "\"DV 0806\",\"DV 1008\"";
  s.Decel.CodiciSpunte = "01";
  s.Decel.RigaSel = 1;
  const TDecel letto = s.Decel;

  const FiltriDecel salvati = FiltriDecelSalvati(s.Decel);
  // The refill as the type list change makes it, with nothing guarding it.
  (void)CambioFamiglieDecel(s, c.DatiDecel, FamiglieDecelIniziali());
  EXPECT_NE(s.Decel.CodiciSpunte, letto.CodiciSpunte);

  const EsitoSelezioneVerificaDecel e = RipristinaSelezioneDecel(s, c, salvati);
  EXPECT_EQ(s.Decel.FamiglieTesto, letto.FamiglieTesto);
  EXPECT_EQ(s.Decel.FamiglieSpunte, letto.FamiglieSpunte);
  EXPECT_EQ(s.Decel.CodiciTesto, letto.CodiciTesto);
  EXPECT_EQ(s.Decel.CodiciSpunte, letto.CodiciSpunte);
  // Only the checked stored model is listed.
  EXPECT_EQ(e.Griglia.Celle,
            (std::vector<Voci>{{"Codice", "Modello", "Taglia"}, {"QDDV 1008", "DV 1008", ""}}));
  EXPECT_EQ(s.CodiceSelezionato, "QDDV 1008");

  // With the refill made while the project is being opened, as the page does, nothing is lost at all.
  StatoApplicazione t;
  t.TipoDispositivo = TipoDispositivo::Deceleratore;
  t.Decel = letto;
  t.Caricamento = true;
  EXPECT_FALSE(CambioFamiglieDecel(t, c.DatiDecel, FamiglieDecelIniziali()).has_value());
  EXPECT_EQ(t.Decel, letto);
}

}  // namespace
}  // namespace sizerion::core
