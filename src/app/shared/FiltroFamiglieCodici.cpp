/*
 * Builds two captioned checked lists on the parent widget, families above codes, and keeps the
 * codes tied to the checked families. A change of the family list asks codiciDi_ for the codes of
 * the checked families, refills the code list with all of them checked, then emits
 * FamiglieCambiate; a change of the code list emits CodiciCambiati. Both handlers stay silent
 * while the page context's Caricamento flag is set, which Ripristina sets around its refill of
 * both lists. The text and pattern getters turn each list into the comma text and check pattern
 * kept in a project.
 */
#include "app/shared/FiltroFamiglieCodici.h"

#include <QLabel>

#include "app/ContestoPagine.h"
#include "app/shared/Controlli.h"
#include "app/shared/Didascalie.h"
#include "core/text/TestoVirgole.h"
#include "widgets/CheckedComboBox.h"

namespace sizerion::ui {

namespace {

// Copies each string into a QStringList, reserving its full size first.
QStringList Lista(const std::vector<std::string>& voci) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(voci.size()));
  for (const auto& v : voci) out << QString::fromStdString(v);
  return out;
}

// Reads the items back in list order, so FamiglieTesto and CodiciTesto write them as shown.
std::vector<std::string> Voci(const CheckedComboBox* lista) {
  std::vector<std::string> out;
  for (const QString& s : lista->Items()) out.push_back(s.toStdString());
  return out;
}

// One flag per item, with index i matching item i of Voci, so a list's text and its pattern line
// up item by item.
std::vector<bool> Spunte(const CheckedComboBox* lista) {
  std::vector<bool> out;
  for (int i = 0; i < lista->Count(); ++i) out.push_back(lista->Checked(i));
  return out;
}

// The items are set first and the pattern is read against their count, so flag i applies to item i
// of the text just parsed.
void RipristinaLista(CheckedComboBox* lista, const std::string& testo, const std::string& spunte) {
  const std::vector<std::string> voci = core::LeggiTestoVirgole(testo);
  lista->SetItems(Lista(voci));
  const std::vector<bool> segni = core::LeggiSpunte(spunte, voci.size());
  for (std::size_t i = 0; i < voci.size(); ++i) lista->SetChecked(static_cast<int>(i), segni[i]);
}

}  // namespace

// The labels and lists are created on parent, not on this object; ctx_ is a reference, so the page
// context must outlive the filter.
FiltroFamiglieCodici::FiltroFamiglieCodici(
    QWidget* parent, const Nomi& nomi, ContestoPagine& contesto,
    std::function<std::vector<std::string>(const std::vector<std::string>&)> codiciDi)
    : QObject(parent), ctx_(contesto), codiciDi_(std::move(codiciDi)) {
  lblFamiglia_ = EtichettaGrassetto(parent, nomi.EtichettaFamiglia);
  famiglie_ = new CheckedComboBox(parent);
  famiglie_->setObjectName(QString::fromLatin1(nomi.Famiglia));
  lblCodice_ = EtichettaGrassetto(parent, nomi.EtichettaCodice);
  codici_ = new CheckedComboBox(parent);
  codici_->setObjectName(QString::fromLatin1(nomi.Codice));
  connect(famiglie_, &CheckedComboBox::Changed, this, &FiltroFamiglieCodici::FamigliaCambiata);
  connect(codici_, &CheckedComboBox::Changed, this, [this] {
    // Silent while loading, so a restored code list raises no change.
    if (!ctx_.Stato().Caricamento) emit CodiciCambiati();
  });
}

// Each caption sits 20 px above its list, 18 px tall and as wide as the list: a list at y = 100
// gets its caption from y = 80 to 98.
void FiltroFamiglieCodici::Disponi(const QRect& famiglia, const QRect& codice) {
  constexpr int kSopra = 20, kAltezzaEtichetta = 18;
  lblFamiglia_->setGeometry(famiglia.x(), famiglia.y() - kSopra, famiglia.width(), kAltezzaEtichetta);
  famiglie_->setGeometry(famiglia);
  lblCodice_->setGeometry(codice.x(), codice.y() - kSopra, codice.width(), kAltezzaEtichetta);
  codici_->setGeometry(codice);
}

void FiltroFamiglieCodici::Didascalie(ui::Didascalie& didascalie, const char* famigliaIt,
                                      const char* famigliaEn, const char* codiceIt, const char* codiceEn) {
  didascalie.Testo(lblFamiglia_, famigliaIt, famigliaEn);
  didascalie.Testo(lblCodice_, codiceIt, codiceEn);
}

void FiltroFamiglieCodici::ImpostaFamiglie(const std::vector<std::string>& famiglie) {
  famiglie_->SetItems(Lista(famiglie));
  // Checking them all runs the family list change, which refills the codes.
  famiglie_->SelectAll();
}

void FiltroFamiglieCodici::FamigliaCambiata() {
  // While loading, the family list refills no codes and raises no FamiglieCambiate.
  if (ctx_.Stato().Caricamento) return;
  // Collects the checked families in list order; with none checked, codiciDi_ is called with an
  // empty vector.
  const std::vector<std::string> tutte = Voci(famiglie_);
  std::vector<std::string> spuntate;
  for (std::size_t i = 0; i < tutte.size(); ++i)
    if (famiglie_->Checked(static_cast<int>(i))) spuntate.push_back(tutte[i]);
  codici_->SetItems(Lista(codiciDi_(spuntate)));
  // Checking every code runs the code list change.
  codici_->SelectAll();
  // Emitted last, so a listener reads the code list already refilled and checked.
  emit FamiglieCambiate();
}

std::string FiltroFamiglieCodici::FamiglieTesto() const { return core::ScriviTestoVirgole(Voci(famiglie_)); }
std::string FiltroFamiglieCodici::FamiglieSpunte() const { return core::ScriviSpunte(Spunte(famiglie_)); }
std::string FiltroFamiglieCodici::CodiciTesto() const { return core::ScriviTestoVirgole(Voci(codici_)); }
std::string FiltroFamiglieCodici::CodiciSpunte() const { return core::ScriviSpunte(Spunte(codici_)); }

// Walks Items and Checked by the same index, keeping list order.
std::vector<std::string> FiltroFamiglieCodici::CodiciSpuntati() const {
  std::vector<std::string> out;
  const QStringList voci = codici_->Items();
  for (int i = 0; i < voci.size(); ++i)
    if (codici_->Checked(i)) out.push_back(voci[i].toStdString());
  return out;
}

// Counts the checks without building any strings.
int FiltroFamiglieCodici::NumeroCodiciSpuntati() const {
  int n = 0;
  for (int i = 0; i < codici_->Count(); ++i) n += codici_->Checked(i) ? 1 : 0;
  return n;
}

// Families are restored before codes; because Caricamento is set around both, neither list's
// change handler runs in between. The flag is set to false at the end, whatever it held before.
void FiltroFamiglieCodici::Ripristina(const std::string& famiglieTesto, const std::string& famiglieSpunte,
                                      const std::string& codiciTesto, const std::string& codiciSpunte) {
  core::StatoApplicazione& stato = ctx_.Stato();
  stato.Caricamento = true;
  RipristinaLista(famiglie_, famiglieTesto, famiglieSpunte);
  RipristinaLista(codici_, codiciTesto, codiciSpunte);
  stato.Caricamento = false;
}

}  // namespace sizerion::ui
