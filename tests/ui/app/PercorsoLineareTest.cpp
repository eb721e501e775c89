// The linear route as a user walks it with the sample catalogue: the application page of each family
// (captions, picture, the load's weight, the dimension s rule), Next and "Code not found", the
// selection page, the options page and Print Report; a saved project opened again.

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sstream>

#include "app/AttuatoreDiProva.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/GrigliaRisultati.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/linear/ComandoOpzioni.h"
#include "core/linear/SelezioneLineare.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

QStringList RigheTesto(const std::string& testo) {
  QStringList righe = QString::fromStdString(testo).split(QLatin1Char('\n'));
  if (!righe.isEmpty() && righe.back().isEmpty()) righe.removeLast();
  return righe;
}

// The text of a PDF as pdftotext reads it.
QString TestoPdf(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

using PercorsoLineare = AttuatoreDiProva;

// A rodless cylinder from the first page to the report: the weight rides on L ("Zx"), a mass change
// shifts it and says so, the grid lists what `sizerion-cli size` lists for the same project, the
// chosen row's figures reach the report, the options complete the code.
TEST_F(PercorsoLineare, RodlessSizingEndToEnd) {
  FinoAllApplicazione(1, 2);
  ASSERT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(Pagina("wAttLSS")->Title(), QStringLiteral(" Rodless cylinder"));
  EXPECT_FALSE(W<QWidget>("pnlSSTop")->isHidden());
  EXPECT_EQ(W<QComboBox>("cbSS")->currentIndex(), 0);
  EXPECT_FALSE(W<QLabel>("imgSS")->pixmap().isNull()) << W<QLabel>("imgSS")->text().toStdString();
  EXPECT_EQ(Didascalia("edthv"), QStringLiteral("hv (mm)"));
  EXPECT_EQ(Didascalia("edtHr"), QStringLiteral("hr (mm)"));
  EXPECT_TRUE(Campo("edtha")->isHidden());
  EXPECT_EQ(Didascalia("edtSSL"), QStringLiteral("Force L (N)\nweight included"));
  EXPECT_EQ(Didascalia("edtSSF"), QStringLiteral("Force F (N)"));
  EXPECT_FALSE(W<QPushButton>("btnSoloPeso")->isHidden());
  // The coefficients are never shown.
  EXPECT_TRUE(Campo("edtCoeffFu")->isHidden());
  EXPECT_DOUBLE_EQ(Campo("edtCoeffFu")->Value(), 1.5);

  Scrivi("edtSSMassa", 5);
  // 5 × 9.81 = 49.05 N, stored and shown as computed (not as the 49.1 of a one-decimal text).
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(49.05f));
  EXPECT_EQ(Campo("edtSSL")->text(), QStringLiteral("49.05"));
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 49.05f);
  QLabel* avviso = W<QLabel>("JvLabel1");
  EXPECT_FALSE(avviso->isHidden());
  EXPECT_EQ(avviso->text(), QStringLiteral("Important:\nthe force L has been updated as well"));
  // The notice goes away by itself; the page never stops taking input meanwhile.
  QTRY_VERIFY_WITH_TIMEOUT(avviso->isHidden(), 3000);
  // A change below 0.0001 kg does nothing.
  Scrivi("edtSSMassa", 5.00001);
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(49.05f));
  EXPECT_TRUE(avviso->isHidden());

  Scrivi("edtSSCorsa", 200);
  Scrivi("edthv", 30);
  Scrivi("edtHr", 20);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Pagina("wAttSlz")->Caption(), QStringLiteral("Select linear actuator"));
  // The grid lists what the command line lists for the sample project of the same inputs.
  const core::StatoApplicazione campione = test::ProgettoLineareCampione(2);
  EXPECT_EQ(Righe(), RigheTesto(core::EseguiSizeLineare(campione, catalogo)));
  ASSERT_GE(Griglia()->rowCount(), 2);
  EXPECT_EQ(Griglia()->currentRow(), 0);
  EXPECT_EQ(Griglia()->item(0, 0)->foreground().color(), QColor(236, 60, 18));
  EXPECT_TRUE(Griglia()->font().bold());

  ScegliRiga(1);
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, "QHD_320200S_");
  EXPECT_EQ(mw->Stato().DatiALSS.Valori, "Fu= 12.50N, Ma= 0.59Nm, Mr= 1.47Nm, Mv= 0.38Nm");
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLinRot");
  EXPECT_FALSE(Wizard()->NextButton()->isEnabled());
  EXPECT_EQ(GruppiMostrati(), QStringList({"rgAttLinAmm", "rgAttLinTip", "rgAttLinGrn"}));
  // The shock absorber code: its one execution item; type and seals preset and written.
  EXPECT_EQ(Gruppo("rgAttLinAmm")->Items(),
            QStringList{"Double-acting Magnetic + adjustable limit switches and shock absorbers"});
  EXPECT_EQ(Codice(), QStringLiteral("QHDM320200SN"));
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QHDM320200SN");
  Opzione("rgAttLinTip", 1);
  EXPECT_EQ(Codice(), QStringLiteral("QHDN320200SN"));
  Opzione("rgAttLinGrn", 1);
  EXPECT_EQ(Codice(), QStringLiteral("QHDN320200SV"));
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QHDN320200SV");

  StampaReport();
  EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
  EXPECT_EQ(Stampato("PRLCodice"), "QHDN320200SV");
  EXPECT_EQ(Stampato("PRLFamiglia"), "standard");
  EXPECT_EQ(Stampato("PRLForzaL"), "49.05");
  EXPECT_EQ(Stampato("PRLLLconPeso"), "weight included");
  EXPECT_EQ(Stampato("PRLRisCalc"), "Fu= 12.50N, Ma= 0.59Nm, Mr= 1.47Nm, Mv= 0.38Nm");
  EXPECT_EQ(Stampato("PRLTipo"), "Non-magnetic");
  EXPECT_EQ(Stampato("PRLGuarn"), "FKM/FPM");
  const QString testo = TestoPdf(Pdf());
  EXPECT_TRUE(testo.contains(QStringLiteral("QHDN320200SV"))) << testo.toStdString();
  EXPECT_TRUE(testo.contains(QStringLiteral("Non-magnetic"))) << testo.toStdString();

  // Back on the selection page the code is the chosen row's again; the options start from it.
  Indietro();
  ASSERT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Griglia()->currentRow(), 1);
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, "QHD_320200S_");
  // Back to the application page: the weight is not added a second time.
  Indietro();
  ASSERT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(49.05f));
}

// Next with nothing admissible: the message, and the user stays with every value kept.
TEST_F(PercorsoLineare, CodeNotFoundKeepsTheUserOnThePage) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 90000);
  Scrivi("edtSSCorsa", 200);
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  // The message names the sizes that came closest, with the check that stopped each; the same lines
  // follow the empty row of the list.
  const QStringList vicini = {"  QHA_63  6186.8 % (thrust (N)), stopped at: thrust (N)",
                              "  QHA_50  9822.1 % (thrust (N)), stopped at: thrust (N)",
                              "  QHA_40  15347.1 % (thrust (N)), stopped at: thrust (N)",
                              "  QHA_32  23979.8 % (thrust (N)), stopped at: thrust (N)",
                              "  QHA_25  39288.5 % (thrust (N)), stopped at: thrust (N)"};
  EXPECT_EQ(messaggi, QStringList{"Code not found\n\nClosest items:\n" + vicini.join(QLatin1Char('\n'))});
  EXPECT_DOUBLE_EQ(Campo("edtSSMassa")->Value(), 90000);
  EXPECT_EQ(Righe(), QStringList({QString(), "Closest items:"}) + vicini);
  EXPECT_FALSE(Pagina("wAttSlz")->PageEnabled());
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, "");
}

// 3000 mm in 1 s is above the rodless cylinders' 2 m/s: the two message lines are shown on the
// selection page, but neither becomes a code, the options page is never reached with one, and the
// report has no code to print.
TEST_F(PercorsoLineare, MessageRowsAreShownButNeverChosen) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSCorsa", 3000);
  Scrivi("edtSSTempo", 1);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  // No line with a code: the sizes that came closest follow, none of them a code either.
  EXPECT_EQ(
      Righe(),
      QStringList({QStringLiteral("Velocità troppo elevata!"), QStringLiteral("v.media=3.00 > 2m/s"),
                   "Closest items:", "  QHA_16  150.0 % (mean speed (m/s)), stopped at: mean speed (m/s)",
                   "  QHA_25  150.0 % (mean speed (m/s)), stopped at: mean speed (m/s)",
                   "  QHA_32  150.0 % (mean speed (m/s)), stopped at: mean speed (m/s)",
                   "  QHA_40  150.0 % (mean speed (m/s)), stopped at: mean speed (m/s)",
                   "  QHA_50  150.0 % (mean speed (m/s)), stopped at: mean speed (m/s)"}));
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, "");
  for (int riga : {0, 1, 2, 7}) {
    SCOPED_TRACE(riga);
    EXPECT_FALSE(Griglia()->item(riga, 0)->flags().testFlag(Qt::ItemIsSelectable));
    ScegliRiga(riga);
    EXPECT_EQ(mw->Stato().DatiALSS.Codice, "");
    messaggi.clear();
    Avanti();
    EXPECT_EQ(Attiva(), "wAttSlz");
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Choose a row with a code")});
    EXPECT_FALSE(Pagina("wAttLinRot")->PageEnabled());
    EXPECT_EQ(mw->Stato().CodiceSelezionato, "");
  }
  messaggi.clear();
  StampaReport();
  EXPECT_FALSE(stampata.has_value());
  EXPECT_FALSE(messaggi.isEmpty());
}

// A list without a code has no row that looks chosen, and "Why not?" explains the closest item the
// user points at: the one clicked, or the one double-clicked.
TEST_F(PercorsoLineare, ClosestRowsLookUnchosenAndOpenWhyNotOnTheirItem) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSCorsa", 3000);
  Scrivi("edtSSTempo", 1);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  ASSERT_GE(Griglia()->rowCount(), 5);
  EXPECT_TRUE(Griglia()->selectedItems().isEmpty());
  for (int r = 0; r < Griglia()->rowCount(); ++r)
    for (int c = 0; c < Griglia()->columnCount(); ++c) {
      if (Griglia()->item(r, c)) {
        EXPECT_FALSE(Griglia()->item(r, c)->flags().testFlag(Qt::ItemIsSelectable));
      }
    }
  const auto dialogo = [this] { return mw->findChild<DialogoPercheNo*>(QStringLiteral("dlgPercheNo")); };
  const auto scelto = [&] {
    const auto* lista = dialogo()->findChild<QListWidget*>(QStringLiteral("lstPercheNoCodici"));
    return lista->currentItem() ? lista->currentItem()->data(Qt::UserRole).toString() : QString();
  };
  const auto chiudi = [&] {
    dialogo()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  // Under the two message lines and the heading, row 5 is the third closest item, "  QHA_32  …".
  const QRect cella = Griglia()->visualRect(Griglia()->model()->index(5, 0));
  QTest::mouseClick(Griglia()->viewport(), Qt::LeftButton, {}, cella.center());
  EXPECT_TRUE(Griglia()->selectedItems().isEmpty());
  W<QPushButton>(QStringLiteral("btnAttPercheNo"))->click();
  ASSERT_NE(dialogo(), nullptr);
  EXPECT_EQ(scelto(), QStringLiteral("QHA_32"));
  const auto* esito = dialogo()->findChild<QLabel*>(QStringLiteral("lblPercheNoEsito"));
  EXPECT_TRUE(esito->text().startsWith(QStringLiteral("Not admitted"))) << esito->text().toStdString();
  chiudi();
  const QRect quinta = Griglia()->visualRect(Griglia()->model()->index(7, 0));
  QTest::mouseClick(Griglia()->viewport(), Qt::LeftButton, {}, quinta.center());
  QTest::mouseDClick(Griglia()->viewport(), Qt::LeftButton, {}, quinta.center());
  ASSERT_NE(dialogo(), nullptr);
  EXPECT_EQ(scelto(), QStringLiteral("QHA_50"));
  chiudi();
  // A message line points at no item: the dialog opens without a choice.
  ScegliRiga(0);
  W<QPushButton>(QStringLiteral("btnAttPercheNo"))->click();
  ASSERT_NE(dialogo(), nullptr);
  EXPECT_EQ(scelto(), QString());
  chiudi();
}

// "Code not found" keeps the user on the application page; the items that came closest are a click
// away there, and the button goes when an input changes.
TEST_F(PercorsoLineare, CodeNotFoundReachesWhyNotOnTheClosestItem) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 90000);
  Scrivi("edtSSCorsa", 200);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLSS");
  auto* bottone = W<QPushButton>(QStringLiteral("btnLSSPercheNo"));
  ASSERT_TRUE(bottone->isVisibleTo(mw.get()));
  EXPECT_EQ(bottone->text(), QStringLiteral("Why not?"));
  bottone->click();
  auto* dialogo = mw->findChild<DialogoPercheNo*>(QStringLiteral("dlgPercheNo"));
  ASSERT_NE(dialogo, nullptr);
  const auto* lista = dialogo->findChild<QListWidget*>(QStringLiteral("lstPercheNoCodici"));
  ASSERT_NE(lista->currentItem(), nullptr);
  EXPECT_EQ(lista->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("QHA_63"));
  const auto* esito = dialogo->findChild<QLabel*>(QStringLiteral("lblPercheNoEsito"));
  EXPECT_EQ(esito->text(), QStringLiteral("Not admitted: stopped at \u201cthrust (N)\u201d"));
  dialogo->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Scrivi("edtSSMassa", 1);
  EXPECT_FALSE(bottone->isVisibleTo(mw.get()));
}

// A T28 load heavier than the last mass of its size's chart takes the last point's speed limit, as
// the design computes it; the row carries the mark, its tooltip and the chosen row's memo the text.
TEST_F(PercorsoLineare, MassBeyondTheT28ChartIsMarkedInTheListAndTheMemo) {
  FinoAllApplicazione(1, 4);
  Scrivi("edtSSCorsa", 20);
  Scrivi("edtSSTempo", 1);
  Scrivi("edtSSMassa", 2.5);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz") << messaggi.join('\n').toStdString();
  int marcata = -1;
  for (int r = 0; r < Griglia()->rowCount() && marcata < 0; ++r) {
    const QTableWidgetItem* u = Griglia()->item(r, 1);
    if (u && u->text().startsWith(GrigliaRisultati::kMarcaEstrapolazione)) marcata = r;
  }
  ASSERT_GE(marcata, 0) << Righe().join('\n').toStdString();
  EXPECT_TRUE(Griglia()
                  ->item(marcata, 1)
                  ->toolTip()
                  .contains(QStringLiteral("mass extrapolated beyond the catalogue's chart: 2.5 kg > 2 kg")))
      << Griglia()->item(marcata, 1)->toolTip().toStdString();
  ScegliRiga(marcata);
  EXPECT_TRUE(
      Memo()->toPlainText().contains(QStringLiteral("mass extrapolated beyond the catalogue's chart")))
      << Memo()->toPlainText().toStdString();
  mw->ApplicaLingua(false);
  EXPECT_TRUE(Griglia()
                  ->item(marcata, 1)
                  ->toolTip()
                  .contains(QStringLiteral("massa estrapolata oltre il diagramma del catalogo")));
  EXPECT_TRUE(
      Memo()->toPlainText().contains(QStringLiteral("massa estrapolata oltre il diagramma del catalogo")));
  // A row within the chart clears what the page wrote.
  for (int r = 0; r < Griglia()->rowCount(); ++r) {
    const QTableWidgetItem* u = Griglia()->item(r, 1);
    if (u && !u->text().isEmpty() && !u->text().startsWith(GrigliaRisultati::kMarcaEstrapolazione)) {
      ScegliRiga(r);
      EXPECT_TRUE(Memo()->toPlainText().isEmpty()) << Memo()->toPlainText().toStdString();
      break;
    }
  }
}

// A list is the list of the inputs it was computed from: a mass changed after it, or the orientation
// confirmed again on the component page, empties it and disables the pages after the application
// page, so that neither a route-map click nor Print Report reaches a code the new inputs never gave.
TEST_F(PercorsoLineare, AChangedInputTakesTheListAway) {
  struct Caso {
    const char* nome;
    std::function<void(PercorsoLineare&)> cambia;
  };
  const Caso casi[] = {
      {"mass", [](PercorsoLineare& t) { t.Scrivi("edtSSMassa", 20); }},
      {"stroke", [](PercorsoLineare& t) { t.Scrivi("edtSSCorsa", 300); }},
      {"orientation",
       [](PercorsoLineare& t) {
         t.Indietro();
         ASSERT_EQ(t.Attiva(), "wComponente");
         t.Bottone(QStringLiteral("btnYx"))->click();
         t.Avanti();
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Crea(true);
    FinoAllApplicazione(1, 2);
    Scrivi("edtSSMassa", 10);
    Scrivi("edtSSCorsa", 200);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    const QStringList prima = Righe();
    ASSERT_FALSE(prima.front().isEmpty());
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    ASSERT_FALSE(mw->Stato().CodiceSelezionato.empty());
    Indietro();
    Indietro();
    ASSERT_EQ(Attiva(), "wAttLSS");

    c.cambia(*this);
    ASSERT_EQ(Attiva(), "wAttLSS");
    EXPECT_EQ(Righe(), QStringList{QString()});
    EXPECT_FALSE(Pagina("wAttSlz")->PageEnabled());
    EXPECT_FALSE(Pagina("wAttLinRot")->PageEnabled());
    // A click on the pages after it in the route map does not move there.
    for (const QString& pagina : {QStringLiteral("wAttSlz"), QStringLiteral("wAttLinRot")}) {
      const QRect r = Wizard()->RouteMap()->ItemRect(Pagina(pagina));
      if (!r.isEmpty()) QTest::mouseClick(Wizard()->RouteMap(), Qt::LeftButton, Qt::NoModifier, r.center());
      EXPECT_EQ(Attiva(), "wAttLSS") << pagina.toStdString();
    }
    messaggi.clear();
    stampata.reset();
    StampaReport();
    EXPECT_FALSE(stampata.has_value());
    EXPECT_EQ(messaggi,
              QStringList{QStringLiteral("The data have changed: press Next to choose the code again")});

    // Next computes the list of the new inputs, and the wizard goes on with it.
    messaggi.clear();
    Avanti();
    if (Attiva() == "wAttSlz") {
      EXPECT_TRUE(Pagina("wAttSlz")->PageEnabled());
      EXPECT_FALSE(Righe().front().isEmpty());
    } else {
      ASSERT_EQ(messaggi.size(), 1);
      EXPECT_TRUE(messaggi.front().startsWith(QStringLiteral("Code not found\n\nClosest items:\n")))
          << messaggi.front().toStdString();
    }
  }
}

// The weight operations: Back takes the weight out, entering again puts it back once, "Weight only"
// leaves the weight alone on the force; a slide T27 lying flat ("Xy") has no weight on its only force.
TEST_F(PercorsoLineare, WeightOnlyBackAndTheSlideWithoutWeight) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 10);
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(98.1f));
  Scrivi("edtSSL", 120);
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 120.0f);
  W<QPushButton>("btnSoloPeso")->click();
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(98.1f));
  Scrivi("edtSSL", 100);
  Indietro();
  ASSERT_EQ(Attiva(), "wComponente");
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(1.9f));
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 1.9f);
  Avanti();
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 100);
  // Through the route map after Back the page is entered from the first page: it takes the weight
  // all the same rather than claim one its force does not include.
  Indietro();
  Mappa("wApplicazione");
  Mappa("wAttLSS");
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 100);
  EXPECT_EQ(Didascalia("edtSSL"), QStringLiteral("Force L (N)\nweight included"));

  // The T27 slides, "Xy": the weight would go on G, which they do not have.
  Mappa("wComponente");
  ScegliTipo(3);
  Bottone("btnXy")->click();
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(Pagina("wAttLSS")->Title(), QStringLiteral(" Slide series T27"));
  EXPECT_TRUE(W<QPushButton>("btnSoloPeso")->isHidden());
  EXPECT_TRUE(Campo("edtSSG")->isHidden());
  EXPECT_TRUE(Campo("edtSSL")->isHidden());
  EXPECT_FALSE(W<QComboBox>("cmbSSCorsa")->isHidden());
  EXPECT_TRUE(Campo("edtSSCorsa")->isHidden());
  EXPECT_EQ(Didascalia("edthv"), QStringLiteral("L (mm)"));
  EXPECT_EQ(Didascalia("edtSSF"), QStringLiteral("Force F (N)"));
  // A new record's stroke is not in the list: nothing is selected.
  EXPECT_EQ(W<QComboBox>("cmbSSCorsa")->currentIndex(), -1);
  const double f = Campo("edtSSF")->Value();
  // The notice of the rodless cylinder's mass change above may still be on screen for its 1.2 s.
  W<QLabel>("JvLabel1")->hide();
  Scrivi("edtSSMassa", 3);
  EXPECT_DOUBLE_EQ(Campo("edtSSF")->Value(), f);
  EXPECT_TRUE(W<QLabel>("JvLabel1")->isHidden());
  EXPECT_EQ(mw->Stato().DatiSlittaT27.Massa, 3.0f);
}

// The ISO guide units: s may not be shorter than the stroke.
TEST_F(PercorsoLineare, DimensionSOfTheISOGuideUnits) {
  FinoAllApplicazione(1, 0);
  EXPECT_EQ(Didascalia("edthv"), QStringLiteral("s (mm)"));
  EXPECT_EQ(Didascalia("edtHr"), QStringLiteral("t (mm)"));
  Scrivi("edtSSCorsa", 100);
  // Accepting the stroke raises a shorter s without a word.
  EXPECT_DOUBLE_EQ(Campo("edthv")->Value(), 100);
  EXPECT_TRUE(messaggi.isEmpty());
  Scrivi("edthv", 50);
  EXPECT_EQ(messaggi, QStringList{"The dimension s must be equal or greater than stroke"});
  EXPECT_DOUBLE_EQ(Campo("edthv")->Value(), 100);
  EXPECT_EQ(mw->Stato().DatiGuida6432.QuotaS, 100.0f);
  Scrivi("edthv", 150);
  EXPECT_EQ(messaggi.size(), 1);
  EXPECT_EQ(mw->Stato().DatiGuida6432.QuotaS, 150.0f);
}

// Every family walked once from its sample project: opened, walked through the component page, its
// grid as the command line lists it, one option applied where the family's codes have any (the code
// as the command line completes it), and its report.
TEST_F(PercorsoLineare, EveryFamilyFromItsSampleProjectToTheReport) {
  struct Caso {
    int famiglia;
    const char* titolo;
    const char* immagine;  // the picture's file, named in the page's text when missing
    int riga;              // the row chosen
    const char* gruppo;    // the option applied (none for the slides)
    int voce;
    const char* famigliaReport;
  };
  const Caso casi[] = {
      {0, " Guide units for ISO 6432", "ISO.png", 4, "rgAttLinEsecuzione", 3, "Guide units for ISO 6432"},
      {1, " Guide units for ISO 15552", "ISO.png", 1, "rgAttLinEsecuzione", 2, "Guide units for ISO 15552"},
      {2, " Rodless cylinder", "SS0.png", 0, "rgAttLinAmm", 1, "standard"},
      {3, " Slide series T27", "T27.png", 2, nullptr, 0, "Slide series T27"},
      {4, " Slide series T28", "T28.png", 3, nullptr, 0, "Slide series T28"},
      {5, " Compact guided cylinder", "CG.png", 1, "rgAttLinLatoFissaggio", 1, "Compact guided cylinder"},
      {6, " Linear units NORV", "NORV.png", 0, "rgNORVFissaggio", 0, "Linear units NORV"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.titolo);
    Crea(true);
    const test::ProgettoCampione campione =
        test::ProgettiAttuatoriCampione()[static_cast<std::size_t>(c.famiglia)];
    const QString file = cartella.filePath(QString::fromLatin1(campione.Nome));
    core::ScriviProgetto(file.toStdString(), campione.Stato);
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    // Open leaves the wizard on the first page, the project modified.
    ASSERT_EQ(Attiva(), "wApplicazione");
    EXPECT_TRUE(mw->Stato().Modificato);
    EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente"}));
    EXPECT_EQ(Tipi()->currentIndex(), c.famiglia);
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLSS");
    EXPECT_EQ(Pagina("wAttLSS")->Title(), QString::fromLatin1(c.titolo));
    EXPECT_FALSE(W<QLabel>("imgSS")->pixmap().isNull()) << c.immagine;
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz") << messaggi.join('\n').toStdString();
    const QStringList attese = RigheTesto(core::EseguiSizeLineare(campione.Stato, catalogo));
    ASSERT_EQ(Righe(), attese);
    ASSERT_LT(c.riga, Griglia()->rowCount());
    ScegliRiga(c.riga);
    const std::string riga = Griglia()->item(c.riga, 0)->text().toStdString();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");

    // The page shows what `sizerion-cli options` prints for the code of the row.
    std::vector<std::string> scelte;
    if (c.gruppo) {
      ASSERT_TRUE(GruppiMostrati().contains(QString::fromLatin1(c.gruppo)))
          << GruppiMostrati().join(' ').toStdString();
      Opzione(QString::fromLatin1(c.gruppo), c.voce);
      const core::GruppoOpzioni g = [&] {
        for (const core::GruppoOpzioni x : core::TuttiGruppiOpzioni())
          if (core::NomeGruppoOpzioni(x) == c.gruppo) return x;
        return core::GruppoOpzioni::AttLinGrn;
      }();
      scelte.push_back(core::DidascaliaStampata(g, true) + "=" +
                       Gruppo(QString::fromLatin1(c.gruppo))->Items().at(c.voce).toStdString());
    } else {
      EXPECT_TRUE(GruppiMostrati().isEmpty()) << GruppiMostrati().join(' ').toStdString();
    }
    core::StatoApplicazione progetto = campione.Stato;
    progetto.ApplicaInglese();
    const core::EsitoOpzioni atteso =
        core::EseguiOpzioni(progetto, catalogo, core::CodiceDaRiga(riga), scelte);
    ASSERT_EQ(atteso.Errore, "");
    const std::string ultima = atteso.Testo.substr(atteso.Testo.rfind("code: ") + 6);
    EXPECT_EQ(Codice().toStdString() + "\n", ultima);
    EXPECT_EQ(mw->Stato().CodiceSelezionato, Codice().toStdString());

    StampaReport();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
    EXPECT_EQ(Stampato("PRLCodice"), Codice().toStdString());
    EXPECT_EQ(Stampato("PRLFamiglia"), c.famigliaReport);
    EXPECT_TRUE(QFile::exists(Pdf()));
    EXPECT_TRUE(TestoPdf(Pdf()).contains(Codice()));
  }
}

// A NORV unit with a Z-Grip groove leaves the five fixing digits open: the options page says which
// positions are open and what they stand for, the report prints the code with that note, and the
// 3D-model actions refuse the code with it; "none" completes the code and the note goes. Both
// languages.
TEST_F(PercorsoLineare, OpenCodeIsShownPrintedAndRefusedWithItsNote) {
  struct Caso {
    bool inglese;
    const char* nota;
  };
  const Caso casi[] = {
      {true, "positions 13\u201317 open: Z-Grip fixing, to be agreed with the maker"},
      {false, "posizioni 13\u201317 aperte: fissaggio Z-Grip, da concordare con il produttore"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.inglese ? "English" : "Italian");
    Crea(c.inglese);
    messaggi.clear();
    std::vector<std::string> kavo3d;
    mw->Contesto().Azioni().AvviaKavo3D = [&kavo3d](const core::ImpostazioniAzioni&, core::AzioneKavo3D, bool,
                                                    std::string_view codice) {
      kavo3d.emplace_back(codice);
      return report::EsitoAzione{};
    };
    const test::ProgettoCampione campione = test::ProgettiAttuatoriCampione()[6];
    const QString file = cartella.filePath(QString::fromLatin1(campione.Nome));
    core::ScriviProgetto(file.toStdString(), campione.Stato);
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    Avanti();
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz") << messaggi.join('\n').toStdString();
    ScegliRiga(0);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    QLabel* nota = W<QLabel>(QStringLiteral("lblAttCodAperto"));
    EXPECT_FALSE(nota->isVisibleTo(Pagina("wAttLinRot"))) << "the preset fixing completes the code";

    Opzione(QStringLiteral("rgNORVFissaggio"), 2);  // grooves below
    const QString codice = Codice();
    ASSERT_TRUE(codice.contains(QStringLiteral("_____"))) << codice.toStdString();
    EXPECT_TRUE(nota->isVisibleTo(Pagina("wAttLinRot")));
    EXPECT_EQ(nota->text(), QString::fromUtf8(c.nota));

    StampaReport();
    EXPECT_EQ(Stampato("PRLCodice"), codice.toStdString());
    EXPECT_EQ(Stampato("PRLCodiceAperto"), c.nota);
    const QString pdf = TestoPdf(Pdf());
    EXPECT_TRUE(pdf.contains(codice)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(c.nota))) << pdf.toStdString();

    messaggi.clear();
    for (QAction* a : W<QMenu>(QStringLiteral("mnuKavo3DAtt"))->actions()) a->trigger();
    EXPECT_TRUE(kavo3d.empty()) << "the 3D-model program is not started for an open code";
    ASSERT_EQ(messaggi.size(), 3);
    for (const QString& m : messaggi) EXPECT_EQ(m, codice + QStringLiteral(": ") + QString::fromUtf8(c.nota));

    // "none" fills the digits: no note, the report prints none, the model is started.
    Opzione(QStringLiteral("rgNORVFissaggio"), 0);
    EXPECT_FALSE(Codice().contains(QLatin1Char('_'))) << Codice().toStdString();
    EXPECT_FALSE(nota->isVisibleTo(Pagina("wAttLinRot")));
    StampaReport();
    EXPECT_EQ(Stampato("PRLCodiceAperto"), "");
    messaggi.clear();
    W<QMenu>(QStringLiteral("mnuKavo3DAtt"))->actions().at(0)->trigger();
    EXPECT_EQ(kavo3d, std::vector<std::string>{Codice().toStdString()});
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
  }
}

// A walked project saved and opened again: the same inputs on the page and the same list, and the
// file holds the record a user would expect (the forces without the weight).
TEST_F(PercorsoLineare, SavedProjectReopensWithTheSameInputsAndList) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 5);
  Scrivi("edtSSCorsa", 200);
  Scrivi("edthv", 30);
  Scrivi("edtHr", 20);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  const QStringList lista = Righe();
  const QString file = cartella.filePath(QStringLiteral("salvato.aln"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  // The screen did not change during the save.
  EXPECT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(49.05f));
  EXPECT_EQ(core::ByteProgetto(test::ProgettoLineareCampione(2)), [&] {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
  }());

  Crea(true);
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  EXPECT_DOUBLE_EQ(Campo("edtSSMassa")->Value(), 5);
  EXPECT_DOUBLE_EQ(Campo("edtSSCorsa")->Value(), 200);
  EXPECT_DOUBLE_EQ(Campo("edthv")->Value(), 30);
  EXPECT_DOUBLE_EQ(Campo("edtHr")->Value(), 20);
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 0);
  Avanti();
  Avanti();
  EXPECT_EQ(Campo("edtSSL")->Value(), static_cast<double>(49.05f));
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Righe(), lista);
}

// The linear units call their forces Fx, Fy, Fz, stacked in that order (Fy is the L field).
TEST_F(PercorsoLineare, LinearUnitsNameTheirForcesByAxis) {
  FinoAllApplicazione(1, 6, "btnZy");
  EXPECT_EQ(Didascalia("edtSSF"), QStringLiteral("Force Fx (N)"));
  EXPECT_EQ(Didascalia("edtSSL"), QStringLiteral("Force Fy (N)\nweight included"));
  EXPECT_EQ(Didascalia("edtSSG"), QStringLiteral("Force Fz (N)"));
  EXPECT_LT(Campo("edtSSF")->y(), Campo("edtSSL")->y());
  EXPECT_LT(Campo("edtSSL")->y(), Campo("edtSSG")->y());
  EXPECT_EQ(Didascalia("edthv"), QStringLiteral("Lx (mm)"));
  EXPECT_EQ(Didascalia("edtHr"), QStringLiteral("Ly (mm)"));
  EXPECT_EQ(Didascalia("edtha"), QStringLiteral("Lz (mm)"));
  // Italian at any time.
  mw->ApplicaLingua(false);
  EXPECT_EQ(Didascalia("edtSSL"), QStringLiteral("Forza Fy (N)\ncomprensiva del peso"));
  EXPECT_EQ(Pagina("wAttLSS")->Title(), QStringLiteral(" Attuatore lineare NORV"));
  EXPECT_EQ(Didascalia("edtSSMassa"), QStringLiteral("Massa da spostare (kg)"));
}

// A time of 0.06 s is entered as such (two decimals), and each family shows its own record's arms:
// a T28 arm hv of 30 mm does not become the compact guided cylinder's moment Mr of 30 Nm.
TEST_F(PercorsoLineare, TimesOfTwoDecimalsAndEachFamilyWithItsOwnArms) {
  FinoAllApplicazione(1, 4);
  ASSERT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(Campo("edtSSTempo")->Decimal(), 2);
  Scrivi("edtSSTempo", 0.06);
  EXPECT_EQ(mw->Stato().DatiSlittaT28.Tempo, 0.06f);
  Scrivi("edthv", 30);
  Scrivi("edtHr", 12);
  Scrivi("edtha", 7);
  Indietro();
  ScegliTipo(5);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(Didascalia("edthv"), QStringLiteral("Mr (Nm)"));
  EXPECT_EQ(Campo("edthv")->Value(), 0.0) << "the compact guided record's Mr";
  EXPECT_EQ(mw->Stato().DatiCilindroCG.Mr, 0.0f);
  // The time means the same in every family: it stays as entered.
  EXPECT_EQ(Campo("edtSSTempo")->text(), QStringLiteral("0.06"));
  Indietro();
  ScegliTipo(6);
  Avanti();
  EXPECT_EQ(Campo("edtHr")->Value(), 0.0) << "NORV Ly is not T28 hr";
  EXPECT_EQ(Campo("edtha")->Value(), 0.0) << "NORV Lz is not T28 ha";
  Indietro();
  ScegliTipo(4);
  Avanti();
  EXPECT_EQ(Campo("edthv")->Value(), 30.0) << "the T28 record's own arm";
  EXPECT_EQ(Campo("edtHr")->Value(), 12.0);
  EXPECT_EQ(Campo("edtha")->Value(), 7.0);
}

// Entering and leaving the application page never changes the stored force without the weight: a
// T28 or compact guided project saved after it stores the force the user entered, not a -0.1 N left
// over from a weight added and taken off through a one-decimal field.
TEST_F(PercorsoLineare, TheWeightNeverDriftsIntoTheStoredForces) {
  for (const int tipo : {4, 5}) {
    Crea(true);
    FinoAllApplicazione(1, tipo, "btnXy");  // the weight on G
    ASSERT_EQ(Attiva(), "wAttLSS");
    Scrivi("edtSSMassa", 2.345);
    Scrivi("edtSSG", static_cast<double>(static_cast<float>(0.3 + 2.345f * 9.81)));  // 0.3 N of its own
    for (int volta = 0; volta < 5; ++volta) {
      Indietro();
      Avanti();
      Scrivi("edtSSMassa", volta % 2 ? 2.345 : 1.1);
    }
    Scrivi("edtSSMassa", 2.345);
    const QString file = cartella.filePath(QStringLiteral("peso%1.aln").arg(tipo));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    core::StatoApplicazione letto;
    core::LeggiProgetto(file.toStdString(), letto);
    const float g = tipo == 4 ? letto.DatiSlittaT28.ForzaG : letto.DatiCilindroCG.ForzaG;
    EXPECT_NEAR(g, 0.3f, 1e-5f) << tipo;
    EXPECT_EQ(tipo == 4 ? letto.DatiSlittaT28.ForzaF : letto.DatiCilindroCG.ForzaF, 0.0f) << tipo;
    EXPECT_EQ(tipo == 4 ? letto.DatiSlittaT28.ForzaL : letto.DatiCilindroCG.ForzaL, 0.0f) << tipo;
    Indietro();
    EXPECT_EQ(tipo == 4 ? mw->Stato().DatiSlittaT28.ForzaG : mw->Stato().DatiCilindroCG.ForzaG, g) << tipo;
  }
}

// A stroke list with nothing chosen asks for a stroke instead of sizing a stroke of 0.
TEST_F(PercorsoLineare, NoStrokeChosenAsksForOne) {
  FinoAllApplicazione(1, 3, "btnXz");
  ASSERT_EQ(W<QComboBox>("cmbSSCorsa")->currentIndex(), -1);
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(messaggi, QStringList{"Choose a stroke from the list"});
  EXPECT_FALSE(Pagina("wAttSlz")->PageEnabled());
}

// A hand-edited project with a pressure of 8.1 bar (the field allows 2 to 8) opens with 8.1 in its
// field, and Next refuses it with the range message instead of sizing 8 bar.
TEST_F(PercorsoLineare, AStoredValueOutsideItsRangeIsShownAndRefusedWhenMovingOn) {
  QStringList errori;
  TFloatEdit::SetErrorMessage([&](QWidget*, const QString& testo) { errori << testo; });
  core::StatoApplicazione s = test::ProgettoLineareCampione(4);
  s.DatiSlittaT28.Press = 8.1f;
  const QString file = cartella.filePath(QStringLiteral("pressione.aln"));
  core::ScriviProgetto(file.toStdString(), s);
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  EXPECT_EQ(Campo("edtSSPress")->text(), QStringLiteral("8.1"));
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLSS");
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(errori, QStringList{"Value must be between 2 and 8"});
  EXPECT_EQ(mw->Stato().DatiSlittaT28.Press, 8.1f) << "not clamped";
  TFloatEdit::SetErrorMessage({});
}

}  // namespace
}  // namespace sizerion::ui
