/*
 * Builds and drives the shock absorber verification page. The constructor lays out the shared
 * verification frame (filters, Select - Verify, Why not?, grid, action bar), adds a Compare button
 * and wires their signals. Select - Verify and project restore both end in MostraEsito, which
 * keeps the run's grid and checked models and fills the grid. A chosen row then writes the side
 * panel's memo, the chart's three series and the Limits panel. PrimaDiVerificare runs before every
 * run, Why not? and Compare, so the record matches what the screen shows.
 */
#include "app/routes/shock/PaginaVerificaDecel.h"

#include <QPushButton>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/routes/shock/ControlliDecel.h"
#include "app/shared/BarraAzioni.h"
#include "app/shared/CorniceVerifica.h"
#include "app/shared/DialogoConfronto.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/FiltroFamiglieCodici.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/TestiQt.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"
#include "core/project/Progetto.h"
#include "core/shock/SpiegazioneDecel.h"
#include "widgets/TVxChart.h"

namespace sizerion::ui {

namespace {

// The chart's series, in the order they are added.
constexpr int kSerieVImpMin = 0;
constexpr int kSerieVImpMax = 1;
constexpr int kSerieLavoro = 2;

// Engine points become chart points with total energy Et on x and impact velocity V on y, matching
// the axis titles set in ImpostaGrafico. An empty vector gives an empty list, which clears that
// series when drawn.
QList<QPointF> Punti(const std::vector<core::PuntoDecel>& punti) {
  QList<QPointF> out;
  out.reserve(static_cast<qsizetype>(punti.size()));
  for (const core::PuntoDecel& p : punti) out.append(QPointF(p.Et, p.V));
  return out;
}

}  // namespace

PaginaVerificaDecel::PaginaVerificaDecel(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wdecCalcola"), contesto) {
  // The route lists this page last (PercorsoDeceleratore::Pagine), so there is no page for Next to
  // go to.
  SetNextButtonEnabled(false);
  QWidget* corpo = Body();
  // The first lambda gives the frame the model list for a set of checked families, so the code
  // filter can be refilled. The second tells it whether the grid still holds a current run.
  const CorniceVerifica cornice = CostruisciCorniceVerifica(
      corpo,
      {"pnlComandiDec",
       {"lblDecFamiglia", "chkcmbdecFamiglia", "lblDecCodice", "chkcmbdecCodice"},
       "btnDecSelVer",
       "btnDecPercheNo",
       "StringGridDec",
       3,
       {"btnDecStampa", "btnDecModello3D", "mnuDecKavo3D", "btnURLCatDec"}},
      72, ctx_,
      [this](const std::vector<std::string>& famiglie) {
        return core::ElencoModelliDecel(ctx_.Catalogo().DatiDecel, famiglie);
      },
      [this] { return RisultatiCorrenti(); });
  filtro_ = cornice.Filtro;
  // The family and code lists sit on the commands strip, left of Select - Verify, which is placed
  // next at x 472.
  filtro_->Disponi(QRect(0, 34, 200, 28), QRect(216, 34, 240, 28));
  btnDecSelVer_ = cornice.SelezionaVerifica;
  btnDecSelVer_->setGeometry(472, 32, 170, 32);
  btnDecPercheNo_ = cornice.PercheNo;
  // "Why not?" above "Compare", beside Select - Verify: both stay on the page of a 1280 px window.
  btnDecPercheNo_->setGeometry(652, 0, 110, 30);
  // Compare is not part of the frame: it is a child of the frame's commands panel and stays off
  // until the grid marks a usable number of rows.
  btnDecConfronta_ = new QPushButton(cornice.Comandi);
  btnDecConfronta_->setObjectName(QStringLiteral("btnDecConfronta"));
  btnDecConfronta_->setGeometry(652, 34, 110, 30);
  btnDecConfronta_->setEnabled(false);
  grigliaDec_ = cornice.Griglia;
  barra_ = cornice.Barra;

  didascalie_.Pagina(this, "Verifica deceleratore", "Check shock absorber", " Verifica deceleratore",
                     " Check shock absorber", " Seleziona il modello di deceleratore",
                     " Select shock absorber model");
  DidascalieCorniceVerifica(cornice, didascalie_);
  didascalie_.Testo(btnDecConfronta_, "Confronta", "Compare");
  // Captions are first applied with false; the route's ApplicaLingua later sets the language
  // actually in use.
  ApplicaLingua(false);

  // A family change only stores the filter and marks the project. A code change also cuts the grid
  // (ModelliCambiati), because the grid belongs to the checked models of its run.
  connect(filtro_, &FiltroFamiglieCodici::FamiglieCambiate, this, &PaginaVerificaDecel::FamiglieCambiate);
  connect(filtro_, &FiltroFamiglieCodici::CodiciCambiati, this, &PaginaVerificaDecel::ModelliCambiati);
  connect(btnDecSelVer_, &QPushButton::clicked, this, [this] { SelezionaVerifica(); });
  connect(btnDecPercheNo_, &QPushButton::clicked, this, [this] { PercheNo(); });
  connect(btnDecConfronta_, &QPushButton::clicked, this, [this] { Confronta(); });
  // Compare is enabled only for a count of marked rows that DialogoConfronto accepts.
  connect(grigliaDec_, &GrigliaRisultati::MarcatiCambiati, this, [this](int quanti) {
    btnDecConfronta_->setEnabled(DialogoConfronto::NumeroConfrontabile(static_cast<std::size_t>(quanti)));
  });
  connect(grigliaDec_, &GrigliaRisultati::RigaScelta, this, &PaginaVerificaDecel::RigaScelta);

  // The chart of the side panel belongs to this page: shown while it is on screen. What the grid,
  // the chart and the memo showed belongs to the inputs of the last visit, which may have changed.
  OnEnterPage = [this](WizardPage*) {
    // inVista_ is set first, so that from here on a language change rewrites this page's memo in
    // the shared panel.
    inVista_ = true;
    TagliaGriglia();
    SvuotaGrafico();
    ctx_.Pannello().CancellaMemo();
    // The panel may hold no chart, so the chart is shown only when one was installed.
    if (ctx_.Pannello().GraficoInstallato()) ctx_.Pannello().MostraGrafico(true);
  };
  OnExitPage = [this](WizardPage*) {
    // The grid is kept on leaving; only the chart is hidden, so that other pages do not show it.
    inVista_ = false;
    if (ctx_.Pannello().GraficoInstallato()) ctx_.Pannello().MostraGrafico(false);
  };
}

// grafico_ is a QPointer, so a chart destroyed elsewhere reads as null and every draw below is
// skipped. The language is refreshed on every call. Series are added only to a chart that has
// none, so a second call keeps indexes 0, 1 and 2 as kSerie* expects.
void PaginaVerificaDecel::ImpostaGrafico(TVxChart* grafico) {
  grafico_ = grafico;
  if (grafico_) grafico_->SetEnglish(ctx_.Stato().Inglese);
  if (!grafico_ || grafico_->SeriesCount() > 0) return;
  // The same titles in both languages.
  grafico_->SetAxisTitles(QStringLiteral("Total Energy (Nm/C)"), QStringLiteral("Impact Velocity (m/s)"));
  grafico_->AddLineSeries(QStringLiteral("DecVImpMin_Et"), QColor(0, 0, 255), 2);
  grafico_->AddLineSeries(QStringLiteral("DecVImpMax_Et"), QColor(0, 0, 255), 2);
  grafico_->AddPointSeries(QStringLiteral("DecVImp_EtPoint"), QScatterSeries::MarkerShapeCircle,
                           QColor(255, 0, 0), 9);
}

void PaginaVerificaDecel::RicostruisciTesti() {
  const bool inglese = ctx_.Stato().Inglese;
  if (grafico_) grafico_->SetEnglish(inglese);
  // The header is rebuilt even without results: three fixed columns plus the utilisation column's
  // title in the current language.
  QStringList intestazione = ctx_.Tr("Codice,Modello,Taglia", "Code,Model,Size").split(QLatin1Char(','));
  intestazione << QString::fromStdString(core::TitoloUtilizzo(inglese));
  grigliaDec_->ScriviIntestazione(intestazione);
  // The names of the checks in the language now on, from the same run's inputs.
  if (!RisultatiCorrenti()) return;
  // Utilisation is recomputed from the record and modelliGriglia_, the models of the run on
  // screen, not from the filter's current checks.
  grigliaDec_->ScriviUtilizzo(core::UtilizzoDecel(ctx_.Catalogo(), ctx_.Stato().Decel, modelliGriglia_,
                                                  inglese, SeparatoreDecimale()));
  // The memo is the side panel's, shared with the other routes: only this page's own memo is rebuilt.
  if (inVista_) RiscriviMemo(grigliaDec_->currentRow());
}

void PaginaVerificaDecel::RiempiFamiglie() {
  const core::ListaSpuntata famiglie = core::FamiglieDecelIniziali();
  filtro_->ImpostaFamiglie(famiglie.Voci);
}

void PaginaVerificaDecel::RipristinaFiltri(const core::FiltriDecel& salvati) {
  filtro_->Ripristina(salvati.FamiglieTesto, salvati.FamiglieSpunte, salvati.CodiciTesto,
                      salvati.CodiciSpunte);
}

// Only the record and the modified mark change. The grid is not cut here; a change in the families
// reaches it through the code filter's own signal.
void PaginaVerificaDecel::FamiglieCambiate() {
  core::TDecel& d = ctx_.Stato().Decel;
  d.FamiglieTesto = filtro_->FamiglieTesto();
  d.FamiglieSpunte = filtro_->FamiglieSpunte();
  ctx_.ImpostaModificato(true);
}

// modelliGriglia_ no longer matches the checked codes, so the grid is cut, together with the
// Limits panel.
void PaginaVerificaDecel::ModelliCambiati() {
  core::TDecel& d = ctx_.Stato().Decel;
  d.CodiciTesto = filtro_->CodiciTesto();
  d.CodiciSpunte = filtro_->CodiciSpunte();
  TagliaGriglia();
  ctx_.ImpostaModificato(true);
}

// The screen is copied into Decel first, so the engine runs on what the pages show. The checked
// codes are then moved into modelliGriglia_ by MostraEsito.
void PaginaVerificaDecel::SelezionaVerifica() {
  if (PrimaDiVerificare) PrimaDiVerificare();
  std::vector<std::string> modelli = filtro_->CodiciSpuntati();
  const core::EsitoSelezioneVerificaDecel esito =
      core::SelezioneVerificaDecel(ctx_.Stato(), ctx_.Catalogo(), modelli, SeparatoreDecimale());
  MostraEsito(esito, std::move(modelli));
}

// The models come from the restored project record rather than from the filter, because the
// filter's handlers have not run during the restore.
void PaginaVerificaDecel::RipristinaSelezione(const core::FiltriDecel& salvati) {
  const core::EsitoSelezioneVerificaDecel esito =
      core::RipristinaSelezioneDecel(ctx_.Stato(), ctx_.Catalogo(), salvati, SeparatoreDecimale());
  // The run was on the stored checked models, which are back in the record now.
  MostraEsito(esito, core::ModelliDecelDaProgetto(ctx_.Stato()));
}

void PaginaVerificaDecel::MostraEsito(const core::EsitoSelezioneVerificaDecel& esito,
                                      std::vector<std::string> modelli) {
  // Keeps the run's grid for later row choices, limits and explanations; Griglia() exposes it.
  griglia_ = esito.Griglia;
  modelliGriglia_ = std::move(modelli);
  QStringList memo;
  for (const std::string& riga : esito.Scelta.Memo) memo << QString::fromStdString(riga);
  // Nothing listed: which models came closest, and where each stopped.
  std::vector<std::string> vicini;
  // No model passed (NumTrovati zero or below). Each candidate of the project is explained with
  // SpiegaDecel against the run's models, and the nearest ones become extra rows for the grid. The
  // reference captures are used only inside this call.
  if (griglia_.NumTrovati <= 0) {
    const core::Catalogo& catalogo = ctx_.Catalogo();
    const core::TDecel& decel = ctx_.Stato().Decel;
    const char separatore = SeparatoreDecimale();
    vicini = GrigliaRisultati::RigheVicini(core::TestoPiuVicini(
        core::PiuVicini(core::CandidatiDecelDaProgetto(ctx_.Stato(), catalogo),
                        [&](const std::string& codice) {
                          return core::SpiegaDecel(catalogo, decel, modelliGriglia_, codice, separatore);
                        }),
        ctx_.Stato().Inglese, separatore));
  }
  // The grid gets the memo lines, the cells, their model indexes, the count found, each model's
  // utilisation and the nearest models; the figure entry is left empty.
  grigliaDec_->MostraRisultati(memo,
                               {griglia_.Celle,
                                griglia_.Indici,
                                griglia_.NumTrovati,
                                core::UtilizzoDecel(ctx_.Catalogo(), ctx_.Stato().Decel, modelliGriglia_,
                                                    ctx_.Stato().Inglese, SeparatoreDecimale()),
                                std::move(vicini),
                                {}},  // no shock absorber figure is carried beyond its data
                               {}, core::LarghezzaColonnaDecel);
  // Goes through SelezionaRiga, so choosing the engine's row does not mark the project modified.
  SelezionaRiga(esito.Riga);
}

void PaginaVerificaDecel::PercheNo() {
  // The inputs on screen, as Select - Verify would take them.
  if (PrimaDiVerificare) PrimaDiVerificare();
  const core::Catalogo& catalogo = ctx_.Catalogo();
  // Decel is copied by value so the dialog's explanations keep the inputs as they were when it
  // opened. The catalogue is captured by reference, and the checked codes are taken from the
  // filter at that moment.
  const core::TDecel decel = ctx_.Stato().Decel;
  const char separatore = SeparatoreDecimale();
  DialogoPercheNo::Apri(
      this, core::CandidatiDecelDaProgetto(ctx_.Stato(), catalogo),
      [&catalogo, decel, modelli = filtro_->CodiciSpuntati(), separatore](const std::string& codice) {
        return core::SpiegaDecel(catalogo, decel, modelli, codice, separatore);
      },
      ctx_.Stato().Inglese, separatore);
}

void PaginaVerificaDecel::Confronta() {
  if (PrimaDiVerificare) PrimaDiVerificare();
  const core::Catalogo& catalogo = ctx_.Catalogo();
  const core::TDecel decel = ctx_.Stato().Decel;
  const char separatore = SeparatoreDecimale();
  DialogoConfronto::Apri(
      this,
      DialogoConfronto::CodiciDi(grigliaDec_->Marcati(),
                                 core::CandidatiDecelDaProgetto(ctx_.Stato(), catalogo)),
      [&catalogo, decel, modelli = filtro_->CodiciSpuntati(), separatore](const std::string& codice) {
        return core::SpiegaDecel(catalogo, decel, modelli, codice, separatore);
      },
      ctx_.Stato().Inglese, separatore);
}

void PaginaVerificaDecel::MostraLimiti(int riga) {
  const auto r = static_cast<std::size_t>(riga);
  // Row 0 is the header. Rows below 1, a run with nothing found, a row past Indici, or a negative
  // index (a row without a model) clear the panel. For example, row 3 with three indexes gives r =
  // 3 >= 3, so the panel is cleared.
  if (riga < 1 || griglia_.NumTrovati <= 0 || r >= griglia_.Indici.size() || griglia_.Indici[r] < 0) {
    ctx_.Pannello().CancellaLimiti();
    return;
  }
  const core::Catalogo& catalogo = ctx_.Catalogo();
  // A one-index list; the result is empty when that index is not among the candidates, and the
  // panel is then cleared.
  const std::vector<std::string> codice = DialogoConfronto::CodiciDi(
      {griglia_.Indici[r]}, core::CandidatiDecelDaProgetto(ctx_.Stato(), catalogo));
  const auto limiti =
      codice.empty() ? std::nullopt : core::CalcolaLimiti(ctx_.Stato(), catalogo, codice.front());
  if (limiti)
    ctx_.Pannello().MostraLimiti(*limiti, ctx_.Stato().Inglese, SeparatoreDecimale());
  else
    ctx_.Pannello().CancellaLimiti();
}

void PaginaVerificaDecel::SelezionaRiga(int riga) {
  // The flag brackets the grid's call, so RigaScelta, reached through the grid's signal with Qt's
  // direct connection, does not treat the program's own choice as a user change.
  rigaDelProgramma_ = true;
  grigliaDec_->SelezionaRiga(riga);
  rigaDelProgramma_ = false;
}

void PaginaVerificaDecel::RigaScelta(int riga) {
  // Rows beyond the ones on screen belong to no model (the grid was cut since).
  if (griglia_.NumTrovati > 0 && riga >= grigliaDec_->rowCount()) return;
  // A snapshot of the project's bytes before the choice; ScegliRigaDecel may store the chosen row
  // in the state, and only a real difference counts as a change.
  const std::string prima = core::ByteProgetto(ctx_.Stato());
  const core::RigaDecel scelta =
      core::ScegliRigaDecel(griglia_, riga, ctx_.Catalogo(), ctx_.Stato(), SeparatoreDecimale());
  // The project stores the chosen row: the user's choice of another one is a change to save.
  if (!rigaDelProgramma_ && core::ByteProgetto(ctx_.Stato()) != prima) ctx_.ImpostaModificato(true, false);
  // Memo, chart and limits are all refreshed from the same chosen row.
  ScriviMemo(scelta);
  DisegnaGrafico(scelta.Grafico);
  MostraLimiti(riga);
}

void PaginaVerificaDecel::ScriviMemo(const core::RigaDecel& scelta) {
  QStringList memo;
  for (const std::string& r : scelta.Memo) memo << QString::fromStdString(r);
  ctx_.Pannello().ScriviMemo(memo);
}

void PaginaVerificaDecel::RiscriviMemo(int riga) {
  // The same row chosen again stores the same choice: only the memo's language changes.
  ScriviMemo(core::ScegliRigaDecel(griglia_, riga, ctx_.Catalogo(), ctx_.Stato(), SeparatoreDecimale()));
}

void PaginaVerificaDecel::DisegnaGrafico(const core::GraficoDecel& g) {
  if (!grafico_) return;
  grafico_->SetPoints(kSerieVImpMin, Punti(g.VImpMin));
  grafico_->SetPoints(kSerieVImpMax, Punti(g.VImpMax));
  // The working point is optional; without it the series gets an empty list, so a previous point
  // does not stay drawn.
  grafico_->SetPoints(kSerieLavoro,
                      g.Lavoro ? QList<QPointF>{QPointF(g.Lavoro->Et, g.Lavoro->V)} : QList<QPointF>{});
}

void PaginaVerificaDecel::SvuotaGrafico() {
  if (grafico_) grafico_->SvuotaSerie();
}

void PaginaVerificaDecel::TagliaGriglia() {
  // The Limits panel is cleared too, because the row it described is gone; the memo and chart are
  // left as they are here.
  grigliaDec_->Taglia();
  ctx_.Pannello().CancellaLimiti();
}

bool PaginaVerificaDecel::RisultatiCorrenti() const { return grigliaDec_->RisultatiCorrenti(); }

std::optional<std::vector<core::RigaSpiegata>> PaginaVerificaDecel::RigheDaEsportare() const {
  // Nothing to export once the grid is cut. Otherwise the rows come from the record and the models
  // the grid was built from.
  if (!RisultatiCorrenti()) return std::nullopt;
  // The record and the models the grid was made of: a change of either cuts the grid.
  return core::SelezioneSpiegataDecel(ctx_.Catalogo(), ctx_.Stato().Decel, modelliGriglia_,
                                      ctx_.Stato().Inglese);
}

}  // namespace sizerion::ui
