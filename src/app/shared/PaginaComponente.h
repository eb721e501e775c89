#pragma once
// The component page wComponente, shared by every route: the type (family, series) list of the
// device kind and the orientation of the component (six orientation buttons and a sign). Its
// type change and its Next go to the route of the current kind. Entering the page runs the type
// change only when the type differs from the one the route has (after a device choice, always).

#include <QList>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/shared/Pagina.h"
#include "core/state/TipoDispositivo.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;

namespace sizerion::ui {

class PaginaComponente : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaComponente(ContestoPagine& contesto);

  // Caption, title and type list for a device kind (every device choice, and Open).
  void Imposta(core::TipoDispositivo tipo);
  // Selects an item of the type list from code, without the change handler; an item the list does
  // not have leaves it without a selection.
  void SelezionaTipo(int item);
  // Selects an item and runs the change handler, as the user's choice does.
  void ScegliTipo(int item);
  // The type list change: the model of the type, the route's own change, the modified mark.
  void CambioTipo();

  // Code 0..5 of the orientation button pressed last, and whether "+" is down.
  [[nodiscard]] std::uint8_t CodiceOrientamento() const;
  [[nodiscard]] bool SegnoPositivo() const;
  // Presses the orientation button of the code (and the sign button, when given) and applies that
  // orientation, as a click would.
  void PremiOrientamento(int codice, std::optional<bool> segno);
  // Opening a project: the type or series of the kind's record in the type list, its orientation
  // and sign on the buttons. A code outside 0..5 presses no other button: the one down stays down.
  void RipristinaComponente();

 protected:
  void RicostruisciTesti() override;

 private:
  void ScriviTitolo();
  void ApplicaOrientamento(QAbstractButton* bottone);
  void EntraPagina();
  void Avanti();

  QLabel* lblTipo_;
  QComboBox* cmbTipo_;
  QLabel* lblOrientamento_;
  QButtonGroup* grpOrientamento_;
  QButtonGroup* grpSegno_;
  QToolButton* btnPos_;
  QToolButton* btnNeg_;
  QAbstractButton* ultimoOrientamento_ = nullptr;
  // The kind whose caption and title the page shows (none before the first device choice), and the
  // kind whose list the type list holds.
  std::optional<core::TipoDispositivo> tipoMostrato_;
  core::TipoDispositivo tipoLista_ = core::TipoDispositivo::Pinza;
  // The kind and type item the route was last given by the type list change (or an opened project):
  // entering the page with the same runs no change.
  std::optional<std::pair<core::TipoDispositivo, int>> tipoApplicato_;
};

}  // namespace sizerion::ui
