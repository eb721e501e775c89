#include "widgets/TVxChart.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace sizerion::ui {

namespace {

QFont Carattere(const QFont& base, int punti, bool grassetto) {
  QFont f = base;
  f.setPointSize(punti);
  f.setBold(grassetto);
  return f;
}

bool Finito(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The room left around the points, and a span for a range that is a single value.
void Allarga(double& minimo, double& massimo) {
  if (minimo > massimo) {
    minimo = 0;
    massimo = 1;
    return;
  }
  double ampiezza = massimo - minimo;
  if (ampiezza <= 0) ampiezza = minimo != 0 ? std::abs(minimo) * 0.2 : 1;
  minimo -= ampiezza * 0.05;
  massimo += ampiezza * 0.05;
}

}  // namespace

TVxChart::TVxChart(QWidget* parent) : QChartView(parent) {
  auto* grafico = new QChart;
  grafico->legend()->hide();
  grafico->setBackgroundRoundness(0);
  grafico->setMargins(QMargins(2, 2, 6, 2));
  grafico->setLocalizeNumbers(false);
  QLinearGradient sfondo(0, 0, 0, 1);
  sfondo.setCoordinateMode(QGradient::ObjectBoundingMode);
  sfondo.setColorAt(0, QColor(255, 255, 255));
  sfondo.setColorAt(1, QColor(226, 230, 238));
  grafico->setBackgroundBrush(sfondo);
  axisX_ = new QValueAxis(grafico);
  axisY_ = new QValueAxis(grafico);
  for (QValueAxis* asse : {axisX_, axisY_}) {
    asse->setLabelFormat(QStringLiteral("%g"));
    asse->setLabelsFont(Carattere(font(), 7, false));
    asse->setTitleFont(Carattere(font(), 7, true));
    asse->setTickCount(5);
  }
  grafico->addAxis(axisX_, Qt::AlignBottom);
  grafico->addAxis(axisY_, Qt::AlignLeft);
  setChart(grafico);
  setRenderHint(QPainter::Antialiasing);
  FitAxes();
}

void TVxChart::Add(QXYSeries* serie) {
  chart()->addSeries(serie);
  serie->attachAxis(axisX_);
  serie->attachAxis(axisY_);
  series_.append(serie);
}

int TVxChart::AddLineSeries(const QString& name, const QColor& color, qreal width) {
  auto* serie = new QLineSeries(this);
  serie->setName(name);
  QPen penna(color);
  penna.setWidthF(width);
  serie->setPen(penna);
  serie->setPointsVisible(false);
  Add(serie);
  return SeriesCount() - 1;
}

int TVxChart::AddPointSeries(const QString& name, QScatterSeries::MarkerShape shape, const QColor& color,
                             qreal markerSize) {
  auto* serie = new QScatterSeries(this);
  serie->setName(name);
  serie->setMarkerShape(shape);
  serie->setMarkerSize(markerSize);
  serie->setColor(color);
  serie->setBorderColor(color.darker(150));
  Add(serie);
  return SeriesCount() - 1;
}

QXYSeries* TVxChart::Series(int index) const {
  return index >= 0 && index < SeriesCount() ? series_[index] : nullptr;
}

QList<QPointF> TVxChart::Points(int index) const {
  const QXYSeries* serie = Series(index);
  return serie ? serie->points() : QList<QPointF>{};
}

void TVxChart::SetPoints(int index, const QList<QPointF>& points) {
  QXYSeries* serie = Series(index);
  if (!serie) return;
  QList<QPointF> finiti;
  finiti.reserve(points.size());
  for (const QPointF& p : points)
    if (Finito(p)) finiti.append(p);
  serie->replace(finiti);
  FitAxes();
}

void TVxChart::AddPoint(int index, double x, double y) {
  QXYSeries* serie = Series(index);
  if (!serie || !Finito(QPointF(x, y))) return;
  serie->append(x, y);
  FitAxes();
}

void TVxChart::ClearSeries(int index) {
  QXYSeries* serie = Series(index);
  if (!serie) return;
  serie->clear();
  FitAxes();
}

void TVxChart::SvuotaSerie() {
  for (QXYSeries* serie : series_) serie->clear();
  FitAxes();
}

void TVxChart::SetAxisTitles(const QString& bottom, const QString& left) {
  axisX_->setTitleText(bottom);
  axisY_->setTitleText(left);
}

void TVxChart::SetFocusSeriesIndex(int index) {
  const int nuovo = index < 0 ? -1 : index;
  if (nuovo >= SeriesCount() || nuovo == focus_) return;
  focus_ = nuovo;
  emit OnFocusSeries(focus_);
}

void TVxChart::FitAxes() {
  double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
  double yMin = xMin, yMax = -xMin;
  for (const QXYSeries* serie : series_) {
    for (const QPointF& p : serie->points()) {
      xMin = std::min(xMin, p.x());
      xMax = std::max(xMax, p.x());
      yMin = std::min(yMin, p.y());
      yMax = std::max(yMax, p.y());
    }
  }
  Allarga(xMin, xMax);
  Allarga(yMin, yMax);
  axisX_->setRange(xMin, xMax);
  axisY_->setRange(yMin, yMax);
  axisX_->applyNiceNumbers();
  axisY_->applyNiceNumbers();
}

}  // namespace sizerion::ui
