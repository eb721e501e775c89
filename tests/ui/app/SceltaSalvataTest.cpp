// The chosen row, code and options of a linear and a rotary project: saved with it, back on the
// selection and options pages after New and Open, a change of option marks the project modified,
// and a file whose saved choice is damaged opens its inputs and says the choice was not restored.

#include <QFile>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "app/AttuatoreDiProva.h"
#include "app/DialoghiFinti.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/project/Progetto.h"

namespace sizerion::ui {
namespace {

using SceltaSalvata = AttuatoreDiProva;

struct Caso {
  const char* nome;
  const char* file;
  // From the first page to the selection page with the project's inputs.
  std::function<void(SceltaSalvata&)> finoAllaSelezione;
  int riga;
  std::vector<std::pair<const char*, int>> opzioni;
};

void Rodless(SceltaSalvata& t) {
  t.FinoAllApplicazione(1, 2);
  t.Scrivi(QStringLiteral("edtSSMassa"), 5);
  t.Scrivi(QStringLiteral("edtSSCorsa"), 200);
  t.Scrivi(QStringLiteral("edthv"), 30);
  t.Scrivi(QStringLiteral("edtHr"), 20);
  t.Avanti();
}

void Hutr(SceltaSalvata& t) {
  const core::TDatiAR d = test::ProgettoRotanteCampione(3).DatiAR;
  t.FinoAllApplicazione(2, 3);
  t.Scrivi(QStringLiteral("edtARInerzia"), d.Inerzia);
  t.Scrivi(QStringLiteral("edtARCorsaAng"), d.CorsaAng);
  t.Scrivi(QStringLiteral("edtARTempo"), d.Tempo);
  t.Scrivi(QStringLiteral("edtARPress"), d.Press);
  t.Scrivi(QStringLiteral("edtARParA"), d.ParA);
  t.Scrivi(QStringLiteral("edtARParB"), d.ParB);
  t.Scrivi(QStringLiteral("edtARFa"), d.Fa);
  t.Scrivi(QStringLiteral("edtARFr"), d.Fr);
  t.Scrivi(QStringLiteral("edtARMApp"), d.MApp);
  t.Scrivi(QStringLiteral("edtARCr"), d.Cr);
  t.Avanti();
}

std::vector<Caso> Casi() {
  return {{"linear", "scelta.aln", Rodless, 1, {{"rgAttLinTip", 1}, {"rgAttLinGrn", 1}}},
          {"rotary", "scelta.art", Hutr, 0, {{"rgARPassAria", 2}, {"rgARVers", 1}}}};
}

// The items each group of the options page shows as chosen.
std::vector<int> Selezioni(const SceltaSalvata& t) {
  std::vector<int> voci;
  for (const core::GruppoOpzioni g : core::TuttiGruppiOpzioni())
    voci.push_back(t.Gruppo(QString::fromStdString(std::string(core::NomeGruppoOpzioni(g))))->ItemIndex());
  return voci;
}

TEST_F(SceltaSalvata, ChosenRowAndOptionsComeBackAfterNewAndOpen) {
  for (const Caso& c : Casi()) {
    SCOPED_TRACE(c.nome);
    Crea(true);
    c.finoAllaSelezione(*this);
    ASSERT_EQ(Attiva(), "wAttSlz");
    ASSERT_GT(Griglia()->rowCount(), c.riga);
    ScegliRiga(c.riga);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    const QString preset = Codice();
    for (const auto& [gruppo, voce] : c.opzioni) Opzione(QString::fromLatin1(gruppo), voce);
    const QString codice = Codice();
    ASSERT_NE(codice, preset);
    const std::vector<int> voci = Selezioni(*this);

    const QString file = cartella.filePath(QString::fromLatin1(c.file));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    ASSERT_FALSE(mw->Stato().Modificato);
    // Another option is a change of the project; choosing the saved one again and saving.
    const auto& [gruppo, voce] = c.opzioni.back();
    Opzione(QString::fromLatin1(gruppo), 0);
    EXPECT_TRUE(mw->Stato().Modificato);
    EXPECT_TRUE(mw->isWindowModified());
    Opzione(QString::fromLatin1(gruppo), voce);
    EXPECT_EQ(Codice(), codice);
    Azione("Salva1")->trigger();
    ASSERT_FALSE(mw->Stato().Modificato);

    Azione("Nuovo1")->trigger();
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    Avanti();
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    EXPECT_EQ(Griglia()->currentRow(), c.riga);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    EXPECT_EQ(Codice(), codice);
    EXPECT_EQ(mw->Stato().CodiceSelezionato, codice.toStdString());
    EXPECT_EQ(Selezioni(*this), voci);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();

    // Saved again as it stands, the file is the same.
    const QByteArray prima = [&] {
      QFile f(file);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      return f.readAll();
    }();
    Azione("Salva1")->trigger();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
  }
}

TEST_F(SceltaSalvata, DamagedChoiceOpensTheInputsAndSaysSo) {
  for (const Caso& c : Casi()) {
    SCOPED_TRACE(c.nome);
    Crea(true);
    c.finoAllaSelezione(*this);
    ScegliRiga(c.riga);
    Avanti();
    for (const auto& [gruppo, voce] : c.opzioni) Opzione(QString::fromLatin1(gruppo), voce);
    const QString codice = Codice();
    const core::StatoApplicazione salvato = mw->Stato();
    const QString file = cartella.filePath(QString::fromLatin1(c.file));
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    // The checksum's last byte changed.
    std::string dati = core::LeggiFileProgetto(file.toStdString());
    dati.back() = static_cast<char>(dati.back() ^ 1);
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(dati.data(), static_cast<qint64>(dati.size()));
    }

    Azione("Nuovo1")->trigger();
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    ASSERT_EQ(dialoghi->Messaggi.size(), 1);
    EXPECT_TRUE(dialoghi->Messaggi[0].testo.contains(QStringLiteral("the saved choice was not restored")))
        << dialoghi->Messaggi[0].testo.toStdString();
    EXPECT_EQ(mw->Stato().NomeFileProgetto, file.toStdString());
    EXPECT_FALSE(mw->Stato().Scelta);
    EXPECT_EQ(mw->Stato().DatiAR.Inerzia, salvato.DatiAR.Inerzia);
    EXPECT_EQ(mw->Stato().DatiAR.Tempo, salvato.DatiAR.Tempo);
    EXPECT_EQ(mw->Stato().DatiALSS.Massa, salvato.DatiALSS.Massa);
    Avanti();
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wAttSlz");
    EXPECT_EQ(Griglia()->currentRow(), 0);
    Avanti();
    ASSERT_EQ(Attiva(), "wAttLinRot");
    EXPECT_NE(Codice(), codice) << "the options are at their presets";
  }
}

}  // namespace
}  // namespace sizerion::ui
