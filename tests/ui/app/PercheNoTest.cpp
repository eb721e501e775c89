// The utilisation column and the "Why not?" dialog on the gripper and rotary routes: the column adds
// to the grid without moving a row, its texts are those of the item's checks, and the dialog lists
// the route's items, filters them, and shows every check of the one picked with its outcome.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/AttuatoreDiProva.h"
#include "app/ColonnaUtilizzo.h"
#include "app/PinzaDiProva.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/TestiQt.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/gripper/SpiegazionePinze.h"
#include "core/rotary/SpiegazioneAR.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::ui {
namespace {

// The dialog the button opened, and its widgets.
struct Dialogo {
  DialogoPercheNo* d = nullptr;
  QLineEdit* cerca = nullptr;
  QListWidget* codici = nullptr;
  QTableWidget* controlli = nullptr;
  QLabel* esito = nullptr;

  explicit Dialogo(QWidget* finestra) {
    d = finestra->findChild<DialogoPercheNo*>(QStringLiteral("dlgPercheNo"));
    if (!d) return;
    cerca = d->findChild<QLineEdit*>(QStringLiteral("edtPercheNoCerca"));
    codici = d->findChild<QListWidget*>(QStringLiteral("lstPercheNoCodici"));
    controlli = d->findChild<QTableWidget*>(QStringLiteral("tblPercheNoControlli"));
    esito = d->findChild<QLabel*>(QStringLiteral("lblPercheNoEsito"));
  }
  QStringList Codici() const {
    QStringList out;
    for (int i = 0; i < codici->count(); ++i) out << codici->item(i)->data(Qt::UserRole).toString();
    return out;
  }
  // Picks the code as the user clicks it; false when the list does not show it.
  bool Scegli(const QString& codice) const {
    const int i = static_cast<int>(Codici().indexOf(codice));
    if (i < 0) return false;
    codici->setCurrentRow(i);
    return true;
  }
  QStringList Colonna(int c) const {
    QStringList out;
    for (int r = 0; r < controlli->rowCount(); ++r) out << controlli->item(r, c)->text();
    return out;
  }
};

using PercheNoPinza = PinzaDiProva;

TEST_F(PercheNoPinza, UtilisationColumnAndWhyNotDialog) {
  FinoAlCarico(0);
  ScriviCarico(Carico{});  // Fs = 117.72 N
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  SelezionaVerifica();

  // The list's own columns are as before (row 1 the 20 mm gripper, chosen), the column comes after.
  const auto celle = Celle();
  ASSERT_GE(celle.size(), 2u);
  EXPECT_EQ(celle[0], (std::vector<std::string>{"Type", "Family", "Description", "Code"}));
  EXPECT_EQ(celle[1][3], "QGPA020N006");
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
  ASSERT_TRUE(HaColonnaUtilizzo(Griglia()));
  const QStringList utilizzo = ColonnaUtilizzo(Griglia());
  ASSERT_EQ(utilizzo.size(), static_cast<qsizetype>(celle.size()));
  EXPECT_EQ(utilizzo[0], "Utilisation");

  // Each row's text is its gripper's highest ratio: the explanation on the same inputs.
  core::IngressiSelezionePinze ingressi{Verifica().CodiciSpuntati(), 0, 6, 20, 117.72f};
  const char sep = SeparatoreDecimale();
  for (std::size_t r = 1; r < celle.size(); ++r) {
    const auto s = core::SpiegaPinza(catalogo, ingressi, celle[r][3]);
    ASSERT_TRUE(s) << celle[r][3];
    EXPECT_TRUE(s->Ammesso);
    EXPECT_EQ(utilizzo[static_cast<qsizetype>(r)].toStdString(),
              core::TestoUtilizzo(s->Controlli, true, sep));
    EXPECT_NE(utilizzo[static_cast<qsizetype>(r)].indexOf(QStringLiteral(" %")), -1);
  }
  // The 20 mm gripper at 6 bar and L = 20 mm holds its tabulated 148.7 N against the 117.72 N asked:
  // the gripping force check is at 117.72 / 148.7 = 79.17 % of its limit.
  {
    const auto s = core::SpiegaPinza(catalogo, ingressi, "QGPA020N006");
    ASSERT_TRUE(s);
    bool trovato = false;
    for (const core::Controllo& c : s->Controlli.Controlli) {
      if (c.NomeEn != "Fs / gripping force") continue;
      trovato = true;
      EXPECT_NEAR(c.Rapporto(), 117.72 / 148.7, 5e-4);
    }
    EXPECT_TRUE(trovato);
  }

  W<QPushButton>(QStringLiteral("btnPnzPercheNo"))->click();
  const Dialogo d(mw.get());
  ASSERT_TRUE(d.d && d.cerca && d.codici && d.controlli && d.esito);
  EXPECT_TRUE(d.d->isVisible());
  EXPECT_EQ(d.d->windowTitle(), "Why not?");
  const std::vector<core::CandidatoSpiegazione> candidati =
      core::CandidatiPinzeDaProgetto(mw->Stato(), catalogo);
  ASSERT_EQ(d.Codici().size(), static_cast<qsizetype>(candidati.size()));

  // The search keeps the codes that hold the text, whatever the case.
  d.cerca->setText(QStringLiteral("qgpa016"));
  EXPECT_TRUE(d.Codici().contains(QStringLiteral("QGPA016N004")));
  for (const QString& c : d.Codici())
    EXPECT_NE(c.indexOf(QStringLiteral("QGPA016"), 0, Qt::CaseInsensitive), -1);

  // Enter in the search box keeps the dialog open (Close is no default button) and shows the first
  // code found.
  d.cerca->setFocus();
  QTest::keyClick(d.cerca, Qt::Key_Return);
  QTest::keyClick(d.cerca, Qt::Key_Enter);
  EXPECT_TRUE(d.d->isVisible());
  EXPECT_EQ(d.d->result(), 0);
  EXPECT_GE(d.codici->currentRow(), 0);

  // Too weak at 6 bar: a failed check, marked where the verification stopped.
  ASSERT_TRUE(d.Scegli(QStringLiteral("QGPA016N004")));
  const auto rifiutato = core::SpiegaPinza(catalogo, ingressi, "QGPA016N004");
  ASSERT_TRUE(rifiutato && !rifiutato->Ammesso);
  ASSERT_EQ(d.controlli->rowCount(), static_cast<int>(rifiutato->Controlli.Controlli.size()));
  EXPECT_TRUE(d.Colonna(5).contains(QStringLiteral("failed")));
  EXPECT_TRUE(d.esito->text().startsWith(QStringLiteral("Not admitted"))) << d.esito->text().toStdString();
  const std::size_t fermata = *rifiutato->Fermata();
  EXPECT_TRUE(d.controlli->item(static_cast<int>(fermata), 0)->font().bold());
  EXPECT_EQ(d.Colonna(0)[static_cast<qsizetype>(fermata)].toStdString(),
            core::NomeControllo(rifiutato->Controlli.Controlli[fermata], true));

  // The listed gripper: every check passed.
  d.cerca->clear();
  ASSERT_TRUE(d.Scegli(QStringLiteral("QGPA020N006")));
  EXPECT_GT(d.controlli->rowCount(), 0);
  for (const QString& e : d.Colonna(5)) EXPECT_EQ(e, "passed");
  EXPECT_EQ(d.esito->text(), "Admitted: every check passed");
  d.d->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(mw->findChild<DialogoPercheNo*>(), nullptr);
  // Nothing of the page changed.
  EXPECT_EQ(Celle(), celle);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
}

// L = 300 mm lies beyond the last distance of every gripper's curves: the force comes from the
// extended fit, as the design computes it, and the grid and the memo say so.
TEST_F(PercheNoPinza, GrippingDistanceBeyondTheCurvesIsMarkedInTheGridAndTheMemo) {
  FinoAlCarico(0);
  Carico lontano;
  lontano.massa = 0.1;
  lontano.L = 300;
  ScriviCarico(lontano);
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  SelezionaVerifica();
  const auto celle = Celle();
  ASSERT_GE(celle.size(), 2u);
  const QStringList utilizzo = ColonnaUtilizzo(Griglia());
  ASSERT_EQ(utilizzo.size(), static_cast<qsizetype>(celle.size()));
  const int colonna = Griglia()->columnCount() - 1;
  for (std::size_t r = 1; r < celle.size(); ++r) {
    SCOPED_TRACE(celle[r][3]);
    const auto riga = static_cast<int>(r);
    EXPECT_TRUE(utilizzo[riga].startsWith(GrigliaRisultati::kMarcaEstrapolazione))
        << utilizzo[riga].toStdString();
    const QString suggerimento = Griglia()->item(riga, colonna)->toolTip();
    EXPECT_TRUE(
        suggerimento.contains(QStringLiteral("L extrapolated beyond the catalogue's curves: 300 mm > ")))
        << suggerimento.toStdString();
  }
  // The chosen row's memo ends with the same text; another row's likewise.
  EXPECT_TRUE(RigheMemo().last().contains(QStringLiteral("L extrapolated beyond the catalogue's curves")))
      << Memo()->toPlainText().toStdString();
  if (celle.size() > 2) {
    Griglia()->setCurrentCell(2, 0);
    EXPECT_EQ(RigheMemo().count(QStringLiteral("\u26A0 ") +
                                Griglia()->item(2, colonna)->toolTip().section(QLatin1Char('\n'), 1)),
              1);
  }
  // The other language: the same mark, the Italian words.
  mw->ApplicaLingua(false);
  EXPECT_TRUE(Griglia()
                  ->item(1, colonna)
                  ->toolTip()
                  .contains(QStringLiteral("L estrapolata oltre le curve del catalogo: 300 mm > ")));
  EXPECT_TRUE(Memo()->toPlainText().contains(QStringLiteral("L estrapolata oltre le curve del catalogo")));
}

using PercheNoRotante = AttuatoreDiProva;

TEST_F(PercheNoRotante, SelectionPageColumnAndWhyNotDialogInBothLanguages) {
  const core::StatoApplicazione campione = test::ProgettoRotanteCampione(1);  // series KB
  FinoAllApplicazione(2, 1);
  ASSERT_EQ(Attiva(), "wAttRot");
  const core::TDatiAR& d0 = campione.DatiAR;
  Scrivi(QStringLiteral("edtARInerzia"), d0.Inerzia);
  Scrivi(QStringLiteral("edtARCorsaAng"), d0.CorsaAng);
  Scrivi(QStringLiteral("edtARTempo"), d0.Tempo);
  Scrivi(QStringLiteral("edtARPress"), d0.Press);
  Scrivi(QStringLiteral("edtARParA"), d0.ParA);
  Scrivi(QStringLiteral("edtARParB"), d0.ParB);
  Scrivi(QStringLiteral("edtARFa"), d0.Fa);
  Scrivi(QStringLiteral("edtARFr"), d0.Fr);
  Scrivi(QStringLiteral("edtARMApp"), d0.MApp);
  Scrivi(QStringLiteral("edtARCr"), d0.Cr);
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  const core::TDatiAR dati = mw->Stato().DatiAR;
  const QStringList righe = Righe();
  ASSERT_GE(righe.size(), 1);
  ASSERT_FALSE(righe[0].isEmpty());
  EXPECT_EQ(Griglia()->columnCount(), 2);
  EXPECT_EQ(Griglia()->horizontalHeaderItem(1)->text(), "Utilisation");
  const std::vector<std::string> attesi = core::UtilizzoAR(catalogo, dati, true);
  ASSERT_EQ(attesi.size(), static_cast<std::size_t>(righe.size()));
  for (int r = 0; r < righe.size(); ++r) {
    EXPECT_EQ(Griglia()->item(r, 1)->text().toStdString(), attesi[static_cast<std::size_t>(r)]);
    EXPECT_FALSE(Griglia()->item(r, 1)->text().isEmpty());
  }

  W<QPushButton>(QStringLiteral("btnAttPercheNo"))->click();
  {
    const Dialogo d(mw.get());
    ASSERT_TRUE(d.d && d.codici && d.controlli && d.esito);
    const std::vector<core::CandidatoSpiegazione> candidati = core::CandidatiAR(catalogo, 1, true);
    ASSERT_EQ(d.Codici().size(), static_cast<qsizetype>(candidati.size()));
    // The first listed code names the record behind it: admitted, every check passed.
    const auto ammesso = core::SpiegaAR(catalogo, dati, righe[0].toStdString());
    ASSERT_TRUE(ammesso && ammesso->Ammesso);
    ASSERT_TRUE(d.Scegli(QString::fromStdString(ammesso->Codice)));
    EXPECT_EQ(d.controlli->rowCount(), static_cast<int>(ammesso->Controlli.Controlli.size()));
    for (const QString& e : d.Colonna(5)) EXPECT_EQ(e, "passed");
    // A record of the series the list does not show: a failed check.
    const core::CandidatoSpiegazione* rifiutato = nullptr;
    for (const auto& c : candidati) {
      const auto s = core::SpiegaAR(catalogo, dati, c.Codice);
      if (s && !s->Ammesso) {
        rifiutato = &c;
        break;
      }
    }
    ASSERT_NE(rifiutato, nullptr);
    ASSERT_TRUE(d.Scegli(QString::fromStdString(rifiutato->Codice)));
    EXPECT_TRUE(d.Colonna(5).contains(QStringLiteral("failed")));
    EXPECT_TRUE(d.esito->text().startsWith(QStringLiteral("Not admitted")));
    d.d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Italian: the column's caption and texts, the dialog's captions.
  mw->ApplicaLingua(false);
  EXPECT_EQ(Griglia()->horizontalHeaderItem(1)->text(), "Utilizzo");
  const std::vector<std::string> italiani = core::UtilizzoAR(catalogo, dati, false);
  for (int r = 0; r < righe.size(); ++r)
    EXPECT_EQ(Griglia()->item(r, 1)->text().toStdString(), italiani[static_cast<std::size_t>(r)]);
  W<QPushButton>(QStringLiteral("btnAttPercheNo"))->click();
  const Dialogo d(mw.get());
  ASSERT_TRUE(d.d);
  EXPECT_EQ(d.d->windowTitle(), QStringLiteral("Perché no?"));
  EXPECT_EQ(W<QPushButton>(QStringLiteral("btnAttPercheNo"))->text(), QStringLiteral("Perché no?"));
  d.d->close();
}

}  // namespace
}  // namespace sizerion::ui
