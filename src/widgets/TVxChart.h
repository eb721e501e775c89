#pragma once
// The chart of the side panel (VxChart1): line and point series on two value axes, drawn with Qt
// Charts. The shock absorber route draws on it the impact-speed band of the chosen model and the
// working point. Series are addressed by the index they were added with, in that order. One series
// may be the focus series, the one that picking gestures act on; none is by default, and this
// program sets none.
//
// The axes follow the points: after every change they span every finite point of every series,
// with a little room around them. Points that are not finite are not drawn.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QScatterSeries>
#include <QString>

class QValueAxis;
class QXYSeries;

namespace sizerion::ui {

class TVxChart : public QChartView {
  Q_OBJECT

 public:
  explicit TVxChart(QWidget* parent = nullptr);

  // A line without point marks; returns the series' index.
  int AddLineSeries(const QString& name, const QColor& color, qreal width);
  // Separate points drawn as marks of that shape and size; returns the series' index.
  int AddPointSeries(const QString& name, QScatterSeries::MarkerShape shape, const QColor& color,
                     qreal markerSize);
  [[nodiscard]] int SeriesCount() const { return static_cast<int>(series_.size()); }
  // Null for an index that names no series.
  [[nodiscard]] QXYSeries* Series(int index) const;
  [[nodiscard]] QList<QPointF> Points(int index) const;

  // Calls with an index that names no series do nothing.
  void SetPoints(int index, const QList<QPointF>& points);
  void AddPoint(int index, double x, double y);
  void ClearSeries(int index);
  // Removes the points of every series.
  void SvuotaSerie();

  void SetAxisTitles(const QString& bottom, const QString& left);
  [[nodiscard]] QValueAxis* AxisX() const { return axisX_; }
  [[nodiscard]] QValueAxis* AxisY() const { return axisY_; }

  // -1 when there is no focus series. An index below the series count makes that series the focus
  // series; a negative one clears the focus; any other index changes nothing.
  [[nodiscard]] int FocusSeriesIndex() const { return focus_; }
  void SetFocusSeriesIndex(int index);

 signals:
  // The focus series changed (-1: none).
  void OnFocusSeries(int index);

 private:
  void Add(QXYSeries* series);
  void FitAxes();

  QList<QXYSeries*> series_;
  QValueAxis* axisX_;
  QValueAxis* axisY_;
  int focus_ = -1;
};

}  // namespace sizerion::ui
