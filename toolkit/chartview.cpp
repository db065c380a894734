#include "chartview.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

void StyleAxis(QValueAxis* axis) {
  axis->setLinePen(QPen(Qt::black));
  axis->setGridLinePen(QPen(Qt::black, 1, Qt::DotLine));
  axis->setLabelsColor(Qt::black);
  axis->setMinorGridLineVisible(false);
  axis->setLabelFormat("%g");
  axis->setTickType(QValueAxis::TicksDynamic);
}

// A tick step of 1, 2 or 5 times a power of ten giving about five ticks.
double TickStep(double span) {
  double raw = span / 5;
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  double fraction = raw / power;
  return (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
}

// The range of the values with a small margin, so that points on the edge
// are drawn whole; a single value gets a range around it.
void ScaleAxis(QValueAxis* axis, double low, double high) {
  double margin = (high - low) * 0.03;
  if (margin == 0) margin = low != 0 ? std::fabs(low) * 0.1 : 1;
  axis->setRange(low - margin, high + margin);
  axis->setTickAnchor(0);
  axis->setTickInterval(TickStep(high - low + 2 * margin));
}

}  // namespace

ChartView::ChartView(QWidget* parent)
    : QChartView(parent), axisX_(new QValueAxis), axisY_(new QValueAxis) {
  chart()->legend()->hide();
  chart()->setTitle(QString());
  chart()->setBackgroundRoundness(0);
  chart()->setPlotAreaBackgroundVisible(true);
  StyleAxis(axisX_);
  StyleAxis(axisY_);
  chart()->addAxis(axisX_, Qt::AlignBottom);
  chart()->addAxis(axisY_, Qt::AlignLeft);
  setRenderHint(QPainter::Antialiasing);
  RescaleAxes();
}

ChartSeries* ChartView::AddPointSeries(const QString& name, int halfSize) {
  auto* points = new QScatterSeries;
  points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  points->setMarkerSize(2 * halfSize);
  points->setColor(Qt::black);
  points->setBorderColor(Qt::black);
  points->setPen(QPen(Qt::NoPen));
  return Attach(points, name);
}

ChartSeries* ChartView::AddLineSeries(const QString& name) {
  auto* line = new QLineSeries;
  line->setPen(QPen(Qt::black, 1));
  return Attach(line, name);
}

ChartSeries* ChartView::Attach(QXYSeries* series, const QString& name) {
  series->setPointLabelsVisible(false);
  chart()->addSeries(series);
  series->attachAxis(axisX_);
  series->attachAxis(axisY_);
  auto* wrapper = new ChartSeries(series, this);
  wrapper->setObjectName(name);
  series_.push_back(wrapper);
  connect(wrapper, &ChartSeries::Changed, this, [this] {
    if (!chart()->isZoomed()) RescaleAxes();
  });
  return wrapper;
}

void ChartView::SetZooming(bool on) {
  setRubberBand(on ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

void ChartView::UndoZoom() {
  chart()->zoomReset();
  RescaleAxes();
}

void ChartView::SetPlotAreaColor(const QColor& color) {
  chart()->setPlotAreaBackgroundBrush(color);
}

void ChartView::SetPanelColor(const QColor& color) {
  chart()->setBackgroundBrush(color);
  setBackgroundBrush(color);
}

QColor ChartView::PlotAreaColor() const {
  return chart()->plotAreaBackgroundBrush().color();
}

QColor ChartView::PanelColor() const {
  return chart()->backgroundBrush().color();
}

void ChartView::RescaleAxes() {
  bool any = false;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (ChartSeries* series : series_) {
    for (const QPointF& p : series->Points()) {
      minX = any ? std::min(minX, p.x()) : p.x();
      maxX = any ? std::max(maxX, p.x()) : p.x();
      minY = any ? std::min(minY, p.y()) : p.y();
      maxY = any ? std::max(maxY, p.y()) : p.y();
      any = true;
    }
  }
  if (!any) {
    ScaleAxis(axisX_, 0, 1);
    ScaleAxis(axisY_, 0, 1);
    return;
  }
  ScaleAxis(axisX_, minX, maxX);
  ScaleAxis(axisY_, minY, maxY);
}
