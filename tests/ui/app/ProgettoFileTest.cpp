// The project file commands of the main window: New, Open, Save, Save As, the save question and
// closing with unsaved changes.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <string>

#include "app/FinestraDiProva.h"
#include "app/routes/linear/PaginaAttLSS.h"
#include "core/catalog/Catalogo.h"
#include "core/linear/PaginaLineare.h"
#include "core/project/Progetto.h"
#include "widgets/TFloatEdit.h"

namespace sizerion::ui {
namespace {

using Risposta = DialoghiProgetto::Risposta;
using Gravita = DialoghiProgetto::Gravita;

std::string LeggiTutto(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void Scrivi(const QString& percorso, const std::string& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dati.data(), static_cast<qint64>(dati.size()));
}

std::int32_t Int32(const std::string& dati, std::size_t pos) {
  std::int32_t v = 0;
  if (pos + 4 <= dati.size()) std::memcpy(&v, dati.data() + pos, 4);
  return v;
}

float Single(const std::string& dati, std::size_t pos) {
  float v = 0;
  if (pos + 4 <= dati.size()) std::memcpy(&v, dati.data() + pos, 4);
  return v;
}

class ProgettoFile : public FinestraDiProva {
 public:
  void SetUp() override {
    FinestraDiProva::SetUp();
    ASSERT_TRUE(cartella.isValid());
  }
  QString Percorso(const QString& nome) const { return cartella.filePath(nome); }
  // Everything a refused file must leave as it was: the whole state and what the screen shows.
  struct Istantanea {
    core::StatoApplicazione stato;
    QString pagina, titolo;
    QStringList abilitate;
    int tipo, dispositivo;
    bool modificatoFinestra;
  };
  Istantanea Scatta() const {
    Istantanea i;
    i.stato = mw->Stato();
    i.pagina = Attiva();
    i.titolo = mw->windowTitle();
    i.abilitate = Abilitate();
    i.tipo = Tipi()->currentIndex();
    i.dispositivo = Gruppo("rgTipoDispositivo")->ItemIndex();
    i.modificatoFinestra = mw->isWindowModified();
    return i;
  }
  void AspettaUguale(const Istantanea& a) const {
    const Istantanea b = Scatta();
    EXPECT_TRUE(a.stato == b.stato) << "the state changed";
    EXPECT_EQ(a.pagina, b.pagina);
    EXPECT_EQ(a.titolo, b.titolo);
    EXPECT_EQ(a.abilitate, b.abilitate);
    EXPECT_EQ(a.tipo, b.tipo);
    EXPECT_EQ(a.dispositivo, b.dispositivo);
    EXPECT_EQ(a.modificatoFinestra, b.modificatoFinestra);
  }

  QTemporaryDir cartella;
};

// Each kind saved from its route: the component page's choices reach the file, the name typed
// without extension gets the kind's, and the project opens again onto the screen the kind restores.
TEST_F(ProgettoFile, EachKindSavesTheComponentChoicesAndOpensAgain) {
  struct Caso {
    const char* nome;
    std::function<void(ProgettoFile&)> percorso;  // walks the route from the first page
    const char* filtro;
    const char* estensione;
    std::string testa;  // the bytes the file starts with
    const char* paginaDopo;
    bool modificatoDopo;
    int voce;
    const char* orientamento;  // the button
    int codice;                // its orientation code
    bool segno;
  };
  const Caso casi[] = {
      // Linear: family 4 (T28), "Yz", "-": kind 1, family index 4, then Tipo, Orientamento, Segno.
      {"lineare",
       [](ProgettoFile& t) {
         t.ScegliDispositivo(1);
         t.Avanti();
         t.ScegliTipo(4);
         t.Bottone("btnYz")->click();
         t.Bottone("btnNeg")->click();
         t.Avanti();
       },
       "Linear actuator file (*.aln)", "aln", std::string("\x01\x04\x00\x00\x00\x04\x03\x00", 8),
       "wApplicazione", true, 4, "btnYz", 3, false},
      // Rotary: series KB, "Xz", "+": Serie, Orientamento, Segno.
      {"rotante",
       [](ProgettoFile& t) {
         t.ScegliDispositivo(2);
         t.Avanti();
         t.ScegliTipo(1);
         t.Bottone("btnXz")->click();
         t.Avanti();
       },
       "Rotary actuator file (*.art)", "art", std::string("\x02\x01\x01\x01", 4), "wApplicazione", true, 1,
       "btnXz", 1, true},
      // Shock absorber, rotary load: Tipo, Orientamento "Zy", Segno "+", Massa, then Lineare 0.
      {"urto",
       [](ProgettoFile& t) {
         t.ScegliDispositivo(3);
         t.Avanti();
         t.Bottone("btnZy")->click();
         t.Avanti();
         t.Scegli("rgTipoDeceleratore", 1);
         t.Avanti();
       },
       "Shock absorber file (*.dcl)", "dcl", std::string("\x03\x00\x05\x01\x00\x00\x00\x00\x00", 9),
       "wdecCalcola", false, 0, "btnZy", 5, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Crea(true);
    c.percorso(*this);
    dialoghi->FileSalva = {Percorso(QString::fromLatin1(c.nome))};
    Azione("SalvaCome1")->trigger();
    ASSERT_EQ(dialoghi->Salvataggi.size(), 1);
    EXPECT_EQ(dialoghi->Salvataggi[0].filtri, QString::fromLatin1(c.filtro));
    EXPECT_EQ(dialoghi->Salvataggi[0].estensione, QString::fromLatin1(c.estensione));
    EXPECT_EQ(dialoghi->Salvataggi[0].percorso, mw->Documento().CartellaLavoro());
    const QString file =
        Percorso(QString::fromLatin1(c.nome) + QLatin1Char('.') + QString::fromLatin1(c.estensione));
    const std::string dati = LeggiTutto(file);
    EXPECT_EQ(dati, core::ByteProgetto(mw->Stato()));
    EXPECT_EQ(dati.substr(0, c.testa.size()), c.testa);
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    EXPECT_FALSE(mw->Stato().Modificato);
    EXPECT_FALSE(mw->Stato().SenzaNome);
    EXPECT_EQ(mw->Stato().NomeFileProgetto, file.toStdString());
    EXPECT_EQ(mw->windowTitle(), QStringLiteral("Sizerion " SIZERION_VERSION " by Quandor - ") +
                                     QFileInfo(file).fileName() + QStringLiteral("[*]"));
    EXPECT_FALSE(mw->isWindowModified());

    // Other work in between: the records change, the screen goes back to the first page.
    const core::StatoApplicazione salvato = mw->Stato();
    Azione("Nuovo1")->trigger();
    mw->Stato().DatiSlittaT28 = {};
    mw->Stato().DatiAR = {};
    mw->Stato().Decel.Orientamento = 1;
    mw->Stato().TipoDispositivo = core::TipoDispositivo::Pinza;
    dialoghi->Risposte = {Risposta::No};
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    ASSERT_EQ(dialoghi->Aperture.size(), 1);
    EXPECT_EQ(dialoghi->Aperture[0].filtroScelto,
              QStringLiteral("Sizerion projects (*.pnz *.aln *.art *.dcl)"));
    EXPECT_EQ(dialoghi->Aperture[0].filtri, mw->Documento().FiltroApri());
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    // Opening a shock absorber project runs Select - Verify, whose energy update of a rotary load
    // sets the thrust from the torque and the distance: the one field that may differ from the file.
    core::StatoApplicazione riletto = mw->Stato();
    if (riletto.TipoDispositivo == core::TipoDispositivo::Deceleratore && !riletto.Decel.Lineare)
      riletto.Decel.Spinta = salvato.Decel.Spinta;
    EXPECT_EQ(core::ByteProgetto(riletto), dati);
    EXPECT_EQ(mw->Stato().TipoDispositivo, salvato.TipoDispositivo);
    EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), core::ByteTipo(salvato.TipoDispositivo));
    EXPECT_EQ(Tipi()->currentIndex(), c.voce);
    EXPECT_TRUE(Bottone(c.orientamento)->isChecked());
    EXPECT_EQ(Componente().CodiceOrientamento(), c.codice);
    EXPECT_EQ(Componente().SegnoPositivo(), c.segno);
    EXPECT_EQ(Attiva(), QString::fromLatin1(c.paginaDopo));
    EXPECT_EQ(mw->Stato().Modificato, c.modificatoDopo);
    EXPECT_EQ(mw->isWindowModified(), c.modificatoDopo);
    EXPECT_FALSE(mw->Pannello().Vista3D()->isHidden());
    EXPECT_TRUE(mw->windowTitle().contains(QFileInfo(file).fileName()));
  }
}

TEST_F(ProgettoFile, ShockAbsorberProjectEnablesItsRoute) {
  ScegliDispositivo(3);
  Avanti();
  Avanti();
  Scegli("rgTipoDeceleratore", 0);
  Avanti();
  dialoghi->FileSalva = {Percorso(QStringLiteral("lin.dcl"))};
  Azione("SalvaCome1")->trigger();
  MenuPrincipale();
  dialoghi->FileApri = {Percorso(QStringLiteral("lin.dcl"))};
  Azione("Apri1")->trigger();
  EXPECT_EQ(Abilitate(),
            QStringList({"wApplicazione", "wComponente", "wdecTipo", "wdecDatiLin", "wdecCalcola"}));
  EXPECT_EQ(Gruppo("rgTipoDeceleratore")->ItemIndex(), 0);
  EXPECT_EQ(Attiva(), "wdecCalcola");
}

TEST_F(ProgettoFile, NewAfterAChangeAsksAndStartsAgain) {
  ScegliDispositivo(0);
  Avanti();
  Bottone("btnYz")->click();
  Bottone("btnNeg")->click();
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzCarico");
  mw->Stato().Pinza.Massa = 3.5f;
  mw->Stato().CodiceSelezionato = "QP-32";

  dialoghi->Risposte = {Risposta::No};
  Azione("Nuovo1")->trigger();
  ASSERT_EQ(dialoghi->Domande.size(), 1);
  EXPECT_EQ(dialoghi->Domande[0].testo, QStringLiteral("Save current project"));
  EXPECT_TRUE(dialoghi->Domande[0].conAnnulla);
  EXPECT_TRUE(dialoghi->Salvataggi.isEmpty());
  // The records, the component page and the routing as the program starts.
  EXPECT_EQ(mw->Stato().Pinza, core::TPinza{});
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Pinza);
  EXPECT_TRUE(mw->Stato().SenzaNome);
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_TRUE(Bottone("btnZx")->isChecked());
  EXPECT_TRUE(Bottone("btnPos")->isChecked());
  EXPECT_EQ(Tipi()->currentIndex(), 0);
  EXPECT_TRUE(mw->Stato().CodiceSelezionato.empty());
  EXPECT_EQ(mw->Pannello().UltimoModelloRichiesto(), QStringLiteral("Parallele a due griffe"));
  EXPECT_EQ(Abilitate(), QStringList{"wApplicazione"});
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), -1);
  EXPECT_TRUE(mw->Pannello().Vista3D()->isHidden());
  EXPECT_EQ(mw->windowTitle(), QStringLiteral("Sizerion " SIZERION_VERSION " by Quandor[*]"));

  // Yes with no name yet: Save As is offered; cancelled, nothing was saved and New does not go on.
  ScegliDispositivo(0);
  Avanti();
  mw->Stato().Pinza.Massa = 4.5f;
  dialoghi->Risposte = {Risposta::Si};
  dialoghi->FileSalva = {QString()};
  Azione("Nuovo1")->trigger();
  EXPECT_EQ(dialoghi->Domande.size(), 2);
  EXPECT_EQ(dialoghi->Salvataggi.size(), 1);
  EXPECT_EQ(dialoghi->Salvataggi[0].filtri, QStringLiteral("Gripper file (*.pnz)"));
  EXPECT_EQ(mw->Stato().Pinza.Massa, 4.5f);
  EXPECT_EQ(Attiva(), "wComponente");

  // Saved: New asks nothing until something changes.
  ImpostaModificato(false);
  Azione("Nuovo1")->trigger();
  EXPECT_EQ(dialoghi->Domande.size(), 2);
  EXPECT_EQ(Attiva(), "wApplicazione");
}

// Whatever is wrong with the file, nothing changes and the user is told why, the file named.
TEST_F(ProgettoFile, RefusedFileChangesNothing) {
  struct Caso {
    const char* nome;
    std::string dati;  // empty with directory: a folder of that name
    bool cartella;
    Gravita gravita;
    const char* testo;  // the exact text, or null when it only has to name the file
  };
  const std::string pinzaTroncata = std::string(1, '\0') + std::string(60, '\0');
  // A gripper block whose first text announces more bytes than the file has.
  std::string testoLungo = std::string(86, '\0') + std::string("\xFF\xFF\xFF\x7F", 4) + "abc";
  // A whole gripper block (empty texts, row 0) whose load arm ParL is -Infinity.
  std::string infinito = std::string(86 + 4 * 4 + 4, '\0');
  infinito.replace(21, 4, std::string("\x00\x00\x80\xFF", 4));
  const Caso casi[] = {
      // A device kind the program does not have.
      {"tipo.pnz", std::string("\x09\x00\x00\x00", 4), false, Gravita::Errore, nullptr},
      // The gripper block cut in the middle of its numbers.
      {"troncato.pnz", pinzaTroncata, false, Gravita::Errore, nullptr},
      // A text length beyond the end of the file.
      {"lungo.pnz", testoLungo, false, Gravita::Errore, nullptr},
      // A linear project of an unknown family.
      {"famiglia.aln", std::string("\x01\x09\x00\x00\x00", 5), false, Gravita::Errore, nullptr},
      // A value that is not a finite number, which would pass every check.
      {"infinito.pnz", infinito, false, Gravita::Errore, nullptr},
      // A shock absorber project of an earlier version: 211 bytes.
      {"vecchio.dcl", std::string(1, '\x03') + std::string(210, '\0'), false, Gravita::Avviso,
       "File is not compatible with the current version."},
      {"vuoto.pnz", std::string(), false, Gravita::Errore, nullptr},
      {"cartella.pnz", std::string(), true, Gravita::Errore, nullptr},
      {"manca.pnz", std::string(), false, Gravita::Errore, nullptr},
  };
  ScegliDispositivo(0);
  Avanti();
  Avanti();
  mw->Stato().Pinza.Massa = 1.25f;
  mw->Stato().DatiAR.Inerzia = 0.5f;
  mw->Stato().Decel.Corsa = 12;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString file = Percorso(QString::fromLatin1(c.nome));
    if (c.cartella) {
      ASSERT_TRUE(QDir().mkpath(file));
    } else if (QString::fromLatin1(c.nome) != QStringLiteral("manca.pnz")) {
      Scrivi(file, c.dati);
    }
    const Istantanea prima = Scatta();
    dialoghi->Messaggi.clear();
    dialoghi->Risposte = {Risposta::No};
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    AspettaUguale(prima);
    ASSERT_EQ(dialoghi->Messaggi.size(), 1);
    const auto& m = dialoghi->Messaggi[0];
    EXPECT_EQ(m.gravita, c.gravita);
    EXPECT_TRUE((m.testo + m.dettaglio).contains(file)) << m.testo.toStdString();
    if (c.testo) {
      EXPECT_EQ(m.testo, QString::fromLatin1(c.testo));
    }
  }
}

TEST_F(ProgettoFile, FailedSaveKeepsTheOldFileAndTellsTheUser) {
  ScegliDispositivo(0);
  Avanti();
  Avanti();
  const QString buono = Percorso(QStringLiteral("buono.pnz"));
  dialoghi->FileSalva = {buono};
  Azione("Salva1")->trigger();  // no name yet: Save acts as Save As
  const std::string vecchio = LeggiTutto(buono);
  ASSERT_EQ(vecchio, core::ByteProgetto(mw->Stato()));

  mw->Stato().Pinza.Massa = 7.0f;
  ImpostaModificato(true);
  const QString cartellaPnz = Percorso(QStringLiteral("cartella.pnz"));
  ASSERT_TRUE(QDir().mkpath(cartellaPnz));
  Scrivi(cartellaPnz + QStringLiteral("/dentro.txt"), "x");
  struct Caso {
    const char* perche;
    QString file;
  };
  const Caso casi[] = {
      {"the folder does not exist", Percorso(QStringLiteral("manca/progetto.pnz"))},
      {"the name is that of a folder", cartellaPnz},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    dialoghi->Messaggi.clear();
    dialoghi->FileSalva = {c.file};
    Azione("SalvaCome1")->trigger();
    ASSERT_EQ(dialoghi->Messaggi.size(), 1);
    EXPECT_EQ(dialoghi->Messaggi[0].gravita, Gravita::Errore);
    EXPECT_TRUE(dialoghi->Messaggi[0].testo.contains(c.file)) << dialoghi->Messaggi[0].testo.toStdString();
    EXPECT_TRUE(dialoghi->Messaggi[0].testo.startsWith(QStringLiteral("The project was not saved")));
    EXPECT_TRUE(mw->Stato().Modificato);
    EXPECT_TRUE(mw->isWindowModified());
    // The project keeps its name, and every file stays as it was.
    EXPECT_EQ(mw->Stato().NomeFileProgetto, buono.toStdString());
    EXPECT_TRUE(mw->windowTitle().contains(QStringLiteral("buono.pnz")));
    EXPECT_EQ(LeggiTutto(buono), vecchio);
    EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("manca"))));
    EXPECT_TRUE(QFileInfo(cartellaPnz).isDir());
    EXPECT_EQ(LeggiTutto(cartellaPnz + QStringLiteral("/dentro.txt")), "x");
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"buono.pnz"});
  }
  // Save writes to the project's name again.
  Azione("Salva1")->trigger();
  EXPECT_EQ(LeggiTutto(buono), core::ByteProgetto(mw->Stato()));
  EXPECT_NE(LeggiTutto(buono), vecchio);
  EXPECT_FALSE(mw->Stato().Modificato);
}

// Closing with unsaved changes asks, by any of the three ways out.
TEST_F(ProgettoFile, QuittingWithChangesAsks) {
  struct Caso {
    const char* perche;
    QList<Risposta> risposte;
    QStringList file;  // answers of the Save As dialog
    bool restaAperta;
    int messaggi;
  };
  const Caso casi[] = {
      {"Cancel keeps the program open", {Risposta::Annulla}, {}, true, 0},
      {"Yes with Save As cancelled keeps it open", {Risposta::Si}, {QString()}, true, 0},
      {"Yes with a failed save keeps it open",
       {Risposta::Si},
       {QStringLiteral("/nessuna/cartella/p.pnz")},
       true,
       1},
      {"No closes without saving", {Risposta::No}, {}, false, 0},
      {"Yes saves, then closes", {Risposta::Si}, {QStringLiteral("@/uscita.pnz")}, false, 0},
  };
  const std::function<void()> uscite[] = {
      [this] { mw->close(); },
      [this] { Azione("Esci1")->trigger(); },
      [this] { Wizard()->CancelButton()->click(); },
  };
  int n = 0;
  for (const Caso& c : casi) {
    for (const auto& esci : uscite) {
      SCOPED_TRACE(std::string(c.perche) + ", way out " + std::to_string(n % 3));
      Crea(true);
      mw->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
      ScegliDispositivo(2);
      dialoghi->Risposte = c.risposte;
      for (const QString& f : c.file)
        dialoghi->FileSalva << (f.startsWith(QLatin1Char('@')) ? cartella.path() + f.mid(1) : f);
      esci();
      ASSERT_EQ(dialoghi->Domande.size(), 1);
      EXPECT_EQ(dialoghi->Domande[0].testo, QStringLiteral("Save current project"));
      EXPECT_TRUE(dialoghi->Domande[0].conAnnulla);
      EXPECT_EQ(mw->isVisible(), c.restaAperta);
      EXPECT_EQ(dialoghi->Messaggi.size(), c.messaggi);
      ++n;
    }
  }
  EXPECT_TRUE(QFileInfo::exists(Percorso(QStringLiteral("uscita.pnz"))));
}

// The linear forces go into files without the load's weight, whichever page the save comes from, and
// the weight is never taken out or added twice.
TEST_F(ProgettoFile, LinearFilesHoldTheForcesWithoutTheWeight) {
  struct Caso {
    const char* perche;
    std::function<void(ProgettoFile&)> prima;  // from the application page of family 2, weight on L
    float forzaL;                              // the record after the steps
  };
  const Caso casi[] = {
      {"saved on the application page", [](ProgettoFile&) {}, 103.1f},
      {"saved on the selection page", [](ProgettoFile& t) { t.Avanti(); }, 103.1f},
      {"saved on the component page after Back", [](ProgettoFile& t) { t.Indietro(); }, 5.0f},
      {"saved on the first page after a jump through the route map",
       [](ProgettoFile& t) { t.Mappa("wApplicazione"); }, 103.1f},
      {"entered again from the component page without Back",
       [](ProgettoFile& t) {
         t.Mappa("wComponente");
         t.Avanti();
       },
       103.1f},
      {"saved after Main menu", [](ProgettoFile& t) { t.MenuPrincipale(); }, 103.1f},
  };
  // The selection page is reached only with codes to list.
  core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    Crea(true);
    ScegliDispositivo(1);
    Avanti();
    ASSERT_EQ(Componente().CodiceOrientamento(), 4);
    // The mass on the page goes into the family's record when the page is entered; the forces are
    // the family record's own.
    W<TFloatEdit>("edtSSMassa")->SetValue(10);
    mw->Stato().DatiALSS.ForzaL = 5;
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLSS");
    EXPECT_EQ(mw->Stato().ForzaPeso, 0);
    EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 103.1f);
    c.prima(*this);
    EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, c.forzaL);
    const QString file = Percorso(QStringLiteral("peso%1.aln").arg(n++));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    const std::string dati = LeggiTutto(file);
    ASSERT_EQ(dati.size(), 46u);
    EXPECT_EQ(Single(dati, 5 + 9), 10.0f);  // Massa
    EXPECT_EQ(Single(dati, 5 + 21), 5.0f);  // ForzaL, the weight taken out exactly once
    // The record on screen keeps what it had.
    EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, c.forzaL);
  }
}

TEST_F(ProgettoFile, WeightGoesOnTheForceOfTheOrientation) {
  struct Caso {
    const char* perche;
    int famiglia;
    const char* orientamento;
    std::uint8_t forzaPeso;
    std::size_t offsetForza;  // of the force in the file that carries the weight, 0 for none
  };
  const Caso casi[] = {
      // "Xy": on G of the ISO guide units (L, G, F after Press).
      {"ISO 6432, Xy", 0, "btnXy", 2, 5 + 23},
      // "Yz": on F of the T28 slides.
      {"T28, Yz", 4, "btnYz", 1, 5 + 27},
      // "Zy": on L, which the linear units NORV call Fy.
      {"NORV, Zy", 6, "btnZy", 0, 5 + 23},
      // The T27 slides have only F: "Xy" adds no weight at all.
      {"T27, Xy", 3, "btnXy", 2, 0},
  };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.perche);
    Crea(true);
    ScegliDispositivo(1);
    Avanti();
    ScegliTipo(c.famiglia);
    Bottone(c.orientamento)->click();
    W<TFloatEdit>("edtSSMassa")->SetValue(2);
    // The record as entering the page leaves it before the weight: the page's values, the stroke
    // list showing the record's stroke (none for a new record).
    const std::string senzaPeso = core::ByteProgetto([&] {
      core::StatoApplicazione s = mw->Stato();
      s.TipoDispositivo = core::TipoDispositivo::AttuatoreLineare;
      s.FamigliaLineare = c.famiglia;
      core::ValoriPaginaLineare v = W<PaginaAttLSS>("wAttLSS")->Leggi();
      if (c.famiglia == 3) v.VoceCorsa.reset();
      core::CopiaPaginaInRecord(s, c.famiglia, v);
      return s;
    }());
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLSS");
    EXPECT_EQ(mw->Stato().ForzaPeso, c.forzaPeso);
    EXPECT_EQ(W<PaginaAttLSS>("wAttLSS")->FamigliaConPeso(), c.offsetForza ? c.famiglia : -1);
    const QString file = Percorso(QStringLiteral("forza%1.aln").arg(n++));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    const std::string dati = LeggiTutto(file);
    // Tipo, Orientamento and Segno come from the component page's Next; the rest as before it.
    ASSERT_EQ(dati.size(), senzaPeso.size());
    EXPECT_EQ(dati.substr(8), senzaPeso.substr(8));
    if (c.offsetForza) {
      // The record holds the force as computed, 2 kg × 9.81 = 19.62 N (its field shows 19.62).
      EXPECT_EQ(Single(core::ByteProgetto(mw->Stato()), c.offsetForza), 19.62f);
      EXPECT_EQ(Single(dati, c.offsetForza), 0.0f);
    }
  }
}

// A linear project just opened holds no weight: saving it again writes its forces unchanged.
TEST_F(ProgettoFile, OpenedLinearProjectIsSavedAsItWasRead) {
  ScegliDispositivo(1);
  Avanti();
  W<TFloatEdit>("edtSSMassa")->SetValue(10);
  mw->Stato().DatiALSS.ForzaL = 5;  // the page shows the family record's forces
  Avanti();
  const QString file = Percorso(QStringLiteral("di nuovo.aln"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  const std::string primo = LeggiTutto(file);
  dialoghi->FileApri = {file};
  Azione("Apri1")->trigger();
  EXPECT_EQ(mw->Stato().DatiALSS.ForzaL, 5.0f);
  EXPECT_EQ(W<PaginaAttLSS>("wAttLSS")->FamigliaConPeso(), -1);
  Azione("Salva1")->trigger();
  EXPECT_EQ(LeggiTutto(file), primo);
  EXPECT_EQ(Int32(primo, 1), 2);
}

// The stroke list of the T27 slides and compact guided cylinders shows the stored stroke again.
TEST_F(ProgettoFile, StrokeListShowsTheStoredStroke) {
  struct Caso {
    int famiglia;
    std::int32_t corsa;
    int voce;  // -1: not in the list
  };
  const Caso casi[] = {{3, 25, 1}, {5, 175, 9}, {5, 33, -1}};
  int n = 0;
  for (const Caso& c : casi) {
    Crea(true);
    ScegliDispositivo(1);
    Avanti();
    ScegliTipo(c.famiglia);
    Avanti();
    mw->Stato().DatiSlittaT27.Corsa = c.corsa;
    mw->Stato().DatiCilindroCG.Corsa = c.corsa;
    const QString file = Percorso(QStringLiteral("corsa%1.aln").arg(n++));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    W<QComboBox>("cmbSSCorsa")->setCurrentIndex(0);
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    EXPECT_EQ(W<QComboBox>("cmbSSCorsa")->currentIndex(), c.voce) << c.famiglia << " " << c.corsa;
  }
}

}  // namespace
}  // namespace sizerion::ui
