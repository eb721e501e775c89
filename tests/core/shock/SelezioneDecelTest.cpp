#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/PagineDatiDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

TDatiDecel Record(std::string codice, std::string taglia, std::string modello, float corsa, float eMaxCiclo,
                  float eMaxOra, float fUrtoMax, float spintaMax, std::int32_t livello, TDataCol et,
                  TDataCol vmin, TDataCol vmax) {
  TDatiDecel r;
  r.Codice = std::move(codice);
  r.Taglia = std::move(taglia);
  r.Modello = std::move(modello);
  r.Corsa = corsa;
  r.EMaxCiclo = eMaxCiclo;
  r.EMaxOra = eMaxOra;
  r.FUrtoMax = fUrtoMax;
  r.SpintaMax = spintaMax;
  r.MassaDec = 20;
  r.LivelloSmorz = livello;
  r.EtCurva = std::move(et);
  r.VImpMin = std::move(vmin);
  r.VImpMax = std::move(vmax);
  return r;
}

// The application below (3.2 kg, 100 mm in 0.2 s, coefficient 1.5, 50 N, 600 cycles/h) hits at
// 0.75 m/s with Ek = 0.90000004 J. Rows 0, 2 and 6 pass; each other record fails one rule.
Catalogo CatalogoProva() {
  const TDataCol bandaDV = {0.6f, 1.5f, 3, 4.5f, 6};
  const TDataCol minDV = {0.19f, 0.3f, 0.42f, 0.52f, 0.6f};
  const TDataCol maxDV = {1, 1.58f, 2.23f, 2.73f, 3};
  TArrDatiDecel d = {
      Record("QDDV1008", "M10x1", "DV 1008", 8, 6, 12000, 1900, 80, 2, bandaDV, minDV, maxDV),
      // EMaxCiclo below Ek: out at the kinetic energy filter.
      Record("QDLUX0605", "M6x0.5", "LUX 0605", 5, 0.5f, 3000, 500, 20, -1, {0.1f, 1}, {0.06f, 0.2f},
             {0.33f, 1}),
      Record("QDDV1210", "M12x1", "DV 1210", 10, 12, 22000, 3000, 120, 2, {1.2f, 3, 6, 9, 12}, minDV, maxDV),
      // 50 N is not below SpintaMax 40.
      Record("QDFB1008", "M10x1", "FB 1008", 8, 5, 10000, 1600, 40, 1, {0.5f, 5}, {0.13f, 0.4f}, {0.66f, 2}),
      // Et = 2.15 J lies before the band's first energy.
      Record("QDPNA2025", "M20x1.5", "PNA 2025", 25, 90, 110000, 9000, 500, 3, {9, 90}, {0.32f, 1},
             {1.66f, 5}),
      // A second record of a model: the model filter only ever reaches the first.
      Record("QDDV1210B", "M12x1", "DV 1210", 10, 12, 22000, 3000, 120, 2, {1.2f, 12}, {0.19f, 0.6f}, {1, 3}),
      Record("QDLUX1412", "M14x1.5", "LUX 1412", 12, 15, 25000, 3100, 150, -1, {1.5f, 3.8f, 7.5f, 11, 15},
             {0.06f, 0.1f, 0.14f, 0.17f, 0.2f}, {1, 1.5f, 2, 2.5f, 3}),
  };
  Catalogo c;
  ImpostaDatiDecel(c, std::move(d));
  return c;
}

const std::vector<std::string> kTuttiIModelli = {"DV 1008", "LUX 0605", "DV 1210",
                                                 "FB 1008", "PNA 2025", "LUX 1412"};

StatoApplicazione StatoLineare(bool inglese = true) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  if (inglese) s.ApplicaInglese();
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

using Righe = std::vector<std::vector<std::string>>;

TEST(SelezionaDecel, AdmissibleModelsInCatalogueOrder) {
  const Catalogo c = CatalogoProva();
  // The order of the checked list does not matter; a model no record carries is skipped.
  std::vector<std::string> alRovescio(kTuttiIModelli.rbegin(), kTuttiIModelli.rend());
  alRovescio.push_back("XX 9999");
  for (const auto& modelli : {kTuttiIModelli, alRovescio}) {
    TDecel d = StatoLineare().Decel;
    const GrigliaDecel g = SelezionaDecel(c, d, modelli, true);
    EXPECT_EQ(g.Celle, (Righe{{"Code", "Model", "Size"},
                              {"QDDV1008", "DV 1008", "M10x1"},
                              {"QDDV1210", "DV 1210", "M12x1"},
                              {"QDLUX1412", "LUX 1412", "M14x1.5"}}));
    EXPECT_EQ(g.Indici, (std::vector<std::int32_t>{-1, 0, 2, 6}));
    EXPECT_EQ(g.NumTrovati, 3);
    // The energy update ran on the record.
    EXPECT_EQ(d.Ek, 0.9000000357627869f);
    EXPECT_EQ(d.FProp, 50.0f);
  }
}

TEST(SelezionaDecel, OnlyCheckedModelsAndTheNotFoundRow) {
  const Catalogo c = CatalogoProva();
  const struct {
    std::vector<std::string> modelli;
    bool inglese;
    Righe celle;
    int trovati;
  } casi[] = {
      {{"DV 1210"}, false, {{"Codice", "Modello", "Taglia"}, {"QDDV1210", "DV 1210", "M12x1"}}, 1},
      // Checked, but failing: nothing left.
      {{"FB 1008", "PNA 2025", "LUX 0605"}, true, {{"Code not found"}}, 0},
      {{}, false, {{"Nessun codice trovato"}}, 0},
  };
  for (const auto& k : casi) {
    TDecel d = StatoLineare().Decel;
    const GrigliaDecel g = SelezionaDecel(c, d, k.modelli, k.inglese);
    EXPECT_EQ(g.Celle, k.celle);
    EXPECT_EQ(g.NumTrovati, k.trovati);
    EXPECT_EQ(g.Indici.size(), g.Celle.size());
  }
}

TEST(SelezionaDecel, TracesReplayTheSameVerdicts) {
  const Catalogo c = CatalogoProva();
  TDecel d = StatoLineare().Decel;
  std::vector<Traccia> tracce(c.DatiDecel.size());
  const GrigliaDecel g =
      SelezionaDecel(c, d, kTuttiIModelli, true, [&](std::size_t i) -> Traccia* { return &tracce[i]; });
  for (std::size_t i = 0; i < tracce.size(); ++i) {
    const bool listato =
        std::find(g.Indici.begin(), g.Indici.end(), static_cast<std::int32_t>(i)) != g.Indici.end();
    if (i == 5) {
      EXPECT_TRUE(tracce[i].Controlli.empty());  // never reached by the model filter
    } else {
      EXPECT_EQ(tracce[i].Superata(), listato) << i;
    }
  }
}

TEST(SelezionaDecel, TimeOrDistanceZeroAdmitsNothing) {
  const Catalogo c = CatalogoProva();
  // Linear load: a time of 0 makes the impact speed infinite (or undefined with a stroke of 0 too).
  for (const float corsa : {100.0f, 0.0f}) {
    StatoApplicazione s = StatoLineare();
    CampiLineariDecel campi = CampiLineariDaDecel(s.Decel);
    campi.Corsa = corsa;
    campi.Tempo = 0;
    AvantiDatiLineariDecel(s.Decel, campi);
    EXPECT_EQ(SelezionaDecel(c, s.Decel, kTuttiIModelli, true).NumTrovati, 0) << corsa;
  }
  // Rotary load: time 0, distance 0 (thrust infinite), both.
  const struct { float tempo, distanzaMm; } casi[] = {{0, 750}, {1, 0}, {0, 0}};
  for (const auto& k : casi) {
    StatoApplicazione s = StatoLineare();
    s.Decel.Lineare = false;
    CampiRotativiDecel campi;
    campi.Inerzia = 0.01f;
    campi.CorsaAng = 90;
    campi.Tempo = k.tempo;
    campi.DistanzaMm = k.distanzaMm;
    AvantiDatiRotativiDecel(s.Decel, campi);
    EXPECT_EQ(SelezionaDecel(c, s.Decel, kTuttiIModelli, true).NumTrovati, 0)
        << k.tempo << " " << k.distanzaMm;
  }
}

TEST(ScegliRigaDecel, MemoLinesAndChartOfTheChosenModel) {
  // Hand-worked for DV 1008 (stroke 8 mm): W = 50·8/1000 = 0.4 Nm, Et = 0.4 + 0.90000004 rounded to
  // float = 1.30000007 J, Eh = Et·600 = 780.00004, Fu = Et·2000/8 = 325.00002 N.
  const Catalogo c = CatalogoProva();
  StatoApplicazione s = StatoLineare();
  s.CodiceSelezionato = "old";
  const EsitoSelezioneVerificaDecel e = SelezioneVerificaDecel(s, c, kTuttiIModelli);
  EXPECT_EQ(e.Riga, 1);
  EXPECT_EQ(e.Scelta.Memo, (std::vector<std::string>{
                               "Kinetic energy (J) =    0.90",
                               "Work (Nm) =    0.40",
                               "Et/cycle (J)=    1.30",
                               "Et (J/h)=  780.00",
                               "Impact force (N)=  325.00",
                               "Damping level = 2",
                           }));
  EXPECT_EQ(s.Decel.IndiceSel, 0);
  EXPECT_EQ(s.Decel.RigaSel, 1);
  EXPECT_EQ(s.CodiceSelezionato, "QDDV1008");
  const GraficoDecel& gr = e.Scelta.Grafico;
  ASSERT_EQ(gr.VImpMin.size(), 5u);
  ASSERT_EQ(gr.VImpMax.size(), 5u);
  EXPECT_EQ(gr.VImpMin[1], (PuntoDecel{1.5f, 0.3f}));
  EXPECT_EQ(gr.VImpMax[4], (PuntoDecel{6, 3}));
  ASSERT_TRUE(gr.Lavoro.has_value());
  EXPECT_EQ(*gr.Lavoro, (PuntoDecel{1.3000000715255737f, 0.75f}));

  // Another row shows that model only; the damping level is shown without its sign.
  const RigaDecel r = ScegliRigaDecel(e.Griglia, 3, c, s, ',');
  EXPECT_EQ(r.Memo, (std::vector<std::string>{
                        "Kinetic energy (J) =    0,90",
                        "Work (Nm) =    0,60",
                        "Et/cycle (J)=    1,50",
                        "Et (J/h)=  900,00",
                        "Impact force (N)=  250,00",
                        "Damping level = 1",
                    }));
  EXPECT_EQ(r.Grafico.VImpMax.front(), (PuntoDecel{1.5f, 1}));
  EXPECT_EQ(*r.Grafico.Lavoro, (PuntoDecel{1.5f, 0.75f}));
  EXPECT_EQ(s.Decel.IndiceSel, 6);
  EXPECT_EQ(s.Decel.RigaSel, 3);
  EXPECT_EQ(s.CodiceSelezionato, "QDLUX1412");
}

TEST(SelezioneVerificaDecel, RotaryLoad) {
  // 0.05 kg·m², 90° in 0.5 s, coefficient 1.5, 10 Nm at 100 mm: 4.712 rad/s at impact, 0.4712 m/s
  // and 100 N at the shock absorber, Ek = 0.5551652 J. DV 1008 takes only 80 N.
  const Catalogo c = CatalogoProva();
  StatoApplicazione s = StatoLineare();
  s.Decel.Lineare = false;
  s.Decel.Orientamento = 4;  // a vertical mounting adds no weight to a rotary load
  s.Decel.Segno = 1;
  CampiRotativiDecel campi;
  campi.Inerzia = 0.05f;
  campi.CorsaAng = 90;
  campi.Tempo = 0.5f;
  campi.Coppia = 10;
  campi.DistanzaMm = 100;
  campi.Frequenza = 300;
  AvantiDatiRotativiDecel(s.Decel, campi);
  const EsitoSelezioneVerificaDecel e = SelezioneVerificaDecel(s, c, kTuttiIModelli);
  EXPECT_EQ(e.Griglia.Indici, (std::vector<std::int32_t>{-1, 2, 6}));
  EXPECT_EQ(s.Decel.Spinta, 100.0f);
  EXPECT_EQ(s.Decel.FProp, 100.0f);
  EXPECT_EQ(s.Decel.VImp, 0.471238911151886f);
  EXPECT_EQ(e.Scelta.Memo, (std::vector<std::string>{
                               "Kinetic energy (J) =    0.56",
                               "Work (Nm) =    1.00",
                               "Et/cycle (J)=    1.56",
                               "Et (J/h)=  466.55",
                               "Impact force (N)=  311.03",
                               "Damping level = 2",
                           }));
  EXPECT_EQ(*e.Scelta.Grafico.Lavoro, (PuntoDecel{1.5551652908325195f, 0.471238911151886f}));
}

TEST(ScegliRigaDecel, ItalianLabels) {
  const Catalogo c = CatalogoProva();
  StatoApplicazione s = StatoLineare(false);
  const EsitoSelezioneVerificaDecel e = SelezioneVerificaDecel(s, c, {"DV 1210"});
  EXPECT_EQ(e.Scelta.Memo, (std::vector<std::string>{
                               "Energia cinetica (J) =    0.90",
                               "Lavoro (Nm) =    0.50",
                               "Et/ciclo (J)=    1.40",
                               "Et (J/h)=  840.00",
                               "Forza d'urto (N)=  280.00",
                               "Livello smorzamento = 2",
                           }));
}

TEST(ScegliRigaDecel, NoModelOrNoSuchRow) {
  const Catalogo c = CatalogoProva();
  // Nothing listed: only the kinetic energy, no model chosen, the code emptied; RigaSel stays.
  StatoApplicazione s = StatoLineare();
  s.Decel.RigaSel = 4;
  s.Decel.IndiceSel = 2;
  s.CodiceSelezionato = "QDDV1210";
  const EsitoSelezioneVerificaDecel vuoto = SelezioneVerificaDecel(s, c, {"FB 1008"});
  EXPECT_EQ(vuoto.Scelta.Memo, std::vector<std::string>{"Kinetic energy (J) =    0.90"});
  EXPECT_TRUE(vuoto.Scelta.Grafico.VImpMin.empty());
  EXPECT_FALSE(vuoto.Scelta.Grafico.Lavoro.has_value());
  EXPECT_EQ(s.Decel.IndiceSel, -1);
  EXPECT_EQ(s.Decel.RigaSel, 4);
  EXPECT_TRUE(s.CodiceSelezionato.empty());

  // A row the grid does not have changes nothing.
  StatoApplicazione t = StatoLineare();
  const EsitoSelezioneVerificaDecel e = SelezioneVerificaDecel(t, c, kTuttiIModelli);
  for (const int riga : {0, 4, -1, INT_MAX}) {
    const RigaDecel r = ScegliRigaDecel(e.Griglia, riga, c, t);
    EXPECT_EQ(r.Memo.size(), 1u) << riga;
    EXPECT_EQ(t.Decel.IndiceSel, 0) << riga;
    EXPECT_EQ(t.Decel.RigaSel, 1) << riga;
  }
}

TEST(MemoModelloDecel, WidthAndExtremeLevels) {
  TDecel d;
  d.FProp = 1000;
  d.Ek = 12345.678f;
  d.Frequenza = 3600;
  TDatiDecel m;
  m.Corsa = 2;
  m.LivelloSmorz = INT_MIN;
  const auto righe = MemoModelloDecel(d, m, true);
  // Figures longer than seven characters are not cut; the most negative level keeps its digits.
  EXPECT_EQ(righe.at(0), "Work (Nm) =    2.00");
  EXPECT_EQ(righe.at(1), "Et/cycle (J)= 12347.68");
  EXPECT_EQ(righe.at(2), "Et (J/h)= 44451639.84");
  EXPECT_EQ(righe.at(4), "Damping level = 2147483648");
  EXPECT_EQ(MemoEnergiaCineticaDecel(d, false, ','), "Energia cinetica (J) = 12345,68");
}

TEST(RigaDaRipristinareDecel, StoredRowWhenTheListHasIt) {
  const struct {
    std::int32_t salvata;
    int trovati, attesa;
  } casi[] = {
      {4, 5, 4}, {5, 5, 5}, {6, 5, 1}, {0, 5, 1}, {-3, 5, 1}, {1, 0, 1}, {3, 0, 1},
  };
  for (const auto& k : casi) EXPECT_EQ(RigaDaRipristinareDecel(k.salvata, k.trovati), k.attesa) << k.salvata;
}

// A project as the file holds it: the families DV and LUX checked, their models listed with
// LUX 0605 unchecked, row 2 chosen.
StatoApplicazione ProgettoSalvato(std::int32_t rigaSel, bool inglese = true) {
  StatoApplicazione s = StatoLineare(inglese);
  s.Decel.FamiglieTesto = "DV,LUX,PNA,FB";
  s.Decel.FamiglieSpunte = "1100";
  s.Decel.CodiciTesto = "\"DV 1008\",\"LUX 0605\",\"DV 1210\",\"LUX 1412\"";
  s.Decel.CodiciSpunte = "1011";
  s.Decel.RigaSel = rigaSel;
  s.Decel.IndiceSel = 0;  // not stored in a file
  return s;
}

TEST(EseguiSizeDecel, GridThenMemoOfTheStoredRow) {
  const Catalogo c = CatalogoProva();
  const std::string griglia =
      "Code\tModel\tSize\nQDDV1008\tDV 1008\tM10x1\nQDDV1210\tDV 1210\tM12x1\nQDLUX1412\tLUX "
      "1412\tM14x1.5\n---\n";
  const std::string riga2 =
      "Kinetic energy (J) =    0.90\nWork (Nm) =    0.50\nEt/cycle (J)=    1.40\nEt (J/h)=  840.00\n"
      "Impact force (N)=  280.00\nDamping level = 2\n";
  const std::string riga1 =
      "Kinetic energy (J) =    0.90\nWork (Nm) =    0.40\nEt/cycle (J)=    1.30\nEt (J/h)=  780.00\n"
      "Impact force (N)=  325.00\nDamping level = 2\n";
  const StatoApplicazione s = ProgettoSalvato(2);
  EXPECT_EQ(EseguiSizeDecel(s, c), griglia + riga2);
  // A stored row the list no longer has: row 1.
  EXPECT_EQ(EseguiSizeDecel(ProgettoSalvato(7), c), griglia + riga1);
  EXPECT_EQ(EseguiSizeDecel(ProgettoSalvato(0), c), griglia + riga1);
  // --row picks another; the state handed in is left alone.
  EXPECT_EQ(EseguiSizeDecel(s, c, 1), griglia + riga1);
  EXPECT_EQ(s.Decel.RigaSel, 2);
  EXPECT_EQ(s.Decel.IndiceSel, 0);
}

TEST(EseguiSizeDecel, RowsOutsideTheListAreRefused) {
  const Catalogo c = CatalogoProva();
  for (const int riga : {0, 4, -2}) {
    try {
      (void)EseguiSizeDecel(ProgettoSalvato(2), c, riga);
      ADD_FAILURE() << riga;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()),
                "row " + std::to_string(riga) + " is not in the list of 3 admissible shock absorbers");
    }
  }
}

// A --row beyond the range of the grid's int rows is refused by its own number, not by a truncated one.
TEST(EseguiSizeDecel, RowsBeyondIntAreRefusedAsTyped) {
  const Catalogo c = CatalogoProva();
  for (const long long riga : {4294967297LL, -4294967295LL, LLONG_MAX, LLONG_MIN}) {
    try {
      (void)EseguiSizeDecel(ProgettoSalvato(2), c, riga);
      ADD_FAILURE() << riga;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()),
                "row " + std::to_string(riga) + " is not in the list of 3 admissible shock absorbers");
    }
  }
}

// The command-line report: the chosen model left in the state, or the text of a refused row with the
// state untouched.
TEST(PreparaReportDecel, ChosenModelOrTheRefusal) {
  const Catalogo c = CatalogoProva();
  StatoApplicazione s = ProgettoSalvato(2);
  EXPECT_EQ(PreparaReportDecel(s, c, std::nullopt), std::nullopt);
  EXPECT_EQ(s.Decel.IndiceSel, 2);
  EXPECT_EQ(s.CodiceSelezionato, "QDDV1210");
  EXPECT_EQ(PreparaReportDecel(s, c, 3), std::nullopt);
  EXPECT_EQ(s.Decel.IndiceSel, 6);
  EXPECT_EQ(s.Decel.RigaSel, 3);
  const StatoApplicazione prima = s;
  EXPECT_EQ(PreparaReportDecel(s, c, 4), "row 4 is not in the list of 3 admissible shock absorbers");
  EXPECT_EQ(s.Decel, prima.Decel);
  EXPECT_EQ(s.CodiceSelezionato, prima.CodiceSelezionato);
  // Nothing listed: row 1 stands for no model.
  StatoApplicazione vuoto = ProgettoSalvato(2);
  vuoto.Decel.CodiciSpunte = "0000";
  EXPECT_EQ(PreparaReportDecel(vuoto, c, 1), std::nullopt);
  EXPECT_EQ(vuoto.Decel.IndiceSel, -1);
  EXPECT_EQ(PreparaReportDecel(vuoto, c, 2), "row 2 is not in the list of 0 admissible shock absorbers");
}

TEST(SelezioneDecelDaProgetto, LeavesTheChosenModelForTheReport) {
  const Catalogo c = CatalogoProva();
  const struct {
    std::int32_t salvata;
    std::optional<int> riga;
    std::int32_t indice, rigaSel;
    const char* codice;
  } casi[] = {
      {2, std::nullopt, 2, 2, "QDDV1210"},  // the stored row
      {9, std::nullopt, 0, 1, "QDDV1008"},  // stored row gone: row 1
      {2, 3, 6, 3, "QDLUX1412"},            // the row asked for
      {3, 1, 0, 1, "QDDV1008"},
  };
  for (const auto& k : casi) {
    StatoApplicazione s = ProgettoSalvato(k.salvata);
    const auto e = SelezioneDecelDaProgetto(s, c, k.riga);
    EXPECT_EQ(e.Riga, k.rigaSel);
    EXPECT_EQ(s.Decel.IndiceSel, k.indice);
    EXPECT_EQ(s.Decel.RigaSel, k.rigaSel);
    EXPECT_EQ(s.CodiceSelezionato, k.codice);
    EXPECT_EQ(s.Decel.Ek, 0.9000000357627869f);
  }
  // A refused row leaves the state as it was.
  StatoApplicazione s = ProgettoSalvato(2);
  const StatoApplicazione prima = s;
  EXPECT_THROW((void)SelezioneDecelDaProgetto(s, c, 5), std::out_of_range);
  EXPECT_EQ(s.Decel, prima.Decel);
  EXPECT_EQ(s.CodiceSelezionato, prima.CodiceSelezionato);
}

TEST(EseguiSizeDecel, NothingListedPrintsTheRowIndependentLineOnly) {
  const Catalogo c = CatalogoProva();
  StatoApplicazione s = ProgettoSalvato(1);
  s.Decel.CodiciSpunte = "0000";
  EXPECT_EQ(EseguiSizeDecel(s, c), "Code not found\n---\nKinetic energy (J) =    0.90\n");
  EXPECT_EQ(EseguiSizeDecel(s, c, 1), "Code not found\n---\nKinetic energy (J) =    0.90\n");
  EXPECT_THROW((void)EseguiSizeDecel(s, c, 2), std::out_of_range);
  StatoApplicazione it = ProgettoSalvato(1, false);
  it.Decel.CodiciSpunte = "";
  EXPECT_EQ(EseguiSizeDecel(it, c), "Nessun codice trovato\n---\nEnergia cinetica (J) =    0.90\n");
}

TEST(EseguiSizeDecel, ItalianTexts) {
  const Catalogo c = CatalogoProva();
  EXPECT_EQ(
      EseguiSizeDecel(ProgettoSalvato(1, false), c, 2),
      "Codice\tModello\tTaglia\nQDDV1008\tDV 1008\tM10x1\nQDDV1210\tDV 1210\tM12x1\n"
      "QDLUX1412\tLUX 1412\tM14x1.5\n---\n"
      "Energia cinetica (J) =    0.90\nLavoro (Nm) =    0.50\nEt/ciclo (J)=    1.40\nEt (J/h)=  840.00\n"
      "Forza d'urto (N)=  280.00\nLivello smorzamento = 2\n");
}

}  // namespace
}  // namespace sizerion::core
