/*
 * Creates the three action buttons of a route's last page as children of the given widget, and a
 * horizontal layout for them that the page places itself. Print Report runs the optional
 * PrimaDiStampare check, builds the report page through the static PreparaPagina, asks for a file
 * and writes it, then remembers the file in the context. Display PDF opens that remembered file
 * while it still exists, else the online catalogue. The 3D model menu maps tags 0-2 to the
 * 3D-model program's actions, refusing an options code that still has open positions. Each failure
 * is reported as a message and stops the action.
 */
#include "app/shared/BarraAzioni.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <array>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/Controlli.h"
#include "app/shared/Didascalie.h"
#include "core/actions/MessaggiAzioni.h"
#include "core/catalog/CodiceAperto.h"
#include "core/devices/Dispositivi.h"
#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "report/AzioniEsterne.h"
#include "widgets/WizardControl.h"

namespace sizerion::ui {

BarraAzioni::BarraAzioni(QWidget* parent, const Nomi& nomi, ContestoPagine& contesto)
    : QObject(parent), ctx_(contesto) {
  // The buttons are children of the parent widget, not of the bar. The bar itself is a QObject
  // child of the same widget, so all of them go with the page.
  stampa_ = new QPushButton(parent);
  stampa_->setObjectName(QString::fromLatin1(nomi.Stampa));
  modello_ = new QToolButton(parent);
  modello_->setObjectName(QString::fromLatin1(nomi.Modello));
  // InstantPopup: a click opens the menu at once; the button has no action of its own.
  modello_->setPopupMode(QToolButton::InstantPopup);
  modello_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  menu_ = new QMenu(modello_);
  menu_->setObjectName(QString::fromLatin1(nomi.Menu));
  // The same captions in both languages.
  const std::array<QAction*, 3> voci = {menu_->addAction(QStringLiteral("Preview")),
                                        menu_->addAction(QStringLiteral("e-mail")),
                                        menu_->addAction(QStringLiteral("Download"))};
  // Each item's tag is stored in its data and captured by its lambda. The order of voci gives 0
  // Preview, 1 e-mail and 2 Download, matching kAzioni in Kavo3D.
  for (int tag = 0; tag < 3; ++tag) {
    voci[static_cast<std::size_t>(tag)]->setData(tag);
    connect(voci[static_cast<std::size_t>(tag)], &QAction::triggered, this, [this, tag] { Kavo3D(tag); });
  }
  modello_->setMenu(menu_);
  catalogo_ = new QPushButton(parent);
  catalogo_->setObjectName(QString::fromLatin1(nomi.Catalogo));
  for (QWidget* b :
       {static_cast<QWidget*>(stampa_), static_cast<QWidget*>(modello_), static_cast<QWidget*>(catalogo_)}) {
    b->setMinimumSize(130, 30);
  }
  // The layout is created with no widget; the page fetches it through Layout() and installs it.
  layout_ = new QHBoxLayout;
  layout_->setSpacing(8);
  layout_->addWidget(stampa_);
  layout_->addWidget(modello_);
  layout_->addWidget(catalogo_);
  layout_->addStretch(1);

  CollegaAzione(stampa_, [this] { StampaReport(); });
  connect(catalogo_, &QPushButton::clicked, this, [this] { ApriCatalogo(); });
}

void BarraAzioni::Didascalie(ui::Didascalie& didascalie) {
  didascalie.Testo(stampa_, "Stampa Report", "Print Report");
  didascalie.Testo(modello_, "Modello 3D", "3D model");
  didascalie.Testo(catalogo_, "Visualizza PDF", "Display PDF");
}

// Static and given the context, so a report page can be prepared without a bar. A kind whose
// Report function is null gets a warning and no page.
std::optional<BarraAzioni::PaginaPronta> BarraAzioni::PreparaPagina(ContestoPagine& ctx) {
  const core::StatoApplicazione& stato = ctx.Stato();
  const core::Dispositivo& dispositivo = core::DatiDispositivo(stato.TipoDispositivo);
  if (!dispositivo.Report) {
    ctx.Messaggio(TipoMessaggio::Avviso, ctx.Tr("Il report di questo dispositivo non è ancora disponibile.",
                                                "The report of this device is not available yet."));
    return std::nullopt;
  }
  // The project's name only when the file is of this kind: a report never names another kind's file,
  // and neither does the name it is proposed under.
  std::string progetto = stato.SenzaNome
                             ? std::string()
                             : core::NomeProgettoReport(stato.TipoDispositivo, stato.NomeFileProgetto);
  const core::DatiCornice dati = report::DatiCorniceSistema(stato.Inglese, progetto);
  // The page is built from the state, the catalogue and the frame data. Its images come from the
  // data folder and the side panel's snapshot of the 3D view.
  return PaginaPronta{dispositivo.Report(stato, ctx.Catalogo(), dati),
                      {ctx.CartellaDati(), ctx.Pannello().CatturaVista()},
                      std::move(progetto)};
}

void BarraAzioni::StampaReport() {
  // PrimaDiStampare is optional: unset means go on, and false stops before any page is prepared.
  if (PrimaDiStampare && !PrimaDiStampare()) return;
  const core::StatoApplicazione& stato = ctx_.Stato();
  std::optional<PaginaPronta> pronta = PreparaPagina(ctx_);
  if (!pronta) return;
  const std::string& progetto = pronta->Progetto;
  const core::PaginaReport& pagina = pronta->Pagina;
  const report::SorgentiImmagini& sorgenti = pronta->Sorgenti;
  // Full names, so that a message says where the file is.
  const QString proposto =
      report::FileReportProposto(progetto, stato.CodiceSelezionato, QDir::currentPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  AzioniProgramma& azioni = ctx_.Azioni();
  const QString file =
      azioni.ScegliFileReport(ctx_.Wizard().window(), ctx_.Tr("Stampa Report", "Print Report"), proposto);
  if (file.isEmpty()) return;  // cancelled: nothing is written
  const report::EsitoAzione esito = azioni.StampaReport(pagina, sorgenti, file, stato.Inglese);
  if (esito.Fallita()) {
    ctx_.Messaggio(TipoMessaggio::Errore, esito.Messaggio);
    return;
  }
  // Remembered only after a successful write, so Display PDF opens only a report that exists.
  ctx_.ImpostaUltimoReport(file);
  // An untitled report the user let go where the program proposed, which is not the working folder:
  // the working folder could not be written.
  if (progetto.empty() && file == proposto &&
      QFileInfo(file).absolutePath() != QDir::current().absolutePath()) {
    ctx_.Messaggio(TipoMessaggio::Informazione,
                   ctx_.Tr("La cartella di lavoro non è scrivibile: il report è stato scritto in \"",
                           "The working folder cannot be written: the report was written to \"") +
                       QDir::toNativeSeparators(file) + QStringLiteral("\"."));
  }
}

void BarraAzioni::Kavo3D(int tag) {
  static constexpr core::AzioneKavo3D kAzioni[] = {core::AzioneKavo3D::Anteprima, core::AzioneKavo3D::Email,
                                                   core::AzioneKavo3D::Download};
  // Tags outside 0-2 are ignored, which keeps kAzioni from being read past its end.
  if (tag < 0 || tag > 2) return;
  const core::StatoApplicazione& stato = ctx_.Stato();
  // An actuator code with open positions is no item yet: its model would be of something nobody can
  // order. (The placeholder is the options page's; other kinds' codes are catalogue names.)
  const bool conOpzioni = core::DatiDispositivo(stato.TipoDispositivo).CodiceOpzioni != nullptr;
  // Only kinds with a non-null CodiceOpzioni have their code tested for open positions.
  if (conOpzioni && core::CodiceAperto(stato.CodiceSelezionato)) {
    ctx_.Messaggio(TipoMessaggio::Errore, QString::fromStdString(core::MessaggioCodiceAperto(
                                              stato.Inglese, stato.CodiceSelezionato)));
    return;
  }
  AzioniProgramma& azioni = ctx_.Azioni();
  const report::EsitoAzione esito =
      azioni.AvviaKavo3D(azioni.Impostazioni(), kAzioni[tag], stato.Inglese, stato.CodiceSelezionato);
  if (esito.Fallita()) ctx_.Messaggio(TipoMessaggio::Errore, esito.Messaggio);
}

void BarraAzioni::ApriCatalogo() {
  AzioniProgramma& azioni = ctx_.Azioni();
  // The last report written, while it is still there; else the online catalogue.
  const QString& ultimo = ctx_.UltimoReport();
  // A remembered report that is deleted or no longer a regular file falls back to the online
  // catalogue.
  const report::EsitoAzione esito = !ultimo.isEmpty() && QFileInfo(ultimo).isFile()
                                        ? azioni.ApriFile(ultimo, ctx_.Stato().Inglese)
                                        : azioni.ApriCatalogo(azioni.Impostazioni(), ctx_.Stato().Inglese);
  if (esito.Fallita()) ctx_.Messaggio(TipoMessaggio::Errore, esito.Messaggio);
}

}  // namespace sizerion::ui
