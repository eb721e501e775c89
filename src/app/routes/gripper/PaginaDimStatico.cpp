/*
 * Builds the static sizing page's three force fields and moves their values between the screen,
 * the gripper record and the force inputs. Accepting any field clears the side panel's memo and
 * marks the project modified. Next copies the fields into the state's Pinza and enables the page
 * given to ImpostaSeguente, if one was given.
 */
#include "app/routes/gripper/PaginaDimStatico.h"

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/Controlli.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaDimStatico::PaginaDimStatico(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wpnzDimStat"), contesto) {
  QWidget* corpo = Body();
  edtFx_ = Campo(corpo, "edtFx", 24, 40);
  edtFy_ = Campo(corpo, "edtFy", 204, 40);
  edtFz_ = Campo(corpo, "edtFz", 384, 40);

  didascalie_.Pagina(this, "Dimensionamento statico", "Static sizing", " Dimensionamento statico",
                     " Static sizing", " Forze esterne applicate al carico",
                     " External forces acting on the load");
  didascalie_.Etichetta(edtFx_, "Forza X (N)", "Force X (N)");
  didascalie_.Etichetta(edtFy_, "Forza Y (N)", "Force Y (N)");
  didascalie_.Etichetta(edtFz_, "Forza Z (N)", "Force Z (N)");
  didascalie_.Applica(false);

  // All three fields share one handler. A force accepted here changes the inputs the memo was
  // built from, so the memo is cleared rather than left standing.
  for (TLabeledFloatEdit* e : {edtFx_, edtFy_, edtFz_})
    connect(e, &TFloatEdit::OnAccept, this, [this] {
      ctx_.Pannello().CancellaMemo();
      ctx_.ImpostaModificato(true);
    });
  OnNextButtonClick = [this](bool&) {
    Leggi(ctx_.Stato().Pinza);
    // seguente_ is null until ImpostaSeguente runs. Until then, Next only copies the fields.
    if (seguente_) seguente_->SetPageEnabled(true);
  };
}

// Pinza keeps floats, so the fields' values are narrowed here. LeggiIngressi passes them on
// unchanged.
void PaginaDimStatico::Leggi(core::TPinza& p) const {
  p.Fx = static_cast<float>(edtFx_->Value());
  p.Fy = static_cast<float>(edtFy_->Value());
  p.Fz = static_cast<float>(edtFz_->Value());
}

void PaginaDimStatico::Scrivi(const core::TPinza& p) {
  edtFx_->SetValue(p.Fx);
  edtFy_->SetValue(p.Fy);
  edtFz_->SetValue(p.Fz);
}

void PaginaDimStatico::LeggiIngressi(core::IngressiForze& in) const {
  in.Fx = edtFx_->Value();
  in.Fy = edtFy_->Value();
  in.Fz = edtFz_->Value();
}

}  // namespace sizerion::ui
