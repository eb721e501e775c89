#include "app/shared/PaginaApplicazione.h"

#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/PaginaComponente.h"
#include "core/devices/Dispositivi.h"
#include "core/view3d/NomiModelli.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardControl.h"

namespace sizerion::ui {

PaginaApplicazione::PaginaApplicazione(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wApplicazione"), contesto) {
  rgTipoDispositivo_ = new RadioGroup(Body());
  rgTipoDispositivo_->setObjectName(QStringLiteral("rgTipoDispositivo"));
  rgTipoDispositivo_->SetItems({QString(), QString(), QString(), QString()});
  rgTipoDispositivo_->setFixedWidth(300);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(rgTipoDispositivo_);
  layout->addStretch(1);

  didascalie_.Pagina(this, "Applicazione", "Application", " Applicazione", " Application",
                     " Selezione dispositivo da dimensionare", " Selecting the device to size");
  // The group has a caption in English only.
  didascalie_.Altro(
      rgTipoDispositivo_, [this](const QString& t) { rgTipoDispositivo_->setTitle(t); }, QString(),
      QStringLiteral("Devices available"));
  didascalie_.Voci(rgTipoDispositivo_,
                   {QStringLiteral("Pinza"), QStringLiteral("Attuatore lineare"),
                    QStringLiteral("Attuatore rotante"), QStringLiteral("Deceleratore")},
                   {QStringLiteral("Gripper"), QStringLiteral("Linear actuator"),
                    QStringLiteral("Rotary actuator"), QStringLiteral("Shock absorber")});
  didascalie_.Applica(false);

  connect(rgTipoDispositivo_, &RadioGroup::Click, this, &PaginaApplicazione::Click);
  OnNextButtonClick = [this](bool&) { Avanti(); };
}

int PaginaApplicazione::Scelta() const { return rgTipoDispositivo_->ItemIndex(); }

void PaginaApplicazione::ScegliDaProgetto(int item) {
  const auto tipo = core::TipoDaByte(item);
  if (!tipo) return;
  rgTipoDispositivo_->SetItemIndex(item);
  mostrata_ = item;
  // The opened file is the document already: no question about the one before it.
  Applica(*tipo);
}

void PaginaApplicazione::Azzera() {
  rgTipoDispositivo_->SetItemIndex(-1);
  mostrata_ = -1;
}

void PaginaApplicazione::Click(int item) {
  const auto tipo = core::TipoDaByte(item);
  if (!tipo) return;
  if (!ctx_.CambiaTipoDocumento(*tipo)) {
    rgTipoDispositivo_->SetItemIndex(mostrata_);
    return;
  }
  mostrata_ = item;
  Applica(*tipo);
}

void PaginaApplicazione::Applica(core::TipoDispositivo tipo) {
  PannelloLaterale& pannello = ctx_.Pannello();
  pannello.PosizionaModelloOrigine();
  pannello.CancellaMemo();
  PaginaComponente& componente = ctx_.Componente();
  ctx_.Wizard().SetPagesEnabledFrom(&componente, false);
  componente.SetPageEnabled(true);
  pannello.MostraVista3D(true);
  ctx_.Stato().TipoDispositivo = tipo;
  pannello.ImpostaTipoDispositivo(tipo);
  componente.Imposta(tipo);
  // Item 2 when the list has it; the shock absorber list of one item is left with none. Selecting
  // it is not the user's type change.
  componente.SelezionaTipo(2);
  if (const auto modello = core::NomeBaseModelloScelta(tipo))
    pannello.CaricaModello(QString::fromStdString(*modello));
  pannello.MostraMarcatore(core::DatiDispositivo(tipo).Carico);
  ctx_.ImpostaModificato(true);
}

void PaginaApplicazione::Avanti() {
  // With no device chosen the kind stays as it was: an index of -1 is no device kind.
  if (const auto tipo = core::TipoDaByte(rgTipoDispositivo_->ItemIndex()))
    ctx_.Stato().TipoDispositivo = *tipo;
  ctx_.Stato().CodiceSelezionato.clear();
  ctx_.ImpostaModificato(true);
}

}  // namespace sizerion::ui
