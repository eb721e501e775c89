/*
 * Builds the gripper verification page on a shared verification frame and drives the selection of
 * grippers. The forces come from the load, static and dynamic pages, read as they are on screen
 * through IngressiDaSchermo. Select - Verify copies those inputs into the record, asks the engine
 * for the admissible grippers, shows them with the memo and chooses row 1. Each accepted stroke or
 * pressure, and each change of codes, cuts the grid. RisultatiCurrenti, the text rebuild and the
 * export therefore act only on a grid that still matches the fields. griglia_ keeps the last
 * result, whose Indici turn grid rows into candidates for the limits panel and the chosen row.
 */
#include "app/routes/gripper/PaginaVerificaPinza.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/routes/gripper/PaginaCarico.h"
#include "app/routes/gripper/PaginaDimDinamico.h"
#include "app/routes/gripper/PaginaDimStatico.h"
#include "app/shared/BarraAzioni.h"
#include "app/shared/Controlli.h"
#include "app/shared/CorniceVerifica.h"
#include "app/shared/DialogoConfronto.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/FiltroFamiglieCodici.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/PaginaComponente.h"
#include "app/shared/TestiQt.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"
#include "core/project/Progetto.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaVerificaPinza::PaginaVerificaPinza(ContestoPagine& contesto, const PaginaCarico& carico,
                                         const PaginaDimStatico& statico, const PaginaDimDinamico& dinamico)
    : Pagina(QStringLiteral("wpnzCalcola"), contesto),
      carico_(carico),
      statico_(statico),
      dinamico_(dinamico) {
  // Next is disabled from construction, and nothing in this file enables it.
  SetNextButtonEnabled(false);
  QWidget* corpo = Body();
  // Two rows, so that the page fits a window 1280 pixels wide beside the 3D view: the filters, then
  // the stroke, the pressure and "Select - Verify".
  const CorniceVerifica cornice = CostruisciCorniceVerifica(
      corpo,
      {"pnlComandiPinza",
       {"lblFamiglia", "chkcmbpnzFamiglia", "lblCodice", "chkcmbpnzCodice"},
       "btnPnzSelVer",
       "btnPnzPercheNo",
       "StringGridPnz",
       4,
       {"JvSpeedButton1", "JvSpeedButton2", "mnuKavo3D", "btnURLCatPnz"}},
      128, ctx_,
      [this](const std::vector<std::string>& famiglie) {
        // The codes offered for the checked families depend on tipoFamiglie_. They follow
        // whichever of RiempiFamiglie or Scrivi ran last.
        return core::ElencoCodiciPinze(ctx_.Catalogo(), tipoFamiglie_, famiglie);
      },
      [this] { return RisultatiCorrenti(); });
  QWidget* comandi = cornice.Comandi;
  comandi->setMinimumWidth(520);
  filtro_ = cornice.Filtro;
  filtro_->Disponi(QRect(0, 30, 220, 28), QRect(240, 30, 270, 28));
  edtCorsa_ = Campo(comandi, "edtCorsa", 0, 92, 150);
  lblCorsa_ = edtCorsa_->EditLabel();
  lblCorsa_->setObjectName(QStringLiteral("lblCorsa"));
  // The stroke field starts disabled. AggiornaCampoCorsa enables it only once more than one code
  // is checked.
  edtCorsa_->setEnabled(false);
  edtPressione_ = Campo(comandi, "edtPressione", 170, 92, 130);
  btnPnzSelVer_ = cornice.SelezionaVerifica;
  btnPnzSelVer_->setGeometry(320, 89, 190, 32);
  btnPnzPercheNo_ = cornice.PercheNo;
  // "Why not?" and "Compare" beside Select - Verify stay on the page of a 1280 px window.
  btnPnzPercheNo_->setGeometry(520, 89, 110, 32);
  btnPnzConfronta_ = new QPushButton(comandi);
  btnPnzConfronta_->setObjectName(QStringLiteral("btnPnzConfronta"));
  btnPnzConfronta_->setGeometry(640, 89, 110, 32);
  btnPnzConfronta_->setDefault(false);
  // Compare starts disabled. MarcatiCambiati enables it whenever DialogoConfronto accepts the
  // number of marked rows.
  btnPnzConfronta_->setEnabled(false);

  grigliaPnz_ = cornice.Griglia;
  // Column 3 is the code column, matching the fourth header item (Codice/Code) that
  // ScriviIntestazione writes.
  grigliaPnz_->ImpostaColonnaCodice(3);
  grigliaPnz_->setMinimumHeight(120);
  // One line per gripper, as in a string grid: a long text is cut at its column's edge.
  grigliaPnz_->setWordWrap(false);
  grigliaPnz_->setTextElideMode(Qt::ElideNone);
  grigliaPnz_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows have a fixed height of the font's line height plus 8 pixels; for example, a 16 px line
  // gives 24 px rows.
  grigliaPnz_->verticalHeader()->setDefaultSectionSize(grigliaPnz_->fontMetrics().height() + 8);
  QHeaderView* testata = grigliaPnz_->horizontalHeader();
  // The header row is drawn by the header, whose section edges the user drags to resize a column and
  // whose click sorts the rows on screen (the grid's own).
  testata->setSectionResizeMode(QHeaderView::Interactive);
  testata->setHighlightSections(false);
  testata->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  barra_ = cornice.Barra;

  didascalie_.Pagina(this, "Verifica pinza", "Check gripper", " Verifica pinza", " Gripper verification",
                     " Seleziona le caratteristiche della pinza", " Select gripper characteristics");
  DidascalieCorniceVerifica(cornice, didascalie_);
  didascalie_.Etichetta(edtPressione_, "Pressione (bar)", "Pressure (bar)");
  didascalie_.Testo(btnPnzConfronta_, "Confronta", "Compare");
  ApplicaLingua(false);

  connect(filtro_, &FiltroFamiglieCodici::FamiglieCambiate, this, &PaginaVerificaPinza::FamiglieCambiate);
  connect(filtro_, &FiltroFamiglieCodici::CodiciCambiati, this, &PaginaVerificaPinza::CodiciCambiati);
  // The accepted stroke goes into Pinza at once, and the grid is cut. A list computed with the old
  // stroke would no longer match the field.
  connect(edtCorsa_, &TFloatEdit::OnAccept, this, [this] {
    ctx_.Stato().Pinza.CorsaRichiesta = static_cast<float>(edtCorsa_->Value());
    TagliaGriglia();
    ctx_.ImpostaModificato(true);
  });
  connect(edtPressione_, &TFloatEdit::OnAccept, this, [this] {
    ctx_.Stato().Pinza.Pressione = static_cast<float>(edtPressione_->Value());
    TagliaGriglia();
    ctx_.ImpostaModificato(true);
  });
  CollegaAzione(btnPnzSelVer_, [this] { SelezionaVerifica(); });
  CollegaAzione(btnPnzPercheNo_, [this] { PercheNo(); });
  CollegaAzione(btnPnzConfronta_, [this] { Confronta(); });
  connect(grigliaPnz_, &GrigliaRisultati::MarcatiCambiati, this, [this](int quanti) {
    // The count of marked rows comes with the signal. Compare is enabled or disabled on every
    // change of marks, not only on the first one.
    btnPnzConfronta_->setEnabled(DialogoConfronto::NumeroConfrontabile(static_cast<std::size_t>(quanti)));
  });
  connect(grigliaPnz_, &GrigliaRisultati::RigaScelta, this, &PaginaVerificaPinza::RigaScelta);

  // Entering the page cuts the grid and clears the chosen code. A list left from an earlier visit
  // is then not taken as current until Select - Verify runs again.
  OnEnterPage = [this](WizardPage*) {
    TagliaGriglia();
    ctx_.Stato().CodiceSelezionato.clear();
  };
}

void PaginaVerificaPinza::RicostruisciTesti() {
  ScriviIntestazione();
  // tipoCorsa_ 1 shows the stroke in degrees. Every other type, including 0, shows millimetres.
  lblCorsa_->setText(tipoCorsa_ == 1 ? ctx_.Tr("Corsa minima (°)", "Minimum stroke (°)")
                                     : ctx_.Tr("Corsa minima (mm)", "Minimum stroke (mm)"));
  // A text is never translated once built: the memo and the rows on screen are built again by the
  // engine, in the language now on, from the same inputs; the chosen row stays chosen.
  if (RisultatiCorrenti()) {
    // The current row is saved before MostraGriglia refills the grid, so it can be chosen again
    // afterwards.
    const int riga = grigliaPnz_->currentRow();
    const core::RisultatoForze forze = core::CalcolaForze(IngressiDaSchermo());
    const core::IngressiSelezionePinze ingressi = IngressiSelezione(forze.Fs);
    MostraGriglia(forze.Memo,
                  core::SelezionaPinze(ctx_.Catalogo(), ingressi.CodiciSpuntati, ingressi.Corsa,
                                       ingressi.Pressione, ingressi.L, ingressi.Fs, ctx_.Stato().Inglese),
                  ingressi);
    // Row 0 is the header, so any row below 1 (including -1 for no selection) falls back to the
    // first gripper.
    SelezionaRiga(riga < 1 ? 1 : riga);
  }
}

void PaginaVerificaPinza::MostraGriglia(const std::vector<std::string>& righeMemo, core::GrigliaPinze griglia,
                                        const core::IngressiSelezionePinze& ingressi) {
  QStringList memo;
  for (const std::string& riga : righeMemo) memo << QString::fromStdString(riga);
  griglia_ = std::move(griglia);
  // Nothing listed: which grippers came closest, and where each stopped.
  std::vector<std::string> vicini;
  // When nothing was admitted (NumTrovati zero or less), the near misses are worked out from all
  // of the project's candidates. Each one is explained on the same selection inputs.
  if (griglia_.NumTrovati <= 0) {
    const core::Catalogo& catalogo = ctx_.Catalogo();
    vicini = GrigliaRisultati::RigheVicini(core::TestoPiuVicini(
        core::PiuVicini(
            core::CandidatiPinzeDaProgetto(ctx_.Stato(), catalogo),
            [&](const std::string& codice) { return core::SpiegaPinza(catalogo, ingressi, codice); }),
        ctx_.Stato().Inglese, SeparatoreDecimale()));
  }
  // The grid's rows after the header, each with its gripper's checks: which were extrapolated.
  std::vector<std::string> estrapolazioni{std::string()};
  // Extrapolation rows are requested only when grippers were found. Otherwise the vector holds
  // only the header's empty entry.
  if (griglia_.NumTrovati > 0) {
    const std::vector<std::string> righe = core::EstrapolazioneRighe(
        core::SelezioneSpiegataPinze(ctx_.Catalogo(), ingressi, ctx_.Stato().Inglese), ctx_.Stato().Inglese);
    estrapolazioni.insert(estrapolazioni.end(), righe.begin(), righe.end());
  }
  // One call hands the grid the memo, the cells, Indici, the count, the utilisation column, the
  // near misses and the extrapolations. Everything is built from the same ingressi, so the columns
  // describe the same selection.
  grigliaPnz_->MostraRisultati(
      memo,
      {griglia_.Celle, griglia_.Indici, griglia_.NumTrovati,
       core::UtilizzoPinze(ctx_.Catalogo(), ingressi, ctx_.Stato().Inglese, SeparatoreDecimale()),
       std::move(vicini), std::move(estrapolazioni)},
      core::kLarghezzeColonnePinze, core::LarghezzaColonnaPredefinitaPinze);
}

void PaginaVerificaPinza::ScriviIntestazione() {
  QStringList intestazione =
      ctx_.Tr("Tipo,Famiglia,Descrizione,Codice", "Type,Family,Description,Code").split(QLatin1Char(','));
  // The fifth column's title comes from the engine in the current language, after the four fixed
  // titles.
  intestazione << QString::fromStdString(core::TitoloUtilizzo(ctx_.Stato().Inglese));
  grigliaPnz_->ScriviIntestazione(intestazione);
}

// Everything is read at call time: stroke and pressure from this page's fields, L from the load
// page, and fs as computed by the caller.
core::IngressiSelezionePinze PaginaVerificaPinza::IngressiSelezione(float fs) const {
  return {CodiciSpuntati(), static_cast<float>(edtCorsa_->Value()),
          static_cast<float>(edtPressione_->Value()), carico_.DistanzaL(), fs};
}

void PaginaVerificaPinza::PercheNo() {
  // The required force is computed again from the screen. Why not? therefore explains on the
  // fields as they are now, even after the grid was cut.
  const core::IngressiSelezionePinze ingressi = IngressiSelezione(core::CalcolaForze(IngressiDaSchermo()).Fs);
  const core::Catalogo& catalogo = ctx_.Catalogo();
  DialogoPercheNo::Apri(
      this, core::CandidatiPinzeDaProgetto(ctx_.Stato(), catalogo),
      [&catalogo, ingressi](const std::string& codice) {
        // The explanation lambda captures ingressi by value and the catalogue by reference.
        return core::SpiegaPinza(catalogo, ingressi, codice);
      },
      ctx_.Stato().Inglese, SeparatoreDecimale());
}

void PaginaVerificaPinza::Confronta() {
  // These are the same inputs as for Why not?, but the codes are only those of the marked rows,
  // looked up among the project's candidates.
  const core::IngressiSelezionePinze ingressi = IngressiSelezione(core::CalcolaForze(IngressiDaSchermo()).Fs);
  const core::Catalogo& catalogo = ctx_.Catalogo();
  DialogoConfronto::Apri(
      this,
      DialogoConfronto::CodiciDi(grigliaPnz_->Marcati(),
                                 core::CandidatiPinzeDaProgetto(ctx_.Stato(), catalogo)),
      [&catalogo, ingressi](const std::string& codice) {
        return core::SpiegaPinza(catalogo, ingressi, codice);
      },
      ctx_.Stato().Inglese, SeparatoreDecimale());
}

void PaginaVerificaPinza::MostraLimiti(int riga) {
  const auto r = static_cast<std::size_t>(riga);
  // Limits are shown only for a row past the header, in a grid that listed something, within
  // Indici and with a non-negative index. Row 0 or an index of -1 clears the panel instead.
  if (riga < 1 || griglia_.NumTrovati <= 0 || r >= griglia_.Indici.size() || griglia_.Indici[r] < 0) {
    ctx_.Pannello().CancellaLimiti();
    return;
  }
  const core::Catalogo& catalogo = ctx_.Catalogo();
  const std::vector<std::string> codice = DialogoConfronto::CodiciDi(
      {griglia_.Indici[r]}, core::CandidatiPinzeDaProgetto(ctx_.Stato(), catalogo));
  // The limits use the required stroke stored in Pinza, not the field. If the code lookup returns
  // nothing, there are no limits and the panel is cleared.
  const auto limiti = codice.empty() ? std::nullopt
                                     : core::CalcolaLimiti(ctx_.Stato(), catalogo, codice.front(),
                                                           ctx_.Stato().Pinza.CorsaRichiesta);
  if (limiti)
    ctx_.Pannello().MostraLimiti(*limiti, ctx_.Stato().Inglese, SeparatoreDecimale());
  else
    ctx_.Pannello().CancellaLimiti();
}

void PaginaVerificaPinza::ImpostaDidascaliaCorsa(int tipo) {
  tipoCorsa_ = tipo;
  RicostruisciTesti();
}

void PaginaVerificaPinza::RiempiFamiglie(int tipo) {
  // A negative type is stored as 0 but fills the filter with an empty family list.
  tipoFamiglie_ = static_cast<std::uint8_t>(tipo < 0 ? 0 : tipo);
  filtro_->ImpostaFamiglie(tipo < 0
                               ? std::vector<std::string>{}
                               : core::ElencoFamigliePinze(ctx_.Catalogo(), static_cast<std::uint8_t>(tipo)));
}

void PaginaVerificaPinza::FamiglieCambiate() {
  core::TPinza& p = ctx_.Stato().Pinza;
  p.FamiglieTesto = filtro_->FamiglieTesto();
  p.FamiglieSpunte = filtro_->FamiglieSpunte();
  ctx_.ImpostaModificato(true);
}

void PaginaVerificaPinza::CodiciCambiati() {
  // The stroke field is updated from the new checked-code count first. Then the lists go into the
  // record and the grid is cut.
  AggiornaCampoCorsa();
  core::TPinza& p = ctx_.Stato().Pinza;
  p.CodiciTesto = filtro_->CodiciTesto();
  p.CodiciSpunte = filtro_->CodiciSpunte();
  TagliaGriglia();
  ctx_.ImpostaModificato(true);
}

// With zero or one code checked, the stroke field is disabled. From two codes on, it can be
// edited.
void PaginaVerificaPinza::AggiornaCampoCorsa() { edtCorsa_->setEnabled(filtro_->NumeroCodiciSpuntati() > 1); }

void PaginaVerificaPinza::Scrivi(const core::TPinza& p) {
  // The restored families are the project's type's: a change of them lists that type's codes.
  tipoFamiglie_ = p.Tipo;
  // The stroke caption is the project's type's, whatever type was shown before.
  ImpostaDidascaliaCorsa(p.Tipo);
  filtro_->Ripristina(p.FamiglieTesto, p.FamiglieSpunte, p.CodiciTesto, p.CodiciSpunte);
  edtCorsa_->SetValue(p.CorsaRichiesta);
  edtPressione_->SetValue(p.Pressione);
  // The code list change did not run while the lists were restored; the stroke field follows the
  // restored marks as it would after the user's change.
  AggiornaCampoCorsa();
}

void PaginaVerificaPinza::TagliaGriglia() {
  // The limits panel is cleared too, since it described a row of the grid just cut.
  grigliaPnz_->Taglia();
  ctx_.Pannello().CancellaLimiti();
}

bool PaginaVerificaPinza::RisultatiCorrenti() const { return grigliaPnz_->RisultatiCorrenti(); }

std::optional<std::vector<core::RigaSpiegata>> PaginaVerificaPinza::RigheDaEsportare() const {
  // A cut grid gives nullopt. The export then offers no rows rather than pairing old rows with
  // changed inputs.
  if (!RisultatiCorrenti()) return std::nullopt;
  // The same inputs as the grid on screen: a current grid means none of them changed since.
  return core::SelezioneSpiegataPinze(
      ctx_.Catalogo(), IngressiSelezione(core::CalcolaForze(IngressiDaSchermo()).Fs), ctx_.Stato().Inglese);
}

// The three pages each fill their own fields of in. The rest comes from the state, the component
// page's orientation and sign, and the page's decimal separator.
core::IngressiForze PaginaVerificaPinza::IngressiDaSchermo() const {
  const core::StatoApplicazione& stato = ctx_.Stato();
  const PaginaComponente& componente = ctx_.Componente();
  core::IngressiForze in;
  carico_.LeggiIngressi(in);
  statico_.LeggiIngressi(in);
  dinamico_.LeggiIngressi(in);
  // Statico is taken from the record, which Next on the sizing choice page sets, not from any
  // field on screen.
  in.Statico = stato.Pinza.Statico;
  in.Raggio = stato.Raggio;
  in.Orientamento = componente.CodiceOrientamento();
  in.Segno = componente.SegnoPositivo();
  in.Inglese = stato.Inglese;
  in.SeparatoreDecimale = SeparatoreDecimale();
  return in;
}

std::vector<std::string> PaginaVerificaPinza::CodiciSpuntati() const { return filtro_->CodiciSpuntati(); }

void PaginaVerificaPinza::CopiaSchermoInPinza() {
  core::TPinza& p = ctx_.Stato().Pinza;
  carico_.Leggi(p);
  statico_.Leggi(p);
  dinamico_.Leggi(p);
  p.Orientamento = ctx_.Componente().CodiceOrientamento();
  p.Segno = ctx_.Componente().SegnoPositivo();
}

void PaginaVerificaPinza::SelezionaVerifica() {
  // The screen inputs go into Pinza before the engine call, which receives the state as well as
  // the inputs read here.
  CopiaSchermoInPinza();
  core::EsitoSelezioneVerifica esito =
      core::SelezioneVerificaPinza(ctx_.Stato(), ctx_.Catalogo(), IngressiDaSchermo(), CodiciSpuntati(),
                                   static_cast<float>(edtCorsa_->Value()),
                                   static_cast<float>(edtPressione_->Value()), carico_.DistanzaL());
  // The selection inputs use the force the engine just returned, so the utilisation and
  // extrapolation columns belong to the listed grippers.
  MostraGriglia(esito.Forze.Memo, std::move(esito.Griglia), IngressiSelezione(esito.Forze.Fs));
  // Row 1 is the first gripper. Going through SelezionaRiga flags the move as the program's, so it
  // does not set the modified mark.
  SelezionaRiga(1);
}

void PaginaVerificaPinza::RigaScelta(int riga) {
  // Rows beyond the ones on screen belong to no gripper (the grid was cut since).
  if (griglia_.NumTrovati > 0 && riga >= grigliaPnz_->rowCount()) return;
  // The project's bytes are compared before and after the choice. Choosing the row already chosen
  // leaves them equal and sets no mark; a move made by the program sets none either.
  const std::string prima = core::ByteProgetto(ctx_.Stato());
  core::ScegliRigaPinza(griglia_, riga, ctx_.Catalogo(), ctx_.Stato());
  MostraLimiti(riga);
  // The project stores the chosen row: the user's choice of another one is a change to save.
  if (!rigaDelProgramma_ && core::ByteProgetto(ctx_.Stato()) != prima) ctx_.ImpostaModificato(true, false);
}

void PaginaVerificaPinza::SelezionaRiga(int riga) {
  // The flag covers the grid's own selection. A RigaScelta that arrives during the call then
  // records the row but leaves the modified mark alone.
  rigaDelProgramma_ = true;
  grigliaPnz_->SelezionaRiga(riga);
  rigaDelProgramma_ = false;
}

}  // namespace sizerion::ui
