// The linear route as a user walks it with the sample catalogue: the application page of each family
// (captions, picture, the load's weight, the dimension s rule), Next and "Code not found", the
// selection page, the options page and Print Report; a saved project opened again.

#include <QFile>
#include <QProcess>
#include <sstream>

#include "app/AttuatoreDiProva.h"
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
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 49.1);  // 5 × 9.81 = 49.05, shown with one decimal
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 49.1f);
  QLabel* avviso = W<QLabel>("JvLabel1");
  EXPECT_FALSE(avviso->isHidden());
  EXPECT_EQ(avviso->text(), QStringLiteral("Important:\nthe force L has been updated as well"));
  // The notice goes away by itself; the page never stops taking input meanwhile.
  QTRY_VERIFY_WITH_TIMEOUT(avviso->isHidden(), 3000);
  // A change below 0.0001 kg does nothing.
  Scrivi("edtSSMassa", 5.00001);
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 49.1);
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
  EXPECT_EQ(mw->Stato().DatiALSS.Valori, "Fu=  0.01N, Ma= 0.00Nm, Mr= 1.47Nm, Mv= 0.00Nm");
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
  EXPECT_EQ(Stampato("PRLForzaL"), "49.10");
  EXPECT_EQ(Stampato("PRLLLconPeso"), "weight included");
  EXPECT_EQ(Stampato("PRLRisCalc"), "Fu=  0.01N, Ma= 0.00Nm, Mr= 1.47Nm, Mv= 0.00Nm");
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
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 49.1);
}

// Next with nothing admissible: the message, and the user stays with every value kept.
TEST_F(PercorsoLineare, CodeNotFoundKeepsTheUserOnThePage) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 90000);
  Scrivi("edtSSCorsa", 200);
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(messaggi, QStringList{"Code not found"});
  EXPECT_DOUBLE_EQ(Campo("edtSSMassa")->Value(), 90000);
  EXPECT_EQ(Righe(), QStringList{QString()});
  EXPECT_FALSE(Pagina("wAttSlz")->PageEnabled());
  EXPECT_EQ(mw->Stato().DatiALSS.Codice, "");
}

// The weight operations: Back takes the weight out, entering again puts it back once, "Weight only"
// leaves the weight alone on the force; a slide T27 lying flat ("Xy") has no weight on its only force.
TEST_F(PercorsoLineare, WeightOnlyBackAndTheSlideWithoutWeight) {
  FinoAllApplicazione(1, 2);
  Scrivi("edtSSMassa", 10);
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 98.1);
  Scrivi("edtSSL", 120);
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 120.0f);
  W<QPushButton>("btnSoloPeso")->click();
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 98.1);
  Scrivi("edtSSL", 100);
  Indietro();
  ASSERT_EQ(Attiva(), "wComponente");
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 1.9);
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
      {0, " Guide units for ISO 6432", "ISO.png", 6, "rgAttLinEsecuzione", 3, "Guide units for ISO 6432"},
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
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 49.1);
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
  EXPECT_DOUBLE_EQ(Campo("edtSSL")->Value(), 49.1);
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

}  // namespace
}  // namespace sizerion::ui
