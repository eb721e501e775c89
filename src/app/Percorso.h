#pragma once
// One route of the wizard: the pages a device kind walks after the two shared pages (device choice
// and component), and what the rest of the program asks of it. The main window holds the routes in
// a list (app/routes/Percorsi.cpp) and turns every place that depends on the kind into one call on
// the route of that kind; it never sees a route's pages or widgets.
//
// Adding a route: a folder under app/routes/ with its pages and a class implementing this
// interface, an entry for the kind in the engine's table (core/devices/Dispositivi.h), and one line
// in Percorsi.cpp.

#include <QList>
#include <optional>
#include <vector>

#include "core/state/StatoApplicazione.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::ui {

class WizardPage;

class Percorso {
 public:
  Percorso() = default;
  Percorso(const Percorso&) = delete;
  Percorso& operator=(const Percorso&) = delete;
  virtual ~Percorso() = default;

  [[nodiscard]] virtual core::TipoDispositivo Tipo() const = 0;

  // The route's pages in wizard order, pages shared with another route included. The main window
  // merges the lists of all routes into the wizard's one order.
  [[nodiscard]] virtual QList<WizardPage*> Pagine() const = 0;
  // Start-up, when the pages are tied to the choices: the branch choices of the route's pages are
  // tied to the pages they open.
  virtual void CollegaScelte() {}
  // Start-up, once the orientation of the window is applied: the route puts its initial state on
  // the shared pieces (the gripper route places the load marker from its load page).
  virtual void Avvio() {}

  // The type (family, series) chosen on the component page, whose model is loaded already.
  virtual void TipoCambiato(int item) { (void)item; }
  // Next on the component page: the head of the route's record is written; the route opens its
  // first page.
  virtual void ComponenteConfermato() = 0;
  // Opening a project of the kind: its values are in the state, and the component page shows the
  // kind, the type and the orientation. The route puts the values on its pages, enables what the
  // kind enables and shows its page. The 3D view of the project is drawn afterwards.
  virtual void RipristinaProgetto() = 0;
  // Saving: daScrivere is a copy of the state that goes to the file, as files hold it.
  virtual void PrimaDiSalvare(core::StatoApplicazione& daScrivere) const { (void)daScrivere; }
  // The project was written.
  virtual void DopoSalvataggio() {}
  // The modified mark changed while the kind is the current one: the route's result list is no
  // longer current.
  virtual void TagliaRisultati() {}
  // New and Main menu: the route's branch choices are cleared (records and lists stay).
  virtual void Azzera() {}
  // New: the records are back at their start values. The route's pages show them and hold no list,
  // so nothing of the project before can be chosen or printed.
  virtual void Nuovo() = 0;
  // The captions of the route's pages and the texts they built, in either language.
  virtual void ApplicaLingua(bool inglese) = 0;
  // File > Export list...: the rows of the route's list on screen with the checks of their items, in
  // the language now on and with a decimal point; none while the route shows no current list.
  [[nodiscard]] virtual std::optional<std::vector<core::RigaSpiegata>> ListaDaEsportare() const {
    return std::nullopt;
  }
};

}  // namespace sizerion::ui
