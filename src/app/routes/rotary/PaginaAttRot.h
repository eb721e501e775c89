#pragma once
// The rotary route's application page wAttRot: the series label, the load and motion fields (the
// series KA angle list over the angle field), the pressure bounds of the series and the drawing of
// the loads. DatiAR takes the fields' values whenever one is accepted; Next copies them again, runs the
// rotary verification and fills the selection page, which it always opens: with no admissible code the
// selection page holds one empty row and refuses to go on.

#include <QPixmap>
#include <array>
#include <cstdint>
#include <optional>

#include "app/shared/Pagina.h"
#include "core/rotary/PaginaAttRot.h"

class QComboBox;
class QLabel;

namespace sizerion::ui {

class PaginaOpzioni;
class PaginaSelezione;
class TLabeledFloatEdit;

class PaginaAttRot : public Pagina {
  Q_OBJECT

 public:
  PaginaAttRot(ContestoPagine& contesto, PaginaSelezione& selezione, PaginaOpzioni& opzioni);

  // The values of the fields, as the engine reads them.
  [[nodiscard]] core::PaginaAttRot Leggi() const;
  // Opening a rotary project: the record's values on the page.
  void Scrivi(const core::TDatiAR& dati);
  // Next on the component page: the selection and options pages hold codes of another series when
  // the series changed since the last verification; they are closed until the next one.
  void SerieConfermata(std::uint8_t serie);

 protected:
  void RicostruisciTesti() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EntraPagina();
  void ValoreAccettato();
  void Mostra(const core::PaginaAttRot& valori);
  void ScalaImmagine();
  void Avanti(bool& stop);

  PaginaSelezione& selezione_;
  PaginaOpzioni& opzioni_;
  QLabel* lblARFamiglia_;
  QLabel* imgAR_;
  QPixmap immagine_;
  QComboBox* cmbKAAngle_;
  // In the order of core::CampiAttRot.
  std::array<TLabeledFloatEdit*, core::CampiAttRot.size()> campi_{};
  // The series the page was last entered for (its label); none before.
  std::optional<std::uint8_t> serie_;
};

}  // namespace sizerion::ui
