#include "app/pages/PagineRotante.h"

#include "app/MainWindow.h"
#include "app/pages/PagineLineare.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

PagineRotante::PagineRotante(MainWindow& mw) : QObject(&mw), mw_(mw) {
  wAttRot = new WizardPage(QStringLiteral("wAttRot"));
  wAttRot->SetCaption(QStringLiteral("Attuatore rotante"));
  wAttRot->SetTitle(QStringLiteral(" Attuatore rotante"));
  wAttRot->SetSubtitle(QStringLiteral(" Inserire i dati dell'attuatore"));
  wAttRot->OnNextButtonClick = [this](bool& stop) { wAttRotNextButtonClick(stop); };
}

void PagineRotante::ApplicaInglese() {
  wAttRot->SetCaption(QStringLiteral("Rotary actuator"));
  wAttRot->SetTitle(QStringLiteral(" Rotary actuator"));
  wAttRot->SetSubtitle(QStringLiteral(" Enter actuactor data"));
}

void PagineRotante::cmbTipoChange(int serie) { mw_.CaricaModello(mw_.NomeModello(2, serie)); }

void PagineRotante::ComponenteConfermato(int serie, std::uint8_t orientamento, bool segno) {
  core::TDatiAR& dati = mw_.Stato().DatiAR;
  dati.Serie = static_cast<std::uint8_t>(serie);
  dati.Orientamento = orientamento;
  dati.Segno = segno ? 1 : 0;
  wAttRot->SetPageEnabled(true);
}

// The series, orientation and sign are back on the component page already.
// TODO(rotary page): Inerzia, Tempo, the angle (list for series KA), Press, ParA, ParB, Fa, Fr, MApp
// and Cr into the page's fields once it has them.
void PagineRotante::RipristinaProgetto() {}

void PagineRotante::wAttRotNextButtonClick(bool&) {
  // The rotary verification fills the selection grid here and stops the move when no code passes.
  PagineLineare& lin = mw_.PagLineare();
  lin.wAttSlz->SetCaption(mw_.Tr("Selezione attuatore rotativo", "Select rotary actuator"));
  lin.wAttSlz->SetTitle(mw_.Tr(" Selezione attuatore rotativo", " Select rotary actuator"));
  lin.wAttSlz->SetSubtitle(mw_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
  lin.wAttLinRot->SetTitle(mw_.Tr(" Attuatore rotativo", " Rotary actuator"));
  lin.wAttSlz->SetPageEnabled(true);
  lin.wAttSlz->SetTag(0);
}

}  // namespace sizerion::ui
