#pragma once
// A main window with the sample catalogue of the build folder, driven along the linear and rotary
// routes as a user would: values typed into the fields and accepted, rows clicked, option items
// clicked. The program's message boxes are taken by the fixture instead of waiting for a click, and
// Print Report keeps the page it printed (the PDF is written as the program writes it).

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "app/FinestraDiProva.h"
#include "app/MessaggiUtente.h"
#include "core/catalog/Catalogo.h"
#include "core/report/PaginaReport.h"
#include "report/AzioniEsterne.h"
#include "report/RendererReport.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

class AttuatoreDiProva : public FinestraDiProva {
 public:
  void SetUp() override {
    core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
    ImpostaFunzioneMessaggio([this](QWidget*, TipoMessaggio, const QString& testo) { messaggi << testo; });
    Crea(true);
  }
  void TearDown() override { ImpostaFunzioneMessaggio({}); }

  // The window created again; Print Report keeps its page and writes the PDF into the test's folder.
  void Crea(bool inglese) {
    FinestraDiProva::Crea(inglese);
    stampata.reset();
    mw->Contesto().Azioni().StampaReport = [this](const core::PaginaReport& pagina,
                                                  const report::SorgentiImmagini& sorgenti, const QString&,
                                                  bool lingua) {
      (void)lingua;
      stampata = pagina;
      // Written as the program writes it; no viewer is started.
      report::ScriviPdf(pagina, sorgenti, Pdf());
      return report::EsitoAzione{};
    };
  }

  TFloatEdit* Campo(const QString& nome) const { return W<TFloatEdit>(nome); }
  TLabeledFloatEdit* CampoEtichettato(const QString& nome) const { return W<TLabeledFloatEdit>(nome); }
  QString Didascalia(const QString& campo) const { return CampoEtichettato(campo)->EditLabel()->text(); }
  QTableWidget* Griglia() const { return W<QTableWidget>(QStringLiteral("StringGridAtt")); }
  QString Codice() const { return W<QLabel>(QStringLiteral("pnlAttCod"))->text(); }

  // Typing a value and leaving the field accepts it.
  static void Scrivi(TFloatEdit* campo, double valore) {
    campo->SetValue(valore);
    campo->Accept();
  }
  void Scrivi(const QString& campo, double valore) { Scrivi(Campo(campo), valore); }
  // A choice of a drop-down list as the user makes it.
  void ScegliVoce(const QString& lista, int voce) {
    QComboBox* c = W<QComboBox>(lista);
    c->setCurrentIndex(voce);
    emit c->activated(voce);
  }
  // A click on row `riga` of the selection grid.
  void ScegliRiga(int riga) { Griglia()->setCurrentCell(riga, 0); }
  QStringList Righe() const {
    QStringList r;
    for (int i = 0; i < Griglia()->rowCount(); ++i)
      r << (Griglia()->item(i, 0) ? Griglia()->item(i, 0)->text() : QString());
    return r;
  }

  // From the first page to the application page of a device kind (1 linear, 2 rotary) and its type.
  void FinoAllApplicazione(int dispositivo, int tipo, const char* orientamento = "btnZx") {
    ScegliDispositivo(dispositivo);
    Avanti();
    ScegliTipo(tipo);
    Bottone(QString::fromLatin1(orientamento))->click();
    Avanti();
  }

  // The shown option groups and their items, as the page shows them.
  QStringList GruppiMostrati() const {
    QStringList nomi;
    for (RadioGroup* g : mw->findChildren<RadioGroup*>())
      if (g->objectName().startsWith(QStringLiteral("rg")) && g->isVisibleTo(Pagina("wAttLinRot")) &&
          Pagina("wAttLinRot")->isAncestorOf(g))
        nomi << g->objectName();
    return nomi;
  }
  // The user clicks item `voce` of an option group.
  void Opzione(const QString& gruppo, int voce) { Gruppo(gruppo)->Button(voce)->click(); }

  void StampaReport() { W<QPushButton>(QStringLiteral("btnStampaReportAtt"))->click(); }
  QString Pdf() const { return cartella.filePath(QStringLiteral("report.pdf")); }
  // The text of an item of the printed page (empty when the item is missing or not printed).
  std::string Stampato(std::string_view nome) const {
    if (!stampata) return {};
    const core::ElementoReport* e = stampata->Trova(nome);
    return e && e->Stampabile ? e->Testo : std::string();
  }

  QStringList messaggi;
  QTemporaryDir cartella;
  std::optional<core::PaginaReport> stampata;
};

}  // namespace sizerion::ui
