#include "app/routes/shock/PaginaVerificaDecel.h"

#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/GrigliaRisultati.h"

namespace sizerion::ui {

PaginaVerificaDecel::PaginaVerificaDecel(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wdecCalcola"), contesto) {
  SetNextButtonEnabled(false);
  griglia_ = new GrigliaRisultati(Body(), QStringLiteral("StringGridDec"), 3, ctx_);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(griglia_, 1);

  didascalie_.Pagina(this, "Verifica deceleratore", "Check shock absorber", " Verifica deceleratore",
                     " Check shock absorber", " Seleziona il modello di deceleratore",
                     " Select shock absorber model");
  didascalie_.Applica(false);

  // The selecting chart of the side panel belongs to this page: shown while it is on screen, once
  // the route has installed it.
  OnEnterPage = [this](WizardPage*) {
    if (ctx_.Pannello().GraficoInstallato()) ctx_.Pannello().MostraGrafico(true);
  };
  OnExitPage = [this](WizardPage*) {
    if (ctx_.Pannello().GraficoInstallato()) ctx_.Pannello().MostraGrafico(false);
  };
}

void PaginaVerificaDecel::TagliaGriglia() { griglia_->Taglia(); }

}  // namespace sizerion::ui
