#include "app/routes/rotary/PaginaAttRot.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/Controlli.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"
#include "app/shared/TestiQt.h"
#include "core/report/ReportRotante.h"
#include "core/rotary/SelezioneRotante.h"
#include "core/rotary/SpiegazioneAR.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

namespace {

// Field indexes of core::CampiAttRot.
enum IndiceCampo : std::size_t { kInerzia, kAngolo, kTempo, kPress, kParA, kParB, kFa, kFr, kMApp, kCr };

// Two columns: the motion on the left, the loads on the right.
constexpr int kColonna1 = 16;
constexpr int kColonna2 = 236;
constexpr int kLarghezza = 190;
constexpr int kPasso = 56;
constexpr int kPrimaRiga = 28;

}  // namespace

PaginaAttRot::PaginaAttRot(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttRot"), contesto), selezione_(selezione), opzioni_(opzioni) {
  QWidget* corpo = Body();
  lblARFamiglia_ = EtichettaGrassetto(corpo, "lblARFamiglia");
  imgAR_ = new QLabel(corpo);
  imgAR_->setObjectName(QStringLiteral("imgAR"));
  imgAR_->setAlignment(Qt::AlignCenter);
  imgAR_->setWordWrap(true);
  imgAR_->setMinimumSize(240, 240);
  imgAR_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

  auto* pannello = new QWidget(corpo);
  pannello->setObjectName(QStringLiteral("pnlARDati"));
  const int posizioni[][2] = {{kColonna1, 0}, {kColonna1, 1}, {kColonna1, 2}, {kColonna1, 3}, {kColonna2, 0},
                              {kColonna2, 1}, {kColonna2, 2}, {kColonna2, 3}, {kColonna2, 4}, {kColonna1, 4}};
  for (std::size_t i = 0; i < campi_.size(); ++i) {
    const core::CampoAttRot& c = core::CampiAttRot[i];
    TLabeledFloatEdit* e =
        Campo(pannello, c.In, posizioni[i][0], kPrimaRiga + posizioni[i][1] * kPasso, kLarghezza);
    e->SetIncrement(c.Incremento);
    e->SetValue(c.Predefinito);
    didascalie_.Altro(
        e, [e](const QString& t) { e->EditLabel()->setText(t); }, Q(c.DidascaliaIt), Q(c.DidascaliaEn));
    campi_[i] = e;
    connect(e, &TFloatEdit::OnAccept, this, [this] { ValoreAccettato(); });
  }
  cmbKAAngle_ = new QComboBox(pannello);
  cmbKAAngle_->setObjectName(QStringLiteral("cmbKAAngle"));
  for (const std::int32_t angolo : core::AngoliKA) cmbKAAngle_->addItem(QString::number(angolo));
  cmbKAAngle_->setCurrentIndex(0);
  cmbKAAngle_->setGeometry(campi_[kAngolo]->geometry());
  cmbKAAngle_->hide();
  connect(cmbKAAngle_, &QComboBox::activated, this, [this] { ValoreAccettato(); });
  pannello->setFixedSize(kColonna2 + kLarghezza + 16, kPrimaRiga + 5 * kPasso);

  auto* riga = new QHBoxLayout;
  riga->setSpacing(16);
  riga->addWidget(imgAR_, 1);
  riga->addWidget(pannello, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->addWidget(lblARFamiglia_);
  layout->addLayout(riga, 1);

  didascalie_.Pagina(this, "Attuatore rotante", "Rotary actuator", " Attuatore rotante", " Rotary actuator",
                     " Inserire i dati dell'attuatore", " Enter actuator data");
  didascalie_.Applica(false);

  immagine_ = QPixmap(QDir(ctx_.CartellaDati()).filePath(Q(core::kFileDisegnoAttRot)));
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
}

core::PaginaAttRot PaginaAttRot::Leggi() const {
  core::PaginaAttRot p;
  p.Inerzia = campi_[kInerzia]->Value();
  p.CorsaAng = campi_[kAngolo]->Value();
  p.Tempo = campi_[kTempo]->Value();
  p.Press = campi_[kPress]->Value();
  p.ParA = campi_[kParA]->Value();
  p.ParB = campi_[kParB]->Value();
  p.Fa = campi_[kFa]->Value();
  p.Fr = campi_[kFr]->Value();
  p.MApp = campi_[kMApp]->Value();
  p.Cr = campi_[kCr]->Value();
  p.IndiceAngoloKA = cmbKAAngle_->currentIndex();
  return p;
}

void PaginaAttRot::Mostra(const core::PaginaAttRot& p) {
  campi_[kInerzia]->SetValue(p.Inerzia);
  campi_[kAngolo]->SetValue(p.CorsaAng);
  campi_[kTempo]->SetValue(p.Tempo);
  campi_[kPress]->SetValue(p.Press);
  campi_[kParA]->SetValue(p.ParA);
  campi_[kParB]->SetValue(p.ParB);
  campi_[kFa]->SetValue(p.Fa);
  campi_[kFr]->SetValue(p.Fr);
  campi_[kMApp]->SetValue(p.MApp);
  campi_[kCr]->SetValue(p.Cr);
  cmbKAAngle_->setCurrentIndex(p.IndiceAngoloKA);
}

void PaginaAttRot::Scrivi(const core::TDatiAR& dati) { Mostra(core::PaginaDaDatiAR(dati, Leggi())); }

void PaginaAttRot::ValoreAccettato() {
  // The record follows the page, so a save writes what the page shows; Next copies it again.
  core::CopiaPaginaInDatiAR(Leggi(), ctx_.Stato().DatiAR);
  // Under the KA list the hidden angle field follows the list, so the angle stays the same when the
  // page shows another series next.
  if (cmbKAAngle_->isVisibleTo(this)) campi_[kAngolo]->SetValue(ctx_.Stato().DatiAR.CorsaAng);
  // The list was computed from the values before: only Next computes it again.
  selezione_.Svuota();
  ctx_.ImpostaModificato(true);
}

void PaginaAttRot::SerieConfermata(std::uint8_t) {
  // The series, orientation and sign confirmed on the component page are inputs of the list.
  selezione_.Svuota();
}

void PaginaAttRot::EntraPagina() {
  const std::uint8_t serie = ctx_.Stato().DatiAR.Serie;
  serie_ = serie;
  const core::AspettoPaginaAttRot a = core::AspettoPaginaAR(serie, ctx_.Stato().Inglese);
  cmbKAAngle_->setVisible(a.ListaAngoliKA);
  campi_[kAngolo]->setVisible(!a.ListaAngoliKA);
  if (a.ListaAngoliKA) campi_[kAngolo]->EditLabel()->show();
  // The series' pressure range. A pressure outside it stays as it is: the field refuses it when the
  // user moves on.
  const core::Ingresso pressione = core::IngressoPressioneAR(serie);
  campi_[kPress]->SetMinValue(pressione.Minimo);
  campi_[kPress]->SetMaxValue(pressione.Massimo);
  // The angle field holds the record's angle, so that the angle a KA list gave is the angle another
  // series shows; for KA the list shows it when it is one of its items.
  if (a.ListaAngoliKA) {
    if (const auto i = core::IndiceAngoloKA(static_cast<float>(campi_[kAngolo]->Value())))
      cmbKAAngle_->setCurrentIndex(*i);
  }
  RicostruisciTesti();
  ScalaImmagine();
}

void PaginaAttRot::RicostruisciTesti() {
  if (immagine_.isNull()) {
    imgAR_->setText(
        ctx_.Tr("Immagine non trovata: ", "Picture not found: ") +
        QDir::toNativeSeparators(QDir(ctx_.CartellaDati()).filePath(Q(core::kFileDisegnoAttRot))));
  }
  if (!serie_) return;
  lblARFamiglia_->setText(
      QString::fromStdString(core::AspettoPaginaAR(*serie_, ctx_.Stato().Inglese).Etichetta));
}

void PaginaAttRot::ScalaImmagine() {
  if (!immagine_.isNull() && imgAR_->width() > 0 && imgAR_->height() > 0)
    imgAR_->setPixmap(immagine_.scaled(imgAR_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PaginaAttRot::resizeEvent(QResizeEvent* event) {
  Pagina::resizeEvent(event);
  QTimer::singleShot(0, this, [this] { ScalaImmagine(); });
}

void PaginaAttRot::Avanti(bool&) {
  core::StatoApplicazione& stato = ctx_.Stato();
  ctx_.ImpostaModificato(true);
  const core::EsitoVerificaAR esito = core::AvantiPaginaAR(stato, ctx_.Catalogo(), Leggi());
  if (cmbKAAngle_->isVisibleTo(this)) campi_[kAngolo]->SetValue(stato.DatiAR.CorsaAng);
  opzioni_.ImpostaCodiciRecordKC(esito.CodiciRecord);
  PaginaSelezione::Regole regole;
  regole.Entra = [this](const std::string& riga) { core::EntraSelezioneRotante(ctx_.Stato(), riga); };
  regole.Scegli = [this](const std::string& riga) { core::ScegliRigaRotante(ctx_.Stato(), riga); };
  regole.Avanti = [this](int indice, const std::string& riga) {
    return core::AvantiSelezioneRotante(ctx_.Stato(), indice, riga);
  };
  // The utilisation and "Why not?" belong to the inputs the list was made of, whatever the fields
  // hold later. The rotary figures are written with '.', as the list writes them.
  const core::Catalogo& catalogo = ctx_.Catalogo();
  const core::TDatiAR dati = stato.DatiAR;
  regole.Utilizzo = [&catalogo, dati](bool inglese) { return core::UtilizzoAR(catalogo, dati, inglese); };
  regole.Candidati = [this, &catalogo, serie = dati.Serie] {
    return core::CandidatiAR(catalogo, serie, ctx_.Stato().Inglese);
  };
  regole.Spiega = [&catalogo, dati](const std::string& codice) {
    return core::SpiegaAR(catalogo, dati, codice);
  };
  regole.RigheSpiegate = [&catalogo, dati](bool inglese) {
    return core::SelezioneSpiegataAR(catalogo, dati, inglese);
  };
  selezione_.Riempi(esito.Righe, std::move(regole));
  selezione_.Apri({{"Selezione attuatore rotativo", "Select rotary actuator"},
                   {" Selezione attuatore rotativo", " Select rotary actuator"}});
  opzioni_.ImpostaTitolo({" Attuatore rotativo", " Rotary actuator"});
}

}  // namespace sizerion::ui
