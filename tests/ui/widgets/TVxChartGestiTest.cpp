// The picking gestures of the chart, with and without a focus series, its popup menu, the Input Point
// Dialog and "Save selected as...". The dialogs answer from the fixture.

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "widgets/InputPointDialog.h"
#include "widgets/TVxChart.h"

namespace sizerion::ui {
namespace {

// A shown chart with a three-point line series and a one-point scatter series, whose dialogs are
// lambdas that record what they were asked and answer from rispostaOk, nuovoPunto and fileScelto,
// so no gesture blocks on a modal window.
class TVxChartGesti : public ::testing::Test {
 protected:
  void SetUp() override {
    linea = grafico.AddLineSeries(QStringLiteral("low"), QColor(0, 0, 255), 2);
    punti = grafico.AddPointSeries(QStringLiteral("point"), QScatterSeries::MarkerShapeCircle, Qt::red, 9);
    grafico.SetPoints(linea, {{1, 1}, {3, 2}, {5, 4}});
    grafico.SetPoints(punti, {{2, 3}});
    // Each hook records its input in a list the tests inspect, then returns the answer the test
    // set beforehand.
    TVxChart::Dialogs d;
    d.Ask = [this](QWidget*, const QString& t) {
      domande << t;
      return rispostaOk;
    };
    d.Inform = [this](QWidget*, const QString& t) { messaggi << t; };
    // The start point is kept in aperture; the default nullopt in nuovoPunto acts as Cancel.
    d.InputPoint = [this](QWidget*, QPointF inizio) {
      aperture << inizio;
      return nuovoPunto;
    };
    // An empty fileScelto acts as a cancelled file dialog, as the Save test relies on.
    d.SaveFileName = [this](QWidget*) { return fileScelto; };
    d.Error = [this](QWidget*, const QString& t) { errori << t; };
    grafico.SetDialogs(d);
    // Size and show must come first: PointPosition and the pixel clicks depend on a laid-out plot
    // area.
    grafico.resize(500, 400);
    grafico.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grafico));
    // The chart lays out its plot area from the event loop.
    QTest::qWait(50);
  }
  void TearDown() override {
    // Closes a menu a test left open so it does not remain visible.
    if (grafico.PopupMenu()->isVisible()) grafico.PopupMenu()->close();
  }

  // Maps values in the series' axes to viewport pixels, rounded to whole points for QTest.
  QPoint Su(int serie, QPointF valore) const { return grafico.PointPosition(serie, valore).toPoint(); }
  // A place far from every series: the top left corner of the plot area.
  QPoint Vuoto() const {
    // The 3-pixel inset keeps the click inside the plot area rather than on its border.
    const QPointF angolo = grafico.chart()->plotArea().topLeft() + QPointF(3, 3);
    // Chart coordinates go to the scene and then to the view's viewport, the space the clicks use.
    return grafico.mapFromScene(grafico.chart()->mapToScene(angolo));
  }
  void Clic(Qt::MouseButton tasto, Qt::KeyboardModifiers mod, QPoint dove) {
    // Clicks go to the viewport, where a graphics view receives its mouse events.
    QTest::mouseClick(grafico.viewport(), tasto, mod, dove);
  }
  // Nothing but the chart's own handling happened.
  void NienteDialoghi() const {
    EXPECT_TRUE(domande.isEmpty());
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(aperture.isEmpty());
  }

  TVxChart grafico;
  // Replaced in SetUp by the indexes AddLineSeries and AddPointSeries return; every test uses
  // these.
  int linea = -1, punti = -1;
  bool rispostaOk = true;
  std::optional<QPointF> nuovoPunto;
  QString fileScelto;
  QStringList domande, messaggi, errori;
  QList<QPointF> aperture;
};

TEST_F(TVxChartGesti, ALeftClickOnASeriesMakesItTheFocusSeries) {
  QSignalSpy segnali(&grafico, &TVxChart::OnFocusSeries);
  EXPECT_EQ(grafico.FocusSeriesIndex(), -1);
  // On the line between two of its points.
  Clic(Qt::LeftButton, {}, Su(linea, {2, 1.5}));
  // (2, 1.5) lies midway between (1,1) and (3,2), so the hit test covers the segment, not just the
  // vertices.
  EXPECT_EQ(grafico.FocusSeriesIndex(), linea);
  Clic(Qt::LeftButton, {}, Su(punti, {2, 3}));
  EXPECT_EQ(grafico.FocusSeriesIndex(), punti);
  // Elsewhere the focus stays.
  Clic(Qt::LeftButton, {}, Vuoto());
  EXPECT_EQ(grafico.FocusSeriesIndex(), punti);
  // Ctrl + Alt + left click: no focus series, wherever it is.
  Clic(Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, Su(linea, {3, 2}));
  EXPECT_EQ(grafico.FocusSeriesIndex(), -1);
  // Three changes, three signals: linea, punti, then none; the click on empty space emits nothing.
  EXPECT_EQ(segnali.size(), 3);
  NienteDialoghi();
}

TEST_F(TVxChartGesti, WithoutAFocusSeriesModifiedClicksDoOnlyWhatTheChartDoes) {
  const QList<QPointF> prima = grafico.Points(linea);
  // Without a focus series, Alt+right, Alt+left and Shift+left open no dialog and change no point.
  Clic(Qt::RightButton, Qt::AltModifier, Su(linea, {3, 2}));
  Clic(Qt::LeftButton, Qt::AltModifier, Su(linea, {3, 2}));
  Clic(Qt::LeftButton, Qt::ShiftModifier, Su(linea, {3, 2}));
  Clic(Qt::LeftButton, Qt::ShiftModifier, Vuoto());
  NienteDialoghi();
  EXPECT_EQ(grafico.Points(linea), prima);
  // Shift on empty space toggles snapping only with a focus series; here it stays ssNone.
  EXPECT_EQ(grafico.SnapFocusSeries(), TVxChart::ssNone);
  EXPECT_EQ(grafico.FocusSeriesIndex(), -1);
}

TEST_F(TVxChartGesti, AltRightClickOffersTheNearestPointForDeletion) {
  grafico.SetFocusSeriesIndex(linea);
  // Near (3, 2), a few pixels off: the nearest point of the focus series.
  rispostaOk = false;
  // Offset by (6,-4) pixels the click still selects (3,2), the nearest point of the focus series.
  Clic(Qt::RightButton, Qt::AltModifier, Su(linea, {3, 2}) + QPoint(6, -4));
  // The question shows the point as (x;y) and the series name.
  ASSERT_EQ(domande, QStringList({QStringLiteral("Elimino il punto (3;2) dalla serie low ?")}));
  EXPECT_EQ(grafico.Points(linea).size(), 3) << "Cancel deletes nothing";
  rispostaOk = true;
  Clic(Qt::RightButton, Qt::AltModifier, Su(linea, {3, 2}));
  EXPECT_EQ(grafico.Points(linea), QList<QPointF>({{1, 1}, {5, 4}}));
  // The scatter point is untouched: deletion acts only on the focus series.
  EXPECT_EQ(grafico.Points(punti).size(), 1) << "only the focus series";
  // Alt+right click is taken by the deletion and does not open the popup menu.
  EXPECT_FALSE(grafico.PopupMenu()->isVisible());
  // In the English program the question is English.
  grafico.SetEnglish(true);
  rispostaOk = false;
  Clic(Qt::RightButton, Qt::AltModifier, Su(linea, {5, 4}));
  ASSERT_FALSE(domande.isEmpty());
  EXPECT_EQ(domande.back(), QStringLiteral("Delete the point (5;4) from the series low?"));
}

TEST_F(TVxChartGesti, AltLeftClickAddsAPointThroughTheInputPointDialog) {
  grafico.SetFocusSeriesIndex(punti);
  // (4, 1.5) is empty space; adding needs no hit on the series.
  const QPoint dove = Su(punti, {4, 1.5});
  nuovoPunto = std::nullopt;  // Cancel
  Clic(Qt::LeftButton, Qt::AltModifier, dove);
  ASSERT_EQ(aperture.size(), 1);
  // The dialog opens with the axis values under the mouse (to a pixel).
  EXPECT_NEAR(aperture[0].x(), 4, 0.05);
  // Pixel rounding in Su keeps the values within 0.05 of the target.
  EXPECT_NEAR(aperture[0].y(), 1.5, 0.05);
  EXPECT_EQ(grafico.Points(punti).size(), 1);
  nuovoPunto = QPointF(4.25, 1.75);
  Clic(Qt::LeftButton, Qt::AltModifier, dove);
  // The new point follows (2,3) because its x is larger.
  EXPECT_EQ(grafico.Points(punti), QList<QPointF>({{2, 3}, {4.25, 1.75}}));
  EXPECT_EQ(grafico.FocusSeriesIndex(), punti);
}

// The new point goes in x order: a line does not run back across the chart.
TEST_F(TVxChartGesti, AltLeftClickInsertsThePointInXOrder) {
  grafico.SetFocusSeriesIndex(linea);
  const struct {
    QPointF punto;
    QList<QPointF> attesi;
  } casi[] = {
      {{4, 3}, {{1, 1}, {3, 2}, {4, 3}, {5, 4}}},
      {{0.5, 0}, {{0.5, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}}},
      {{6, 5}, {{0.5, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}},
      // An equal x goes after the points already there.
      {{3, 2.5}, {{0.5, 0}, {1, 1}, {3, 2}, {3, 2.5}, {4, 3}, {5, 4}, {6, 5}}},
  };
  // Each case builds on the insertions of the previous ones, as the series is not reset between
  // iterations.
  for (const auto& c : casi) {
    nuovoPunto = c.punto;
    // The click position stays the same; only the dialog's answer decides where the point goes.
    Clic(Qt::LeftButton, Qt::AltModifier, Su(linea, {2, 1.5}));
    EXPECT_EQ(grafico.Points(linea), c.attesi);
  }
}

TEST_F(TVxChartGesti, ShiftLeftClickShowsAPointOrSwitchesTheSnapping) {
  grafico.SetFocusSeriesIndex(linea);
  // A pixel off (5,4) still counts as a hit: its coordinates are shown and snapping is left as it
  // was.
  Clic(Qt::LeftButton, Qt::ShiftModifier, Su(linea, {5, 4}) + QPoint(1, 1));
  EXPECT_EQ(messaggi, QStringList({QStringLiteral("x= 5\ny= 4")}));
  EXPECT_EQ(grafico.SnapFocusSeries(), TVxChart::ssNone);
  Clic(Qt::LeftButton, Qt::ShiftModifier, Vuoto());
  // Shift+click away from every point toggles snapping between ssNone and ssNearBoth.
  EXPECT_EQ(grafico.SnapFocusSeries(), TVxChart::ssNearBoth);
  Clic(Qt::LeftButton, Qt::ShiftModifier, Vuoto());
  EXPECT_EQ(grafico.SnapFocusSeries(), TVxChart::ssNone);
  // Only the first click informed; the snap toggles show no message.
  EXPECT_EQ(messaggi.size(), 1);
}

TEST_F(TVxChartGesti, TheNearestPointIsFoundInWholePixelsTheFirstOfEqualOnesWinning) {
  // Points 0 and 1 are identical, so at equal distance the search keeps index 0.
  grafico.SetPoints(punti, {{2, 3}, {2, 3}, {4, 1}});
  EXPECT_EQ(grafico.NearestPoint(punti, Su(punti, {2, 3})), 0);
  // Two pixels right of (4,1) still finds index 2.
  EXPECT_EQ(grafico.NearestPoint(punti, Su(punti, {4, 1}) + QPoint(2, 0)), 2);
  grafico.ClearSeries(punti);
  // An empty series gives -1, and so does a series index past the last one.
  EXPECT_EQ(grafico.NearestPoint(punti, Vuoto()), -1);
  EXPECT_EQ(grafico.NearestPoint(7, Vuoto()), -1);
}

TEST_F(TVxChartGesti, TheRightButtonOpensThePopupMenu) {
  QMenu* menu = grafico.PopupMenu();
  // Actions are found by object name, so renaming them breaks these lookups.
  QAction* selettore = menu->findChild<QAction*>(QStringLiteral("SeriesSelector1"));
  QAction* salva = menu->findChild<QAction*>(QStringLiteral("SaveSelectedAs1"));
  ASSERT_TRUE(selettore && salva);
  EXPECT_EQ(selettore->text(), QStringLiteral("Series selector..."));
  EXPECT_EQ(salva->text(), QStringLiteral("Save selected as..."));
  Clic(Qt::RightButton, {}, Vuoto());
  EXPECT_TRUE(menu->isVisible());
  // Series selector stays disabled in every state shown here.
  EXPECT_FALSE(selettore->isEnabled());
  EXPECT_FALSE(salva->isEnabled()) << "no focus series";
  menu->close();
  grafico.SetFocusSeriesIndex(linea);
  // The Save action follows SetFocusSeriesIndex at once, without reopening the menu.
  EXPECT_TRUE(salva->isEnabled());
  EXPECT_FALSE(selettore->isEnabled());
  grafico.SetFocusSeriesIndex(-1);
  EXPECT_FALSE(salva->isEnabled());
}

TEST_F(TVxChartGesti, SaveSelectedAsWritesTheFocusSeriesAsTextOrBin) {
  QTemporaryDir cartella;
  QAction* salva = grafico.PopupMenu()->findChild<QAction*>(QStringLiteral("SaveSelectedAs1"));
  grafico.SetPoints(linea, {{1, 0.5}, {3, 2.25}});
  grafico.SetFocusSeriesIndex(linea);

  fileScelto = cartella.filePath(QStringLiteral("band.txt"));
  salva->trigger();
  QFile testo(fileScelto);
  ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
  // One line per point, x and y separated by a space, each in its shortest decimal form.
  EXPECT_EQ(testo.readAll(), QByteArray("1 0.5\n3 2.25\n")) << "two lines";

  fileScelto = cartella.filePath(QStringLiteral("band.bin"));
  salva->trigger();
  QFile binario(fileScelto);
  ASSERT_TRUE(binario.open(QIODevice::ReadOnly));
  // Marker, 0.5, 2.25, marker (hand-made: 0.5 = 0x3FE0000000000000, 2.25 = 0x4002000000000000).
  EXPECT_EQ(binario.readAll().toHex(), QByteArray("8d4804fc836ad543"
                                                  "000000000000e03f"
                                                  "0000000000000240"
                                                  "8d4804fc836ad543"));

  // Cancel writes nothing; a file that cannot be written is named in the error.
  fileScelto.clear();
  // An empty name acts as Cancel: nothing is written and no error is reported.
  salva->trigger();
  fileScelto = cartella.filePath(QStringLiteral("missing/band.txt"));
  salva->trigger();
  // Only the path whose directory does not exist produces an error.
  ASSERT_EQ(errori.size(), 1);
  EXPECT_TRUE(errori[0].contains(fileScelto)) << errori[0].toStdString();
}

TEST(InputPointDialog, StepsArePowersOfTenNearTheValueAndCancelRestores) {
  struct Caso {
    double valore, passo;
  };
  const Caso casi[] = {{0, 1},     {-5, 1},     {1, 1},   {3, 1},    {4, 10},
                       {250, 100}, {0.04, 0.1}, {0.5, 1}, {0.3, 0.1}};
  // The cases fit ten raised to the rounded log10 of the value: 3 (0.48) gives 1, 4 (0.60) gives
  // 10, 0.04 (-1.40) gives 0.1; zero and -5 give 1.
  for (const Caso& c : casi) EXPECT_DOUBLE_EQ(InputPointDialog::StepFor(c.valore), c.passo) << c.valore;

  // x starts at 250 and y at 0.04, so StepFor gives them steps of 100 and 0.1.
  InputPointDialog dialogo(QPointF(250, 0.04));
  EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Input Point Dialog"));
  auto* x = dialogo.findChild<QDoubleSpinBox*>(QStringLiteral("XValue"));
  auto* y = dialogo.findChild<QDoubleSpinBox*>(QStringLiteral("YValue"));
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->decimals(), 7);
  EXPECT_EQ(x->singleStep(), 100);
  EXPECT_DOUBLE_EQ(y->singleStep(), 0.1);
  x->setValue(300);
  y->setValue(1);
  // Point reads the spin boxes as they are, before the dialog is accepted.
  EXPECT_EQ(dialogo.Point(), QPointF(300, 1));
  dialogo.reject();
  // Rejecting puts back the starting point.
  EXPECT_EQ(dialogo.Point(), QPointF(250, 0.04));
}

}  // namespace
}  // namespace sizerion::ui
