
#include "app/routes/linear/PaginaAttLSS.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "app/ContestoPagine.h"
#include "app/shared/Controlli.h"
#include "app/shared/PaginaComponente.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"
#include "app/shared/TestiQt.h"
#include "core/catalog/Catalogo.h"
#include "core/devices/FamigliaLineare.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/linear/SpiegazioneLineare.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

namespace {

// The page's captions break a line with a carriage return; a label breaks it with a line feed.
QString ConAcapo(const std::string& testo) {
  QString t = Q(testo);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Where the fields sit on the data panel: two columns, the forces below the dimensions so that a
// two-line force caption ("weight included") has room above its field.
constexpr int kColonna1 = 16;
constexpr int kColonna2 = 196;
constexpr int kLarghezza = 150;
constexpr int kPasso = 56;
constexpr int kPrimaRiga = 28;
constexpr int kPrimaForza = kPrimaRiga + 4 * kPasso + 20;
constexpr int kPassoForze = 72;
constexpr int kLarghezzaPannello = kColonna2 + kLarghezza + 16;
constexpr int kAltezzaPannello = kPrimaForza + 3 * kPassoForze;
constexpr int kDurataAvvisoMs = 1200;

}  // namespace

PaginaAttLSS::PaginaAttLSS(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttLSS"), contesto), selezione_(selezione), opzioni_(opzioni) {
  QWidget* corpo = Body();

  // Top bar: the rodless variant list (family 2 only) and the two coefficients nothing shows.
  pnlSSTop_ = new QWidget(corpo);
  pnlSSTop_->setObjectName(QStringLiteral("pnlSSTop"));
  pnlSSTop_->setFixedHeight(40);
  lblSS_ = EtichettaGrassetto(pnlSSTop_, "lblSS");
  cbSS_ = new QComboBox(pnlSSTop_);
  cbSS_->setObjectName(QStringLiteral("cbSS"));
  cbSS_->setMinimumWidth(300);
  for (const std::string& t : ctx_.Stato().Liste.TipiSenzaStelo) cbSS_->addItem(Q(t));
  cbSS_->setCurrentIndex(0);
  auto* barra = new QHBoxLayout(pnlSSTop_);
  barra->setContentsMargins(16, 6, 16, 6);
  barra->addWidget(lblSS_);
  barra->addWidget(cbSS_);
  barra->addStretch(1);
  edtCoeffFu_ = Campo(pnlSSTop_, core::kIngressoCoeffFu, 600, 8, 80);
  edtCoeffM_ = Campo(pnlSSTop_, "edtCoeffM", 700, 8, 80);
  edtCoeffFu_->hide();
  edtCoeffM_->hide();
  pnlSSTop_->hide();

  // The family picture fills the left; the notice of a mass change lies over it.
  imgSS_ = new QLabel(corpo);
  imgSS_->setObjectName(QStringLiteral("imgSS"));
  imgSS_->setAlignment(Qt::AlignCenter);
  imgSS_->setWordWrap(true);
  imgSS_->setMinimumSize(240, 240);
  imgSS_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  avvisoMassa_ = new QLabel(imgSS_);
  avvisoMassa_->setObjectName(QStringLiteral("JvLabel1"));
  avvisoMassa_->setAlignment(Qt::AlignCenter);
  avvisoMassa_->setStyleSheet(QStringLiteral(
      "QLabel { background: rgb(255, 255, 128); border: 2px solid rgb(135, 206, 235); border-radius: 10px;"
      " padding: 12px; font-weight: bold; }"));
  avvisoMassa_->hide();
  timerAvviso_ = new QTimer(this);
  timerAvviso_->setSingleShot(true);
  timerAvviso_->setInterval(kDurataAvvisoMs);
  connect(timerAvviso_, &QTimer::timeout, avvisoMassa_, &QWidget::hide);

  // The data panel on the right.
  pnlDati_ = new QWidget(corpo);
  pnlDati_->setObjectName(QStringLiteral("pnlSSDati"));
  pnlDati_->setFixedSize(kLarghezzaPannello, kAltezzaPannello);
  edtSSMassa_ = Campo(pnlDati_, core::kIngressoMassaLineare, kColonna1, kPrimaRiga, kLarghezza);
  edtSSCorsa_ = Campo(pnlDati_, core::kIngressoCorsaLineare, kColonna1, kPrimaRiga + kPasso, kLarghezza);
  edtSSCorsa_->SetValue(10);
  cmbSSCorsa_ = new QComboBox(pnlDati_);
  cmbSSCorsa_->setObjectName(QStringLiteral("cmbSSCorsa"));
  cmbSSCorsa_->setGeometry(edtSSCorsa_->geometry());
  cmbSSCorsa_->hide();
  edtSSTempo_ = Campo(pnlDati_, core::kIngressoTempoLineare, kColonna1, kPrimaRiga + 2 * kPasso, kLarghezza);
  edtSSTempo_->SetValue(1.0);
  edtSSPress_ = Campo(pnlDati_, core::kIngressoPressLineare, kColonna1, kPrimaRiga + 3 * kPasso, kLarghezza);
  edtSSPress_->SetValue(6.0);
  edthv_ = Campo(pnlDati_, "edthv", kColonna2, kPrimaRiga, kLarghezza);
  edtHr_ = Campo(pnlDati_, "edtHr", kColonna2, kPrimaRiga + kPasso, kLarghezza);
  edtha_ = Campo(pnlDati_, "edtha", kColonna2, kPrimaRiga + 2 * kPasso, kLarghezza);
  for (TLabeledFloatEdit* e : {edthv_, edtHr_, edtha_}) e->SetDecimal(core::kDecimaliQuote);
  edtSSF_ = Campo(pnlDati_, "edtSSF", kColonna1, kPrimaForza, kLarghezza);
  edtSSG_ = Campo(pnlDati_, "edtSSG", kColonna1, kPrimaForza + kPassoForze, kLarghezza);
  edtSSL_ = Campo(pnlDati_, "edtSSL", kColonna1, kPrimaForza + 2 * kPassoForze, kLarghezza);
  for (TLabeledFloatEdit* e : {edtSSF_, edtSSG_, edtSSL_}) e->SetDecimal(core::kDecimaliForze);
  btnSoloPeso_ = new QPushButton(pnlDati_);
  btnSoloPeso_->setObjectName(QStringLiteral("btnSoloPeso"));
  btnSoloPeso_->setGeometry(kColonna2, kPrimaForza, kLarghezza, edtSSF_->height());
  btnSoloPeso_->hide();

  auto* riga = new QHBoxLayout;
  riga->setContentsMargins(16, 8, 16, 8);
  riga->setSpacing(16);
  riga->addWidget(imgSS_, 1);
  riga->addWidget(pnlDati_, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlSSTop_);
  layout->addLayout(riga, 1);
  btnPercheNo_ = new QPushButton(corpo);
  btnPercheNo_->setObjectName(QStringLiteral("btnLSSPercheNo"));
  btnPercheNo_->setMinimumWidth(130);
  btnPercheNo_->hide();
  auto* pulsanti = new QHBoxLayout;
  pulsanti->setContentsMargins(16, 0, 16, 8);
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnPercheNo_);
  layout->addLayout(pulsanti);

  didascalie_.Pagina(this, "Attuatore lineare senza stelo", "Rodless cylinder",
                     " Attuatore lineare senza stelo", " Rodless cylinder", " Inserire i dati dell'attuatore",
                     " Enter actuator data");
  didascalie_.Testo(lblSS_, "Famiglia", "Family");
  didascalie_.Etichetta(edtCoeffFu_, "Coeff Fu", "Coeff Fu");
  didascalie_.Etichetta(edtCoeffM_, "Coeff M<", "Coeff M<");
  didascalie_.Etichetta(edtSSMassa_, "Massa da spostare (kg)", "Mass to move (kg)");
  didascalie_.Etichetta(edtSSCorsa_, "Corsa (mm)", "Stroke (mm)");
  didascalie_.Etichetta(edtSSTempo_, "Tempo (s)", "Time (s)");
  didascalie_.Etichetta(edtSSPress_, "Pressione di lavoro (bar)", "Working pressure (bar)");
  didascalie_.Testo(btnSoloPeso_, "Solo peso", "Weight only");
  didascalie_.Testo(btnPercheNo_, "Perché no?", "Why not?");
  didascalie_.Applica(false);

  connect(cbSS_, &QComboBox::activated, this, [this](int indice) { VarianteScelta(indice); });
  connect(edtSSMassa_, &TFloatEdit::OnAccept, this, [this] { MassaAccettata(); });
  connect(edtSSCorsa_, &TFloatEdit::OnAccept, this, [this] { CorsaAccettata(); });
  connect(edthv_, &TFloatEdit::OnAccept, this, [this] { QuotaAccettata(); });
  for (TLabeledFloatEdit* e : {edtSSTempo_, edtSSPress_, edtHr_, edtha_, edtSSF_, edtSSG_, edtSSL_})
    connect(e, &TFloatEdit::OnAccept, this, [this] { ValoreAccettato(); });
  connect(cmbSSCorsa_, &QComboBox::activated, this, [this] { ValoreAccettato(); });
  connect(edtCoeffFu_, &TFloatEdit::OnAccept, this,
          [this] { ctx_.Stato().CoeffFu = static_cast<float>(edtCoeffFu_->Value()); });
  connect(edtCoeffM_, &TFloatEdit::OnAccept, this,
          [this] { ctx_.Stato().CoeffM = static_cast<float>(edtCoeffM_->Value()); });
  connect(btnSoloPeso_, &QPushButton::clicked, this, [this] { SoloPeso(); });
  connect(btnPercheNo_, &QPushButton::clicked, this, [this] { selezione_.PercheNoPrimoVicino(); });

  OnEnterPage = [this](WizardPage* da) { EntraPagina(da); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
  OnBackButtonClick = [this](bool&) { TogliPeso(); };
}

// --- Layout ----------------------------------------------------------------------------------------

void PaginaAttLSS::FamigliaCambiata(int famiglia) {
  cmbSSCorsa_->clear();
  for (const std::string& voce : core::AspettoPagina(famiglia, false).VociCorsa)
    cmbSSCorsa_->addItem(Q(voce));
}

void PaginaAttLSS::FamigliaConfermata(int) {
  // The family, orientation and sign confirmed on the component page are inputs of the list.
  selezione_.Svuota();
  btnPercheNo_->hide();
}

void PaginaAttLSS::EntraPagina(WizardPage* da) {
  const core::StatoApplicazione& stato = ctx_.Stato();
  if (core::FamigliaLineareDi(stato.FamigliaLineare) == core::FamigliaLin::SenzaStelo) {
    edtCoeffFu_->SetValue(stato.CoeffFu);
    edtCoeffM_->SetValue(stato.CoeffM);
  }
  // Coming back from the selection page finds the page as it was left. So does any other way in
  // while the record carries the weight; a page that shows a family without it (reached through
  // the route map after Back) is laid out and given the weight as from the component page, so that
  // it never claims a weight its force does not include.
  if (da != &ctx_.Componente() && FamigliaConPeso() == stato.FamigliaLineare &&
      famigliaPagina_ == stato.FamigliaLineare)
    return;
  Disponi();
  AggiungiPeso();
}

void PaginaAttLSS::Disponi() {
  core::StatoApplicazione& stato = ctx_.Stato();
  const int famiglia = stato.FamigliaLineare;
  // A weight still in a record (the component page reached through the route map) comes out
  // first, on screen too.
  TogliPeso();
  famigliaDisposta_ = famiglia;

  if (core::FamigliaLineareDi(famiglia) == core::FamigliaLin::SenzaStelo) {
    const int variante = stato.DatiALSS.Variante < cbSS_->count() ? stato.DatiALSS.Variante : 0;
    cbSS_->setCurrentIndex(variante);
  }
  const core::AspettoPaginaLineare a = core::AspettoPagina(
      famiglia, stato.Inglese, static_cast<std::uint8_t>(std::max(cbSS_->currentIndex(), 0)));
  pnlSSTop_->setVisible(a.Varianti);
  edtSSCorsa_->setVisible(!a.ListaCorse);
  cmbSSCorsa_->setVisible(a.ListaCorse);
  if (a.ListaCorse) {
    // The list shows the record's stroke; one that is not an item leaves it without a selection.
    const std::int32_t corsa = core::ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Corsa; });
    cmbSSCorsa_->setCurrentIndex(cmbSSCorsa_->findText(QString::number(corsa)));
  }
  edtHr_->setVisible(a.HrVisibile);
  edtha_->setVisible(a.HaVisibile);
  edtSSG_->setVisible(a.GLVisibili);
  edtSSL_->setVisible(a.GLVisibili);
  // The forces are stacked F, G, L; the linear units read F, L, G as Fx, Fy, Fz.
  const bool norv = core::FamigliaLineareDi(famiglia) == core::FamigliaLin::UnitaNORV;
  edtSSG_->move(kColonna1, kPrimaForza + (norv ? 2 : 1) * kPassoForze);
  edtSSL_->move(kColonna1, kPrimaForza + (norv ? 1 : 2) * kPassoForze);
  CaricaImmagine(a.Immagine);

  // The arms and forces mean another thing in each family (T28 hv is an arm, the compact guided
  // cylinder's is the moment Mr; NORV reads F, G, L as Fx, Fz, Fy): they show the family's own
  // record. The mass, stroke, time and pressure mean the same in every family and stay as the user
  // left them; they go into the record of the family now sized, so the weight added below is that
  // of the mass on screen.
  MostraBracciForze(stato, famiglia);
  famigliaPagina_ = famiglia;
  CopiaInRecord();
  RicostruisciTesti();
}

void PaginaAttLSS::RicostruisciTesti() {
  const bool en = ctx_.Stato().Inglese;
  // The rodless variants in the current language, the choice kept.
  const int scelta = cbSS_->currentIndex();
  const auto& varianti = ctx_.Stato().Liste.TipiSenzaStelo;
  for (int i = 0; i < cbSS_->count() && i < static_cast<int>(varianti.size()); ++i)
    cbSS_->setItemText(i, Q(varianti[static_cast<std::size_t>(i)]));
  cbSS_->setCurrentIndex(scelta);
  if (!immagineMancante_.isEmpty()) {
    imgSS_->setText(ctx_.Tr("Immagine non trovata: ", "Picture not found: ") +
                    QDir::toNativeSeparators(immagineMancante_));
  }
  if (!famigliaDisposta_) return;

  const int famiglia = *famigliaDisposta_;
  const core::AspettoPaginaLineare a =
      core::AspettoPagina(famiglia, en, static_cast<std::uint8_t>(std::max(cbSS_->currentIndex(), 0)));
  SetTitle(Q(a.Titolo));
  SetCaption(Q(a.Titolo).mid(1));
  SetSubtitle(ctx_.Tr(" Inserire i dati dell'attuatore", " Enter actuator data"));
  // Every shown arm field carries the caption of the current family.
  edthv_->EditLabel()->setText(Q(a.DidascaliaHv));
  edtHr_->EditLabel()->setText(Q(a.DidascaliaHr));
  edtha_->EditLabel()->setText(Q(a.DidascaliaHa));
  const std::uint8_t peso = peso_ && peso_->Famiglia == famiglia ? peso_->Forza : 255;
  const auto didascalia = [&](const std::string& testo, std::uint8_t forza) {
    return ConAcapo(forza == peso ? core::DidascaliaConPeso(testo, en) : testo);
  };
  edtSSF_->EditLabel()->setText(didascalia(a.DidascaliaF, 1));
  edtSSG_->EditLabel()->setText(didascalia(a.DidascaliaG, 2));
  edtSSL_->EditLabel()->setText(didascalia(a.DidascaliaL, 0));
}

void PaginaAttLSS::CaricaImmagine(const std::string& file) {
  const QString percorso = QDir(ctx_.CartellaDati()).filePath(Q(file));
  immagine_ = QPixmap(percorso);
  if (immagine_.isNull()) {
    // A picture is not worth a message box on every visit: the page says which file is missing.
    immagineMancante_ = percorso;
    imgSS_->setPixmap(QPixmap());
    RicostruisciTesti();
    return;
  }
  immagineMancante_.clear();
  imgSS_->setText(QString());
  ScalaImmagine();
}

void PaginaAttLSS::ScalaImmagine() {
  if (!immagine_.isNull() && imgSS_->width() > 0 && imgSS_->height() > 0)
    imgSS_->setPixmap(immagine_.scaled(imgSS_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  avvisoMassa_->adjustSize();
  avvisoMassa_->move((imgSS_->width() - avvisoMassa_->width()) / 2,
                     (imgSS_->height() - avvisoMassa_->height()) / 2);
}

void PaginaAttLSS::resizeEvent(QResizeEvent* event) {
  Pagina::resizeEvent(event);
  // The picture label has its new size once the layout ran.
  QTimer::singleShot(0, this, [this] { ScalaImmagine(); });
}

void PaginaAttLSS::VarianteScelta(int indice) {
  if (indice < 0) return;
  ctx_.Stato().DatiALSS.Variante = static_cast<std::uint8_t>(indice);
  CaricaImmagine(core::ImmagineFamigliaLineare(core::NumeroFamiglia(core::FamigliaLin::SenzaStelo),
                                               static_cast<std::uint8_t>(indice)));
}

// --- Values ----------------------------------------------------------------------------------------

core::ValoriPaginaLineare PaginaAttLSS::Leggi() const {
  core::ValoriPaginaLineare v;
  v.Massa = edtSSMassa_->Value();
  v.Corsa = edtSSCorsa_->Value();
  if (cmbSSCorsa_->currentIndex() >= 0) v.VoceCorsa = cmbSSCorsa_->currentText().toStdString();
  v.Tempo = edtSSTempo_->Value();
  v.Press = edtSSPress_->Value();
  v.hv = edthv_->Value();
  v.Hr = edtHr_->Value();
  v.ha = edtha_->Value();
  v.F = edtSSF_->Value();
  v.G = edtSSG_->Value();
  v.L = edtSSL_->Value();
  return v;
}

void PaginaAttLSS::Scrivi(const core::StatoApplicazione& stato) {
  const int famiglia = stato.FamigliaLineare;
  // The record just read holds its forces without the weight.
  if (FamigliaConPeso() == famiglia) peso_.reset();
  if (!core::FamigliaLineareDi(famiglia)) return;
  const core::ValoriPaginaLineare v = core::ValoriPaginaDaRecord(stato, famiglia);
  edtSSMassa_->SetValue(v.Massa);
  // The stroke goes into the list of the families that have one, else into the field.
  if (core::CorsaDaLista(famiglia)) {
    cmbSSCorsa_->setCurrentIndex(v.VoceCorsa ? cmbSSCorsa_->findText(Q(*v.VoceCorsa)) : -1);
  } else {
    edtSSCorsa_->SetValue(v.Corsa);
  }
  edtSSTempo_->SetValue(v.Tempo);
  edtSSPress_->SetValue(v.Press);
  MostraBracciForze(stato, famiglia);
  if (core::FamigliaLineareDi(famiglia) == core::FamigliaLin::SenzaStelo &&
      stato.DatiALSS.Variante < cbSS_->count())
    cbSS_->setCurrentIndex(stato.DatiALSS.Variante);
  famigliaPagina_ = famiglia;
}

void PaginaAttLSS::MostraBracciForze(const core::StatoApplicazione& stato, int famiglia) {
  // The fields a family does not keep show 0, hidden by its layout.
  const core::ValoriPaginaLineare v = core::ValoriPaginaDaRecord(stato, famiglia);
  edthv_->SetValue(v.hv);
  edtHr_->SetValue(v.Hr);
  edtha_->SetValue(v.ha);
  edtSSF_->SetValue(v.F);
  edtSSG_->SetValue(v.G);
  edtSSL_->SetValue(v.L);
}

void PaginaAttLSS::CopiaInRecord() {
  if (!core::FamigliaLineareDi(famigliaPagina_)) return;
  core::CopiaPaginaInRecord(ctx_.Stato(), famigliaPagina_, Leggi());
}

void PaginaAttLSS::ValoreAccettato() {
  CopiaInRecord();
  // The list was computed from the values before: only Next computes it again.
  selezione_.Svuota();
  btnPercheNo_->hide();
  ctx_.ImpostaModificato(true);
}

TLabeledFloatEdit* PaginaAttLSS::CampoForza(std::uint8_t forzaPeso) const {
  switch (forzaPeso) {
    case 0:
      return edtSSL_;
    case 1:
      return edtSSF_;
    case 2:
      return edtSSG_;
    default:
      return nullptr;
  }
}

void PaginaAttLSS::MostraForzaPeso() {
  core::StatoApplicazione& stato = ctx_.Stato();
  if (famigliaPagina_ < 0) return;
  TLabeledFloatEdit* campo = CampoForza(stato.ForzaPeso);
  const float* forza = core::ForzaPesoRecord(stato, famigliaPagina_, stato.ForzaPeso);
  if (campo && forza) campo->SetValue(*forza);
}

// --- Weight ----------------------------------------------------------------------------------------

void PaginaAttLSS::AggiungiPeso() {
  TogliPeso();
  core::StatoApplicazione& stato = ctx_.Stato();
  const int famiglia = stato.FamigliaLineare;
  peso_ = core::IngressoConPeso(stato, famiglia, ctx_.Componente().CodiceOrientamento());
  if (peso_ && famigliaPagina_ == famiglia) MostraForzaPeso();
  // "Weight only" stands beside the force that carries the weight, when there is one.
  TLabeledFloatEdit* campo = CampoForza(stato.ForzaPeso);
  btnSoloPeso_->setVisible(peso_.has_value() && campo != nullptr);
  if (campo) btnSoloPeso_->move(kColonna2, campo->y());
  RicostruisciTesti();
}

void PaginaAttLSS::TogliPeso() {
  if (!peso_) return;
  core::StatoApplicazione& stato = ctx_.Stato();
  const std::uint8_t forza = stato.ForzaPeso;
  core::TogliPeso(stato, *peso_);
  stato.ForzaPeso = peso_->Forza;
  if (famigliaPagina_ == peso_->Famiglia) MostraForzaPeso();
  stato.ForzaPeso = forza;
  peso_.reset();
}

void PaginaAttLSS::PrimaDiSalvare(core::StatoApplicazione& daScrivere) const {
  if (peso_) core::TogliPeso(daScrivere, *peso_);
}

void PaginaAttLSS::MassaAccettata() {
  core::StatoApplicazione& stato = ctx_.Stato();
  if (famigliaPagina_ < 0) return;
  // A force typed since the weight was added is in the record already (every accept copies the
  // page), so the force without the weight is worked out from the stored values.
  core::PesoAggiunto* peso = peso_ && peso_->Famiglia == famigliaPagina_ ? &*peso_ : nullptr;
  const core::EsitoCambioMassa esito = core::CambiaMassa(stato, famigliaPagina_, edtSSMassa_->Value(), peso);
  if (esito.Avviso) {
    MostraForzaPeso();
    MostraAvviso(ConAcapo(*esito.Avviso));
  }
  ValoreAccettato();
}

void PaginaAttLSS::MostraAvviso(const QString& testo) {
  // The notice is painted at once and hides itself after 1.2 s; the user may go on typing meanwhile.
  avvisoMassa_->setText(testo);
  avvisoMassa_->adjustSize();
  ScalaImmagine();
  avvisoMassa_->show();
  avvisoMassa_->raise();
  avvisoMassa_->repaint();
  timerAvviso_->start();
}

void PaginaAttLSS::SoloPeso() {
  if (famigliaPagina_ < 0 || FamigliaConPeso() != famigliaPagina_) return;
  // The fields first: a force typed and not yet accepted is replaced, not added to.
  CopiaInRecord();
  core::SoloPeso(ctx_.Stato(), *peso_);
  MostraForzaPeso();
  ValoreAccettato();
}

// --- Dimension s of the ISO guide units -------------------------------------------------------------

void PaginaAttLSS::CorsaAccettata() {
  if (core::GuidaISO(famigliaPagina_))
    edthv_->SetValue(core::QuotaSDopoCorsa(edthv_->Value(), edtSSCorsa_->Value()));
  ValoreAccettato();
}

void PaginaAttLSS::QuotaAccettata() {
  if (core::GuidaISO(famigliaPagina_)) {
    const core::EsitoQuotaS esito =
        core::QuotaSAccettata(edthv_->Value(), edtSSCorsa_->Value(), ctx_.Stato().Inglese);
    if (esito.Messaggio) {
      ctx_.Messaggio(TipoMessaggio::Avviso, Q(*esito.Messaggio));
      edthv_->SetValue(esito.QuotaS);
    }
  }
  ValoreAccettato();
}

// --- Next ------------------------------------------------------------------------------------------

void PaginaAttLSS::Avanti(bool& stop) {
  core::StatoApplicazione& stato = ctx_.Stato();
  ctx_.ImpostaModificato(true);
  const core::EsitoAvantiLineare esito =
      core::AvantiApplicazioneLineare(ctx_.Catalogo(), stato, Leggi(), SeparatoreDecimale());
  const int famiglia = stato.FamigliaLineare;
  PaginaSelezione::Regole regole;
  regole.Entra = [this, famiglia](const std::string& riga) {
    core::EntraSelezioneLineare(ctx_.Stato(), famiglia, riga);
  };
  regole.Scegli = [this, famiglia](const std::string& riga) {
    core::ScegliRigaLineare(ctx_.Stato(), famiglia, riga);
  };
  regole.Avanti = [this, famiglia](int indice, const std::string& riga) {
    return core::AvantiSelezioneLineare(ctx_.Stato(), famiglia, indice, riga);
  };
  // The utilisation and "Why not?" belong to the inputs the list was made of, whatever the fields
  // hold later.
  const auto verificato = std::make_shared<const core::StatoApplicazione>(stato);
  const core::Catalogo& catalogo = ctx_.Catalogo();
  const char separatore = SeparatoreDecimale();
  regole.Utilizzo = [&catalogo, verificato, separatore](bool inglese) {
    return core::UtilizzoLineare(catalogo, *verificato, inglese, separatore);
  };
  regole.Estrapolazioni = [&catalogo, verificato, separatore](bool inglese) {
    return core::EstrapolazioneRighe(core::SelezioneSpiegataLineare(catalogo, *verificato, separatore),
                                     inglese);
  };
  regole.Candidati = [&catalogo, verificato] { return core::CandidatiLineari(catalogo, *verificato); };
  regole.Spiega = [&catalogo, verificato, separatore](const std::string& codice) {
    return core::SpiegaLineare(catalogo, *verificato, codice, separatore);
  };
  regole.RigheSpiegate = [&catalogo, verificato](bool) {
    return core::SelezioneSpiegataLineare(catalogo, *verificato, '.');
  };
  regole.Separatore = separatore;
  regole.Codici = esito.RigheCodice;
  // Nothing admitted: the message names the items that came closest and the check that stopped each.
  std::string vicini;
  if (!esito.Avanti && esito.Messaggio == stato.Tr("Nessun codice trovato", "Code not found"))
    vicini =
        core::TestoPiuVicini(core::PiuVicini(regole.Candidati(), regole.Spiega), stato.Inglese, separatore);
  if (!vicini.empty() && vicini.back() == '\n') vicini.pop_back();
  selezione_.Riempi(esito.Righe, std::move(regole));
  btnPercheNo_->setVisible(!esito.Avanti && !vicini.empty() && !selezione_.PrimoVicino().empty());
  if (!esito.Avanti) {
    stop = true;
    ctx_.Messaggio(TipoMessaggio::Informazione,
                   Q(vicini.empty() ? esito.Messaggio : esito.Messaggio + "\n\n" + vicini));
    return;
  }
  selezione_.Apri({{"Selezione attuatore lineare", "Select linear actuator"},
                   {" Attuatore lineare", " Linear actuator"}});
}

}  // namespace sizerion::ui
