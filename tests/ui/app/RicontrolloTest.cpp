// File > "Check projects against this catalogue…": the folder asked for, the work off the UI thread
// with its progress and Cancel, the table of results, a project opened from its row and the CSV.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/DialogoRicontrollo.h"
#include "app/FinestraDiProva.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/catalog/Catalogo.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

namespace fs = std::filesystem;

class RicontrolloDiProva : public FinestraDiProva {
 public:
  void SetUp() override {
    core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
    Crea(true);
    core::ScriviProgetto((dir.Percorso() / "campione.pnz").string(), test::ProgettoPinzaCampione(true));
    fs::create_directories(dir.Percorso() / "urti");
    core::ScriviProgetto((dir.Percorso() / "urti" / "lineare.dcl").string(),
                         test::ProgettoDecelLineare(true));
    std::ofstream(dir.Percorso() / "rotto.pnz", std::ios::binary) << "not a project";
    std::ofstream(dir.Percorso() / "leggimi.txt") << "notes";
  }
  [[nodiscard]] QString Cartella() const { return QString::fromStdString(dir.Percorso().string()); }
  static QStringList Colonna(QTableWidget* t, int c) {
    QStringList v;
    for (int r = 0; r < t->rowCount(); ++r) v << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return v;
  }

  test::CartellaTemporanea dir{"sizerion_ui_ricontrollo"};
};

TEST_F(RicontrolloDiProva, TheMenuChecksTheFolderThenATableOpensAProjectAndExportsCsv) {
  QStringList cartelleChieste;
  mw->Contesto().Azioni().ScegliCartella = [&](QWidget*, const QString&, const QString& iniziale) {
    cartelleChieste << iniziale;
    return Cartella();
  };
  const fs::path csv = dir.Percorso() / "risultati.csv";
  mw->Contesto().Azioni().ScegliFileCsv = [&](QWidget*, const QString&) {
    return QString::fromStdString(csv.string());
  };
  Azione(QStringLiteral("Ricontrolla1"))->trigger();
  ASSERT_EQ(cartelleChieste.size(), 1);
  QPointer<DialogoRicontrollo> d = mw->findChild<DialogoRicontrollo*>(QStringLiteral("dlgRicontrollo"));
  ASSERT_TRUE(d);
  auto* tabella = d->findChild<QTableWidget*>(QStringLiteral("tblRicontrollo"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !d->InCorso() && tabella->isVisible(); }, 20000));
  // One row per project file, sorted by path; the text file is no project and is left out.
  EXPECT_EQ(Colonna(tabella, 0), (QStringList{QStringLiteral("campione.pnz"), QStringLiteral("rotto.pnz"),
                                              QStringLiteral("urti/lineare.dcl")}));
  EXPECT_EQ(Colonna(tabella, 1), (QStringList{QStringLiteral("unchanged"), QStringLiteral("refused"),
                                              QStringLiteral("unchanged")}));
  EXPECT_EQ(Colonna(tabella, 2),
            (QStringList{QStringLiteral("QGPA020N006"), QString(), QStringLiteral("QDDV1412")}));
  EXPECT_FALSE(d->findChild<QProgressBar*>(QStringLiteral("barRicontrollo"))->isVisible());
  EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("lblRicontrolloStato"))
                  ->text()
                  .startsWith(QStringLiteral("Checked 3, unchanged 2,")));

  // CSV through the safe writer: the engine's table, as it is.
  d->findChild<QPushButton*>(QStringLiteral("btnRicontrolloEsporta"))->click();
  EXPECT_EQ(test::LeggiFile(csv), core::CsvRicontrollo(d->Esiti()));

  // A project opened from its row closes the dialog.
  auto* apri = d->findChild<QPushButton*>(QStringLiteral("btnRicontrolloApri"));
  tabella->setCurrentCell(2, 0);
  ASSERT_TRUE(apri->isEnabled());
  apri->click();
  EXPECT_EQ(mw->Contesto().Stato().TipoDispositivo, core::TipoDispositivo::Deceleratore);
  EXPECT_TRUE(mw->windowTitle().contains(QStringLiteral("lineare.dcl")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }, 5000));
}

TEST_F(RicontrolloDiProva, ACancelledFolderKeepsTheCancelledCountAndTheResultsDone) {
  mw->Contesto().Azioni().ScegliCartella = [](QWidget*, const QString&, const QString&) { return QString(); };
  Azione(QStringLiteral("Ricontrolla1"))->trigger();
  EXPECT_EQ(mw->findChild<DialogoRicontrollo*>(QStringLiteral("dlgRicontrollo")), nullptr);

  DialogoRicontrollo d(mw.get(), catalogo, true, '.');
  // The first project is checked, then the work waits for Cancel as a long folder would.
  d.Esegui = [](const std::vector<std::string>& file, const core::Catalogo& c,
                const std::function<void(std::size_t, std::size_t)>& avanzamento,
                const std::atomic<bool>* ferma, bool inglese) {
    std::vector<core::EsitoRicontrollo> esiti{core::RicontrollaProgetto(file[0], c, nullptr, inglese)};
    avanzamento(1, file.size());
    while (!ferma->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return esiti;
  };
  d.show();
  d.Avvia(Cartella());
  auto* barra = d.findChild<QProgressBar*>(QStringLiteral("barRicontrollo"));
  auto* tabella = d.findChild<QTableWidget*>(QStringLiteral("tblRicontrollo"));
  auto* annulla = d.findChild<QPushButton*>(QStringLiteral("btnRicontrolloAnnulla"));
  auto* chiudi = d.findChild<QPushButton*>(QStringLiteral("btnRicontrolloChiudi"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return barra->format() == QStringLiteral("1 / 3"); }, 10000));
  EXPECT_TRUE(d.InCorso());
  EXPECT_TRUE(barra->isVisible());
  EXPECT_FALSE(tabella->isVisible());
  EXPECT_FALSE(chiudi->isEnabled());
  annulla->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return tabella->isVisible(); }, 10000));
  EXPECT_FALSE(d.InCorso());
  EXPECT_EQ(tabella->rowCount(), 1);
  EXPECT_EQ(tabella->item(0, 0)->text(), QStringLiteral("campione.pnz"));
  EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("lblRicontrolloStato"))
                  ->text()
                  .startsWith(QStringLiteral("Cancelled: 1 of 3 projects checked.")));
  EXPECT_TRUE(chiudi->isEnabled());
}

}  // namespace
}  // namespace sizerion::ui
