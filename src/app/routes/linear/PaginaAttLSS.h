#pragma once
// The linear route's application page wAttLSS, laid out for the family being sized (the engine's
// AspettoPagina): the family picture on the left, the rodless variant list above it, the fields of
// the family on the right. One set of fields serves every family; the family's record takes their
// values whenever one is accepted and when the page is entered from the component page, so the
// weight the page adds is that of the mass on screen and a save writes what the page shows.
//
// The load's weight rides on the force that the orientation chooses (ForzaPeso): added when the page
// is entered from the component page, taken out by Back, shifted by a mass change (with a notice
// shown for 1.2 s over the picture, without holding up the user), replaced by "Weight only". Next
// runs the family's verification and fills the selection page.

#include <QPixmap>
#include <cstdint>
#include <optional>
#include <string>

#include "app/shared/Pagina.h"
#include "core/linear/PaginaLineare.h"
#include "core/linear/PesoLineare.h"
#include "core/state/StatoApplicazione.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace sizerion::ui {

class PaginaOpzioni;
class PaginaSelezione;
class TLabeledFloatEdit;

class PaginaAttLSS : public Pagina {
  Q_OBJECT

 public:
  PaginaAttLSS(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni);

  // The family chosen on the component page (the strokes offered by the slides T27 and the compact
  // guided cylinders).
  void FamigliaCambiata(int famiglia);
  // Next on the component page: the selection and options pages hold another family's code when
  // the family changed since the last verification; they are closed until the next one.
  void FamigliaConfermata(int famiglia);

  // The load's weight in the stored weight force (ForzaPeso) of the family being sized: added when
  // the page is entered from the component page, taken out by its Back step. Each happens only once:
  // a weight already in a record is taken out before it is added again, and taken out only from
  // the record it was added to.
  void AggiungiPeso();
  void TogliPeso();
  // The family whose record carries the weight now, -1 for none.
  [[nodiscard]] int FamigliaConPeso() const { return peso_ ? peso_->Famiglia : -1; }
  // Saving: daScrivere, a copy of the state, gets the forces without the weight, as files hold them,
  // while the record on screen keeps it.
  void PrimaDiSalvare(core::StatoApplicazione& daScrivere) const;
  // Opening a linear project: the values of the family record just read go on the page.
  void Scrivi(const core::StatoApplicazione& stato);
  // The values of the fields, as the engine reads them.
  [[nodiscard]] core::ValoriPaginaLineare Leggi() const;

 protected:
  void RicostruisciTesti() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EntraPagina(WizardPage* da);
  // The page laid out for the family being sized: fields, captions, picture, title.
  void Disponi();
  void CaricaImmagine(const std::string& file);
  void ScalaImmagine();
  void VarianteScelta(int indice);
  void MassaAccettata();
  void CorsaAccettata();
  void QuotaAccettata();
  // The arm and force fields show the family's own record.
  void MostraBracciForze(const core::StatoApplicazione& stato, int famiglia);
  // The fields into the record of the family they show.
  void CopiaInRecord();
  // A value accepted on the page: into the record, and the project is modified.
  void ValoreAccettato();
  // The field of the weight force shows the record's value again.
  void MostraForzaPeso();
  void MostraAvviso(const QString& testo);
  void SoloPeso();
  void Avanti(bool& stop);
  [[nodiscard]] TLabeledFloatEdit* CampoForza(std::uint8_t forzaPeso) const;

  PaginaSelezione& selezione_;
  PaginaOpzioni& opzioni_;

  QWidget* pnlSSTop_;
  QLabel* lblSS_;
  QComboBox* cbSS_;
  TLabeledFloatEdit* edtCoeffFu_;
  TLabeledFloatEdit* edtCoeffM_;
  QLabel* imgSS_;
  // The notice over the picture that the mass was changed (object name "JvLabel1", the name a
  // reader of the design looks up).
  QLabel* avvisoMassa_;
  QTimer* timerAvviso_;
  QWidget* pnlDati_;
  TLabeledFloatEdit* edtSSMassa_;
  TLabeledFloatEdit* edtSSCorsa_;
  QComboBox* cmbSSCorsa_;
  TLabeledFloatEdit* edtSSTempo_;
  TLabeledFloatEdit* edtSSPress_;
  TLabeledFloatEdit* edthv_;
  TLabeledFloatEdit* edtHr_;
  TLabeledFloatEdit* edtha_;
  TLabeledFloatEdit* edtSSF_;
  TLabeledFloatEdit* edtSSG_;
  TLabeledFloatEdit* edtSSL_;
  QPushButton* btnSoloPeso_;
  // "Why not?" on the items that came closest, while the list of the last Next found no code.
  QPushButton* btnPercheNo_;

  QPixmap immagine_;
  QString immagineMancante_;
  // The family the page is laid out for (none before it was first entered from the component page),
  // and the family whose record the fields show (-1 before the page showed one).
  std::optional<int> famigliaDisposta_;
  int famigliaPagina_ = -1;
  // The weight in a record's force, while there is one.
  std::optional<core::PesoAggiunto> peso_;
};

}  // namespace sizerion::ui
