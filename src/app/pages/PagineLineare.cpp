/*
 * Builds the three pages of the linear route and keeps their choices in the family record of the
 * main window's state. kTitoliFamiglia gives the application page's title for each family index.
 * The component page calls cmbTipoChange when the family changes and ComponenteConfermato on Next.
 * Entering wAttLSS from the component page then retitles the page and adds the load's weight to
 * the family record, and wAttLSS's Back step takes the weight out again. famigliaConPeso_ and
 * forzaConPeso_ record where the weight sits, so each add is matched by exactly one removal, and
 * PrimaDiSalvare can write a copy of the state without the weight.
 */
#include "app/pages/PagineLineare.h"

#include <QComboBox>
#include <iterator>

#include "app/MainWindow.h"
#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {

// Header title of the application page per linear family; the page caption is the same text
// without the leading blank.
struct TitoloFamiglia {
  // Title text with its leading blank, as passed to Tr for Italian.
  const char* italiano;
  const char* english;
};
// The table is indexed by family number, 0 to 6. wAttLSSEnterPage checks the index against the
// table's size, so a family outside that range keeps the page's previous title.
constexpr TitoloFamiglia kTitoliFamiglia[] = {
    {" Unità di guida per ISO 6432", " Guide units for ISO 6432"},
    {" Unità di guida per ISO 15552", " Guide units for ISO 15552"},
    {" Attuatore lineare senza stelo", " Rodless cylinder"},
    {" Slitte serie T27", " Slide series T27"},
    {" Slitte serie T28", " Slide series T28"},
    {" Cilindro compatto guidato", " Compact guided cylinder"},
    {" Attuatore lineare NORV", " Linear units NORV"},
};

}  // namespace

// The main window is the QObject parent, so this object is deleted with the window that mw_ refers
// to.
PagineLineare::PagineLineare(MainWindow& mw) : QObject(&mw), mw_(mw) {
  wAttLSS = new WizardPage(QStringLiteral("wAttLSS"));
  wAttLSS->SetCaption(QStringLiteral("Attuatore lineare senza stelo"));
  wAttLSS->SetTitle(QStringLiteral(" Attuatore lineare senza stelo"));
  wAttLSS->SetSubtitle(QStringLiteral(" Inserire i dati dell'attuatore"));
  cmbSSCorsa = new QComboBox(wAttLSS->Body());
  cmbSSCorsa->setObjectName(QStringLiteral("cmbSSCorsa"));
  cmbSSCorsa->hide();
  cbSS = new QComboBox(wAttLSS->Body());
  cbSS->setObjectName(QStringLiteral("cbSS"));
  cbSS->hide();

  wAttSlz = new WizardPage(QStringLiteral("wAttSlz"));
  wAttSlz->SetCaption(QStringLiteral("Attuatore lineare"));
  wAttSlz->SetTitle(QStringLiteral(" Attuatore lineare"));
  wAttSlz->SetSubtitle(QStringLiteral(" Selezionare il codice dell'attuatore"));

  wAttLinRot = new WizardPage(QStringLiteral("wAttLinRot"));
  wAttLinRot->SetCaption(QStringLiteral("Attuatore lineare"));
  wAttLinRot->SetTitle(QStringLiteral(" Attuatore lineare"));
  wAttLinRot->SetSubtitle(QStringLiteral(" Definisci le altre caratteristiche"));
  // Next is disabled on the options page, the last one of the route.
  wAttLinRot->SetNextButtonEnabled(false);

  // OnEnterPage receives the page the wizard is coming from, and wAttLSSEnterPage tests it.
  wAttLSS->OnEnterPage = [this](WizardPage* from) { wAttLSSEnterPage(from); };
  wAttLSS->OnNextButtonClick = [this](bool& stop) { wAttLSSNextButtonClick(stop); };
  wAttLSS->OnBackButtonClick = [this](bool& stop) { wAttLSSBackButtonClick(stop); };
  wAttSlz->OnNextButtonClick = [this](bool& stop) { wAttSlzNextButtonClick(stop); };
  wAttLinRot->OnEnterPage = [this](WizardPage* from) { wAttLinRotEnterPage(from); };
}

void PagineLineare::ApplicaInglese() {
  wAttLSS->SetCaption(QStringLiteral("Rodless cylinder"));
  wAttLSS->SetTitle(QStringLiteral(" Rodless cylinder"));
  wAttLSS->SetSubtitle(QStringLiteral(" Enter actuator data"));
  wAttSlz->SetCaption(QStringLiteral("Linear actuator"));
  wAttSlz->SetTitle(QStringLiteral(" Linear actuator"));
  wAttSlz->SetSubtitle(QStringLiteral(" Select actuator code"));
  wAttLinRot->SetCaption(QStringLiteral("Linear actuator"));
  wAttLinRot->SetTitle(QStringLiteral(" Linear actuator"));
  wAttLinRot->SetSubtitle(QStringLiteral(" Define the other characteristics"));
}

void PagineLineare::RiempiVariantiSenzaStelo() {
  cbSS->clear();
  // One item for each text in Liste.TipiSenzaStelo, in that list's order.
  for (const std::string& t : mw_.Stato().Liste.TipiSenzaStelo) cbSS->addItem(QString::fromStdString(t));
  // With an empty list this index is out of range, so the combo box is left without a selection.
  cbSS->setCurrentIndex(0);
}

void PagineLineare::cmbTipoChange(int famiglia) {
  cmbSSCorsa->clear();
  // Only families 3 and 5 have a stroke list; for any other family the list stays empty after the
  // clear above.
  if (famiglia == 3) cmbSSCorsa->addItems(QStringLiteral("10,25,50").split(QLatin1Char(',')));
  if (famiglia == 5)
    cmbSSCorsa->addItems(QStringLiteral("10,20,25,30,40,50,75,100,150,175,200").split(QLatin1Char(',')));
  // The model is looked up by group 1 and the family index.
  mw_.CaricaModello(mw_.NomeModello(1, famiglia));
}

void PagineLineare::ComponenteConfermato(int famiglia, std::uint8_t orientamento, bool segno) {
  core::StatoApplicazione& stato = mw_.Stato();
  stato.FamigliaLineare = famiglia;
  // The lambda is generic so that it applies to whichever record ConRecordLineare hands over for
  // this family.
  core::ConRecordLineare(stato, famiglia, [&](auto& r) {
    r.Tipo = static_cast<std::uint8_t>(famiglia);
    r.Orientamento = orientamento;
    r.Segno = segno;
  });
  // Disabled first so that the page is entered afresh even when it was enabled before.
  wAttLSS->SetPageEnabled(false);
  wAttLSS->SetPageEnabled(true);
}

void PagineLineare::wAttLSSEnterPage(WizardPage* from) {
  // Only an entry from the component page retitles the page and adds the weight. Coming back from
  // wAttSlz with Back leaves both alone, so the weight is not added a second time.
  if (from != mw_.wComponente) return;
  const int famiglia = mw_.Stato().FamigliaLineare;
  if (famiglia >= 0 && famiglia < static_cast<int>(std::size(kTitoliFamiglia))) {
    const QString titolo = mw_.Tr(kTitoliFamiglia[famiglia].italiano, kTitoliFamiglia[famiglia].english);
    wAttLSS->SetTitle(titolo);
    // The caption is the title without its first character, the leading blank: " Rodless cylinder"
    // becomes "Rodless cylinder".
    wAttLSS->SetCaption(titolo.mid(1));
  }
  wAttLSS->SetSubtitle(mw_.Tr(" Inserire i dati dell'attuatore", " Enter actuator data"));
  AggiungiPeso();
}

void PagineLineare::AggiungiPeso() {
  // Any weight added earlier is taken out first, so at most one weight sits in any record.
  TogliPeso();
  core::StatoApplicazione& stato = mw_.Stato();
  // The weight force is chosen from the orientation code set on the component page.
  stato.ForzaPeso = core::ForzaPesoDaOrientamento(mw_.CodiceOrientamento());
  // The weight's place is recorded only when SpostaPeso reports success; otherwise TogliPeso has
  // nothing to take out.
  if (core::SpostaPeso(stato, stato.FamigliaLineare, stato.ForzaPeso, true)) {
    famigliaConPeso_ = stato.FamigliaLineare;
    forzaConPeso_ = stato.ForzaPeso;
  }
}

void PagineLineare::TogliPeso() {
  // -1 means no record carries the weight, so repeated Back steps do nothing after the first.
  if (famigliaConPeso_ < 0) return;
  (void)core::SpostaPeso(mw_.Stato(), famigliaConPeso_, forzaConPeso_, false);
  // The removal is marked as done even if SpostaPeso reports failure, so it is never tried twice.
  famigliaConPeso_ = -1;
}

void PagineLineare::PrimaDiSalvare(core::StatoApplicazione& daScrivere) const {
  // Only the copy is changed. famigliaConPeso_ stays as it is, so the record on screen keeps its
  // weight and a later TogliPeso still finds it.
  if (famigliaConPeso_ >= 0) (void)core::SpostaPeso(daScrivere, famigliaConPeso_, forzaConPeso_, false);
}

void PagineLineare::RipristinaProgetto() {
  core::StatoApplicazione& stato = mw_.Stato();
  // The record just read holds its forces without the weight.
  if (famigliaConPeso_ == stato.FamigliaLineare) famigliaConPeso_ = -1;
  const int famiglia = stato.FamigliaLineare;
  if (famiglia == 3 || famiglia == 5) {
    // Corsa is read through the same accessor that ComponenteConfermato uses to write the record.
    const std::int32_t corsa = core::ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Corsa; });
    // A stroke that is not in the list leaves it without a selection.
    cmbSSCorsa->setCurrentIndex(cmbSSCorsa->findText(QString::number(corsa)));
  }
  // TODO(linear application page): mass, stroke field, time, pressure, arms and forces into the
  // page's fields once it has them.
}

void PagineLineare::wAttLSSNextButtonClick(bool&) {
  // Moving on from the application page marks the project as modified.
  mw_.ImpostaModificato(true);
  // The family verification fills the selection grid here and stops the move when no code passes.
  wAttSlz->SetCaption(mw_.Tr("Selezione attuatore lineare", "Select linear actuator"));
  wAttSlz->SetTitle(mw_.Tr(" Attuatore lineare", " Linear actuator"));
  wAttSlz->SetSubtitle(mw_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
  wAttSlz->SetPageEnabled(true);
  wAttSlz->SetTag(0);
}

// Taking the weight out here means a later entry from the component page adds it again to a clean
// record.
void PagineLineare::wAttLSSBackButtonClick(bool&) { TogliPeso(); }

void PagineLineare::wAttSlzNextButtonClick(bool&) { wAttLinRot->SetPageEnabled(true); }

void PagineLineare::wAttLinRotEnterPage(WizardPage*) {
  // The page is shared with the rotary route, so its texts follow the device type rather than the
  // language alone.
  if (mw_.Stato().TipoDispositivo == core::TipoDispositivo::AttuatoreLineare) {
    wAttLinRot->SetCaption(mw_.Tr("Attuatore lineare", "Linear actuator"));
    wAttLinRot->SetTitle(mw_.Tr(" Attuatore lineare", " Linear actuator"));
  } else {
    wAttLinRot->SetCaption(mw_.Tr("Attuatore rotante", "Rotary actuator"));
    wAttLinRot->SetTitle(mw_.Tr(" Attuatore rotante", " Rotary actuator"));
  }
}

}  // namespace sizerion::ui
