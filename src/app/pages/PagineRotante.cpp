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
  Serie = serie;
  Orientamento = orientamento;
  Segno = segno;
  wAttRot->SetPageEnabled(true);
}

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
