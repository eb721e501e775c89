#include "app/shared/PaginaComponente.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/Percorso.h"
#include "app/shared/Controlli.h"
#include "app/shared/TestiQt.h"
#include "core/devices/Dispositivi.h"

namespace sizerion::ui {

PaginaComponente::PaginaComponente(ContestoPagine& contesto)
    : Pagina(QStringLiteral("wComponente"), contesto) {
  QWidget* corpo = Body();
  lblTipo_ = EtichettaGrassetto(corpo, "lblTipo");
  cmbTipo_ = new QComboBox(corpo);
  cmbTipo_->setObjectName(QStringLiteral("cmbTipo"));
  cmbTipo_->setFixedWidth(300);
  lblTipo_->setBuddy(cmbTipo_);
  // The gripper types from the start, so that start-up can choose item 0.
  for (const std::string& t : ctx_.Stato().Liste.TipiPinza) cmbTipo_->addItem(Q(t));
  lblOrientamento_ = EtichettaGrassetto(corpo, "lblOrientamento");

  grpOrientamento_ = new QButtonGroup(this);
  grpOrientamento_->setExclusive(true);
  const char* const testi[] = {"Xy", "Xz", "Yx", "Yz", "Zx", "Zy"};
  auto* rigaOrientamento = new QHBoxLayout;
  rigaOrientamento->setSpacing(4);
  for (int i = 0; i < 6; ++i) {
    QToolButton* b = Interruttore(corpo, QStringLiteral("btn") + QString::fromLatin1(testi[i]),
                                  QString::fromLatin1(testi[i]));
    grpOrientamento_->addButton(b, i);
    rigaOrientamento->addWidget(b);
  }
  rigaOrientamento->addSpacing(16);
  grpSegno_ = new QButtonGroup(this);
  grpSegno_->setExclusive(true);
  btnPos_ = Interruttore(corpo, QStringLiteral("btnPos"), QStringLiteral("+"));
  btnNeg_ = Interruttore(corpo, QStringLiteral("btnNeg"), QStringLiteral("-"));
  grpSegno_->addButton(btnPos_, 0);
  grpSegno_->addButton(btnNeg_, 1);
  rigaOrientamento->addWidget(btnPos_);
  rigaOrientamento->addWidget(btnNeg_);
  rigaOrientamento->addStretch(1);

  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(6);
  layout->addWidget(lblTipo_);
  layout->addWidget(cmbTipo_);
  layout->addSpacing(24);
  layout->addWidget(lblOrientamento_);
  layout->addLayout(rigaOrientamento);
  layout->addStretch(1);

  // Caption and title stay as built until a device kind is chosen; in English too.
  didascalie_.Pagina(this, "Componente", "Componente", " Definizione componente", " Definizione componente",
                     " Selezionare il tipo di componente e definirne l'orientamento",
                     " Select the type of component and define its direction");
  didascalie_.Testo(lblTipo_, "Tipo", "Type");
  didascalie_.Testo(lblOrientamento_, "Orientamento", "Direction");
  didascalie_.Applica(false);

  // Only the user's choice runs the change handler; filling or selecting from code does not.
  connect(cmbTipo_, &QComboBox::activated, this, [this](int) { CambioTipo(); });
  connect(grpOrientamento_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* b) { ApplicaOrientamento(b); });
  connect(grpSegno_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton*) { ApplicaOrientamento(ultimoOrientamento_); });
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
  OnNextButtonClick = [this](bool&) { Avanti(); };
}

void PaginaComponente::Imposta(core::TipoDispositivo tipo) {
  // A device choice starts the kind afresh: the next entry runs the type list change.
  tipoApplicato_.reset();
  tipoMostrato_ = tipo;
  tipoLista_ = tipo;
  ScriviTitolo();
  cmbTipo_->clear();
  for (const std::string& t : ctx_.Stato().Liste.*core::DatiDispositivo(tipo).Tipi) cmbTipo_->addItem(Q(t));
}

void PaginaComponente::ScriviTitolo() {
  if (!tipoMostrato_) return;
  // The name is picked from the current list and the title built piece by piece.
  const auto& nomi = ctx_.Stato().Liste.NomiDispositivo;
  const std::size_t k = core::ByteTipo(*tipoMostrato_);
  const QString nome = k < nomi.size() ? Q(nomi[k]) : QString();
  SetCaption(nome);
  SetTitle(ctx_.Tr(" Definizione ", " Definition of ") + nome.toLower());
}

void PaginaComponente::RicostruisciTesti() {
  ScriviTitolo();
  const std::vector<std::string>& tipi = ctx_.Stato().Liste.*core::DatiDispositivo(tipoLista_).Tipi;
  for (int i = 0; i < cmbTipo_->count() && i < static_cast<int>(tipi.size()); ++i)
    cmbTipo_->setItemText(i, Q(tipi[static_cast<std::size_t>(i)]));
}

void PaginaComponente::SelezionaTipo(int item) {
  const QSignalBlocker blocco(cmbTipo_);
  cmbTipo_->setCurrentIndex(item < cmbTipo_->count() ? item : -1);
}

void PaginaComponente::ScegliTipo(int item) {
  cmbTipo_->setCurrentIndex(item);
  CambioTipo();
}

void PaginaComponente::CambioTipo() {
  const int item = cmbTipo_->currentIndex();
  tipoApplicato_ = std::make_pair(ctx_.Stato().TipoDispositivo, item);
  ctx_.Pannello().CaricaModelloDi(ctx_.Stato().TipoDispositivo, item);
  ctx_.PercorsoCorrente().TipoCambiato(item);
  ctx_.ImpostaModificato(true);
}

void PaginaComponente::EntraPagina() {
  ctx_.Pannello().MostraVista3D(true);
  SetNextButtonEnabled(true);
  // Looking at the page is no change: with the type the route already has, its filters, its results
  // (and the memo that explains them) and the modified mark stay as they are.
  if (tipoApplicato_ == std::make_pair(ctx_.Stato().TipoDispositivo, cmbTipo_->currentIndex())) return;
  ctx_.Pannello().CancellaMemo();
  CambioTipo();
}

void PaginaComponente::Avanti() {
  core::StatoApplicazione& stato = ctx_.Stato();
  const int item = cmbTipo_->currentIndex();
  // A list without a selection (the shock absorber's list of one item) stands for its first type.
  core::DatiDispositivo(stato.TipoDispositivo)
      .ImpostaTesta(stato, {item < 0 ? 0 : item, CodiceOrientamento(), SegnoPositivo()});
  ctx_.PercorsoCorrente().ComponenteConfermato();
}

std::uint8_t PaginaComponente::CodiceOrientamento() const {
  const int id = grpOrientamento_->id(ultimoOrientamento_);
  return static_cast<std::uint8_t>(id < 0 ? 0 : id);
}

bool PaginaComponente::SegnoPositivo() const { return btnPos_->isChecked(); }

void PaginaComponente::ApplicaOrientamento(QAbstractButton* bottone) {
  if (!bottone) return;
  ultimoOrientamento_ = bottone;
  ctx_.Pannello().OrientaModello(CodiceOrientamento(), SegnoPositivo());
  ctx_.ImpostaModificato(true);
}

void PaginaComponente::PremiOrientamento(int codice, std::optional<bool> segno) {
  if (segno) (*segno ? btnPos_ : btnNeg_)->setChecked(true);
  QAbstractButton* bottone = grpOrientamento_->button(codice);
  if (!bottone) return;
  bottone->setChecked(true);
  ApplicaOrientamento(bottone);
}

void PaginaComponente::RipristinaComponente() {
  const core::StatoApplicazione& stato = ctx_.Stato();
  const core::TestaRecord testa = core::DatiDispositivo(stato.TipoDispositivo).Testa(stato);
  // An index beyond the list leaves it without a selection.
  cmbTipo_->setCurrentIndex(testa.Indice < cmbTipo_->count() ? testa.Indice : -1);
  QAbstractButton* bottone = grpOrientamento_->button(testa.Orientamento);
  if (!bottone) bottone = ultimoOrientamento_;
  if (bottone) bottone->setChecked(true);
  (testa.Segno ? btnPos_ : btnNeg_)->setChecked(true);
  ApplicaOrientamento(bottone);
  // The route restores the lists of this type itself: entering the page later changes nothing.
  tipoApplicato_ = std::make_pair(stato.TipoDispositivo, cmbTipo_->currentIndex());
}

}  // namespace sizerion::ui
