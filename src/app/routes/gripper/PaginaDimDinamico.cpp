/*
 * Builds the gripper dynamic sizing page: three accelerations and an angular speed, an exclusive
 * X/Y/Z rotation axis group, and three radius buttons, each paired with a radius field. The radius
 * rules come from core functions. PulsantiRaggioPerAsse chooses which radius is disabled and which
 * is pressed for an axis. EntraCampoRaggio gives the three field values when one field is entered.
 * AccettaRaggio turns an accepted value into the state's Raggio and a vector. That vector, kept in
 * vettoreRaggio_, goes to the side panel's rotation arrow and into the force inputs. Next copies
 * the fields into the Pinza record and enables the next page, if one is set.
 */
#include "app/routes/gripper/PaginaDimDinamico.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>
#include <array>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/shared/Controlli.h"
#include "app/shared/SuggerimentiCampi.h"
#include "core/gripper/RaggioRotazione.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

PaginaDimDinamico::PaginaDimDinamico(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wpnzDimDin"), contesto) {
  QWidget* corpo = Body();
  edtAx_ = Campo(corpo, "edtAx", 24, 40);
  edtAy_ = Campo(corpo, "edtAy", 204, 40);
  edtAz_ = Campo(corpo, "edtAz", 384, 40);
  edtW_ = Campo(corpo, "edtW", 24, 100);
  // These four fields affect only the memo and the modified mark, not the 3D view.
  for (TLabeledFloatEdit* e : {edtAx_, edtAy_, edtAz_, edtW_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { CancellaMemo(); });

  lblAsseRot_ = EtichettaGrassetto(corpo, "lblAsseRot");
  lblAsseRot_->setGeometry(24, 148, 300, 20);
  btnRotX_ = Interruttore(corpo, "btnRotX", QStringLiteral("X"), 24, 170, 44, 32);
  btnRotY_ = Interruttore(corpo, "btnRotY", QStringLiteral("Y"), 72, 170, 44, 32);
  btnRotZ_ = Interruttore(corpo, "btnRotZ", QStringLiteral("Z"), 120, 170, 44, 32);
  grpAsseRot_ = new QButtonGroup(this);
  grpAsseRot_->setExclusive(true);
  grpAsseRot_->addButton(btnRotX_, 0);
  grpAsseRot_->addButton(btnRotY_, 1);
  grpAsseRot_->addButton(btnRotZ_, 2);
  // Z is the starting axis, to match the ApplicaPulsantiRaggio(2, 0) call below.
  btnRotZ_->setChecked(true);
  // idClicked comes only from a user click, not from setChecked, so Scrivi pressing a button does
  // not run RotazioneCliccata.
  connect(grpAsseRot_, &QButtonGroup::idClicked, this, &PaginaDimDinamico::RotazioneCliccata);

  const char* const pulsanti[] = {"btnRaggioX", "btnRaggioY", "btnRaggioZ"};
  const char* const campi[] = {"edtRaggioX", "edtRaggioY", "edtRaggioZ"};
  grpRaggio_ = new QButtonGroup(this);
  grpRaggio_->setExclusive(true);
  for (int k = 0; k < 3; ++k) {
    // The rows sit 36 px apart: y 226, 262 and 298.
    btnRaggio_[k] = Interruttore(corpo, pulsanti[k], QString(), 24, 226 + 36 * k, 140, 28);
    grpRaggio_->addButton(btnRaggio_[k], k);
  }
  // A radius button click only moves the focus to its field; the field's focus-in then runs
  // EntraRaggio.
  connect(grpRaggio_, &QButtonGroup::idClicked, this, &PaginaDimDinamico::RaggioCliccato);
  for (int k = 0; k < 3; ++k) {
    auto* e = new TFloatEdit(corpo);
    e->setObjectName(QString::fromLatin1(campi[k]));
    e->setGeometry(172, 226 + 36 * k, 130, 28);
    // The field has no label of its own: its button names it (in its tooltip too).
    e->setProperty(kProprietaDidascalia, QVariant::fromValue<QObject*>(btnRaggio_[k]));
    // The filter turns the field's focus-in into EntraRaggio.
    e->installEventFilter(this);
    // Entering a radius field zeroes the other two, so Tab must not walk through them: a field is
    // entered by a click on it or on its button (Space on the focused button).
    e->setFocusPolicy(Qt::ClickFocus);
    // k is captured by value, so each field's accept passes its own axis.
    connect(e, &TFloatEdit::OnAccept, this, [this, k] { AccettaRaggio(k); });
    edtRaggio_[k] = e;
  }
  // Rotation about Z at start: the radius lies on X, the Z radius is not offered.
  ApplicaPulsantiRaggio(2, 0);

  didascalie_.Pagina(this, "Dimensionamento dinamico", "Dynamic sizing", " Dimensionamento dinamico",
                     " Dynamic sizing", " Accelerazioni e rotazione del carico",
                     " Accelerations and rotation of the load");
  didascalie_.Etichetta(edtAx_, "AccX (m/s²)", "AccX (m/s²)");
  didascalie_.Etichetta(edtAy_, "AccY (m/s²)", "AccY (m/s²)");
  didascalie_.Etichetta(edtAz_, "AccZ (m/s²)", "AccZ (m/s²)");
  didascalie_.Etichetta(edtW_, "VAng (rad/s)", "VAng (rad/s)");
  didascalie_.Testo(lblAsseRot_, "Asse di rotazione", "Rotation axis");
  didascalie_.Testo(btnRaggio_[0], "Raggio X (mm)", "Radius X (mm)");
  didascalie_.Testo(btnRaggio_[1], "Raggio Y (mm)", "Radius Y (mm)");
  didascalie_.Testo(btnRaggio_[2], "Raggio Z (mm)", "Radius Z (mm)");
  didascalie_.Applica(false);

  OnNextButtonClick = [this](bool&) {
    Leggi(ctx_.Stato().Pinza);
    if (seguente_) seguente_->SetPageEnabled(true);
  };
}

void PaginaDimDinamico::Leggi(core::TPinza& p) const {
  p.Ax = static_cast<float>(edtAx_->Value());
  p.Ay = static_cast<float>(edtAy_->Value());
  p.Az = static_cast<float>(edtAz_->Value());
  p.VAng = static_cast<float>(edtW_->Value());
  p.RaggioX = static_cast<float>(edtRaggio_[0]->Value());
  p.RaggioY = static_cast<float>(edtRaggio_[1]->Value());
  p.RaggioZ = static_cast<float>(edtRaggio_[2]->Value());
  // The axis comes from the buttons, so it is always 0, 1 or 2.
  p.AsseRot = static_cast<std::uint8_t>(AsseRotazioneScelto());
}

void PaginaDimDinamico::Scrivi(const core::TPinza& p) {
  edtAx_->SetValue(p.Ax);
  edtAy_->SetValue(p.Ay);
  edtAz_->SetValue(p.Az);
  edtW_->SetValue(p.VAng);
  edtRaggio_[0]->SetValue(p.RaggioX);
  edtRaggio_[1]->SetValue(p.RaggioY);
  edtRaggio_[2]->SetValue(p.RaggioZ);
  // The axis button only (nothing else of the axis choice runs); an axis outside 0..2 presses none.
  if (p.AsseRot <= 2) {
    grpAsseRot_->button(p.AsseRot)->setChecked(true);
    // The radius buttons follow the axis as when the user chooses it, so the radius along the
    // rotation axis cannot be typed; the pressed one is the radius the record holds.
    const core::PulsantiRaggio pulsanti = core::PulsantiRaggioPerAsse(p.AsseRot);
    const core::Vettore3 raggi = {p.RaggioX, p.RaggioY, p.RaggioZ};
    const int asseRaggio = core::AsseRaggio(raggi);
    const bool raggioDato = raggi[static_cast<std::size_t>(asseRaggio)] != 0;
    // A zero radius, or one along the rotation axis, falls back to the axis's default pressed
    // button.
    ApplicaPulsantiRaggio(pulsanti.Disabilitato,
                          raggioDato && asseRaggio != pulsanti.Disabilitato ? asseRaggio : pulsanti.Premuto);
  }
  // The vector is taken from the record even when AsseRot is out of range and no buttons change.
  vettoreRaggio_ = {p.RaggioX, p.RaggioY, p.RaggioZ};
}

void PaginaDimDinamico::LeggiIngressi(core::IngressiForze& in) const {
  in.Ax = edtAx_->Value();
  in.Ay = edtAy_->Value();
  in.Az = edtAz_->Value();
  in.VAng = edtW_->Value();
  // This is the vector last applied on entering or accepting a radius, not the fields: a value
  // typed but not yet accepted is not in it.
  in.VettoreRaggio = vettoreRaggio_;
}

void PaginaDimDinamico::CancellaMemo() {
  ctx_.Pannello().CancellaMemo();
  ctx_.ImpostaModificato(true);
}

// Z is the fallback when no axis button is checked.
int PaginaDimDinamico::AsseRotazioneScelto() const {
  if (btnRotX_->isChecked()) return 0;
  if (btnRotY_->isChecked()) return 1;
  return 2;
}

// The axis must be 0..2; the array has three items.
TFloatEdit* PaginaDimDinamico::CampoRaggio(int asse) const { return edtRaggio_[asse]; }

QToolButton* PaginaDimDinamico::PulsanteRaggio(int asse) const { return btnRaggio_[asse]; }

void PaginaDimDinamico::ApplicaPulsantiRaggio(int asseRotazione, int premuto) {
  for (int k = 0; k < 3; ++k) {
    // The radius button and the radius field along the rotation axis are disabled together.
    PulsanteRaggio(k)->setEnabled(k != asseRotazione);
    CampoRaggio(k)->setEnabled(k != asseRotazione);
  }
  // In the exclusive group, checking this button unchecks the other radius buttons.
  PulsanteRaggio(premuto)->setChecked(true);
}

void PaginaDimDinamico::RotazioneCliccata(int asse) {
  ctx_.Pannello().CancellaMemo();
  const core::PulsantiRaggio pulsanti = core::PulsantiRaggioPerAsse(asse);
  ApplicaPulsantiRaggio(pulsanti.Disabilitato, pulsanti.Premuto);
  ctx_.Pannello().ImpostaAsseRotazione(asse);
  ctx_.ImpostaModificato(true);
}

// OtherFocusReason passes the reason check in eventFilter, so this runs EntraRaggio as a click
// into the field would.
void PaginaDimDinamico::RaggioCliccato(int asse) { CampoRaggio(asse)->setFocus(Qt::OtherFocusReason); }

void PaginaDimDinamico::EntraRaggio(int asse) {
  // The button is pressed first, so it matches the entered field even when the field itself was
  // clicked.
  PulsanteRaggio(asse)->setChecked(true);
  const std::array<double, 3> valori = {edtRaggio_[0]->Value(), edtRaggio_[1]->Value(),
                                        edtRaggio_[2]->Value()};
  const core::CampiRaggio campi = core::EntraCampoRaggio(valori, asse);
  bool cambiato = false;
  for (int k = 0; k < 3; ++k) {
    // Only fields whose value differs are rewritten, so cambiato is true only when entering really
    // altered a value.
    if (CampoRaggio(k)->Value() == campi.Valori[static_cast<std::size_t>(k)]) continue;
    CampoRaggio(k)->SetValue(campi.Valori[static_cast<std::size_t>(k)]);
    cambiato = true;
  }
  vettoreRaggio_ = campi.Vettore;
  // The panel gets the vector even when no field changed.
  ctx_.Pannello().ImpostaVettoreRaggio(vettoreRaggio_);
  // Zeroing the other radii changes the project.
  if (cambiato) ctx_.ImpostaModificato(true);
}

void PaginaDimDinamico::AccettaRaggio(int asse) {
  ctx_.Pannello().CancellaMemo();
  const core::StatoRaggio raggio = core::AccettaRaggio(asse, CampoRaggio(asse)->Value());
  // The state's Raggio is set only on accept, not on entering a field.
  ctx_.Stato().Raggio = raggio.Raggio;
  vettoreRaggio_ = raggio.Vettore;
  ctx_.Pannello().ImpostaVettoreRaggio(vettoreRaggio_);
  ctx_.ImpostaModificato(true);
}

bool PaginaDimDinamico::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // A FocusIn event is a QFocusEvent, so the cast can read its reason.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The window or a popup giving the focus back is not the user entering the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      for (int k = 0; k < 3; ++k)
        if (watched == CampoRaggio(k)) EntraRaggio(k);
    }
  }
  // The base filter still sees the event, so the field still takes the focus.
  return Pagina::eventFilter(watched, event);
}

}  // namespace sizerion::ui
