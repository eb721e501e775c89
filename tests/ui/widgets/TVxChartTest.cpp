/*
 * Checks the chart wrapper: SetUp adds two line series and one point series, so every test starts
 * with indices 0, 1 and 2 and no points. The tests then check series styles and out-of-range
 * lookups, axes that follow only finite points, clearing one series or all of them, the focus
 * index and its signal, and axis titles and placement.
 */
#include <gtest/gtest.h>

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QSignalSpy>
#include <QValueAxis>
#include <limits>

#include "widgets/TVxChart.h"

namespace sizerion::ui {
namespace {

class TVxChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index returned by each Add call is the series' position, so the order of these three
    // calls fixes basso = 0, alto = 1 and punto = 2.
    basso = grafico.AddLineSeries(QStringLiteral("low"), QColor(0, 0, 255), 2);
    alto = grafico.AddLineSeries(QStringLiteral("high"), QColor(0, 0, 255), 2);
    punto = grafico.AddPointSeries(QStringLiteral("point"), QScatterSeries::MarkerShapeCircle, Qt::red, 9);
  }
  TVxChart grafico;
  // Starting at -1 lets a SetUp that never ran be told apart from index 0.
  int basso = -1, alto = -1, punto = -1;
};

TEST_F(TVxChartTest, SeriesAreAddressedInTheOrderTheyWereAdded) {
  EXPECT_EQ(basso, 0);
  EXPECT_EQ(alto, 1);
  EXPECT_EQ(punto, 2);
  EXPECT_EQ(grafico.SeriesCount(), 3);
  EXPECT_FALSE(grafico.chart()->legend()->isVisible());
  // A line of width 2 without marks; separate points as circles.
  auto* linea = qobject_cast<QLineSeries*>(grafico.Series(basso));
  ASSERT_NE(linea, nullptr);
  EXPECT_EQ(linea->pen().color(), QColor(0, 0, 255));
  EXPECT_EQ(linea->pen().widthF(), 2);
  EXPECT_FALSE(linea->pointsVisible());
  auto* punti = qobject_cast<QScatterSeries*>(grafico.Series(punto));
  ASSERT_NE(punti, nullptr);
  EXPECT_EQ(punti->markerShape(), QScatterSeries::MarkerShapeCircle);
  // Lookups past the end or below zero return nullptr, not a series.
  EXPECT_EQ(grafico.Series(3), nullptr);
  EXPECT_EQ(grafico.Series(-1), nullptr);
}

TEST_F(TVxChartTest, AxesSpanEveryPointDrawn) {
  grafico.SetPoints(basso, {{1.2, 0.19}, {3, 0.3}, {12, 0.6}});
  grafico.SetPoints(alto, {{1.2, 1}, {12, 3}});
  grafico.AddPoint(punto, 1.84, 0.75);
  EXPECT_EQ(grafico.Points(punto), QList<QPointF>{QPointF(1.84, 0.75)});
  const QValueAxis* x = grafico.AxisX();
  const QValueAxis* y = grafico.AxisY();
  // Only containment is required, so the chart may pad or round the axis ends.
  EXPECT_LE(x->min(), 1.2);
  EXPECT_GE(x->max(), 12);
  EXPECT_LE(y->min(), 0.19);
  EXPECT_GE(y->max(), 3);
  // Only finite points are drawn, and they alone decide the axes.
  const double inf = std::numeric_limits<double>::infinity();
  // SetPoints replaces the point added above. The infinite x and the NaN y are dropped, so only
  // (40, 5) is left.
  grafico.SetPoints(punto, {{inf, 0.75}, {2, std::numeric_limits<double>::quiet_NaN()}, {40, 5}});
  EXPECT_EQ(grafico.Points(punto), QList<QPointF>{QPointF(40, 5)});
  grafico.AddPoint(punto, 1, -inf);
  // AddPoint with -inf for y is dropped too, so the series still holds one point.
  EXPECT_EQ(grafico.Points(punto).size(), 1);
  EXPECT_GE(x->max(), 40);
  // An upper bound below 100 shows that the dropped infinite x did not stretch the axis.
  EXPECT_LT(x->max(), 100);
  EXPECT_GE(y->max(), 5);
}

TEST_F(TVxChartTest, ClearingOneSeriesOrAll) {
  grafico.SetPoints(basso, {{1, 1}, {2, 2}});
  grafico.SetPoints(punto, {{1.5, 1.5}});
  grafico.ClearSeries(basso);
  EXPECT_TRUE(grafico.Points(basso).isEmpty());
  EXPECT_EQ(grafico.Points(punto).size(), 1);
  grafico.SetPoints(alto, {{1, 1}});
  grafico.SvuotaSerie();
  // The loop runs to SeriesCount(), so it covers every series, including alto, which was filled
  // after ClearSeries.
  for (int s = 0; s < grafico.SeriesCount(); ++s) EXPECT_TRUE(grafico.Points(s).isEmpty()) << s;
  // An index that names no series changes nothing.
  grafico.SetPoints(7, {{1, 1}});
  grafico.AddPoint(-1, 1, 1);
  grafico.ClearSeries(3);
  // Index 7 names no series, so reading it gives an empty list rather than failing.
  EXPECT_TRUE(grafico.Points(7).isEmpty());
}

TEST_F(TVxChartTest, FocusSeriesIsNoneUntilSetWithinTheSeriesCount) {
  QSignalSpy cambi(&grafico, &TVxChart::OnFocusSeries);
  EXPECT_EQ(grafico.FocusSeriesIndex(), -1);
  grafico.SetFocusSeriesIndex(1);
  EXPECT_EQ(grafico.FocusSeriesIndex(), 1);
  grafico.SetFocusSeriesIndex(3);  // not below the series count
  EXPECT_EQ(grafico.FocusSeriesIndex(), 1);
  grafico.SetFocusSeriesIndex(-5);
  EXPECT_EQ(grafico.FocusSeriesIndex(), -1);
  // Only accepted changes emit: 1 and then -1. The rejected 3 emits nothing, and the negative -5
  // is stored and reported as -1, meaning no focus.
  ASSERT_EQ(cambi.size(), 2);
  EXPECT_EQ(cambi[0][0].toInt(), 1);
  EXPECT_EQ(cambi[1][0].toInt(), -1);
}

TEST_F(TVxChartTest, AxisTitles) {
  grafico.SetAxisTitles(QStringLiteral("Total Energy (Nm/C)"), QStringLiteral("Impact Velocity (m/s)"));
  EXPECT_EQ(grafico.AxisX()->titleText(), "Total Energy (Nm/C)");
  EXPECT_EQ(grafico.AxisY()->titleText(), "Impact Velocity (m/s)");
  // X sits at the bottom and Y at the left.
  EXPECT_EQ(grafico.AxisX()->alignment(), Qt::AlignBottom);
  EXPECT_EQ(grafico.AxisY()->alignment(), Qt::AlignLeft);
}

}  // namespace
}  // namespace sizerion::ui
