#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/linear/SelezioneLineare.h"

namespace sizerion::core {
namespace {

// One slide T27 of size 8 that admits 250 mm/s at L 50 with up to 2 kg; its net thrust is 21 N.
Catalogo CatalogoT27() {
  Catalogo c;
  TDatiALT27 r;
  r.Taglia = 8;
  r.Corse = "10,25,50";
  r.Spinta6 = 30;
  r.EnergiaMax = 1;
  r.MassaV1 = 0.5f;
  r.VelV1 = 10;
  r.MassaV2 = 10;
  r.VelV2 = 20;
  c.DatiALT27 = {r};
  c.CurveVMT27 = {{{0, 2, 300, 8, 75}, {100, 2, 200, 8, 50}}};
  return c;
}

ValoriPaginaLineare PaginaT27(const char* corsa, double tempo) {
  ValoriPaginaLineare v;
  v.Massa = 1;
  v.VoceCorsa = corsa;
  v.Tempo = tempo;
  v.Press = 6;
  v.hv = 50;
  return v;
}

TEST(SelezioneLineare, RowSplitAtTheFirstBlank) {
  struct Caso {
    const char *riga, *codice, *valori;
  };
  const Caso casi[] = {
      {"QHA_250100S_ (Fu= 12.50N, Ma= 1.00Nm, Mr= 0.00Nm, Mv= 0.50Nm)", "QHA_250100S_",
       "Fu= 12.50N, Ma= 1.00Nm, Mr= 0.00Nm, Mv= 0.50Nm"},
      {"QSL2708P050", "QSL2708P050", ""},            // no blank: the whole row, no figures
      {"Velocità troppo elevata!", "Velocità", ""},  // a blank, no parenthesis
      {"A (x) (y)", "A", "x"},                       // up to the first ")"
      {"A) (x)", "A)", ""},                          // the first ")" lies before the figures
      {" (x)", "", "x"},
      {"", "", ""},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CodiceDaRiga(c.riga), c.codice) << c.riga;
    EXPECT_EQ(ValoriDaRiga(c.riga), c.valori) << c.riga;
  }
}

TEST(SelezioneLineare, ChoosingARowSetsTheCodeAndTheRodlessFigures) {
  StatoApplicazione s;
  const std::string riga = "QHRA25S0100S_ (Fu=  1.00N, Ma= 2.00Nm, Mr= 3.00Nm, Mv= 4.00Nm)";
  ScegliRigaLineare(s, 2, riga);
  EXPECT_EQ(s.DatiALSS.Codice, "QHRA25S0100S_");
  EXPECT_EQ(s.DatiALSS.Valori, "Fu=  1.00N, Ma= 2.00Nm, Mr= 3.00Nm, Mv= 4.00Nm");
  ScegliRigaLineare(s, 4, "QSL2825F100M");
  EXPECT_EQ(s.DatiSlittaT28.Codice, "QSL2825F100M");

  // Entering the selection page: the row whole, except the rodless code before its blank (empty
  // without one).
  EntraSelezioneLineare(s, 3, "Velocità 0.63m/s non ammessa!");
  EXPECT_EQ(s.DatiSlittaT27.Codice, "Velocità 0.63m/s non ammessa!");
  EntraSelezioneLineare(s, 2, riga);
  EXPECT_EQ(s.DatiALSS.Codice, "QHRA25S0100S_");
  EntraSelezioneLineare(s, 2, "QHRA25S0100S_");
  EXPECT_EQ(s.DatiALSS.Codice, "");
}

TEST(SelezioneLineare, NextOnTheSelectionPageCarriesTheCode) {
  struct Caso {
    int indiceRiga;
    const char* riga;
    const char* codiceRecord;  // the code before Next
    bool avanti;
    bool abc;
  };
  const Caso casi[] = {
      // Row 0 is chosen again: its code, and its fourth character decides CodiceABC.
      {0, "QHRA25S0100S_ (Fu=...)", "", true, true},
      {0, "QHRC25S0100S_ (Fu=...)", "", true, true},
      {0, "QHRB25S0100S_ (Fu=...)", "", true, true},
      {0, "QHR_25S0100S_ (Fu=...)", "", true, false},
      {0, "QHRD25S0100S_ (Fu=...)", "", true, false},
      // Another row keeps the code its choice set.
      {2, "ignored", "QHAA25S0100S_", true, true},
      {2, "ignored", "", false, false},
  };
  for (const Caso& c : casi) {
    StatoApplicazione s;
    s.DatiALSS.Codice = c.codiceRecord;
    s.DatiALSS.CodiceABC = !c.abc;
    s.CodiceSelezionato = "before";
    EXPECT_EQ(AvantiSelezioneLineare(s, 2, c.indiceRiga, c.riga), c.avanti) << c.riga;
    if (c.avanti) {
      EXPECT_EQ(s.CodiceSelezionato, s.DatiALSS.Codice);
      EXPECT_EQ(s.DatiALSS.CodiceABC, c.abc) << c.riga;
    } else {
      EXPECT_EQ(s.CodiceSelezionato, "before");
    }
  }
  // Other families have no CodiceABC.
  StatoApplicazione s;
  EXPECT_TRUE(AvantiSelezioneLineare(s, 3, 0, "QSL2708P050"));
  EXPECT_EQ(s.CodiceSelezionato, "QSL2708P050");
  EXPECT_FALSE(s.DatiALSS.CodiceABC);
}

TEST(SelezioneLineare, NextOnTheApplicationPage) {
  struct Caso {
    const char* corsa;
    double tempo;
    const char* corse;  // the strokes the slide is made in
    bool avanti;
    std::vector<std::string> righe;
    std::vector<bool> codici;  // the rows that carry a code
    const char* codice;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"50", 0.4, "10,25,50", true, {"QSL2708P050"}, {true}, "QSL2708P050", ""},
      // Message lines are shown on the selection page, but none of them becomes the code.
      {"50",
       0.08,
       "10,25,50",
       true,
       {"Velocità 0,63m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"},
       {false, false},
       "",
       ""},
      // Nothing admissible: one empty row, no code, stay with the message.
      {"25", 0.1, "50", false, {""}, {false}, "", "Code not found"},
      // No stroke picked: no verification of a stroke of 0 ("Velocità 0,00m/s non ammessa!"), the
      // user is asked for a stroke.
      {nullptr, 1, "10,25,50", false, {""}, {false}, "", "Choose a stroke from the list"},
  };
  for (const Caso& c : casi) {
    StatoApplicazione s;
    s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
    s.FamigliaLineare = 3;
    s.DatiSlittaT27.Codice = "old";
    s.Inglese = true;
    ValoriPaginaLineare v = PaginaT27(c.corsa ? c.corsa : "", c.tempo);
    if (!c.corsa) v.VoceCorsa.reset();
    Catalogo cat = CatalogoT27();
    cat.DatiALT27[0].Corse = c.corse;
    const EsitoAvantiLineare e = AvantiApplicazioneLineare(cat, s, v, ',');
    EXPECT_EQ(e.Avanti, c.avanti);
    EXPECT_EQ(e.Righe, c.righe);
    EXPECT_EQ(e.RigheCodice, c.codici);
    EXPECT_EQ(s.DatiSlittaT27.Codice, c.codice);
    EXPECT_EQ(e.Messaggio, c.messaggio);
    EXPECT_TRUE(s.Modificato);
    EXPECT_EQ(s.DatiSlittaT27.Massa, 1.0f);
  }
}

TEST(SelezioneLineare, UnknownFamiliesListNothing) {
  for (int f : {7, -1}) {
    StatoApplicazione s;
    EXPECT_TRUE(VerificaFamigliaLineare(Catalogo{}, s, f).empty()) << f;
  }
}

TEST(SelezioneLineare, SizeOutputOfAProject) {
  // A project holds its forces without the weight; sizing adds it as the application page does,
  // on the force the record's orientation chooses ("Xz": F for the slides T27).
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 3;
  TALT27& r = s.DatiSlittaT27;
  r.Tipo = 3;
  r.Corsa = 50;
  r.Tempo = 0.4f;
  r.Massa = 1;
  r.Press = 6;
  r.QuotaL = 50;
  r.ForzaF = 10;
  const Catalogo c = CatalogoT27();
  // "Xy": the weight would go on G, which the slide does not have. 21 - 10 N of net thrust against
  // 1.41 N to accelerate the mass.
  EXPECT_EQ(EseguiSizeLineare(s, c), "QSL2708P050\n");
  EXPECT_EQ(StatoLineareSullaPagina(s).DatiSlittaT27.ForzaF, 10.0f);
  // "Xz": the weight on F leaves 21 - 19.81 N, not enough.
  r.Orientamento = 1;
  EXPECT_EQ(StatoLineareSullaPagina(s).DatiSlittaT27.ForzaF, static_cast<float>(10 + 9.81));
  EXPECT_EQ(StatoLineareSullaPagina(s).ForzaPeso, 1);
  EXPECT_EQ(EseguiSizeLineare(s, c), "Nessun codice trovato\n");
  s.Inglese = true;
  EXPECT_EQ(EseguiSizeLineare(s, c), "Code not found\n");
  // Message lines with '.' as the decimal separator, whatever the page would use.
  r.Orientamento = 0;
  r.Corsa = 10;
  r.Tempo = 1;
  EXPECT_EQ(EseguiSizeLineare(s, c),
            "Velocità 0.01m/s non ammessa!\nla velocità deve essere compresa fra 0.03 e 0.5m/s\n");
  // The values are the stored ones, as the page's fields show them: a time of 0.08 s counts as 0.08 s
  // (not as the 0.1 s of a one-decimal field), so 50 mm take 0.625 m/s.
  r.Corsa = 50;
  r.Tempo = 0.08f;
  EXPECT_EQ(StatoLineareSullaPagina(s).DatiSlittaT27.Tempo, 0.08f);
  EXPECT_EQ(EseguiSizeLineare(s, c),
            "Velocità 0.63m/s non ammessa!\nla velocità deve essere compresa fra 0.03 e 0.5m/s\n");
  // A stroke that the list does not hold is no stroke: speed 0 (the command line refuses such a
  // project before it sizes it).
  r.Corsa = 40;
  r.Tempo = 0.4f;
  EXPECT_EQ(EseguiSizeLineare(s, c),
            "Velocità 0.00m/s non ammessa!\nla velocità deve essere compresa fra 0.03 e 0.5m/s\n");
  // The state given is not changed.
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 10.0f);
  EXPECT_EQ(s.ForzaPeso, 0);
}

TEST(SelezioneLineare, ProjectCarriedToTheChosenRow) {
  // A rodless project: one ball-recirculating carriage, letter "B", with its "K" execution.
  Catalogo c;
  c.DatiLunghAmmortizzo = {{2, 25, 8, 0}};
  TDatiALSSRicircolo r;
  r.Ammortizzatore = "QDD1";
  r.Lettera = 'B';
  r.Taglia = 25;
  r.CorsaMax = 500;
  r.LMax = r.GMax = 1000;
  r.MaMax = r.MrMax = r.MvMax = 100;
  r.VelAmmessa1 = 1;
  r.Massa1 = 10;
  r.VelAmmessa2 = 0.5f;
  r.Massa2 = 20;
  c.DatiALSSRic = {r};
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 2;
  s.DatiALSS.Tipo = 2;
  s.DatiALSS.Variante = 2;
  s.DatiALSS.Corsa = 100;
  s.DatiALSS.Tempo = 1;
  s.DatiALSS.Massa = 2;
  s.DatiALSS.Press = 6;

  const EsitoRigaLineare e = SelezionaRigaLineare(s, c, 4);
  ASSERT_EQ(e.Righe.size(), 4u);
  EXPECT_TRUE(e.RigaScelta);
  EXPECT_EQ(e.Stato.DatiALSS.Codice, "QHBB250100S_K");
  EXPECT_EQ(e.Stato.CodiceSelezionato, "QHBB250100S_K");
  EXPECT_TRUE(e.Stato.DatiALSS.CodiceABC);
  EXPECT_EQ(e.Stato.DatiALSS.Valori, ValoriDaRiga(e.Righe[3]));
  EXPECT_EQ(e.Stato.DatiALSS.Valori.substr(0, 3), "Fu=");
  EXPECT_EQ(e.Stato.ForzaPeso, 2);
  EXPECT_EQ(e.Stato.DatiALSS.ForzaG, 19.62f);  // "Xy": the weight of 2 kg on G, as computed
  for (const int riga : {0, 5}) {
    const EsitoRigaLineare fuori = SelezionaRigaLineare(s, c, riga);
    EXPECT_FALSE(fuori.RigaScelta) << riga;
    EXPECT_EQ(fuori.Stato.DatiALSS.Codice, fuori.Righe[0]) << riga;  // the first line, whole
    EXPECT_EQ(fuori.Stato.CodiceSelezionato, "") << riga;
  }
}

}  // namespace
}  // namespace sizerion::core
