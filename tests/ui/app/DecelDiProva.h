#pragma once
// A main window with the sample catalogue of the build folder, driven along the shock absorber
// route as a user would: values are typed into the fields and accepted, buttons are clicked. The
// program's message boxes and the report are taken by the fixture instead of a user or a viewer.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/ColonnaUtilizzo.h"
#include "app/FinestraDiProva.h"
#include "app/MessaggiUtente.h"
#include "core/catalog/Catalogo.h"
#include "core/report/PaginaReport.h"
#include "widgets/CheckedComboBox.h"
#include "widgets/TLabeledFloatEdit.h"
#include "widgets/TVxChart.h"

namespace sizerion::ui {

class DecelDiProva : public FinestraDiProva {
 public:
  void SetUp() override {
    core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
    ImpostaFunzioneMessaggio([this](QWidget*, TipoMessaggio, const QString& testo) { messaggi << testo; });
    Crea(true);
  }
  void TearDown() override { ImpostaFunzioneMessaggio({}); }

  // A new window whose reports are kept here instead of being written and opened.
  void Crea(bool inglese) {
    FinestraDiProva::Crea(inglese);
    mw->Contesto().Azioni().StampaReport =
        [this](const core::PaginaReport& pagina, const report::SorgentiImmagini&, const QString& file, bool) {
          report = pagina;
          fileReport = file;
          return report::EsitoAzione{};
        };
  }

  TFloatEdit* Campo(const QString& nome) const { return W<TFloatEdit>(nome); }
  CheckedComboBox* Lista(const QString& nome) const { return W<CheckedComboBox>(nome); }
  QTableWidget* Griglia() const { return W<QTableWidget>(QStringLiteral("StringGridDec")); }
  TVxChart* Grafico() const { return qobject_cast<TVxChart*>(mw->Pannello().Grafico()); }
  QString Lettura(const QString& nome) const { return W<QLabel>(nome)->text(); }

  // Typing a value and leaving the field accepts it.
  static void Scrivi(TFloatEdit* campo, double valore) {
    campo->SetValue(valore);
    campo->Accept();
  }
  void Scrivi(const QString& campo, double valore) { Scrivi(Campo(campo), valore); }

  // The linear load of the tests: 3 kg hitting at 100 mm / 0.2 s × 1.5 = 0.75 m/s, Ek = 0.84375 J,
  // pushed by 100 N, 600 cycles/h. Every value is exact in the fields' decimals.
  struct Lineare {
    double massa = 3, corsa = 100, frequenza = 600, spinta = 100, tempo = 0.2, k = 1.5;
  };
  // The rotary load: 0.1 kg·m² turning 90° in 0.5 s, coefficient 1.5 (4.712 rad/s at impact), 10 Nm at
  // 200 mm (50 N, 0.942 m/s at the shock absorber), 300 cycles/h.
  struct Rotativo {
    double inerzia = 0.1, angolo = 90, frequenza = 300, coppia = 10, distanza = 200, tempo = 0.5, k = 1.5;
  };

  // From the first page to the load kind page, with an orientation chosen on the component page.
  void FinoAlTipo(const char* orientamento = "btnXy", bool positivo = true) {
    ScegliDispositivo(3);
    Avanti();
    Bottone(QString::fromLatin1(orientamento))->click();
    Bottone(positivo ? QStringLiteral("btnPos") : QStringLiteral("btnNeg"))->click();
    Avanti();
    ASSERT_EQ(Attiva(), "wdecTipo");
  }

  void ScriviLineare(const Lineare& l) {
    Scrivi(QStringLiteral("edtDecMassa"), l.massa);
    Scrivi(QStringLiteral("edtDecStroke"), l.corsa);
    Scrivi(QStringLiteral("edtDecNLin"), l.frequenza);
    Scrivi(QStringLiteral("edtDecFd"), l.spinta);
    Scrivi(QStringLiteral("edtDecTimeL"), l.tempo);
    Scrivi(QStringLiteral("edtDecKCoeffL"), l.k);
  }
  void ScriviRotativo(const Rotativo& r) {
    Scrivi(QStringLiteral("edtDecInerzia"), r.inerzia);
    Scrivi(QStringLiteral("edtDecStrokeAng"), r.angolo);
    Scrivi(QStringLiteral("edtDecNRot"), r.frequenza);
    Scrivi(QStringLiteral("edtDecCoppia"), r.coppia);
    Scrivi(QStringLiteral("edtDecD"), r.distanza);
    Scrivi(QStringLiteral("edtDecTimeR"), r.tempo);
    Scrivi(QStringLiteral("edtDecKCoeffR"), r.k);
  }

  // The whole route to the verification page.
  void FinoAllaVerificaLineare() { FinoAllaVerificaLineare(Lineare{}); }
  void FinoAllaVerificaLineare(const Lineare& l, const char* orientamento = "btnXy", bool positivo = true) {
    FinoAlTipo(orientamento, positivo);
    Scegli(QStringLiteral("rgTipoDeceleratore"), 0);
    Avanti();
    ASSERT_EQ(Attiva(), "wdecDatiLin");
    ScriviLineare(l);
    Avanti();
    ASSERT_EQ(Attiva(), "wdecCalcola");
  }
  void FinoAllaVerificaRotativa() { FinoAllaVerificaRotativa(Rotativo{}); }
  void FinoAllaVerificaRotativa(const Rotativo& r) {
    FinoAlTipo();
    Scegli(QStringLiteral("rgTipoDeceleratore"), 1);
    Avanti();
    ASSERT_EQ(Attiva(), "wdecDatiRot");
    ScriviRotativo(r);
    Avanti();
    ASSERT_EQ(Attiva(), "wdecCalcola");
  }

  void SelezionaVerifica() { W<QPushButton>(QStringLiteral("btnDecSelVer"))->click(); }
  // The user clicks a row of the grid.
  void ScegliRiga(int riga) { Griglia()->setCurrentCell(riga, 1); }
  void StampaReport() { W<QPushButton>(QStringLiteral("btnDecStampa"))->click(); }

  QStringList RigheMemo() const {
    const QString testo = Memo()->toPlainText();
    return testo.isEmpty() ? QStringList{} : testo.split(QLatin1Char('\n'));
  }

  // The grid as rows of cell texts (hidden header row included), the utilisation column left out.
  std::vector<std::vector<std::string>> Celle() const {
    const QTableWidget* g = Griglia();
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < g->rowCount(); ++r) {
      std::vector<std::string> riga;
      for (int c = 0; c < ColonneSenzaUtilizzo(g); ++c)
        riga.push_back(g->item(r, c) ? g->item(r, c)->text().toStdString() : std::string());
      out.push_back(riga);
    }
    return out;
  }

  // The rows the user sees selected.
  QList<int> RigheSelezionate() const {
    QList<int> righe;
    for (const QModelIndex& i : Griglia()->selectionModel()->selectedRows()) righe << i.row();
    return righe;
  }

  // A text of the last report page ("<missing>" for an item it does not have).
  std::string TestoReport(const char* nome) const {
    if (!report) return "<no report>";
    const core::ElementoReport* e = report->Trova(nome);
    return e ? e->Testo : "<missing>";
  }
  bool StampabileReport(const char* nome) const {
    const core::ElementoReport* e = report ? report->Trova(nome) : nullptr;
    return e && e->Stampabile;
  }

  // The catalogue's band of a model: (EtCurva, VImpMin) and (EtCurva, VImpMax).
  QList<QPointF> Banda(const std::string& codice, bool massimo) const {
    QList<QPointF> punti;
    for (const core::TDatiDecel& r : catalogo.DatiDecel) {
      if (r.Codice != codice) continue;
      for (std::size_t k = 0; k < r.EtCurva.size(); ++k)
        punti << QPointF(r.EtCurva[k], massimo ? r.VImpMax[k] : r.VImpMin[k]);
      break;
    }
    return punti;
  }

  QStringList messaggi;
  std::optional<core::PaginaReport> report;
  QString fileReport;
};

}  // namespace sizerion::ui
