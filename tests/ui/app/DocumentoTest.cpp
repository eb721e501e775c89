// The project document across kinds and commands: a device choice of another kind, New, Open over
// any route, and the save question that can be cancelled.

#include <QFile>

#include "app/AttuatoreDiProva.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/devices/Dispositivi.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

using Risposta = DialoghiProgetto::Risposta;

std::string LeggiTutto(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

class Documento : public AttuatoreDiProva {
 public:
  // A sample project written as its file in the test's folder.
  QString Campione(const core::StatoApplicazione& stato, const char* nome) {
    const QString file = cartella.filePath(QString::fromLatin1(nome));
    core::ScriviProgetto(file.toStdString(), stato);
    return file;
  }
  QString Titolo(const QString& nome = {}) const {
    return QStringLiteral("Sizerion " SIZERION_VERSION " by Quandor") +
           (nome.isEmpty() ? QString() : QStringLiteral(" - ") + nome) + QStringLiteral("[*]");
  }
};

// A named gripper project, Main menu, the shock absorber chosen: the gripper file is never written
// with the shock absorber project, whatever the answer to the save question.
TEST_F(Documento, AnotherKindStartsAnUntitledDocument) {
  struct Caso {
    const char* perche;
    Risposta risposta;
    bool cambiato;      // the shock absorber is the document's kind afterwards
    bool salvatoPrima;  // g1.pnz was written again (with the gripper project) before the change
  };
  const Caso casi[] = {
      {"Cancel keeps the gripper project", Risposta::Annulla, false, false},
      {"No leaves the gripper file as it was", Risposta::No, true, false},
      {"Yes saves the gripper project first", Risposta::Si, true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    Crea(true);
    ScegliDispositivo(0);
    Avanti();
    Avanti();
    const QString g1 = cartella.filePath(QStringLiteral("g1.pnz"));
    QFile::remove(g1);
    dialoghi->FileSalva = {g1};
    Azione("SalvaCome1")->trigger();
    ASSERT_EQ(LeggiTutto(g1).substr(0, 1), std::string(1, '\0'));
    mw->Stato().Pinza.Massa = 2.5f;
    ImpostaModificato(true);
    const std::string primaDelCambio = core::ByteProgetto(mw->Stato());
    MenuPrincipale();

    dialoghi->Risposte = {c.risposta};
    ScegliDispositivo(3);
    ASSERT_EQ(dialoghi->Domande.size(), 1);
    EXPECT_TRUE(dialoghi->Domande[0].conAnnulla);
    EXPECT_EQ(LeggiTutto(g1) == primaDelCambio, c.salvatoPrima);
    if (!c.cambiato) {
      EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Pinza);
      EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), -1);
      EXPECT_EQ(Abilitate(), QStringList{"wApplicazione"});
      EXPECT_EQ(mw->Stato().NomeFileProgetto, g1.toStdString());
      EXPECT_EQ(mw->windowTitle(), Titolo(QStringLiteral("g1.pnz")));
      continue;
    }
    EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Deceleratore);
    EXPECT_TRUE(mw->Stato().SenzaNome);
    EXPECT_EQ(mw->windowTitle(), Titolo());
    Avanti();
    Avanti();
    Scegli("rgTipoDeceleratore", 0);
    Avanti();
    // Ctrl+S of the untitled shock absorber project is Save As with its own type.
    const std::string g1Prima = LeggiTutto(g1);
    dialoghi->FileSalva = {cartella.filePath(QStringLiteral("urto"))};
    Azione("Salva1")->trigger();
    ASSERT_EQ(dialoghi->Salvataggi.size(), 2);
    EXPECT_EQ(dialoghi->Salvataggi[1].filtri, QStringLiteral("Shock absorber file (*.dcl)"));
    EXPECT_EQ(dialoghi->Salvataggi[1].percorso, mw->Documento().CartellaLavoro());
    EXPECT_EQ(LeggiTutto(g1), g1Prima);
    EXPECT_EQ(LeggiTutto(cartella.filePath(QStringLiteral("urto.dcl"))).substr(0, 1), std::string(1, '\3'));
    EXPECT_EQ(mw->windowTitle(), Titolo(QStringLiteral("urto.dcl")));
  }
}

// An untitled project changes kind without a question: its records stay in the program.
TEST_F(Documento, UntitledProjectChangesKindWithoutAQuestion) {
  ScegliDispositivo(0);
  ImpostaModificato(true);
  ScegliDispositivo(2);
  EXPECT_TRUE(dialoghi->Domande.isEmpty());
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::AttuatoreRotante);
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente"}));
}

// New after a walk to the options page: everything is as in a window just started, and no page of
// the project before can be reached or printed.
TEST_F(Documento, NewIsTheStartState) {
  const QString ka = Campione(test::ProgettoRotanteCampione(0), "ka.art");
  dialoghi->FileApri = {ka};
  Azione("Apri1")->trigger();
  Avanti();
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wAttSlz");
  Avanti();
  ASSERT_EQ(Attiva(), "wAttLinRot");
  ASSERT_FALSE(mw->Stato().CodiceSelezionato.empty());

  dialoghi->Risposte = {Risposta::No};
  Azione("Nuovo1")->trigger();

  OpzioniAvvio opzioni;
  opzioni.DurataSplashMs = 0;
  opzioni.Inglese = true;
  auto fresca = std::make_unique<MainWindow>(catalogo, opzioni);
  EXPECT_TRUE(mw->Stato() == fresca->Stato()) << "the state is not that of a program just started";
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_EQ(Abilitate(), QStringList{"wApplicazione"});
  EXPECT_EQ(Mappate(), QStringList{"Application"});
  EXPECT_EQ(mw->windowTitle(), fresca->windowTitle());
  EXPECT_FALSE(mw->isWindowModified());
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
  EXPECT_TRUE(mw->Pannello().Vista3D()->isHidden());
  EXPECT_EQ(Righe(), QStringList{QString()});
  EXPECT_EQ(Campo("edtARInerzia")->Value(), fresca->findChild<TFloatEdit*>("edtARInerzia")->Value());
  EXPECT_EQ(Tipi()->currentIndex(), fresca->findChild<QComboBox*>("cmbTipo")->currentIndex());
  EXPECT_EQ(Componente().CodiceOrientamento(), fresca->Contesto().Componente().CodiceOrientamento());
  EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), -1);

  // The rotary route walked again lists from the start values, not from the file.
  ScegliDispositivo(2);
  Avanti();
  Avanti();
  EXPECT_EQ(Attiva(), "wAttRot");
}

// Opening a linear or rotary project lands on the route's pages whatever the wizard shows: Next
// goes on to the component page and the project's own page.
TEST_F(Documento, OpenWorksTheSameOnAnyRoute) {
  struct Caso {
    const char* perche;
    int dispositivo;  // the route shown before Open, -1 for the first page of a new window
    core::StatoApplicazione progetto;
    const char* nome;
    const char* pagina;  // the application page of the project's kind
  };
  const Caso casi[] = {
      {"rotary over the first page", -1, test::ProgettoRotanteCampione(0), "ka.art", "wAttRot"},
      {"rotary over the rotary route", 2, test::ProgettoRotanteCampione(0), "ka.art", "wAttRot"},
      {"rotary over the linear route", 1, test::ProgettoRotanteCampione(1), "kb.art", "wAttRot"},
      {"linear over the linear route", 1, test::ProgettoLineareCampione(2), "lss.aln", "wAttLSS"},
      {"linear over the rotary route", 2, test::ProgettoLineareCampione(6), "norv.aln", "wAttLSS"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    Crea(true);
    const QString file = Campione(c.progetto, c.nome);
    if (c.dispositivo >= 0) {
      FinoAllApplicazione(c.dispositivo, 0);
      ImpostaModificato(false);
    }
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    EXPECT_EQ(Attiva(), "wApplicazione");
    EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente"}));
    Avanti();
    EXPECT_EQ(Attiva(), "wComponente");
    Avanti();
    EXPECT_EQ(Attiva(), QString::fromLatin1(c.pagina));
  }
}

// Every "save first?" question has Cancel, and Cancel changes nothing: New and Open, also right
// after an Open.
TEST_F(Documento, CancelOfTheSaveQuestionChangesNothing) {
  const QString ka = Campione(test::ProgettoRotanteCampione(0), "ka.art");
  dialoghi->FileApri = {ka};
  Azione("Apri1")->trigger();
  ASSERT_TRUE(mw->Stato().Modificato);
  for (const char* comando : {"Nuovo1", "Apri1"}) {
    SCOPED_TRACE(comando);
    const core::StatoApplicazione prima = mw->Stato();
    const QStringList abilitate = Abilitate();
    dialoghi->Domande.clear();
    dialoghi->Risposte = {Risposta::Annulla};
    Azione(QString::fromLatin1(comando))->trigger();
    ASSERT_EQ(dialoghi->Domande.size(), 1);
    EXPECT_TRUE(dialoghi->Domande[0].conAnnulla);
    EXPECT_TRUE(dialoghi->Aperture.size() == 1) << "no Open dialog after Cancel";
    EXPECT_TRUE(mw->Stato() == prima);
    EXPECT_EQ(Abilitate(), abilitate);
    EXPECT_EQ(mw->windowTitle(), Titolo(QStringLiteral("ka.art")));
  }
  // Yes whose Save As is cancelled: nothing was saved, so nothing is dropped either.
  mw->Stato().SenzaNome = true;
  dialoghi->Risposte = {Risposta::Si};
  dialoghi->FileSalva = {QString()};
  const core::StatoApplicazione prima = mw->Stato();
  Azione("Nuovo1")->trigger();
  EXPECT_TRUE(mw->Stato() == prima);
}

// Every caption follows the project opened: the stroke of an angular gripper is in degrees, that of
// a parallel one in millimetres, whichever was opened before.
TEST_F(Documento, StrokeCaptionFollowsTheOpenedGripper) {
  struct Caso {
    const char* nome;
    std::uint8_t tipo;
    const char* didascalia;
  };
  const Caso casi[] = {{"angolare.pnz", 1, "Minimum stroke (°)"},
                       {"parallela.pnz", 0, "Minimum stroke (mm)"},
                       {"tre.pnz", 2, "Minimum stroke (mm)"},
                       {"ancora.pnz", 1, "Minimum stroke (°)"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    core::StatoApplicazione progetto;
    progetto.TipoDispositivo = core::TipoDispositivo::Pinza;
    progetto.Pinza.Tipo = c.tipo;
    progetto.Pinza.Statico = true;
    dialoghi->Risposte = {Risposta::No};
    dialoghi->FileApri = {Campione(progetto, c.nome)};
    Azione("Apri1")->trigger();
    dialoghi->Risposte.clear();
    EXPECT_EQ(W<QLabel>(QStringLiteral("lblCorsa"))->text(), QString::fromUtf8(c.didascalia));
  }
}

}  // namespace
}  // namespace sizerion::ui
