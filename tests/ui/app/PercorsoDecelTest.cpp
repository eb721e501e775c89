// The shock absorber route end to end with the sample catalogue, for a linear and a rotary load: the
// fields and read-outs of the data pages, the filters, the grid, the memo and the chart of the chosen
// row, and the report. Expected figures are worked out by hand in float as the engine stores them.

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QtCharts/QValueAxis>
#include <limits>

#include "FinestraAttiva.h"
#include "app/DecelDiProva.h"
#include "core/shock/SelezioneDecel.h"

namespace sizerion::ui {
namespace {

using PercorsoDecel = DecelDiProva;
using Righe = std::vector<std::vector<std::string>>;

const QStringList kTuttiIModelli = {"DV 0806",  "DV 1008",  "DV 1210",  "DV 1412",  "DV 2016",  "DV 2525",
                                    "LUX 0605", "LUX 0807", "LUX 1010", "LUX 1412", "PNA 2025", "PNA 2540",
                                    "PNA 3350", "PNA 4260", "FB 1008",  "FB 1210",  "FB 1412",  "FB 2016"};

TEST_F(PercorsoDecel, DataFieldsStartFromTheirDefaults) {
  // Masses, inertias and frequencies from 0; strokes, times, the distance and the coefficients above
  // 0 (the smallest value their decimals show); the thrust and the torque signed.
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* campo;
    double valore;
    int decimali;
    double incremento;
    bool limitato;
    double minimo, massimo;
  };
  const Caso casi[] = {
      {"edtDecMassa", 3, 2, 1, true, 0, inf},
      {"edtDecStroke", 2, 1, 1, true, 0.1, inf},
      {"edtDecNLin", 600, 2, 0.05, true, 0, inf},
      {"edtDecFd", 100, 2, 0.05, false, 0, 0},
      {"edtDecTimeL", 1, 4, 0.01, true, 0.0001, 100000},
      {"edtDecKCoeffL", 1.5, 1, 0.1, true, 0.1, inf},
      {"edtDecInerzia", 1.3, 2, 1, true, 0, inf},
      {"edtDecStrokeAng", 0.5, 2, 1, true, 0.01, inf},
      {"edtDecNRot", 300, 2, 0.05, true, 0, inf},
      {"edtDecCoppia", 5, 2, 0.05, false, 0, 0},
      {"edtDecD", 750, 1, 10, true, 0.1, inf},
      {"edtDecTimeR", 1, 4, 0.01, true, 0.0001, 100000},
      {"edtDecKCoeffR", 1.5, 1, 0.1, true, 0.1, inf},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.campo);
    const TFloatEdit* e = Campo(QString::fromLatin1(c.campo));
    EXPECT_EQ(static_cast<float>(e->Value()), static_cast<float>(c.valore));
    EXPECT_EQ(e->Decimal(), c.decimali);
    EXPECT_DOUBLE_EQ(e->Increment(), c.incremento);
    EXPECT_EQ(e->Bounded(), c.limitato);
    if (c.limitato) {
      EXPECT_DOUBLE_EQ(e->MinValue(), c.minimo);
      EXPECT_EQ(e->MaxValue(), c.massimo);
    }
  }
  // A time outside its bounds is refused when the field is left.
  QStringList errori;
  TFloatEdit::SetErrorMessage([&](QWidget*, const QString& testo) { errori << testo; });
  FinoAlTipo();
  Scegli(QStringLiteral("rgTipoDeceleratore"), 0);
  Avanti();
  TFloatEdit* tempo = Campo(QStringLiteral("edtDecTimeL"));
  // A field is left only in the active window.
  ASSERT_TRUE(test::MostraAttiva(mw.get()));
  tempo->setFocus();
  tempo->lineEdit()->selectAll();
  QTest::keyClicks(tempo, QStringLiteral("100001"));
  Campo(QStringLiteral("edtDecMassa"))->setFocus();
  // The range message comes once the event that moved the focus has been delivered.
  QCoreApplication::processEvents();
  TFloatEdit::SetErrorMessage({});
  EXPECT_EQ(errori.size(), 1);
}

// With the page's defaults (2 mm in 1 s, coefficient 1.5) the read-outs show 2.000 and 3.000, each
// after one blank; they follow every accepted change of stroke, time or coefficient.
TEST_F(PercorsoDecel, LinearReadOutsFollowTheFields) {
  FinoAlTipo();
  Scegli(QStringLiteral("rgTipoDeceleratore"), 0);
  ImpostaModificato(false);
  Avanti();
  EXPECT_EQ(Lettura("lblDecVAvgLVal"), " 2.000");
  EXPECT_EQ(Lettura("lblDecVImpLVal"), " 3.000");
  EXPECT_TRUE(mw->Stato().Modificato) << "entering the page marks the project modified";
  Scrivi("edtDecStroke", 100);
  EXPECT_EQ(Lettura("lblDecVAvgLVal"), " 100.000");
  Scrivi("edtDecTimeL", 0.2);
  EXPECT_EQ(Lettura("lblDecVAvgLVal"), " 500.000");
  EXPECT_EQ(Lettura("lblDecVImpLVal"), " 750.000");
  Scrivi("edtDecKCoeffL", 2);
  EXPECT_EQ(Lettura("lblDecVImpLVal"), " 1000.000");
  // The mass moves no speed.
  Scrivi("edtDecMassa", 7);
  EXPECT_EQ(Lettura("lblDecVImpLVal"), " 1000.000");
  EXPECT_EQ(W<QLabel>("lblDecVImpL")->text(), "Impact speed (mm/s)");
}

// Defaults: 0.5° in 1 s with coefficient 1.5 at 750 mm; then the rotary load of the tests.
TEST_F(PercorsoDecel, RotaryReadOutsFollowTheFields) {
  FinoAlTipo();
  Scegli(QStringLiteral("rgTipoDeceleratore"), 1);
  Avanti();
  ASSERT_EQ(Attiva(), "wdecDatiRot");
  // ω = 0.5·π/180 = 0.008727 rad/s; ×1.5 = 0.013090; ×750 mm = 9.817 mm/s.
  EXPECT_EQ(Lettura("lblDecVAvgRVal"), " 0.009");
  EXPECT_EQ(Lettura("lblDecVImpRVal"), " 0.013");
  EXPECT_EQ(Lettura("lblDecVImpRLinVal"), " 9.817");
  ScriviRotativo({});
  // 90° in 0.5 s: π rad/s; ×1.5 = 4.712 rad/s; ×200 mm = 942.478 mm/s.
  EXPECT_EQ(Lettura("lblDecVAvgRVal"), " 3.142");
  EXPECT_EQ(Lettura("lblDecVImpRVal"), " 4.712");
  EXPECT_EQ(Lettura("lblDecVImpRLinVal"), " 942.478");
  EXPECT_EQ(W<QLabel>("lblDecVImpRLin")->text(), "Lin. imp. speed (mm/s)");
}

TEST_F(PercorsoDecel, LinearLoadEndToEnd) {
  FinoAllaVerificaLineare();
  const core::TDecel& d = mw->Stato().Decel;
  EXPECT_TRUE(d.Lineare);
  EXPECT_EQ(d.Massa, 3);
  EXPECT_EQ(d.Corsa, 100);
  EXPECT_EQ(d.Tempo, 0.2f);
  EXPECT_EQ(d.VImp, 0.75f);
  EXPECT_EQ(d.Spinta, 100);
  EXPECT_EQ(d.Frequenza, 600);
  EXPECT_EQ(d.Orientamento, 0);

  // The component page filled the filters: the four families and every model of the catalogue.
  EXPECT_EQ(Lista("chkcmbdecFamiglia")->Items(), QStringList({"DV", "LUX", "PNA", "FB"}));
  EXPECT_EQ(Lista("chkcmbdecFamiglia")->CheckedText(), "DV,LUX,PNA,FB");
  EXPECT_EQ(Lista("chkcmbdecCodice")->Items(), kTuttiIModelli);
  EXPECT_EQ(Lista("chkcmbdecCodice")->CheckedText(), kTuttiIModelli.join(QLatin1Char(',')));
  EXPECT_FALSE(Grafico()->isHidden());

  SelezionaVerifica();
  // Ek = ½·3·0.75² = 0.84375 J. With 100 N over the model's stroke s: W = s/10 J, Et = Ek + W. DV 1210
  // (s = 10): Et = 1.84375 J, 1106.25 J/h, 368.75 N, band at Et [0.229, 1.207] m/s. DV 1412 (s = 12):
  // Et = 2.04375 J. FB 1210 as DV 1210. Every other model fails a rule (energy, thrust or band).
  EXPECT_EQ(Celle(), (Righe{{"Code", "Model", "Size"},
                            {"QDDV1210", "DV 1210", "M12x1"},
                            {"QDDV1412", "DV 1412", "M14x1.5"},
                            {"QDFB1210", "FB 1210", "M12x1"}}));
  EXPECT_EQ(RigheSelezionate(), QList<int>{1});
  EXPECT_EQ(RigheMemo(),
            QStringList({"Kinetic energy (J) =    0.84", "Work (Nm) =    1.00", "Et/cycle (J)=    1.84",
                         "Et (J/h)= 1106.25", "Impact force (N)=  368.75", "Damping level = 2"}));
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QDDV1210");
  EXPECT_EQ(d.IndiceSel, 2);
  EXPECT_EQ(d.RigaSel, 1);
  EXPECT_EQ(d.Ek, 0.84375f);
  EXPECT_EQ(d.FProp, 100);

  // The chart: the band of DV 1210 and the working point (Et, VImp).
  TVxChart* g = Grafico();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->SeriesCount(), 3);
  EXPECT_EQ(g->Points(0), Banda("QDDV1210", false));
  EXPECT_EQ(g->Points(1), Banda("QDDV1210", true));
  EXPECT_EQ(g->Points(2), QList<QPointF>{QPointF(1.84375, 0.75)});

  // Another row: only that model's figures and band.
  ScegliRiga(2);
  EXPECT_EQ(RigheMemo(),
            QStringList({"Kinetic energy (J) =    0.84", "Work (Nm) =    1.20", "Et/cycle (J)=    2.04",
                         "Et (J/h)= 1226.25", "Impact force (N)=  340.63", "Damping level = 2"}));
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QDDV1412");
  EXPECT_EQ(d.RigaSel, 2);
  EXPECT_EQ(g->Points(0), Banda("QDDV1412", false));
  EXPECT_EQ(g->Points(1), Banda("QDDV1412", true));
  EXPECT_EQ(g->Points(2), QList<QPointF>{QPointF(2.04375f, 0.75f)});

  // The report of the chosen row.
  StampaReport();
  EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(QFileInfo(fileReport).fileName(), "default.pdf");
  EXPECT_EQ(TestoReport("PRLabel1"), "DECELERATOR SIZING");
  EXPECT_EQ(TestoReport("PRLTipo"), "Linear");
  EXPECT_EQ(TestoReport("PRLMassa"), "3.00");
  EXPECT_EQ(TestoReport("PRLInCorsa"), "100.00");
  EXPECT_EQ(TestoReport("PRLEk"), "0.84");
  EXPECT_EQ(TestoReport("PRLLav"), "1.20");
  EXPECT_EQ(TestoReport("PRLVimp"), "750.00");
  EXPECT_EQ(TestoReport("PRLCodice"), "QDDV1412");
  EXPECT_EQ(TestoReport("PRLMod"), "DV 1412");
  EXPECT_FALSE(StampabileReport("PRLDistAsse"));
}

// The orientation of the component page decides the weight's part in the propelling force: a
// vertical mounting adds 9.81·3 N with "+" and takes it off with "-".
TEST_F(PercorsoDecel, VerticalMountingsMoveTheWork) {
  const struct {
    const char* orientamento;
    bool positivo;
    Righe griglia;
    const char* lavoro;
  } casi[] = {
      {"btnYx",
       true,
       {{"Code", "Model", "Size"},
        {"QDDV1210", "DV 1210", "M12x1"},
        {"QDDV1412", "DV 1412", "M14x1.5"},
        {"QDFB1210", "FB 1210", "M12x1"}},
       "Work (Nm) =    1.00"},
      // 129.43 N over 10 mm.
      {"btnZx",
       true,
       {{"Code", "Model", "Size"},
        {"QDDV1210", "DV 1210", "M12x1"},
        {"QDDV1412", "DV 1412", "M14x1.5"},
        {"QDFB1210", "FB 1210", "M12x1"}},
       "Work (Nm) =    1.29"},
      // 70.57 N: DV 1412 now works at Et = 1.69 J, below its band's first energy of 2 J.
      {"btnZy",
       false,
       {{"Code", "Model", "Size"}, {"QDDV1210", "DV 1210", "M12x1"}, {"QDFB1210", "FB 1210", "M12x1"}},
       "Work (Nm) =    0.71"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.orientamento);
    Crea(true);
    FinoAllaVerificaLineare({}, c.orientamento, c.positivo);
    SelezionaVerifica();
    EXPECT_EQ(Celle(), c.griglia);
    EXPECT_EQ(RigheMemo().value(1), c.lavoro);
  }
}

TEST_F(PercorsoDecel, RotaryLoadEndToEnd) {
  FinoAllaVerificaRotativa();
  const core::TDecel& d = mw->Stato().Decel;
  EXPECT_FALSE(d.Lineare);
  EXPECT_EQ(d.Inerzia, 0.1f);
  EXPECT_EQ(d.CorsaAng, 90);
  EXPECT_EQ(d.Coppia, 10);
  EXPECT_EQ(d.Distanza, 0.2f);
  EXPECT_EQ(d.Frequenza, 300);

  SelezionaVerifica();
  // Ek = ½·0.1·4.712² = 1.1103 J; 10 Nm / 0.2 m = 50 N at 0.9425 m/s. DV 1008 (s = 8): W = 0.40 J,
  // Et = 1.5103 J, 453.10 J/h, 377.58 N. DV 1210 and FB 1008 pass too; DV 0806 takes no 50 N.
  EXPECT_EQ(Celle(), (Righe{{"Code", "Model", "Size"},
                            {"QDDV1008", "DV 1008", "M10x1"},
                            {"QDDV1210", "DV 1210", "M12x1"},
                            {"QDFB1008", "FB 1008", "M10x1"}}));
  EXPECT_EQ(RigheMemo(),
            QStringList({"Kinetic energy (J) =    1.11", "Work (Nm) =    0.40", "Et/cycle (J)=    1.51",
                         "Et (J/h)=  453.10", "Impact force (N)=  377.58", "Damping level = 2"}));
  EXPECT_EQ(d.Spinta, 50);
  EXPECT_EQ(d.FProp, 50);
  EXPECT_EQ(d.VImp, static_cast<float>(static_cast<double>(d.VAngImp) * d.Distanza));
  EXPECT_EQ(Grafico()->Points(0), Banda("QDDV1008", false));
  ASSERT_EQ(Grafico()->Points(2).size(), 1);
  EXPECT_FLOAT_EQ(Grafico()->Points(2)[0].x(), 1.5103304f);
  EXPECT_FLOAT_EQ(Grafico()->Points(2)[0].y(), d.VImp);

  ScegliRiga(3);
  EXPECT_EQ(RigheMemo().last(), "Damping level = 1");
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QDFB1008");

  StampaReport();
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(TestoReport("PRLTipo"), "Rotary");
  EXPECT_EQ(TestoReport("PRLblMassa"), "Inertia to brake (kg·m²)");
  EXPECT_EQ(TestoReport("PRLMassa"), "0.10");
  EXPECT_EQ(TestoReport("PRLInCorsa"), "90.00");
  EXPECT_TRUE(StampabileReport("PRLDistAsse"));
  EXPECT_EQ(TestoReport("PRLDistAsse"), "200.00");
  EXPECT_EQ(TestoReport("PRLCodice"), "QDFB1008");
}

// The filters: unchecking a family takes its models off the model list (all of it checked again);
// unchecking every family leaves nothing to verify. Each change cuts the list.
TEST_F(PercorsoDecel, FiltersDecideWhatIsVerified) {
  FinoAllaVerificaLineare();
  CheckedComboBox* famiglie = Lista("chkcmbdecFamiglia");
  CheckedComboBox* modelli = Lista("chkcmbdecCodice");
  SelezionaVerifica();
  ASSERT_EQ(Griglia()->rowCount(), 4);

  famiglie->SetChecked(0, false);  // DV
  EXPECT_EQ(Griglia()->rowCount(), 1) << "the list is cut";
  EXPECT_EQ(modelli->Items(), kTuttiIModelli.mid(6));
  EXPECT_EQ(mw->Stato().Decel.FamiglieSpunte, "0111");
  EXPECT_EQ(mw->Stato().Decel.CodiciSpunte, std::string(12, '1'));
  SelezionaVerifica();
  EXPECT_EQ(Celle(), (Righe{{"Code", "Model", "Size"}, {"QDFB1210", "FB 1210", "M12x1"}}));

  modelli->SetChecked(modelli->Items().indexOf("FB 1210"), false);
  EXPECT_EQ(Griglia()->rowCount(), 1);
  EXPECT_EQ(mw->Stato().Decel.CodiciSpunte, "111111111011");
  SelezionaVerifica();
  EXPECT_EQ(Celle().front(), std::vector<std::string>{"Code not found"});
  EXPECT_EQ(mw->Stato().Decel.IndiceSel, -1);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "");
  EXPECT_EQ(RigheMemo(), QStringList{"Kinetic energy (J) =    0.84"});
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Grafico()->Points(s).isEmpty()) << s;

  famiglie->DeselectAll();
  EXPECT_TRUE(modelli->Items().isEmpty());
  EXPECT_EQ(mw->Stato().Decel.CodiciTesto, "");
  SelezionaVerifica();
  EXPECT_EQ(Celle().front(), std::vector<std::string>{"Code not found"});
}

// Coming back to the verification page: the list, the chart and the memo belonged to the inputs of
// the last visit, so they are gone; the report waits for the next Select - Verify.
TEST_F(PercorsoDecel, ReturningToTheVerificationPageStartsAfresh) {
  FinoAllaVerificaLineare();
  SelezionaVerifica();
  Indietro();
  ASSERT_EQ(Attiva(), "wdecDatiLin");
  EXPECT_TRUE(Grafico()->isHidden());
  Scrivi("edtDecMassa", 4.2);
  Mappa(QStringLiteral("wdecCalcola"));
  EXPECT_FALSE(Grafico()->isHidden());
  EXPECT_EQ(Griglia()->rowCount(), 1);
  EXPECT_TRUE(RigheMemo().isEmpty());
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Grafico()->Points(s).isEmpty()) << s;
  StampaReport();
  EXPECT_EQ(messaggi, QStringList{"Press \"Select - Verify\" first."});
  EXPECT_FALSE(report.has_value());

  // Reached through the route map, not Next: Select - Verify takes the mass on screen all the same.
  SelezionaVerifica();
  EXPECT_EQ(mw->Stato().Decel.Massa, 4.2f);
  EXPECT_EQ(RigheMemo().value(0), "Kinetic energy (J) =    1.18");  // ½·4.2·0.75² = 1.18125
  StampaReport();
  EXPECT_EQ(TestoReport("PRLMassa"), "4.20");
}

TEST_F(PercorsoDecel, ItalianCaptions) {
  Crea(false);
  FinoAllaVerificaLineare();
  EXPECT_EQ(W<TLabeledFloatEdit>("edtDecMassa")->EditLabel()->text(), "Massa da frenare (kg)");
  SelezionaVerifica();
  EXPECT_EQ(Celle().front(), (std::vector<std::string>{"Codice", "Modello", "Taglia"}));
  EXPECT_EQ(RigheMemo().value(0), "Energia cinetica (J) =    0.84");
  EXPECT_EQ(W<QPushButton>("btnDecSelVer")->text(), "Seleziona - Verifica");
  EXPECT_EQ(W<QPushButton>("btnDecStampa")->text(), "Stampa Report");
  EXPECT_EQ(W<QLabel>("lblDecFamiglia")->text(), "Famiglia");
  // The chart's titles are the same in both languages.
  EXPECT_EQ(Grafico()->AxisX()->titleText(), "Total Energy (Nm/C)");
  EXPECT_EQ(Grafico()->AxisY()->titleText(), "Impact Velocity (m/s)");
}

// A language switch while the results are on screen: the memo of the chosen row, the chart's save
// filter and the numeric fields' Ctrl and Shift dialogs follow; the chart's titles are the same in both.
TEST_F(PercorsoDecel, LanguageSwitchRebuildsMemoChartFilterAndFieldDialogs) {
  FinoAllaVerificaLineare();
  SelezionaVerifica();
  ScegliRiga(2);
  struct Domanda {
    QString caption, prompt;
  };
  std::vector<Domanda> domande;
  TFloatEdit::SetInputBox([&domande](QWidget*, const QString& c, const QString& p, const QString& d) {
    domande.push_back({c, p});
    return d;
  });
  struct Atteso {
    bool inglese;
    QStringList memo;
    QString filtro, caption, decimali, incremento;
  };
  const Atteso attesi[] = {
      {false,
       {"Energia cinetica (J) =    0.84", "Lavoro (Nm) =    1.20", "Et/ciclo (J)=    2.04",
        "Et (J/h)= 1226.25", "Forza d'urto (N)=  340.63", "Livello smorzamento = 2"},
       "File di testo (*.txt *.dat *.prn *.TXT *.DAT *.PRN)",
       "Modifica dato",
       "Numero di cifre decimali",
       "Incremento automatico"},
      {true,
       {"Kinetic energy (J) =    0.84", "Work (Nm) =    1.20", "Et/cycle (J)=    2.04", "Et (J/h)= 1226.25",
        "Impact force (N)=  340.63", "Damping level = 2"},
       "Text files (*.txt *.dat *.prn *.TXT *.DAT *.PRN)",
       "Edit value",
       "Number of decimals",
       "Automatic increment"},
  };
  for (const Atteso& a : attesi) {
    SCOPED_TRACE(a.inglese ? "English" : "Italian");
    mw->ApplicaLingua(a.inglese);
    EXPECT_EQ(RigheMemo(), a.memo);
    EXPECT_EQ(Grafico()->SaveFilters().value(0), a.filtro);
    EXPECT_EQ(Grafico()->SaveFilters().size(), 4);
    EXPECT_EQ(Grafico()->AxisX()->titleText(), "Total Energy (Nm/C)");
    EXPECT_EQ(Grafico()->AxisY()->titleText(), "Impact Velocity (m/s)");
    domande.clear();
    Campo(QStringLiteral("edtDecMassa"))->AskDecimal();
    Campo(QStringLiteral("edtDecMassa"))->AskIncrement();
    ASSERT_EQ(domande.size(), 2u);
    EXPECT_EQ(domande[0].caption, a.caption);
    EXPECT_EQ(domande[0].prompt, a.decimali);
    EXPECT_EQ(domande[1].caption, a.caption);
    EXPECT_EQ(domande[1].prompt, a.incremento);
  }
  // The row chosen stays chosen.
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QDDV1412");
  EXPECT_EQ(mw->Stato().Decel.RigaSel, 2);
  TFloatEdit::SetInputBox({});
}

}  // namespace
}  // namespace sizerion::ui

namespace sizerion::ui {
namespace {

// On a laptop screen the three columns leave room for the utilisation: it reads without scrolling
// sideways, in both languages, and after a switch to the other one (whose texts are longer).
TEST_F(PercorsoDecel, UtilisationColumnOnScreenAtLaptopSizes) {
  const auto controlla = [this] {
    QTableWidget* g = Griglia();
    ASSERT_TRUE(HaColonnaUtilizzo(g));
    const int ultima = g->columnCount() - 1;
    const QHeaderView* testata = g->horizontalHeader();
    EXPECT_LE(testata->sectionViewportPosition(ultima) + testata->sectionSize(ultima),
              g->viewport()->width());
    EXPECT_GE(testata->sectionViewportPosition(ultima), 0);
    // The full text of each utilisation cell fits its column.
    for (int r = 1; r < g->rowCount(); ++r) {
      const QTableWidgetItem* cella = g->item(r, ultima);
      ASSERT_NE(cella, nullptr);
      EXPECT_LE(g->fontMetrics().horizontalAdvance(cella->text()), testata->sectionSize(ultima))
          << cella->text().toStdString();
    }
  };
  for (const bool inglese : {true, false}) {
    for (const QSize dimensione : {QSize(1366, 768), QSize(1280, 720)}) {
      SCOPED_TRACE((inglese ? "en " : "it ") + std::to_string(dimensione.width()));
      Crea(inglese);
      mw->resize(dimensione);
      ASSERT_TRUE(test::MostraAttiva(mw.get()));
      FinoAllaVerificaLineare();
      SelezionaVerifica();
      controlla();
      SCOPED_TRACE("after the language switch");
      mw->ApplicaLingua(!inglese);
      controlla();
    }
  }
}

}  // namespace
}  // namespace sizerion::ui
