#include "app/routes/linear/PaginaAttLSS.h"

#include <QComboBox>
#include <iterator>

#include "app/ContestoPagine.h"
#include "app/shared/PaginaComponente.h"
#include "app/shared/PaginaSelezione.h"
#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"

namespace sizerion::ui {

namespace {

// Header title of the page per linear family; the page caption is the same text without the
// leading blank.
struct TitoloFamiglia {
  const char* italiano;
  const char* english;
};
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

PaginaAttLSS::PaginaAttLSS(ContestoPagine& contesto, PaginaSelezione& selezione)
    : Pagina(QStringLiteral("wAttLSS"), contesto), selezione_(selezione) {
  cmbSSCorsa_ = new QComboBox(Body());
  cmbSSCorsa_->setObjectName(QStringLiteral("cmbSSCorsa"));
  cmbSSCorsa_->hide();
  cbSS_ = new QComboBox(Body());
  cbSS_->setObjectName(QStringLiteral("cbSS"));
  cbSS_->hide();
  for (const std::string& t : ctx_.Stato().Liste.TipiSenzaStelo) cbSS_->addItem(QString::fromStdString(t));
  cbSS_->setCurrentIndex(0);

  didascalie_.Pagina(this, "Attuatore lineare senza stelo", "Rodless cylinder",
                     " Attuatore lineare senza stelo", " Rodless cylinder", " Inserire i dati dell'attuatore",
                     " Enter actuator data");
  didascalie_.Applica(false);

  OnEnterPage = [this](WizardPage* da) { EntraPagina(da); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
  OnBackButtonClick = [this](bool&) { TogliPeso(); };
}

void PaginaAttLSS::RicostruisciTesti() {
  if (famigliaTitolo_) {
    const int f = *famigliaTitolo_;
    if (f >= 0 && f < static_cast<int>(std::size(kTitoliFamiglia))) {
      const TitoloFamiglia& t = kTitoliFamiglia[f];
      const QString titolo = ctx_.Tr(t.italiano, t.english);
      SetTitle(titolo);
      SetCaption(titolo.mid(1));
    }
    SetSubtitle(ctx_.Tr(" Inserire i dati dell'attuatore", " Enter actuator data"));
  }
  // The rodless variants in the current language, the choice kept.
  const int scelta = cbSS_->currentIndex();
  const auto& varianti = ctx_.Stato().Liste.TipiSenzaStelo;
  for (int i = 0; i < cbSS_->count() && i < static_cast<int>(varianti.size()); ++i)
    cbSS_->setItemText(i, QString::fromStdString(varianti[static_cast<std::size_t>(i)]));
  cbSS_->setCurrentIndex(scelta);
}

void PaginaAttLSS::FamigliaCambiata(int famiglia) {
  cmbSSCorsa_->clear();
  if (famiglia == 3) cmbSSCorsa_->addItems(QStringLiteral("10,25,50").split(QLatin1Char(',')));
  if (famiglia == 5)
    cmbSSCorsa_->addItems(QStringLiteral("10,20,25,30,40,50,75,100,150,175,200").split(QLatin1Char(',')));
}

void PaginaAttLSS::EntraPagina(WizardPage* da) {
  if (da != &ctx_.Componente()) return;
  // A family outside the titles keeps the title it has; the subtitle is built all the same.
  famigliaTitolo_ = ctx_.Stato().FamigliaLineare;
  RicostruisciTesti();
  AggiungiPeso();
}

void PaginaAttLSS::AggiungiPeso() {
  TogliPeso();
  core::StatoApplicazione& stato = ctx_.Stato();
  stato.ForzaPeso = core::ForzaPesoDaOrientamento(ctx_.Componente().CodiceOrientamento());
  if (core::SpostaPeso(stato, stato.FamigliaLineare, stato.ForzaPeso, true)) {
    famigliaConPeso_ = stato.FamigliaLineare;
    forzaConPeso_ = stato.ForzaPeso;
  }
}

void PaginaAttLSS::TogliPeso() {
  if (famigliaConPeso_ < 0) return;
  (void)core::SpostaPeso(ctx_.Stato(), famigliaConPeso_, forzaConPeso_, false);
  famigliaConPeso_ = -1;
}

void PaginaAttLSS::PrimaDiSalvare(core::StatoApplicazione& daScrivere) const {
  if (famigliaConPeso_ >= 0) (void)core::SpostaPeso(daScrivere, famigliaConPeso_, forzaConPeso_, false);
}

void PaginaAttLSS::Scrivi(const core::StatoApplicazione& stato) {
  // The record just read holds its forces without the weight.
  if (famigliaConPeso_ == stato.FamigliaLineare) famigliaConPeso_ = -1;
  const int famiglia = stato.FamigliaLineare;
  if (famiglia == 3 || famiglia == 5) {
    const std::int32_t corsa = core::ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Corsa; });
    // A stroke that is not in the list leaves it without a selection.
    cmbSSCorsa_->setCurrentIndex(cmbSSCorsa_->findText(QString::number(corsa)));
  }
  // TODO(linear application page): mass, stroke field, time, pressure, arms and forces into the
  // page's fields once it has them.
}

void PaginaAttLSS::Avanti(bool&) {
  ctx_.ImpostaModificato(true);
  // The family verification fills the selection grid here and stops the move when no code passes.
  selezione_.Apri({{"Selezione attuatore lineare", "Select linear actuator"},
                   {" Attuatore lineare", " Linear actuator"}});
}

}  // namespace sizerion::ui
