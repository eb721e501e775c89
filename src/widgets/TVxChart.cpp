/*
 * Plots line and point series on one shared pair of value axes, picks a focus series by clicking,
 * edits the focus series with modified presses (delete, insert or read a point), and saves it to a
 * text file from the context menu. Series are addressed by their index in series_; each method
 * that changes points calls FitAxes, so both axes span every point of every series with some room.
 * Dialogs go through the replaceable Dialogs hooks. Mouse presses go to Gesture first, and only an
 * unhandled one reaches QChartView.
 */
#include "widgets/TVxChart.h"

#include <QAction>
#include <QChart>
#include <QFileDialog>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/catalog/ErroreFile.h"
#include "core/io/SalvaSerie.h"
#include "core/text/TestoNumeroBreve.h"
#include "widgets/InputPointDialog.h"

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
  // When no series has a point, FitAxes passes +inf and -inf, so minimo is greater; the axis then
  // spans 0 to 1.
  if (minimo > massimo) {
    minimo = 0;
    massimo = 1;
    return;
  }
  double ampiezza = massimo - minimo;
  // Example: every y is 5, so the span is 0 and becomes 1 (5*0.2), giving 4.95 to 5.05; every y is
  // 0, so the span is 1, giving -0.05 to 1.05.
  if (ampiezza <= 0) ampiezza = minimo != 0 ? std::abs(minimo) * 0.2 : 1;
  minimo -= ampiezza * 0.05;
  massimo += ampiezza * 0.05;
}

// How near (in pixels) a press must be to a line or a mark to be on it.
constexpr double kVicino = 4;

// A coordinate in a message: the general form of a number.
QString Numero(double v) { return QString::fromStdString(core::TestoNumeroBreve(v)); }

double DistanzaSegmento(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF ab = b - a;
  const double lunghezza2 = QPointF::dotProduct(ab, ab);
  // t is the projection of p on the segment, clamped so that the nearest point stays between a and
  // b; a zero-length segment measures from a.
  const double t = lunghezza2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / lunghezza2, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

// How near a press must be to a point of the series to be on it.
double Raggio(const QXYSeries* serie) {
  // Half the marker plus 2 pixels, never below kVicino: a marker size of 15 gives 9.5.
  if (const auto* punti = qobject_cast<const QScatterSeries*>(serie))
    return std::max(kVicino, punti->markerSize() / 2 + 2);
  return kVicino;
}

bool ChiediDefault(QWidget* parent, const QString& testo) {
  return QMessageBox::question(parent, QStringLiteral("Sizerion"), testo,
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void InformaDefault(QWidget* parent, const QString& testo) {
  QMessageBox::information(parent, QStringLiteral("Sizerion"), testo);
}

void ErroreDefault(QWidget* parent, const QString& testo) {
  QMessageBox::critical(parent, QStringLiteral("Sizerion"), testo);
}

// Empty when the dialog is cancelled, which leaves the series unchanged.
std::optional<QPointF> PuntoDefault(QWidget* parent, QPointF inizio) {
  // Centred on the main window.
  InputPointDialog dialogo(inizio, parent ? parent->window() : nullptr);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.Point();
}

QStringList Filtri(bool inglese) {
  const QString testo = inglese ? QStringLiteral("Text files") : QStringLiteral("File di testo");
  // The first filter takes all three extensions; the others take one each, each in both letter
  // cases.
  return {testo + QStringLiteral(" (*.txt *.dat *.prn *.TXT *.DAT *.PRN)"),
          testo + QStringLiteral(" (*.txt *.TXT)"), testo + QStringLiteral(" (*.prn *.PRN)"),
          testo + QStringLiteral(" (*.DAT *.dat)")};
}

// Returns an empty string on cancel, which SaveSelectedAs reads as nothing to save. The filters
// follow the chart's language when the parent is a TVxChart; otherwise they are in Italian.
QString FileDefault(QWidget* parent) {
  QFileDialog dialogo(parent, QStringLiteral("Save selected series as"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  const auto* grafico = qobject_cast<const TVxChart*>(parent);
  dialogo.setNameFilters(grafico ? grafico->SaveFilters() : Filtri(false));
  dialogo.setDefaultSuffix(QStringLiteral("txt"));
  // Qt's save dialog asks before replacing a file.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().front();
}

}  // namespace

QStringList TVxChart::SaveFilters() const { return Filtri(english_); }

// Hooks left empty in d get the modal defaults, so a caller can replace only some of them; the
// constructor passes none and so installs them all.
void TVxChart::SetDialogs(Dialogs d) {
  if (!d.Ask) d.Ask = ChiediDefault;
  if (!d.Inform) d.Inform = InformaDefault;
  if (!d.InputPoint) d.InputPoint = PuntoDefault;
  if (!d.SaveFileName) d.SaveFileName = FileDefault;
  if (!d.Error) d.Error = ErroreDefault;
  dialogs_ = std::move(d);
}

TVxChart::TVxChart(QWidget* parent) : QChartView(parent) {
  SetDialogs({});
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenuChart"));
  selector_ = menu_->addAction(QStringLiteral("Series selector..."));
  selector_->setObjectName(QStringLiteral("SeriesSelector1"));
  selector_->setEnabled(false);
  save_ = menu_->addAction(QStringLiteral("Save selected as..."));
  save_->setObjectName(QStringLiteral("SaveSelectedAs1"));
  save_->setEnabled(false);
  connect(save_, &QAction::triggered, this, &TVxChart::SaveSelectedAs);
  auto* grafico = new QChart;
  grafico->legend()->hide();
  grafico->setBackgroundRoundness(0);
  grafico->setMargins(QMargins(2, 2, 6, 2));
  // With localisation off and the %g format, axis figures do not follow the locale's separators.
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
  // With no points yet, both axes span 0 to 1 (see Allarga).
  FitAxes();
}

// Every series is attached to the same two axes; its position in series_ is the index that the Add
// methods return and that every other method takes.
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
  // Null for any index outside 0..count-1, including the -1 that focus_ holds when no series has
  // the focus; callers take null as nothing to do.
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
  // Points with a NaN or infinite coordinate are dropped silently, so the series may hold fewer
  // points than were given.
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
  // Any negative index means no focus and is stored as -1; an index past the last series, or the
  // one already in focus, changes nothing and emits nothing.
  const int nuovo = index < 0 ? -1 : index;
  if (nuovo >= SeriesCount() || nuovo == focus_) return;
  focus_ = nuovo;
  save_->setEnabled(focus_ >= 0);
  emit OnFocusSeries(focus_);
}

QPointF TVxChart::PointPosition(int index, const QPointF& value) const {
  const QPointF nelGrafico = chart()->mapToPosition(value, Series(index));
  // Value to chart item coordinates, then scene, then view: the result is in widget pixels,
  // comparable with a mouse event's position.
  return mapFromScene(chart()->mapToScene(nelGrafico));
}

QPointF TVxChart::ValueAt(const QPointF& position) const {
  const QPointF nelGrafico = chart()->mapFromScene(mapToScene(position.toPoint()));
  // All series share the two axes, so the first one gives the mapping for every series.
  return chart()->mapToValue(nelGrafico, series_.isEmpty() ? nullptr : series_.front());
}

int TVxChart::NearestPoint(int index, const QPointF& position) const {
  const QXYSeries* serie = Series(index);
  if (!serie) return -1;
  int migliore = -1;
  long long distanzaMigliore = 0;
  const QList<QPointF> punti = serie->points();
  for (int i = 0; i < punti.size(); ++i) {
    const QPointF d = PointPosition(index, punti[i]) - position;
    // Distances are rounded to whole pixels, and only a strictly smaller one replaces the best, so
    // on a tie the earlier point wins. There is no radius limit: a press far from every point
    // still returns the nearest one; -1 only for a missing or empty series.
    const long long distanza = std::llround(std::hypot(d.x(), d.y()));
    if (migliore < 0 || distanza < distanzaMigliore) {
      migliore = i;
      distanzaMigliore = distanza;
    }
  }
  return migliore;
}

int TVxChart::SeriesAt(const QPointF& position) const {
  // The last added series is tried first; hidden series are skipped. For a line series, the
  // segments between consecutive points count as well as the points.
  for (int s = SeriesCount() - 1; s >= 0; --s) {
    const QXYSeries* serie = series_[s];
    if (!serie->isVisible()) continue;
    const QList<QPointF> punti = serie->points();
    const double raggio = Raggio(serie);
    const bool linea = qobject_cast<const QScatterSeries*>(serie) == nullptr;
    for (int i = 0; i < punti.size(); ++i) {
      const QPointF p = PointPosition(s, punti[i]);
      if (std::hypot(p.x() - position.x(), p.y() - position.y()) <= raggio) return s;
      if (linea && i > 0 && DistanzaSegmento(position, PointPosition(s, punti[i - 1]), p) <= raggio) return s;
    }
  }
  return -1;
}

void TVxChart::mousePressEvent(QMouseEvent* event) {
  if (Gesture(event)) {
    event->accept();
    return;
  }
  QChartView::mousePressEvent(event);
}

// The order of the cases matters: Ctrl+Alt+left clears the focus before Alt+left could insert a
// point. A modified press returns true even when it does nothing, so QChartView never receives it.
bool TVxChart::Gesture(QMouseEvent* event) {
  const Qt::KeyboardModifiers tasti = event->modifiers();
  const bool alt = tasti & Qt::AltModifier, ctrl = tasti & Qt::ControlModifier,
             shift = tasti & Qt::ShiftModifier;
  const QPointF dove = event->position();
  const bool sinistro = event->button() == Qt::LeftButton, destro = event->button() == Qt::RightButton;
  QXYSeries* fuoco = Series(focus_);
  if (sinistro && ctrl && alt) {
    SetFocusSeriesIndex(-1);
    return true;
  }
  if (fuoco && destro && alt) {
    const int i = NearestPoint(focus_, dove);
    // With an empty focus series, the press is still taken.
    if (i < 0) return true;
    const QPointF p = fuoco->at(i);
    const QString domanda = (english_ ? QStringLiteral("Delete the point (%1;%2) from the series %3?")
                                      : QStringLiteral("Elimino il punto (%1;%2) dalla serie %3 ?"))
                                .arg(Numero(p.x()), Numero(p.y()), fuoco->name());
    if (dialogs_.Ask(this, domanda)) {
      // The dialog may have changed the series: remove the point only if it is still the same one.
      if (Series(focus_) == fuoco && i < fuoco->count() && fuoco->at(i) == p) {
        fuoco->remove(i);
        FitAxes();
      }
    }
    return true;
  }
  if (fuoco && sinistro && alt) {
    const std::optional<QPointF> p = dialogs_.InputPoint(this, ValueAt(dove));
    // In x order, before the first point further right, so that the line does not run back across
    // the chart; appended when none is.
    if (p && Finito(*p) && Series(focus_) == fuoco) {
      int i = 0;
      while (i < fuoco->count() && !(fuoco->at(i).x() > p->x())) ++i;
      fuoco->insert(i, *p);
      FitAxes();
    }
    return true;
  }
  if (fuoco && sinistro && shift) {
    const int i = NearestPoint(focus_, dove);
    if (i >= 0) {
      const QPointF p = fuoco->at(i);
      const QPointF d = PointPosition(focus_, p) - dove;
      if (std::hypot(d.x(), d.y()) <= Raggio(fuoco)) {
        dialogs_.Inform(this, QStringLiteral("x= %1\ny= %2").arg(Numero(p.x()), Numero(p.y())));
        return true;
      }
    }
    // A Shift press that is not on a point toggles snap_ between ssNone and ssNearBoth.
    snap_ = snap_ == ssNone ? ssNearBoth : ssNone;
    return true;
  }
  if (sinistro && !alt && !ctrl && !shift) {
    const int s = SeriesAt(dove);
    if (s >= 0) {
      SetFocusSeriesIndex(s);
      return true;
    }
    // A plain left press away from every series falls through to QChartView.
    return false;
  }
  if (destro && !alt && !ctrl && !shift) {
    menu_->popup(event->globalPosition().toPoint());
    return true;
  }
  return false;
}

void TVxChart::SaveSelectedAs() {
  const QXYSeries* serie = Series(focus_);
  if (!serie) return;
  const QString file = dialogs_.SaveFileName(this);
  if (file.isEmpty()) return;
  std::vector<core::PuntoSerie> punti;
  for (const QPointF& p : serie->points()) punti.emplace_back(p.x(), p.y());
  // Only core::ErroreFile is caught; its text is shown through the Error hook, and the chart is
  // left unchanged.
  try {
    core::SalvaSerie(file.toStdString(), punti);
  } catch (const core::ErroreFile& e) {
    dialogs_.Error(this, QString::fromStdString(e.what()));
  }
}

void TVxChart::FitAxes() {
  // Bounds start at +inf and -inf, so the first point sets them; with no points they stay crossed,
  // which Allarga handles.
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
  // Runs after the 5% room is added, and may widen the range further to round tick values.
  axisX_->applyNiceNumbers();
  axisY_->applyNiceNumbers();
}

}  // namespace sizerion::ui
