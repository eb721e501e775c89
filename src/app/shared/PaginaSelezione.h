#pragma once
// The selection page wAttSlz of the linear and rotary routes: the lines the route's verification
// returned, one per row of a one-column grid, and the row the user chooses. The route that fills the
// page gives the engine calls that turn a row into its record's code; the page remembers the chosen
// row (its Tag) when the user goes on to the options page and back.

#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/Pagina.h"
#include "core/state/Dispositivi.h"

class QTableWidget;

namespace sizerion::ui {

class PaginaOpzioni;

class PaginaSelezione : public Pagina {
  Q_OBJECT

 public:
  PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni);

  // The page's caption and header title as a route names it.
  struct Nome {
    core::CoppiaTesti Didascalia;
    core::CoppiaTesti Titolo;
  };
  // How the rows of a route become its record's code (the engine calls of the route).
  struct Regole {
    // Entering the page on the remembered row.
    std::function<void(const std::string& riga)> Entra;
    // A row chosen by the user.
    std::function<void(const std::string& riga)> Scegli;
    // Next with the grid's current row (index from 0): false keeps the wizard on the page.
    std::function<bool(int indice, const std::string& riga)> Avanti;
  };

  // Next of an application page: the grid takes the lines of the verification (one empty row when
  // there are none), and the route's rules.
  void Riempi(const std::vector<std::string>& righe, Regole regole);
  // The page named for its route, enabled, its remembered row reset to the first.
  void Apri(const Nome& nome);

  // The grid's rows and the current row, as the user sees them.
  [[nodiscard]] QStringList Righe() const;
  [[nodiscard]] int RigaCorrente() const;

 protected:
  void RicostruisciTesti() override;

 private:
  void EntraPagina();
  void RigaCambiata(int riga);
  void Avanti(bool& stop);
  [[nodiscard]] std::string TestoRiga(int riga) const;

  PaginaOpzioni& opzioni_;
  QTableWidget* griglia_;
  Regole regole_;
  // Set while the page moves the current row itself: only the user's choice runs the route's rule.
  bool spostamento_ = false;
  // The name of the route that last opened the page; none before.
  std::optional<Nome> nome_;
};

}  // namespace sizerion::ui
