/*
 * Checks the project's modified mark: a real change of it cuts the result grid of the current
 * device kind's route to one row, setting it to the value it already has leaves the grid alone,
 * and each input handler of the first pages and of the branch choices sets it.
 */
#include <QTableWidget>

#include "app/FinestraDiProva.h"

namespace sizerion::ui {
namespace {

using Modificato = FinestraDiProva;

// Which result grid a change of the modified mark cuts, by device kind.
TEST_F(Modificato, ChangeOfTheMarkCutsTheGridOfTheRoute) {
  // tipo is cast to core::TipoDispositivo, from 0 gripper to 3 shock absorber.
  struct Caso {
    std::uint8_t tipo;
    int righePinze;
    int righeDecel;
    const char* perche;
  };
  const Caso casi[] = {
      {0, 1, 5, "gripper: its grid only"},
      {1, 5, 5, "linear: no grid is cut"},
      {2, 5, 5, "rotary: no grid is cut"},
      {3, 5, 1, "shock absorber: its grid only"},
  };
  for (const Caso& c : casi) {
    for (const bool valore : {true, false}) {  // either direction of the change cuts
      mw->Stato().TipoDispositivo = static_cast<core::TipoDispositivo>(c.tipo);
      // Set directly to the opposite value, so that ImpostaModificato sees a change every time.
      mw->Stato().Modificato = !valore;
      // Both grids hold 5 rows, so a cut to 1 row is visible and a grid left alone keeps 5.
      W<QTableWidget>("StringGridPnz")->setRowCount(5);
      W<QTableWidget>("StringGridDec")->setRowCount(5);
      ImpostaModificato(valore);
      EXPECT_EQ(mw->Stato().Modificato, valore);
      EXPECT_EQ(W<QTableWidget>("StringGridPnz")->rowCount(), c.righePinze) << c.perche;
      EXPECT_EQ(W<QTableWidget>("StringGridDec")->rowCount(), c.righeDecel) << c.perche;
    }
  }
}

TEST_F(Modificato, SettingTheMarkAgainLeavesTheGridAlone) {
  mw->Stato().TipoDispositivo = core::TipoDispositivo::Pinza;
  ImpostaModificato(true);
  // The rows are set after the first call, so only the second, same-value call can touch them.
  W<QTableWidget>("StringGridPnz")->setRowCount(6);
  ImpostaModificato(true);
  EXPECT_EQ(W<QTableWidget>("StringGridPnz")->rowCount(), 6);
}

// Every input handler of the first two pages and the branch choices sets the mark.
TEST_F(Modificato, InputHandlersSetTheMark) {
  struct Caso {
    const char* gesto;
    std::function<void(Modificato&)> esegui;
  };
  const Caso casi[] = {
      {"device choice", [](Modificato& t) { t.ScegliDispositivo(0); }},
      {"first page Next", [](Modificato& t) { t.Avanti(); }},
      {"type change", [](Modificato& t) { t.ScegliTipo(1); }},
      {"orientation button", [](Modificato& t) { t.Bottone("btnYx")->click(); }},
      {"sign button", [](Modificato& t) { t.Bottone("btnNeg")->click(); }},
      {"sizing choice", [](Modificato& t) { t.Scegli("rgDimensionamento", 1); }},
      {"shock absorber load choice", [](Modificato& t) { t.Scegli("rgTipoDeceleratore", 0); }},
  };
  for (const Caso& c : casi) {
    // The cases share one window and run in order: the gesture of each case acts on the pages the
    // earlier ones reached.
    ImpostaModificato(false);
    ASSERT_FALSE(mw->Stato().Modificato);
    c.esegui(*this);
    EXPECT_TRUE(mw->Stato().Modificato) << c.gesto;
  }
}

}  // namespace
}  // namespace sizerion::ui
