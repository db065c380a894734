// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartview.h"

#include <QCategoryAxis>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

namespace {

// The part of the view's height and width that the plot area leaves to
// the margins and ticks, besides the other axis's labels.
constexpr double kFrameHeight = 47;
constexpr double kFrameWidth = 40;
// The chart's margin at each side, unless a label needs more.
constexpr int kMargin = 10;
// Axes shorter than this are given ticks as if they had it.
constexpr double kShortestAxis = 40;
// A rectangle narrower or lower than this is a click, not a zoom.
constexpr int kSmallestZoom = 2;
// An arrow key moves the view by this part of itself.
constexpr double kPanSteps = 10;

int Pixels(double length) {
  return static_cast<int>(std::ceil(length)) + 2;
}

// The part of the range from `from` to `to` of the way along it.
long double Along(AxisRange range, double from, double to) {
  return range.low + (range.high - range.low) * static_cast<long double>(from / to);
}

}  // namespace

ChartView::ChartView(QWidget* parent)
    : QChartView(parent), band_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
  chart()->legend()->hide();
  chart()->setTitle(QString());
  chart()->setBackgroundRoundness(0);
  chart()->setPlotAreaBackgroundVisible(true);
  chart()->addAxis(axisX_.Axis(), Qt::AlignBottom);
  chart()->addAxis(axisY_.Axis(), Qt::AlignLeft);
  setRenderHint(QPainter::Antialiasing);
  // Its keys move the view; Tab has no business here.
  setFocusPolicy(Qt::ClickFocus);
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
  series->attachAxis(axisX_.Axis());
  series->attachAxis(axisY_.Axis());
  auto* wrapper = new ChartSeries(series, this);
  wrapper->setObjectName(name);
  series_.push_back(wrapper);
  connect(wrapper, &ChartSeries::Changed, this, &ChartView::SeriesChanged);
  return wrapper;
}

void ChartView::ZoomInto(const QRectF& rectangle) {
  const QRectF plot = chart()->plotArea();
  const QRectF area = rectangle.normalized() & plot;
  if (area.isEmpty()) return;
  const AxisRange x = axisX_.Range();
  const AxisRange y = axisY_.Range();
  // Pixels grow downwards, values upwards.
  const long double left = Along(x, area.left() - plot.left(), plot.width());
  const long double right = Along(x, area.right() - plot.left(), plot.width());
  const long double top = Along(y, plot.bottom() - area.top(), plot.height());
  const long double bottom = Along(y, plot.bottom() - area.bottom(), plot.height());
  zoomed_ = true;
  if (ShowRanges(ZoomRange(left, right), ZoomRange(bottom, top))) DrawSeries();
}

// New points show all the chart's points: the zoom ends with them.
void ChartView::SeriesChanged() {
  if (holds_ > 0) {
    changedWhileHeld_ = true;
    return;
  }
  UndoZoom();
}

void ChartView::EndHold() {
  if (--holds_ > 0 || !changedWhileHeld_) return;
  changedWhileHeld_ = false;
  UndoZoom();
}

void ChartView::UndoZoom() {
  zoomed_ = false;
  RescaleAxes();
}

void ChartView::Pan(QPointF pixels) {
  const QRectF plot = chart()->plotArea();
  if (plot.isEmpty()) return;
  const AxisRange x = axisX_.Range();
  const AxisRange y = axisY_.Range();
  // Dragged right, the view shows what lay left of it: the values go down.
  const long double dx = (x.high - x.low) * static_cast<long double>(pixels.x() / plot.width());
  const long double dy = (y.high - y.low) * static_cast<long double>(pixels.y() / plot.height());
  zoomed_ = true;
  if (ShowRanges({x.low - dx, x.high - dx}, {y.low + dy, y.high + dy})) DrawSeries();
}

void ChartView::ZoomOut() {
  UndoZoom();
  SetZooming(false);
  band_->hide();
}

void ChartView::FollowXRangeOf(ChartView& leader) {
  xLeader_ = &leader;
  connect(&leader, &ChartView::RangesShown, this, [this] {
    if (ShowRanges(xLeader_->AxisX().Range(), axisY_.Range())) DrawSeries();
  });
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

void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && zooming_ &&
      chart()->plotArea().contains(event->position())) {
    bandStart_ = event->position().toPoint();
    band_->setGeometry(QRect(bandStart_, QSize()));
    band_->show();
    event->accept();
    return;
  }
  if (event->button() == Qt::MiddleButton) panFrom_ = event->position();
  // The right button and the others do nothing.
  event->accept();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (panFrom_) {
    Pan(event->position() - *panFrom_);
    panFrom_ = event->position();
  }
  if (band_->isVisible()) {
    const QRect plot = chart()->plotArea().toAlignedRect();
    band_->setGeometry(QRect(bandStart_, event->position().toPoint()).normalized() & plot);
  }
  event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) panFrom_.reset();
  if (event->button() == Qt::LeftButton && band_->isVisible()) {
    band_->hide();
    const QRect dragged = band_->geometry();
    if (dragged.width() >= kSmallestZoom && dragged.height() >= kSmallestZoom) ZoomInto(dragged);
  }
  event->accept();
}

void ChartView::keyPressEvent(QKeyEvent* event) {
  const QSizeF step = chart()->plotArea().size() / kPanSteps;
  switch (event->key()) {
    case Qt::Key_Left:
      Pan({step.width(), 0});
      break;
    case Qt::Key_Right:
      Pan({-step.width(), 0});
      break;
    case Qt::Key_Up:
      Pan({0, step.height()});
      break;
    case Qt::Key_Down:
      Pan({0, -step.height()});
      break;
    case Qt::Key_Home:
      UndoZoom();
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  // The room for labels changed: the ticks are chosen again.
  if (ShowRanges(axisX_.Range(), axisY_.Range())) DrawSeries();
}

void ChartView::RescaleAxes() {
  bool any = false;
  long double minX = 0, maxX = 1, minY = 0, maxY = 1;
  for (ChartSeries* series : series_) {
    for (const QPointF& p : series->Points()) {
      minX = any ? std::min<long double>(minX, p.x()) : p.x();
      maxX = any ? std::max<long double>(maxX, p.x()) : p.x();
      minY = any ? std::min<long double>(minY, p.y()) : p.y();
      maxY = any ? std::max<long double>(maxY, p.y()) : p.y();
      any = true;
    }
  }
  ShowRanges(xLeader_ != nullptr ? xLeader_->AxisX().Range() : DataRange(minX, maxX),
             DataRange(minY, maxY));
  DrawSeries();
}

bool ChartView::ShowRanges(AxisRange x, AxisRange y) {
  const double scaleX = axisX_.Scale();
  const double scaleY = axisY_.Scale();
  // Each axis's labels take room from the other's length: the horizontal
  // ticks are chosen for the room that the vertical labels leave, after
  // the vertical ticks were chosen for the room of the horizontal labels.
  // The right margin grows past its own size for the half of the last x
  // label that reaches beyond the plot area; the plot area loses that much.
  auto across = [&] {
    const double overhang = std::max(0, Pixels(axisX_.LabelOverhang()) - kMargin);
    return std::max(width() - axisY_.LabelDepth() - kFrameWidth - overhang, kShortestAxis);
  };
  auto up = [&] { return std::max(height() - axisX_.LabelDepth() - kFrameHeight, kShortestAxis); };
  axisX_.Choose(x, across());
  axisY_.Choose(y, up());
  axisX_.Choose(x, across());
  // Labels at the ends of an axis reach past the plot area: the margins
  // make room for them, so that none is cut at the chart's edge.
  chart()->setMargins(QMargins(kMargin, std::max(kMargin, Pixels(axisY_.LabelOverhang())),
                               std::max(kMargin, Pixels(axisX_.LabelOverhang())), kMargin));
  axisX_.Apply();
  axisY_.Apply();
  emit RangesShown();
  return axisX_.Scale() != scaleX || axisY_.Scale() != scaleY;
}

void ChartView::DrawSeries() {
  for (ChartSeries* series : series_) series->Draw(axisX_.Scale(), axisY_.Scale());
}
