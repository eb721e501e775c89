#pragma once
// The bar of buttons that ends the last page of a route: "Print Report" (the report of the current
// device kind, from the engine's kind table), "3D model" with the menu of the 3D-model program
// (Preview, e-mail, Download of the chosen code) and "Display PDF" (the last report written, else the
// online catalogue). The buttons are the page's children; the page puts the bar's layout where it
// wants it.

#include <QObject>
#include <functional>
#include <optional>

#include "core/report/PaginaReport.h"
#include "report/RendererReport.h"

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace sizerion::ui {

class ContestoPagine;
class Didascalie;

class BarraAzioni : public QObject {
  Q_OBJECT

 public:
  struct Nomi {
    const char* Stampa;    // Print Report
    const char* Modello;   // 3D model
    const char* Menu;      // its menu
    const char* Catalogo;  // Display PDF
  };
  BarraAzioni(QWidget* parent, const Nomi& nomi, ContestoPagine& contesto);

  [[nodiscard]] QHBoxLayout* Layout() const { return layout_; }
  void Didascalie(ui::Didascalie& didascalie);

  // Asked before a report is printed: false stops it (the page has said why).
  std::function<bool()> PrimaDiStampare;

  // The three actions as the buttons run them.
  void StampaReport();
  // Tags 0 Preview, 1 e-mail, 2 Download.
  void Kavo3D(int tag);
  void ApriCatalogo();

  // The report page of the current kind and what it draws (the 3D view's snapshot), as Print Report
  // writes it; none, with the message shown, for a kind without a report.
  struct PaginaPronta {
    core::PaginaReport Pagina;
    report::SorgentiImmagini Sorgenti;
    std::string Progetto;  // the project name the page prints (empty: untitled)
  };
  [[nodiscard]] static std::optional<PaginaPronta> PreparaPagina(ContestoPagine& contesto);

 private:
  ContestoPagine& ctx_;
  QPushButton* stampa_;
  QToolButton* modello_;
  QMenu* menu_;
  QPushButton* catalogo_;
  QHBoxLayout* layout_;
};

}  // namespace sizerion::ui
