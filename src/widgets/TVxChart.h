#pragma once
// The chart of the side panel (VxChart1): line and point series on two value axes, drawn with Qt
// Charts. The shock absorber route draws on it the impact-speed band of the chosen model and the
// working point. Series are addressed by the index they were added with, in that order. One series
// may be the focus series, the one that picking gestures act on; none is by default, and this
// program sets none.
//
// The axes follow the points: after every change they span every finite point of every series,
// with a little room around them. Points that are not finite are not drawn.
//
// Picking with the mouse (modifiers as held when the button goes down):
// - left click on a series: it becomes the focus series (elsewhere: the focus stays);
// - Ctrl + Alt + left click: no focus series;
// and with a focus series only:
// - Alt + right click: the focus series' point nearest to the mouse is offered for deletion;
// - Alt + left click: the "Input Point Dialog" with the values under the mouse; OK adds the point;
// - Shift + left click on a point of the focus series: its x and y in a message; elsewhere: the
//   snapping of the focus series switches between ssNone and ssNearBoth;
// - right click: the popup menu ("Series selector...", always disabled; "Save selected as...",
//   which writes the focus series as text, or as .BIN records, through the engine).
// Any other press is the chart view's own. Every dialog goes through a hook that tests replace.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QScatterSeries>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QAction;

class QValueAxis;
class QXYSeries;

namespace sizerion::ui {

class TVxChart : public QChartView {
  Q_OBJECT

 public:
  enum SnapStyle { ssNone, ssNearX, ssNearY, ssNearBoth };

  // The dialogs of the gestures; the defaults are modal boxes, tests replace them.
  struct Dialogs {
    // OK (true) or Cancel on a question.
    std::function<bool(QWidget* parent, const QString& text)> Ask;
    std::function<void(QWidget* parent, const QString& text)> Inform;
    // The "Input Point Dialog": the point on OK, nothing on Cancel.
    std::function<std::optional<QPointF>(QWidget* parent, QPointF start)> InputPoint;
    // The save dialog: the chosen path, empty on Cancel.
    std::function<QString(QWidget* parent)> SaveFileName;
    std::function<void(QWidget* parent, const QString& text)> Error;
  };
  void SetDialogs(Dialogs dialogs);
  // The language of the chart's own texts (the delete question, the save dialog's filter); Italian
  // until told.
  void SetEnglish(bool english) { english_ = english; }
  [[nodiscard]] bool English() const { return english_; }
  // The file types the save dialog offers, in the chart's language.
  [[nodiscard]] QStringList SaveFilters() const;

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
  [[nodiscard]] SnapStyle SnapFocusSeries() const { return snap_; }
  void SetSnapFocusSeries(SnapStyle snap) { snap_ = snap; }

  // Where a point of a series is drawn, in the view's coordinates.
  [[nodiscard]] QPointF PointPosition(int index, const QPointF& value) const;
  // The axis values under a position of the view.
  [[nodiscard]] QPointF ValueAt(const QPointF& position) const;
  // The point of a series nearest to a position of the view, by the distance in whole pixels (the
  // first of equal ones); -1 when the series has no point.
  [[nodiscard]] int NearestPoint(int index, const QPointF& position) const;
  // The series drawn under a position (its line or one of its marks), the last drawn first; -1: none.
  [[nodiscard]] int SeriesAt(const QPointF& position) const;

  // The popup menu of the right button (built with the chart).
  [[nodiscard]] QMenu* PopupMenu() const { return menu_; }
  // "Save selected as...": asks for a file and writes the focus series there.
  void SaveSelectedAs();

 signals:
  // The focus series changed (-1: none).
  void OnFocusSeries(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool english_ = false;
  // A press the gestures take; false leaves it to the chart view.
  bool Gesture(QMouseEvent* event);
  void Add(QXYSeries* series);
  void FitAxes();

  QList<QXYSeries*> series_;
  QValueAxis* axisX_;
  QValueAxis* axisY_;
  int focus_ = -1;
  SnapStyle snap_ = ssNone;
  QMenu* menu_ = nullptr;
  QAction* selector_ = nullptr;
  QAction* save_ = nullptr;
  Dialogs dialogs_;
};

}  // namespace sizerion::ui
