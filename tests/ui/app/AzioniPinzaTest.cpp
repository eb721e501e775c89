// The bar under the gripper grid (Print Report, 3D model menu, Display PDF), File > Preferences,
// the captions of the gripper pages in both languages, and the message for a model file that
// cannot be loaded.

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTemporaryDir>
#include <optional>

#include "app/ApriUrlFinto.h"
#include "app/PinzaDiProva.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {
namespace {

// Runs a test body in a folder of its own, as the program writes its report in the working folder.
class CartellaDiLavoro {
 public:
  CartellaDiLavoro() : prima_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~CartellaDiLavoro() { QDir::setCurrent(prima_); }
  [[nodiscard]] QString Percorso(const QString& nome) const { return dir_.filePath(nome); }

 private:
  QTemporaryDir dir_;
  QString prima_;
};

class AzioniPinza : public PinzaDiProva {
 public:
  // Static sizing of 4 kg on two-jaw parallel grippers at 6 bar: QGPA020N006 is the first row.
  void FinoAllaVerifica() {
    FinoAlCarico(0);
    ScriviCarico({});
    FinoAllaVerificaStatica(0, 0, 0);
    Scrivi("edtPressione", 6);
  }

  struct ChiamataKavo3D {
    core::AzioneKavo3D azione;
    bool inglese;
    std::string codice;
  };
  // Records the 3D-model program's starts instead of starting it; `esito` is what they return.
  void RegistraKavo3D(report::EsitoAzione esito = {}) {
    mw->Contesto().Azioni().AvviaKavo3D = [this, esito](const core::ImpostazioniAzioni&, core::AzioneKavo3D a,
                                                        bool inglese, std::string_view codice) {
      kavo3d.push_back({a, inglese, std::string(codice)});
      return esito;
    };
  }
  std::vector<ChiamataKavo3D> kavo3d;

  // Item i of the 3D-model menu: Preview, e-mail, Download.
  QAction* VoceKavo3D(int i) const { return W<QMenu>("mnuKavo3D")->actions().value(i); }
};

TEST_F(AzioniPinza, PrintReportIsRefusedUntilTheListIsCurrent) {
  for (const bool inglese : {true, false}) {
    SCOPED_TRACE(inglese ? "English" : "Italian");
    messaggi.clear();
    Crea(inglese);
    int stampe = 0;
    mw->Contesto().Azioni().StampaReport = [&](const core::PaginaReport&, const report::SorgentiImmagini&,
                                               const QString&, bool) {
      ++stampe;
      return report::EsitoAzione{};
    };
    FinoAllaVerifica();
    const QString avviso = inglese ? QStringLiteral("Press \"Select - Verify\" first.")
                                   : QStringLiteral("Premere prima \"Seleziona - Verifica\".");
    // Never listed since start.
    W<QPushButton>("JvSpeedButton1")->click();
    EXPECT_EQ(messaggi, QStringList{avviso});
    EXPECT_EQ(stampe, 0);
    // Listed, then cut by a change of the pressure.
    SelezionaVerifica();
    Scrivi("edtPressione", 5);
    W<QPushButton>("JvSpeedButton1")->click();
    EXPECT_EQ(messaggi, QStringList({avviso, avviso}));
    EXPECT_EQ(stampe, 0);
    // Listed again: printed.
    SelezionaVerifica();
    W<QPushButton>("JvSpeedButton1")->click();
    EXPECT_EQ(stampe, 1);
    EXPECT_EQ(messaggi.size(), 2);
  }
}

TEST_F(AzioniPinza, PrintReportWritesThePdfOfTheListedGripper) {
  const CartellaDiLavoro cartella;
  const ApriUrlFinto apertura(QStringLiteral("file"));
  std::optional<core::PaginaReport> stampata;
  QImage istantanea;
  mw->Contesto().Azioni().StampaReport = [&](const core::PaginaReport& pagina,
                                             const report::SorgentiImmagini& sorgenti, const QString& file,
                                             bool inglese) {
    stampata = pagina;
    istantanea = sorgenti.Istantanea;
    return report::StampaReport(pagina, sorgenti, file, inglese);
  };
  FinoAllaVerifica();
  mw->resize(1400, 900);
  mw->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
  SelezionaVerifica();
  W<QPushButton>("JvSpeedButton1")->click();

  EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
  QFile pdf(cartella.Percorso(QStringLiteral("default.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  // Opened in the desktop's viewer once written.
  ASSERT_EQ(apertura.aperti.size(), 1);
  EXPECT_EQ(QFileInfo(apertura.aperti.front().toLocalFile()).canonicalFilePath(),
            QFileInfo(pdf).canonicalFilePath());
  // The figures of the list on screen, and a picture of the 3D view of its size.
  ASSERT_TRUE(stampata.has_value());
  ASSERT_NE(stampata->Trova("PRLCodice"), nullptr);
  EXPECT_EQ(stampata->Trova("PRLCodice")->Testo, "QGPA020N006");
  EXPECT_EQ(stampata->Trova("PRLFS")->Testo, "117.72");
  EXPECT_EQ(stampata->Trova("PRLMassa")->Testo, "4.00");
  EXPECT_FALSE(istantanea.isNull());
  EXPECT_EQ(istantanea.size(), mw->Pannello().Vista3D()->size());
}

// Inputs changed on a page reached through the route map (no Next) still print with the figures
// computed from them: the list and the report come from the same values.
TEST_F(AzioniPinza, ReportPrintsTheInputsTheFiguresCameFrom) {
  std::optional<core::PaginaReport> stampata;
  mw->Contesto().Azioni().StampaReport = [&](const core::PaginaReport& pagina,
                                             const report::SorgentiImmagini&, const QString&, bool) {
    stampata = pagina;
    return report::EsitoAzione{};
  };
  FinoAllaVerifica();
  mw->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
  Mappa("wpnzCarico");
  Scrivi("edtMassa", 2);
  Mappa("wpnzCalcola");
  SelezionaVerifica();
  W<QPushButton>("JvSpeedButton1")->click();
  ASSERT_TRUE(stampata.has_value());
  EXPECT_EQ(stampata->Trova("PRLMassa")->Testo, "2.00");
  EXPECT_EQ(stampata->Trova("PRLFS")->Testo, "58.86");  // 1.5 * 19.62 / 0.5
}

TEST_F(AzioniPinza, ReportThatCannotBeWrittenIsReportedByName) {
  const CartellaDiLavoro cartella;
  // A folder where the report file should go: the file cannot be written.
  ASSERT_TRUE(QDir().mkdir(cartella.Percorso(QStringLiteral("default.pdf"))));
  const ApriUrlFinto apertura(QStringLiteral("file"));
  FinoAllaVerifica();
  SelezionaVerifica();
  W<QPushButton>("JvSpeedButton1")->click();
  ASSERT_EQ(messaggi.size(), 1);
  // Named with its full path: the user learns where the program wanted to write it.
  EXPECT_TRUE(
      messaggi.front().contains(QDir(QDir::currentPath()).absoluteFilePath(QStringLiteral("default.pdf"))))
      << messaggi.front().toStdString();
  EXPECT_TRUE(apertura.aperti.isEmpty());
}

// Reports of a named project are proposed under the project's name and the code, in its folder: a
// second report of another code keeps the first; Cancel writes nothing; Display PDF opens the last.
TEST_F(AzioniPinza, EachReportHasItsOwnFileAndDisplayPdfOpensTheLast) {
  const CartellaDiLavoro cartella;
  const QTemporaryDir progetti;
  const ApriUrlFinto apertura(QStringLiteral("file"));
  int catalogo = 0;
  mw->Contesto().Azioni().ApriCatalogo = [&](const core::ImpostazioniAzioni&, bool) {
    ++catalogo;
    return report::EsitoAzione{};
  };
  FinoAllaVerifica();
  SelezionaVerifica();
  ASSERT_GE(Griglia()->rowCount(), 3);
  dialoghi->FileSalva = {progetti.filePath(QStringLiteral("g1.pnz"))};
  Azione("SalvaCome1")->trigger();
  ASSERT_TRUE(dialoghi->Messaggi.isEmpty());

  const QString primo = progetti.filePath(QStringLiteral("g1 - QGPA020N006.pdf"));
  W<QPushButton>("JvSpeedButton1")->click();
  ASSERT_EQ(fileProposti, QStringList{primo});
  ASSERT_TRUE(QFileInfo(primo).isFile());
  const qint64 dimensionePrimo = QFileInfo(primo).size();

  Griglia()->setCurrentCell(2, 1);
  const std::string codice = mw->Stato().CodiceSelezionato;
  ASSERT_NE(codice, "QGPA020N006");
  const QString secondo =
      progetti.filePath(QStringLiteral("g1 - %1.pdf").arg(QString::fromStdString(codice)));
  W<QPushButton>("JvSpeedButton1")->click();
  ASSERT_EQ(fileProposti, QStringList({primo, secondo}));
  EXPECT_TRUE(QFileInfo(secondo).isFile());
  EXPECT_TRUE(QFileInfo(primo).isFile()) << "the second report replaced the first";
  EXPECT_EQ(QFileInfo(primo).size(), dimensionePrimo);
  ASSERT_EQ(apertura.aperti.size(), 2);

  // Cancel in the dialog: nothing written, nothing opened, the last report stays the second.
  mw->Contesto().Azioni().ScegliFileReport = [](QWidget*, const QString&, const QString&) {
    return QString();
  };
  const QStringList prima = QDir(progetti.path()).entryList(QDir::Files);
  W<QPushButton>("JvSpeedButton1")->click();
  EXPECT_EQ(QDir(progetti.path()).entryList(QDir::Files), prima);
  EXPECT_TRUE(QDir(cartella.Percorso(QString())).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(apertura.aperti.size(), 2);

  W<QPushButton>("btnURLCatPnz")->click();
  ASSERT_EQ(apertura.aperti.size(), 3);
  EXPECT_EQ(QFileInfo(apertura.aperti.back().toLocalFile()).canonicalFilePath(),
            QFileInfo(secondo).canonicalFilePath());
  EXPECT_EQ(catalogo, 0);
  EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

  // A report chosen under another name in the dialog is the one Display PDF opens next.
  const QString scelto = cartella.Percorso(QStringLiteral("scelto.pdf"));
  mw->Contesto().Azioni().ScegliFileReport = [&](QWidget*, const QString&, const QString&) { return scelto; };
  W<QPushButton>("JvSpeedButton1")->click();
  ASSERT_TRUE(QFileInfo(scelto).isFile());
  W<QPushButton>("btnURLCatPnz")->click();
  ASSERT_EQ(apertura.aperti.size(), 5);
  EXPECT_EQ(QFileInfo(apertura.aperti.back().toLocalFile()).canonicalFilePath(),
            QFileInfo(scelto).canonicalFilePath());
  // Gone from the disk: Display PDF is the online catalogue again.
  ASSERT_TRUE(QFile::remove(scelto));
  W<QPushButton>("btnURLCatPnz")->click();
  EXPECT_EQ(catalogo, 1);
  EXPECT_EQ(apertura.aperti.size(), 5);
}

TEST_F(AzioniPinza, ThreeDModelMenuPreferencesAndCatalogue) {
  FinoAllaVerifica();
  // No chosen code: the real action starts nothing and says nothing.
  ASSERT_TRUE(mw->Stato().CodiceSelezionato.empty());
  VoceKavo3D(0)->trigger();
  EXPECT_TRUE(messaggi.isEmpty());

  RegistraKavo3D();
  SelezionaVerifica();
  EXPECT_EQ(Bottone("JvSpeedButton2")->menu(), W<QMenu>("mnuKavo3D"));
  // Tags 0, 1, 2: preview, e-mail, download, each with the chosen code.
  const struct {
    QAction* voce;
    int tag;
    core::AzioneKavo3D azione;
  } casi[] = {{VoceKavo3D(0), 0, core::AzioneKavo3D::Anteprima},
              {VoceKavo3D(1), 1, core::AzioneKavo3D::Email},
              {VoceKavo3D(2), 2, core::AzioneKavo3D::Download}};
  for (const auto& c : casi) {
    kavo3d.clear();
    EXPECT_EQ(c.voce->data().toInt(), c.tag);
    c.voce->trigger();
    ASSERT_EQ(kavo3d.size(), 1u);
    EXPECT_EQ(kavo3d[0].azione, c.azione);
    EXPECT_TRUE(kavo3d[0].inglese);
    EXPECT_EQ(kavo3d[0].codice, "QGPA020N006");
  }
  kavo3d.clear();
  Azione("Preferenze1")->trigger();
  ASSERT_EQ(kavo3d.size(), 1u);
  EXPECT_EQ(kavo3d[0].azione, core::AzioneKavo3D::Preferenze);
  EXPECT_TRUE(messaggi.isEmpty());

  // Failures are shown, never silent.
  RegistraKavo3D({report::EsitoAzione::Stato::Fallito, QStringLiteral("Kavo3D could not be started")});
  VoceKavo3D(2)->trigger();
  Azione("Preferenze1")->trigger();
  bool inglese = false;
  mw->Contesto().Azioni().ApriCatalogo = [&](const core::ImpostazioniAzioni&, bool lingua) {
    inglese = lingua;
    return report::EsitoAzione{report::EsitoAzione::Stato::Fallito, QStringLiteral("no browser")};
  };
  W<QPushButton>("btnURLCatPnz")->click();
  EXPECT_TRUE(inglese);
  EXPECT_EQ(messaggi,
            QStringList({"Kavo3D could not be started", "Kavo3D could not be started", "no browser"}));
}

TEST_F(AzioniPinza, MissingModelFileIsReportedByName) {
  const QTemporaryDir vuota;
  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.CartellaDati = vuota.path();
  mw.reset();
  mw = std::make_unique<MainWindow>(catalogo, opzioni);
  // Start-up loads the two-jaw model and the type change the model of type 0 again.
  ASSERT_FALSE(messaggi.isEmpty());
  const QString file = QDir(vuota.path()).filePath(QStringLiteral("Parallele a due griffe.stl"));
  EXPECT_TRUE(messaggi.front().startsWith("Cannot load the 3D model ")) << messaggi.front().toStdString();
  EXPECT_TRUE(messaggi.front().contains(file)) << messaggi.front().toStdString();
  // The program goes on: the route still works without a model.
  messaggi.clear();
  ScegliDispositivo(0);
  ASSERT_EQ(messaggi.size(), 1);
  EXPECT_TRUE(messaggi.front().contains("Parallele a tre griffe.stl"));
  EXPECT_EQ(mw->Pannello().VistaModello()->Scena().Modello().Triangoli(), 0u);
}

// Captions of the gripper pages: Italian as built, English after the switch, and either language
// again whenever the language is switched later.
TEST_F(AzioniPinza, CaptionsInBothLanguages) {
  using A = AzioniPinza;
  struct Caso {
    std::function<QString(const A&)> testo;
    const char* italiano;
    const char* english;
  };
  const auto etichetta = [](const char* campo) {
    return [campo](const A& t) { return t.W<TLabeledFloatEdit>(campo)->EditLabel()->text(); };
  };
  const auto testo = [](const char* nome) {
    return [nome](const A& t) { return t.W<QAbstractButton>(nome)->text(); };
  };
  const auto titolo = [](const char* nome) {
    return [nome](const A& t) { return t.W<QGroupBox>(nome)->title(); };
  };
  const Caso casi[] = {
      {etichetta("edtMassa"), "Massa (kg)", "Mass (kg)"},
      {etichetta("edtPrS"), "Altezza area di presa S (mm)", "Clamping area height S (mm)"},
      {etichetta("edtCoeffAttr"), "Coeff. attrito", "Friction coefficient"},
      {titolo("grpAreaPresa"), " Area di presa ", " Picking area"},
      {titolo("grpEsempio"), "Esempio", "Example"},
      {etichetta("edtX"), "ax (mm)", "ax (mm)"},
      {etichetta("edtFz"), "Forza Z (N)", "Force Z (N)"},
      {etichetta("edtAy"), "AccY (m/s²)", "AccY (m/s²)"},
      {testo("btnRaggioY"), "Raggio Y (mm)", "Radius Y (mm)"},
      {[](const A& t) { return t.W<QLabel>("lblFamiglia")->text(); }, "Famiglia", "Family"},
      {[](const A& t) { return t.W<QLabel>("lblCorsa")->text(); }, "Corsa minima (mm)",
       "Minimum stroke (mm)"},
      {etichetta("edtPressione"), "Pressione (bar)", "Pressure (bar)"},
      {testo("btnPnzSelVer"), "Seleziona - Verifica", "Select - Verify"},
      {testo("JvSpeedButton1"), "Stampa Report", "Print Report"},
      {testo("JvSpeedButton2"), "Modello 3D", "3D model"},
      {testo("btnURLCatPnz"), "Visualizza PDF", "Display PDF"},
      {[](const A& t) { return t.VoceKavo3D(1)->text(); }, "e-mail", "e-mail"},
      // Built at run time from the grid's state: the header row.
      {[](const A& t) { return t.Griglia()->horizontalHeaderItem(1)->text(); }, "Famiglia", "Family"},
  };
  for (const bool inglese : {false, true}) {
    SCOPED_TRACE(inglese ? "built English" : "built Italian");
    Crea(inglese);
    for (const Caso& c : casi)
      EXPECT_EQ(c.testo(*this), QString::fromUtf8(inglese ? c.english : c.italiano)) << c.italiano;
    // Switched later, either way: every caption follows.
    mw->ApplicaLingua(!inglese);
    for (const Caso& c : casi)
      EXPECT_EQ(c.testo(*this), QString::fromUtf8(inglese ? c.italiano : c.english)) << c.italiano;
  }
  // The limits of the load page.
  EXPECT_EQ(W<TFloatEdit>("edtMassa")->Decimal(), 3);
  EXPECT_EQ(W<TFloatEdit>("edtMassa")->MaxValue(), 100000);
  EXPECT_EQ(W<TFloatEdit>("edtCoeffAttr")->MaxValue(), 1);
}

}  // namespace
}  // namespace sizerion::ui
