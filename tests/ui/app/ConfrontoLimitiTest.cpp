// "Compare" and the "Limits" panel on the gripper route: items marked in the result grid (and in
// "Why not?") open the comparison with the first marked as the reference; "Only differences" hides
// the rows where every item agrees with it; the panel beside the memo shows for the chosen gripper
// the same figures `sizerion-cli limits` prints for the project saved.

#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/AttuatoreDiProva.h"
#include "app/DecelDiProva.h"
#include "app/PinzaDiProva.h"
#include "app/shared/DialogoConfronto.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/TestiQt.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/compare/ConfrontoElementi.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/limits/LimitiElemento.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

using ConfrontoPinza = PinzaDiProva;

// The rows of the compare dialog's table, each as its cells' texts.
std::vector<QStringList> Tabella(const QTableWidget* t) {
  std::vector<QStringList> righe;
  for (int r = 0; r < t->rowCount(); ++r) {
    QStringList riga;
    for (int c = 0; c < t->columnCount(); ++c) riga << (t->item(r, c) ? t->item(r, c)->text() : QString());
    righe.push_back(riga);
  }
  return righe;
}

void Chiudi(QDialog* d) {
  d->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ConfrontoPinza, MarkingReferenceAndOnlyDifferences) {
  FinoAlCarico(0);
  ScriviCarico(Carico{});
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  SelezionaVerifica();
  const auto celle = Celle();
  ASSERT_GE(celle.size(), 3u) << "two grippers listed at least";

  auto* griglia = W<GrigliaRisultati>(QStringLiteral("StringGridPnz"));
  auto* confronta = W<QPushButton>(QStringLiteral("btnPnzConfronta"));
  EXPECT_FALSE(confronta->isEnabled());
  // Each gripper's first cell carries the box; the header row none.
  EXPECT_TRUE(griglia->item(1, 0)->flags() & Qt::ItemIsUserCheckable);
  griglia->item(2, 0)->setCheckState(Qt::Checked);
  EXPECT_FALSE(confronta->isEnabled()) << "one item is no comparison";
  griglia->item(1, 0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(confronta->isEnabled());
  confronta->click();

  auto* dialogo = mw->findChild<DialogoConfronto*>(QStringLiteral("dlgConfronto"));
  ASSERT_NE(dialogo, nullptr);
  EXPECT_EQ(dialogo->windowTitle(), "Compare");
  auto* tabella = dialogo->findChild<QTableWidget*>(QStringLiteral("tblConfronto"));
  auto* solo = dialogo->findChild<QCheckBox*>(QStringLiteral("chkConfrontoSoloDifferenze"));
  ASSERT_TRUE(tabella && solo);
  // The first marked (row 2) is the reference: the first column after the names.
  const auto tutte = Tabella(tabella);
  ASSERT_FALSE(tutte.empty());
  EXPECT_EQ(tutte[0], (QStringList{"Order code", QString::fromStdString(celle[2][3]),
                                   QString::fromStdString(celle[1][3])}));
  // The same table the engine makes of the two explanations on the page's inputs.
  core::IngressiSelezionePinze ingressi{Verifica().CodiciSpuntati(), 0, 6, 20, 117.72f};
  std::vector<core::Spiegazione> s = {*core::SpiegaPinza(catalogo, ingressi, celle[2][3]),
                                      *core::SpiegaPinza(catalogo, ingressi, celle[1][3])};
  const core::TabellaConfronto atteso =
      core::ConfrontaSpiegazioni(s, {celle[2][3], celle[1][3]}, true, SeparatoreDecimale());
  ASSERT_EQ(tutte.size(), atteso.Righe.size());
  int diverse = 0;
  for (std::size_t r = 0; r < atteso.Righe.size(); ++r) {
    EXPECT_EQ(tutte[r][0].toStdString(), atteso.Righe[r].Nome);
    for (std::size_t c = 0; c < atteso.Righe[r].Celle.size(); ++c) {
      EXPECT_EQ(tutte[r][static_cast<int>(c) + 1].toStdString(), atteso.Righe[r].Celle[c].Testo);
      const bool diversa =
          tabella->item(static_cast<int>(r), static_cast<int>(c) + 1)->data(Qt::UserRole).toBool();
      EXPECT_EQ(diversa, atteso.Righe[r].Celle[c].Diversa);
      diverse += diversa ? 1 : 0;
    }
  }
  EXPECT_GT(diverse, 0) << "two sizes differ somewhere";
  // The reference's column never differs from itself.
  for (int r = 0; r < tabella->rowCount(); ++r)
    EXPECT_FALSE(tabella->item(r, 1)->data(Qt::UserRole).toBool());

  // Only differences: the code row and the rows with a shaded cell.
  solo->setChecked(true);
  EXPECT_LT(tabella->rowCount(), static_cast<int>(tutte.size()));
  EXPECT_EQ(tabella->item(0, 0)->text(), "Order code");
  for (int r = 1; r < tabella->rowCount(); ++r) {
    bool diversa = false;
    for (int c = 1; c < tabella->columnCount(); ++c)
      diversa = diversa || tabella->item(r, c)->data(Qt::UserRole).toBool();
    EXPECT_TRUE(diversa) << tabella->item(r, 0)->text().toStdString();
  }
  solo->setChecked(false);
  EXPECT_EQ(tabella->rowCount(), static_cast<int>(tutte.size()));
  Chiudi(dialogo);

  // Unmarking takes the item out; a new list keeps no mark of a cut one.
  griglia->item(2, 0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(confronta->isEnabled());
  EXPECT_EQ(griglia->Marcati().size(), 1u);
  Scrivi("edtPressione", 5);
  EXPECT_TRUE(griglia->Marcati().empty());

  // "Why not?": any two codes of the route, refused ones included.
  SelezionaVerifica();
  W<QPushButton>(QStringLiteral("btnPnzPercheNo"))->click();
  auto* perche = mw->findChild<DialogoPercheNo*>(QStringLiteral("dlgPercheNo"));
  ASSERT_NE(perche, nullptr);
  auto* lista = perche->findChild<QListWidget*>(QStringLiteral("lstPercheNoCodici"));
  auto* confrontaMarcati = perche->findChild<QPushButton*>(QStringLiteral("btnPercheNoConfronta"));
  ASSERT_TRUE(lista && confrontaMarcati && lista->count() >= 2);
  EXPECT_FALSE(confrontaMarcati->isEnabled());
  lista->item(1)->setCheckState(Qt::Checked);
  lista->item(0)->setCheckState(Qt::Checked);
  ASSERT_TRUE(confrontaMarcati->isEnabled());
  confrontaMarcati->click();
  auto* daPercheNo = perche->findChild<DialogoConfronto*>(QStringLiteral("dlgConfronto"));
  ASSERT_NE(daPercheNo, nullptr);
  const auto righe = Tabella(daPercheNo->findChild<QTableWidget*>(QStringLiteral("tblConfronto")));
  ASSERT_FALSE(righe.empty());
  EXPECT_EQ(righe[0][1], lista->item(1)->data(Qt::UserRole).toString());
  EXPECT_EQ(righe[0][2], lista->item(0)->data(Qt::UserRole).toString());
  Chiudi(daPercheNo);
  Chiudi(perche);
}

TEST_F(ConfrontoPinza, LimitsPanelShowsWhatTheCommandLinePrints) {
  FinoAlCarico(0);
  ScriviCarico(Carico{});
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  SelezionaVerifica();
  auto* pannello = W<QTableWidget>(QStringLiteral("tblLimiti"));
  ASSERT_TRUE(pannello->isVisibleTo(mw.get()));
  ASSERT_EQ(pannello->rowCount(), 5);  // mass, three accelerations, angular speed
  const std::string codice = Celle()[1][3];
  EXPECT_TRUE(pannello->horizontalHeaderItem(0)->text().endsWith(QString::fromStdString(codice)));

  QTemporaryDir cartella;
  ASSERT_TRUE(cartella.isValid());
  const QString file = cartella.filePath(QStringLiteral("pinza.pnz"));
  core::ScriviProgetto(file.toStdString(), mw->Stato());
  QProcess cli;
  cli.setWorkingDirectory(QStringLiteral(SIZERION_BIN_DIR));
  cli.start(QStringLiteral(SIZERION_BIN_DIR "/sizerion-cli"),
            {QStringLiteral("limits"), file, QString::fromStdString(codice)});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  QStringList righe =
      QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(righe.size(), pannello->rowCount() + 1);  // a header line first
  for (int r = 0; r < pannello->rowCount(); ++r) {
    const QStringList campi = righe[r + 1].split(QLatin1Char('\t'));
    ASSERT_EQ(campi.size(), 4);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(pannello->item(r, c)->text(), campi[c]) << r << "," << c;
  }
  EXPECT_NE(pannello->item(0, 2)->text().indexOf(QStringLiteral("\u2264")), -1) << "the mass has a limit";

  // The language switch writes the panel again in Italian, the figures as they were.
  const QString limiteMassa = pannello->item(0, 2)->text();
  mw->ApplicaLingua(false);
  EXPECT_EQ(pannello->item(0, 0)->text(), "Massa (kg)");
  EXPECT_TRUE(pannello->horizontalHeaderItem(0)->text().startsWith(QStringLiteral("Limiti: ")));
  EXPECT_EQ(pannello->item(0, 2)->text(), limiteMassa);
  mw->ApplicaLingua(true);

  // A cut list takes the panel away.
  Scrivi("edtPressione", 5);
  EXPECT_FALSE(pannello->isVisibleTo(mw.get()));
}

using ConfrontoRotante = AttuatoreDiProva;

// The selection page of the rotary route: rows marked there open the comparison, the reference first;
// choosing a row fills the Limits panel with the engine's limits of that item.
TEST_F(ConfrontoRotante, SelectionPageMarksAndLimits) {
  const core::StatoApplicazione campione = test::ProgettoRotanteCampione(1);  // series KB
  FinoAllApplicazione(2, 1);
  ASSERT_EQ(Attiva(), "wAttRot");
  const core::TDatiAR& d0 = campione.DatiAR;
  const std::pair<const char*, double> campi[] = {
      {"edtARInerzia", d0.Inerzia}, {"edtARCorsaAng", d0.CorsaAng},
      {"edtARTempo", d0.Tempo},     {"edtARPress", d0.Press},
      {"edtARParA", d0.ParA},       {"edtARParB", d0.ParB},
      {"edtARFa", d0.Fa},           {"edtARFr", d0.Fr},
      {"edtARMApp", d0.MApp},       {"edtARCr", d0.Cr}};
  for (const auto& [nome, valore] : campi) Scrivi(QString::fromLatin1(nome), valore);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  const QStringList righe = Righe();
  ASSERT_GE(righe.size(), 2);

  auto* pannello = W<QTableWidget>(QStringLiteral("tblLimiti"));
  ScegliRiga(1);
  ASSERT_TRUE(pannello->isVisibleTo(mw.get()));
  const auto limiti = core::CalcolaLimiti(mw->Stato(), catalogo, righe[1].toStdString());
  ASSERT_TRUE(limiti);
  ASSERT_EQ(pannello->rowCount(), static_cast<int>(limiti->Limiti.size()));
  for (int r = 0; r < pannello->rowCount(); ++r)
    EXPECT_EQ(pannello->item(r, 2)->text().toStdString(),
              core::TestiDi(limiti->Limiti[static_cast<std::size_t>(r)], true, '.').Limite);

  auto* confronta = W<QPushButton>(QStringLiteral("btnAttConfronta"));
  EXPECT_FALSE(confronta->isEnabled());
  Griglia()->item(1, 0)->setCheckState(Qt::Checked);
  Griglia()->item(0, 0)->setCheckState(Qt::Checked);
  ASSERT_TRUE(confronta->isEnabled());
  confronta->click();
  auto* dialogo = mw->findChild<DialogoConfronto*>(QStringLiteral("dlgConfronto"));
  ASSERT_NE(dialogo, nullptr);
  const auto tabella = Tabella(dialogo->findChild<QTableWidget*>(QStringLiteral("tblConfronto")));
  ASSERT_FALSE(tabella.empty());
  EXPECT_EQ(tabella[0], (QStringList{"Order code", righe[1], righe[0]}));
  Chiudi(dialogo);
}

// A linear project opened and walked to its list: the weight the page puts on a force is counted once,
// so the panel shows what `sizerion-cli limits` prints for the file (the same engine call here).
TEST_F(ConfrontoRotante, LinearPanelMatchesTheSavedProject) {
  for (const int famiglia : {0, 4}) {
    SCOPED_TRACE(famiglia);
    Crea(true);
    const test::ProgettoCampione campione =
        test::ProgettiAttuatoriCampione()[static_cast<std::size_t>(famiglia)];
    const QString file = cartella.filePath(QString::fromLatin1(campione.Nome));
    core::ScriviProgetto(file.toStdString(), campione.Stato);
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    Avanti();
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    ScegliRiga(0);
    const std::string codice = Griglia()->item(0, 0)->text().toStdString();
    core::StatoApplicazione letto;
    letto.ApplicaInglese();
    core::LeggiProgetto(file.toStdString(), letto);
    const core::EsitoLimiti cli = core::EseguiLimiti(letto, catalogo, codice, false);
    ASSERT_EQ(cli.CodiceUscita, 0);
    QStringList righe = QString::fromStdString(cli.Testo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto* pannello = W<QTableWidget>(QStringLiteral("tblLimiti"));
    ASSERT_EQ(righe.size(), pannello->rowCount() + 1);
    for (int r = 0; r < pannello->rowCount(); ++r) {
      const QStringList campi = righe[r + 1].split(QLatin1Char('\t'));
      ASSERT_EQ(campi.size(), 4);
      for (int c = 0; c < 4; ++c) EXPECT_EQ(pannello->item(r, c)->text(), campi[c]) << r << "," << c;
    }
  }
}

using ConfrontoDecel = DecelDiProva;

// The shock absorber grid: marks, the reference first, the panel of the chosen model as the engine
// gives it for the page's record; a cut list takes the marks and the panel away.
TEST_F(ConfrontoDecel, GridMarksAndLimits) {
  FinoAllaVerificaLineare();
  SelezionaVerifica();
  ASSERT_GE(Griglia()->rowCount(), 3);
  ScegliRiga(1);
  auto* pannello = W<QTableWidget>(QStringLiteral("tblLimiti"));
  ASSERT_TRUE(pannello->isVisibleTo(mw.get()));
  const std::string codice = Griglia()->item(1, 0)->text().toStdString();
  const auto limiti = core::CalcolaLimiti(mw->Stato(), catalogo, codice);
  ASSERT_TRUE(limiti);
  ASSERT_EQ(pannello->rowCount(), 4);  // mass, impact speed, cycles per hour, propelling force
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(pannello->item(r, 2)->text().toStdString(),
              core::TestiDi(limiti->Limiti[static_cast<std::size_t>(r)], true, '.').Limite);

  auto* griglia = W<GrigliaRisultati>(QStringLiteral("StringGridDec"));
  auto* confronta = W<QPushButton>(QStringLiteral("btnDecConfronta"));
  griglia->MarcaRiga(2, true);
  griglia->MarcaRiga(1, true);
  ASSERT_TRUE(confronta->isEnabled());
  confronta->click();
  auto* dialogo = mw->findChild<DialogoConfronto*>(QStringLiteral("dlgConfronto"));
  ASSERT_NE(dialogo, nullptr);
  const auto tabella = Tabella(dialogo->findChild<QTableWidget*>(QStringLiteral("tblConfronto")));
  ASSERT_FALSE(tabella.empty());
  EXPECT_EQ(tabella[0],
            (QStringList{"Order code", Griglia()->item(2, 0)->text(), Griglia()->item(1, 0)->text()}));
  Chiudi(dialogo);

  Lista("chkcmbdecCodice")->SetChecked(0, false);
  EXPECT_TRUE(griglia->Marcati().empty());
  EXPECT_FALSE(confronta->isEnabled());
  EXPECT_FALSE(pannello->isVisibleTo(mw.get()));
}

}  // namespace
}  // namespace sizerion::ui
