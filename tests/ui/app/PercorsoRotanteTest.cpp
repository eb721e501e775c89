// The rotary route as a user walks it with the sample catalogue: the application page of each series,
// the selection page, the options page and Print Report; a saved project opened again.

#include <QFile>

#include "app/AttuatoreDiProva.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/linear/ComandoOpzioni.h"
#include "core/project/Progetto.h"
#include "core/rotary/PaginaAttRot.h"

namespace sizerion::ui {
namespace {

QStringList RigheTesto(const std::string& testo) {
  QStringList righe = QString::fromStdString(testo).split(QLatin1Char('\n'));
  if (!righe.isEmpty() && righe.back().isEmpty()) righe.removeLast();
  return righe;
}

using PercorsoRotante = AttuatoreDiProva;

// The values of a sample project typed into the page (the KA angle chosen in its list).
void ScriviApplicazione(PercorsoRotante& t, const core::TDatiAR& d) {
  t.Scrivi(QStringLiteral("edtARInerzia"), d.Inerzia);
  if (d.Serie == 0) {
    t.ScegliVoce(QStringLiteral("cmbKAAngle"), core::IndiceAngoloKA(d.CorsaAng).value_or(0));
  } else {
    t.Scrivi(QStringLiteral("edtARCorsaAng"), d.CorsaAng);
  }
  t.Scrivi(QStringLiteral("edtARTempo"), d.Tempo);
  t.Scrivi(QStringLiteral("edtARPress"), d.Press);
  t.Scrivi(QStringLiteral("edtARParA"), d.ParA);
  t.Scrivi(QStringLiteral("edtARParB"), d.ParB);
  t.Scrivi(QStringLiteral("edtARFa"), d.Fa);
  t.Scrivi(QStringLiteral("edtARFr"), d.Fr);
  t.Scrivi(QStringLiteral("edtARMApp"), d.MApp);
  t.Scrivi(QStringLiteral("edtARCr"), d.Cr);
}

// Each series from its page to the report: the series label, the angle input, the pressure bounds,
// the grid as the command line lists it, the option groups and code of `sizerion-cli options`, one
// option clicked where the series has any, and the options block of the report.
TEST_F(PercorsoRotante, EverySeriesToTheOptionsPageAndTheReport) {
  struct Caso {
    std::uint8_t serie;
    const char* etichetta;
    double pMin, pMax;
    QStringList gruppi;
    const char* gruppo;  // the option clicked (none for KB)
    int voce;
    std::vector<std::pair<const char*, const char*>> altriDati;  // the report's options block
  };
  const Caso casi[] = {
      {0,
       "Series: Rotary actuator series KA",
       0,
       10,
       {"rgARPignone", "rgARRotaz"},
       "rgARPignone",
       1,
       {{"Type of pinion", "Female"}, {"Rotation", "con regolazione"}}},
      {1, "Series: Rotary actuator series KB", 1.5, 7, {}, nullptr, 0, {}},
      {2,
       "Series: Rotary actuator series KC",
       3,
       7,
       {"rgARVersione"},
       "rgARVersione",
       0,  // the size-16 record behind the first code is the shaft version, the only one offered
       {{"Version", "with shaft"}}},
      {3,
       "Series: Rotary actuator series HUTR",
       2,
       7,
       {"rgARPosizioni", "rgARPassAria", "rgARVers"},
       "rgARPassAria",
       2,
       // Every group the page shows is printed.
       {{"Position", "2 position (HUTR)"},
        {"Internal air flow", "with 90° in-line air flow (HUTIR + BEQ)"},
        {"Version", "magnetic"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.etichetta);
    Crea(true);
    const core::StatoApplicazione campione = test::ProgettoRotanteCampione(c.serie);
    FinoAllApplicazione(2, c.serie);
    ASSERT_EQ(Attiva(), "wAttRot");
    EXPECT_EQ(W<QLabel>("lblARFamiglia")->text(), QString::fromLatin1(c.etichetta));
    EXPECT_EQ(W<QComboBox>("cmbKAAngle")->isHidden(), c.serie != 0);
    EXPECT_EQ(Campo("edtARCorsaAng")->isHidden(), c.serie == 0);
    EXPECT_DOUBLE_EQ(Campo("edtARPress")->MinValue(), c.pMin);
    EXPECT_DOUBLE_EQ(Campo("edtARPress")->MaxValue(), c.pMax);
    EXPECT_FALSE(W<QLabel>("imgAR")->pixmap().isNull()) << W<QLabel>("imgAR")->text().toStdString();
    ScriviApplicazione(*this, campione.DatiAR);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    EXPECT_EQ(Pagina("wAttSlz")->Caption(), QStringLiteral("Select rotary actuator"));
    EXPECT_EQ(Pagina("wAttSlz")->Title(), QStringLiteral(" Select rotary actuator"));
    ASSERT_EQ(Righe(), RigheTesto(core::EseguiSizeRotante(campione, catalogo)));
    const std::string primo = Griglia()->item(0, 0)->text().toStdString();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    EXPECT_EQ(Pagina("wAttLinRot")->Caption(), QStringLiteral("Rotary actuator"));
    EXPECT_EQ(GruppiMostrati(), c.gruppi);

    std::vector<std::string> scelte;
    if (c.gruppo) {
      Opzione(QString::fromLatin1(c.gruppo), c.voce);
      for (const core::GruppoOpzioni g : core::TuttiGruppiOpzioni())
        if (core::NomeGruppoOpzioni(g) == c.gruppo)
          scelte.push_back(core::DidascaliaStampata(g, true) + "=" +
                           Gruppo(QString::fromLatin1(c.gruppo))->Items().at(c.voce).toStdString());
    }
    core::StatoApplicazione progetto = campione;
    progetto.ApplicaInglese();
    const core::EsitoOpzioni atteso = core::EseguiOpzioni(progetto, catalogo, primo, scelte);
    ASSERT_EQ(atteso.Errore, "");
    EXPECT_EQ(Codice().toStdString() + "\n", atteso.Testo.substr(atteso.Testo.rfind("code: ") + 6));
    EXPECT_EQ(mw->Stato().DatiAR.Codice, Codice().toStdString());
    EXPECT_EQ(mw->Stato().CodiceSelezionato, Codice().toStdString());

    StampaReport();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(Stampato("PRLCodice"), Codice().toStdString());
    EXPECT_EQ(Stampato("PRLabel1"), "ROTARY ACTUATOR");
    EXPECT_EQ(Stampato("PRLabel13").empty(), c.altriDati.empty());
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string n = std::to_string(k + 1);
      if (k < c.altriDati.size()) {
        EXPECT_EQ(Stampato("PRLAltriDati" + n), c.altriDati[k].first);
        EXPECT_EQ(Stampato("PRLDati" + n), c.altriDati[k].second);
      } else {
        EXPECT_EQ(Stampato("PRLAltriDati" + n), "") << k;
      }
    }
    EXPECT_TRUE(QFile::exists(Pdf()));
  }
}

// An empty list: the selection page shows the closest sizes instead, in the language now on, and
// refuses to go on.
TEST_F(PercorsoRotante, NothingAdmissibleLeavesTheSelectionPageClosedForward) {
  FinoAllApplicazione(2, 1);
  Scrivi("edtARCorsaAng", 120);  // no KB angle window
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  // The sizes that came closest, each with the check that stopped it; none of them is a code.
  // Those stopped by a rule (the angle) come after those stopped by a measured check.
  EXPECT_EQ(Righe(), QStringList({"Closest items:", "  QRKB020  274.2 % (kinetic energy), stopped at: torque",
                                  "  QRKB015  649.9 % (kinetic energy), stopped at: torque",
                                  "  QRKB010  2193.2 % (kinetic energy), stopped at: torque",
                                  "  QRKB030  79.8 % (kinetic energy), stopped at: angle",
                                  "  QRKB040  34.4 % (kinetic energy), stopped at: angle"}));
  EXPECT_TRUE(W<QPushButton>("btnAttPercheNo")->isEnabled());
  mw->ApplicaLingua(false);
  EXPECT_EQ(Righe().front(), QStringLiteral("Elementi pi\u00f9 vicini:"));
  mw->ApplicaLingua(true);
  Avanti();
  EXPECT_EQ(Attiva(), "wAttSlz");
  EXPECT_FALSE(Pagina("wAttLinRot")->PageEnabled());
}

// A series KA project saved with 180 chosen in the angle list opens with 180 chosen again; the
// wizard stays on its first page, the project modified; walking on lists the same codes.
TEST_F(PercorsoRotante, SavedProjectReopensWithTheSameInputsAndList) {
  FinoAllApplicazione(2, 0);
  core::TDatiAR d = test::ProgettoRotanteCampione(0).DatiAR;
  d.CorsaAng = 180;
  ScriviApplicazione(*this, d);
  Avanti();
  const QStringList lista = Righe();
  const QString file = cartella.filePath(QStringLiteral("ka.art"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  EXPECT_EQ(Attiva(), "wAttSlz");

  Crea(true);
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_TRUE(mw->Stato().Modificato);
  EXPECT_EQ(mw->Stato().DatiAR.CorsaAng, 180.0f);
  EXPECT_EQ(W<QComboBox>("cmbKAAngle")->currentText(), QStringLiteral("180"));
  EXPECT_EQ(Campo("edtARInerzia")->Value(), static_cast<double>(0.001f)) << "as stored";
  EXPECT_DOUBLE_EQ(Campo("edtARFr")->Value(), 10);
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wAttRot");
  Avanti();
  EXPECT_EQ(Righe(), lista);
}

// A value changed after the list, or the series confirmed again, empties the list and closes the
// pages after the application page until Next computes the list of the new inputs.
TEST_F(PercorsoRotante, AChangedInputTakesTheListAway) {
  for (const bool serie : {false, true}) {
    SCOPED_TRACE(serie ? "series" : "torque");
    Crea(true);
    FinoAllApplicazione(2, 0);
    ScriviApplicazione(*this, test::ProgettoRotanteCampione(0).DatiAR);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    ASSERT_FALSE(Righe().front().isEmpty());
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    Indietro();
    Indietro();
    ASSERT_EQ(Attiva(), "wAttRot");
    if (serie) {
      Indietro();
      ScegliTipo(1);
      Avanti();
    } else {
      Scrivi("edtARFr", 20);
    }
    ASSERT_EQ(Attiva(), "wAttRot");
    EXPECT_EQ(Righe(), QStringList{QString()});
    EXPECT_FALSE(Pagina("wAttSlz")->PageEnabled());
    EXPECT_FALSE(Pagina("wAttLinRot")->PageEnabled());
    messaggi.clear();
    stampata.reset();
    StampaReport();
    EXPECT_FALSE(stampata.has_value());
    EXPECT_EQ(messaggi.size(), 1);
  }
}

// The angle a KA list gave is the angle the page shows for another series: KA 90° stays 90° on KB
// (the angle field held its own 80° before), and KB 180° selects the KA list's 180.
TEST_F(PercorsoRotante, TheAngleStaysTheRecordsFromSeriesToSeries) {
  FinoAllApplicazione(2, 0);
  ASSERT_EQ(Attiva(), "wAttRot");
  ScegliVoce(QStringLiteral("cmbKAAngle"), 0);
  EXPECT_EQ(mw->Stato().DatiAR.CorsaAng, 90.0f);
  Indietro();
  ScegliTipo(1);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttRot");
  EXPECT_EQ(Campo("edtARCorsaAng")->Value(), 90.0);
  Scrivi("edtARCorsaAng", 180);
  Indietro();
  ScegliTipo(0);
  Avanti();
  EXPECT_EQ(W<QComboBox>("cmbKAAngle")->currentText(), QStringLiteral("180"));
}

}  // namespace
}  // namespace sizerion::ui
