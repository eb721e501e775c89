/*
 * Checks the rotary actuator's application page. AspettoPaginaAR gives its label, angle-list flag
 * and pressure bounds per series. PaginaDaDatiAR and PaginaDaProgettoAR fill the page from a
 * record, and CopiaPaginaInDatiAR writes it back. IngressiAR with PrimoFuoriIntervallo names the
 * first stored input outside its field's range. AvantiPaginaAR copies the page, sizes against a
 * catalogue and stores the first code in the state. EseguiSizeRotante prints the admitted codes
 * one per line, collecting warnings on request. Small catalogues such as CatalogoKB fix the
 * records the sizing works on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

TEST(PaginaAttRot, WhatThePageShowsForEachSeries) {
  struct Caso {
    std::uint8_t serie;
    bool inglese;
    const char* etichetta;
    bool listaKA;
    float pMin, pMax;
  };
  // Bounds by series: KA 0–10, KB 1.5–7, KC 3–7, HUTR 2–7 bar. Only KA shows the angle list, and
  // the label is a caption followed by the series text in the page's language.
  const Caso casi[] = {
      {kSerieKA, false, "Serie: Rotante KA", true, 0, 10},
      {kSerieKB, true, "Series: Rotary actuator series KB", false, 1.5f, 7},
      {kSerieKC, false, "Serie: Rotante KC", false, 3, 7},
      {kSerieHUTR, true, "Series: Rotary actuator series HUTR", false, 2, 7},
  };
  for (const Caso& c : casi) {
    const AspettoPaginaAttRot a = AspettoPaginaAR(c.serie, c.inglese);
    EXPECT_EQ(a.Etichetta, c.etichetta);
    EXPECT_EQ(a.ListaAngoliKA, c.listaKA) << c.etichetta;
    ASSERT_TRUE(a.Pressione.has_value()) << c.etichetta;
    EXPECT_EQ(a.Pressione->Minimo, c.pMin) << c.etichetta;
    EXPECT_EQ(a.Pressione->Massimo, c.pMax) << c.etichetta;
  }
  // A series outside the list (a damaged project): no series text, the pressure field keeps its
  // bounds.
  const AspettoPaginaAttRot a = AspettoPaginaAR(6, true);
  EXPECT_EQ(a.Etichetta, "Series: ");
  EXPECT_FALSE(a.ListaAngoliKA);
  // No optional bounds means no series range applies to the field.
  EXPECT_FALSE(a.Pressione.has_value());
}

TEST(PaginaAttRot, APressureOutsideTheSeriesRangeStaysAndItsFieldRefusesIt) {
  // The pressure is never brought into the range behind the user's back: the page keeps it, and the
  // field of the series (whose range the command line checks too) refuses it.
  struct Caso {
    std::uint8_t serie;
    double pressione;
    bool ammessa;
  };
  // 8 bar passes only for KA, whose maximum is 10. KB at 1.5 and KC at 7 sit exactly on the bounds
  // and are admitted, so EntroIntervallo includes both ends. 10.5 is above KA's maximum.
  const Caso casi[] = {
      {kSerieKA, 8, true},   {kSerieKB, 8, false},   {kSerieKC, 8, false},   {kSerieHUTR, 8, false},
      {kSerieKB, 1, false},  {kSerieKC, 2.5, false}, {kSerieHUTR, 1, false}, {kSerieKA, 10.5, false},
      {kSerieKC, 6.2, true}, {kSerieKB, 1.5, true},  {kSerieKC, 7, true},
  };
  for (const Caso& c : casi) {
    TDatiAR d;
    d.Serie = c.serie;
    d.Press = static_cast<float>(c.pressione);
    // The page keeps the stored pressure unchanged whatever the series, even when it lies outside
    // the series range.
    EXPECT_DOUBLE_EQ(PaginaDaProgettoAR(d).Press, static_cast<float>(c.pressione)) << int(c.serie);
    const Ingresso i = IngressoPressioneAR(c.serie);
    EXPECT_EQ(EntroIntervallo(static_cast<float>(c.pressione), i.Minimo, i.Massimo), c.ammessa)
        << int(c.serie) << " " << c.pressione;
  }
}

TEST(PaginaAttRot, StoredInputsOutsideTheirRangesAreNamed) {
  struct Caso {
    float inerzia, angolo, tempo, pressione;
    const char* rifiuto;  // nullptr: every input admitted
  };
  // Each message gives the field name, unit, value and range. The value uses the field's decimals:
  // six for inertia, one for time and pressure, none for the angle.
  const Caso casi[] = {
      {0.02f, 90, 1, 6, nullptr},
      // Masses and inertias from 0; a negative one would give a negative energy.
      {-5, 90, 1, 6, "field edtARInerzia (kg m²): value -5.000000 outside its range: between 0 and 100000"},
      {0, 90, 1, 6, nullptr},
      // A time of 0 divides: the smallest time the field's one decimal shows is 0.1 s.
      {0.02f, 90, 0, 6, "field edtARTempo (s): value 0.0 outside its range: between 0.1 and 100000"},
      {0.02f, 0, 1, 6, "field edtARCorsaAng (°): value 0 outside its range: between 1 and 100000"},
      {0.02f, 90, 1, 7.5f, "field edtARPress (bar): value 7.5 outside its range: between 1.5 and 7"},
  };
  for (const Caso& c : casi) {
    TDatiAR d;
    // Series KB, so the angle field is checked and the pressure range is 1.5–7 bar.
    d.Serie = kSerieKB;
    d.Inerzia = c.inerzia;
    d.CorsaAng = c.angolo;
    d.Tempo = c.tempo;
    d.Press = c.pressione;
    const std::vector<ValoreIngresso> valori = IngressiAR(d);
    // Each rejected case has exactly one input out of range, so which one comes first does not
    // matter here.
    const auto rifiuto = PrimoFuoriIntervallo(valori);
    if (c.rifiuto == nullptr) {
      EXPECT_FALSE(rifiuto.has_value()) << rifiuto->Testo();
    } else {
      ASSERT_TRUE(rifiuto.has_value()) << c.rifiuto;
      EXPECT_EQ(rifiuto->Testo(), c.rifiuto);
    }
  }
  // Series KA takes its angle from the list: the angle field is not checked.
  TDatiAR d;
  d.Serie = kSerieKA;
  d.Inerzia = 0.02f;
  // An angle of 0 is refused for KB, as the angle case above shows.
  d.CorsaAng = 0;
  d.Tempo = 1;
  d.Press = 6;
  const std::vector<ValoreIngresso> valori = IngressiAR(d);
  EXPECT_FALSE(PrimoFuoriIntervallo(valori).has_value());
}

TEST(PaginaAttRot, FieldsStartAtTheirDefaults) {
  const PaginaAttRot p;
  EXPECT_DOUBLE_EQ(p.Inerzia, 0.02);
  EXPECT_DOUBLE_EQ(p.CorsaAng, 80);
  EXPECT_DOUBLE_EQ(p.Tempo, 1.0);
  EXPECT_DOUBLE_EQ(p.Press, 6.0);
  EXPECT_EQ(p.IndiceAngoloKA, 0);
  // Field 0 is the inertia field, whose six decimals match the "-5.000000" in the message above.
  EXPECT_EQ(CampiAttRot[0].In.Decimali, 6);
  EXPECT_EQ(CampiAttRot[3].In.Nome, "edtARPress");
}

TEST(PaginaAttRot, NextTakesTheKAAngleFromTheListWhateverTheAngleFieldHolds) {
  PaginaAttRot p;
  p.CorsaAng = 45;
  p.IndiceAngoloKA = 1;
  TDatiAR d;
  d.Serie = kSerieKA;
  CopiaPaginaInDatiAR(p, d);
  // For KA, item 1 of the list gives 180°, and the 45 in the angle field is ignored. For KB, the
  // field's 45 is copied.
  EXPECT_EQ(d.CorsaAng, 180.0f);
  d.Serie = kSerieKB;
  CopiaPaginaInDatiAR(p, d);
  EXPECT_EQ(d.CorsaAng, 45.0f);
  // An item index outside the list reads as its first item.
  p.IndiceAngoloKA = 7;
  d.Serie = kSerieKA;
  CopiaPaginaInDatiAR(p, d);
  EXPECT_EQ(d.CorsaAng, 90.0f);
}

TEST(PaginaAttRot, NextCopiesEveryFieldAndLeavesTheComponentChoice) {
  PaginaAttRot p;
  p.Inerzia = 0.125;
  p.CorsaAng = 170;
  p.Tempo = 0.75;
  p.Press = 5.5;
  p.ParA = 12.5;
  p.ParB = -3;
  p.Fa = 40;
  p.Fr = -60;
  p.MApp = 1.25;
  p.Cr = 0.5;
  TDatiAR d;
  d.Serie = kSerieHUTR;
  d.Orientamento = 4;
  d.Segno = 1;
  d.Riservato = 77;
  d.Codice = "x";
  CopiaPaginaInDatiAR(p, d);
  // atteso copies d after the call and then overwrites the page fields with their expected values.
  // The equality therefore checks each copied value, including the double-to-float conversion,
  // such as 0.125 to 0.125f.
  TDatiAR atteso = d;
  atteso.Inerzia = 0.125f;
  atteso.CorsaAng = 170;
  atteso.Tempo = 0.75f;
  atteso.Press = 5.5f;
  atteso.ParA = 12.5f;
  atteso.ParB = -3;
  atteso.Fa = 40;
  atteso.Fr = -60;
  atteso.MApp = 1.25f;
  atteso.Cr = 0.5f;
  EXPECT_EQ(d, atteso);
  EXPECT_EQ(d.Serie, kSerieHUTR);
  EXPECT_EQ(d.Riservato, 77);
  EXPECT_EQ(d.Codice, "x");
}

TEST(PaginaAttRot, ARestoredProjectSelectsTheKAAngleOnlyWhenItIsInTheList) {
  PaginaAttRot prima;
  prima.IndiceAngoloKA = 2;
  prima.CorsaAng = 33;
  TDatiAR d;
  d.Serie = kSerieKA;
  d.CorsaAng = 180;
  d.Inerzia = -1;  // as stored: its field refuses it when the user moves on
  d.Tempo = 2;
  // 180 is item 1 of the KA list, so the index moves from 2 to 1. The inertia of -1 comes through
  // unchanged.
  EXPECT_EQ(PaginaDaDatiAR(d, prima).IndiceAngoloKA, 1);
  EXPECT_EQ(PaginaDaDatiAR(d, prima).CorsaAng, 180) << "the angle field holds the record's angle for KB next";
  EXPECT_EQ(PaginaDaDatiAR(d, prima).Inerzia, -1);
  d.CorsaAng = 45;
  EXPECT_EQ(PaginaDaDatiAR(d, prima).IndiceAngoloKA, 2) << "an angle not in the list changes nothing";
  d.Serie = kSerieKC;
  d.CorsaAng = 120;
  // For KC, the angle field takes the record's 120, the previous page's KA index 2 is kept, and
  // the time comes from the record.
  const PaginaAttRot p = PaginaDaDatiAR(d, prima);
  EXPECT_EQ(p.CorsaAng, 120);
  EXPECT_EQ(p.IndiceAngoloKA, 2);
  EXPECT_EQ(p.Tempo, 2);
}

TEST(PaginaAttRot, IndiceAngoloKA) {
  EXPECT_EQ(IndiceAngoloKA(90), 0);
  EXPECT_EQ(IndiceAngoloKA(360), 3);
  // Matching is exact: 89.5 and NaN give no index, and no nearest item is chosen.
  EXPECT_FALSE(IndiceAngoloKA(89.5f).has_value());
  EXPECT_FALSE(IndiceAngoloKA(std::numeric_limits<float>::quiet_NaN()).has_value());
}

Catalogo CatalogoKB() {
  Catalogo c;
  // Sizes 10 and 20: at 6 bar 0.25 and 2.5 Nm usable; energy limits 0.01 and 1 J.
  c.DatiARS2 = {{10, 0, 15, 25, 0.1f, 0.5f, 0.01f}, {20, 0, 60, 100, 0.8f, 5, 1}};
  return c;
}

TEST(PaginaAttRot, NextVerifiesAndTakesTheFirstCode) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  s.DatiAR.Serie = kSerieKB;
  s.DatiAR.Codice = "old";
  PaginaAttRot p;
  p.CorsaAng = 90;
  p.Inerzia = 0.005;  // CReq 0.035 Nm, Ek 0.025 J: size 10 fails on energy only
  // The state's record gets the page's angle, the first code found, and the modified flag.
  const EsitoVerificaAR e = AvantiPaginaAR(s, CatalogoKB(), p);
  EXPECT_EQ(e.Righe, std::vector<std::string>{"QRKB020D090"});
  EXPECT_EQ(s.DatiAR.Codice, "QRKB020D090");
  EXPECT_EQ(s.DatiAR.CorsaAng, 90.0f);
  EXPECT_TRUE(s.Modificato);
  p.CorsaAng = 120;  // no KB angle window
  EXPECT_TRUE(AvantiPaginaAR(s, CatalogoKB(), p).Righe.empty());
  // When no code is found, the stored code is cleared, not left at "old".
  EXPECT_EQ(s.DatiAR.Codice, "");
}

TEST(EseguiSizeRotante, CodesOneALineOrNotFoundInTheLanguage) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  s.DatiAR.Serie = kSerieKB;
  s.DatiAR.CorsaAng = 160;
  s.DatiAR.Tempo = 1;
  s.DatiAR.Press = 6;
  // Both KB sizes are admitted, each code followed by a newline. For an asked angle of 160, each
  // code carries 180.
  EXPECT_EQ(EseguiSizeRotante(s, CatalogoKB()), "QRKB010D180\nQRKB020D180\n");
  s.DatiAR.CorsaAng = 120;
  // The not-found line follows the state's language, which ApplicaInglese switches to English.
  EXPECT_EQ(EseguiSizeRotante(s, CatalogoKB()), "Nessun codice trovato\n");
  s.ApplicaInglese();
  EXPECT_EQ(EseguiSizeRotante(s, CatalogoKB()), "Code not found\n");
  // A stored 9 bar is not held at the 7 bar of series KB behind the user's back: the project is
  // refused, naming the field and the series' range.
  s.DatiAR.CorsaAng = 180;
  s.DatiAR.Press = 9;
  s.DatiAR.Cr = 0.3f;
  // The stored inputs are checked, and the first one outside its range is named in the message.
  const auto rifiuto = IngressoProgettoRifiutato(s);
  ASSERT_TRUE(rifiuto.has_value());
  EXPECT_EQ(rifiuto->Testo(), "field edtARPress (bar): value 9.0 outside its range: between 1.5 and 7");
}

TEST(EseguiSizeRotante, KAProjectAngleOutsideTheListReadsAsTheListsFirstItem) {
  StatoApplicazione s;
  s.DatiAR.Serie = kSerieKA;
  s.DatiAR.CorsaAng = 200;
  s.DatiAR.Tempo = 1;
  s.DatiAR.Press = 6;
  Catalogo c;
  c.DatiARS1 = {{32, 0, 310, 510, 8.2f, 8.34f, 0.49f}};
  // 200 is not in the KA list, so item 0, 90, goes into the code. 270 is in the list and is kept.
  EXPECT_EQ(EseguiSizeRotante(s, c), "QRK_032_090\n");
  s.DatiAR.CorsaAng = 270;
  EXPECT_EQ(EseguiSizeRotante(s, c), "QRK_032_270\n");
}

TEST(EseguiSizeRotante, WarnsOfRecordsItCouldNotCheckAndOfAnUnknownSeries) {
  StatoApplicazione s;
  s.ApplicaInglese();
  s.DatiAR.Serie = kSerieKB;
  s.DatiAR.CorsaAng = 90;
  s.DatiAR.Tempo = 0;
  s.DatiAR.Press = 6;
  std::vector<std::string> avvisi;
  // A time of 0 leaves a figure of the checks undefined for each of the two records, so no code is
  // admitted. Two warnings are collected, the second naming record 1 with its size written in
  // three digits.
  EXPECT_EQ(EseguiSizeRotante(s, CatalogoKB(), &avvisi), "Code not found\n");
  ASSERT_EQ(avvisi.size(), 2u);
  EXPECT_EQ(avvisi[1], "Record 1 (size 020): a figure of its checks is undefined, not admitted");
  avvisi.clear();
  // Series 4 is not a known series. The result is a single warning, and the not-found line is
  // still printed.
  s.DatiAR.Serie = 4;
  EXPECT_EQ(EseguiSizeRotante(s, CatalogoKB(), &avvisi), "Code not found\n");
  EXPECT_EQ(avvisi, std::vector<std::string>{"Series 4 unknown: no actuator checked"});
}

}  // namespace
}  // namespace sizerion::core
