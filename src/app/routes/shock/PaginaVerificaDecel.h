#pragma once
// The shock absorber route's verification page wdecCalcola with its result grid StringGridDec
// (row 0 the header row; a change of the modified mark cuts the grid to it). The selection, the
// filters, the chart of the side panel and the bar of external actions come with the route's own
// issue.

#include "app/shared/Pagina.h"

namespace sizerion::ui {

class GrigliaRisultati;

class PaginaVerificaDecel : public Pagina {
  Q_OBJECT

 public:
  explicit PaginaVerificaDecel(ContestoPagine& contesto);

  void TagliaGriglia();

 private:
  GrigliaRisultati* griglia_;
};

}  // namespace sizerion::ui
