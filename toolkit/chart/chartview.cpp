// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart/chartview.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScatterSeries>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

// The chart's margin at each side, past the labels that reach furthest.
constexpr int kMargin = 10;
constexpr double kTickLength = ChartAxis::kTickLength;
// The title's frame and the pixel under it, past the whole pixels of its
// font's line.
constexpr double kTitleFrame = 3;
// Axes shorter than this are given ticks as if they had it.
constexpr double kShortestAxis = 40;
// Rounds of choosing the x ticks for the y labels' room and the y ticks
// for the x labels' room, most often one or two.
constexpr int kLayoutRounds = 4;
// A rectangle narrower or lower than this is a click, not a zoom.
constexpr int kSmallestZoom = 2;
// An arrow key moves the view by this part of itself.
constexpr double kPanSteps = 10;

// Whole pixels, so that the plot areas of charts in a column meet the
// same pixel edges.
double Pixels(double length) {
  return std::ceil(length);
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
  // The margins are all the room around the plot area and the labels, as
  // the layout below reckons it: none of the style's own.
  chart()->layout()->setContentsMargins(0, 0, 0, 0);
  chart()->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  // A legend shown or hidden takes room from the plot area or gives it:
  // one line of room, no more.
  chart()->legend()->setContentsMargins(0, 0, 0, 0);
  connect(chart()->legend(), &QGraphicsObject::visibleChanged, this,
          [this] { Leader().LayOutColumn(); });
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
  ShowRanges(ZoomRange(left, right), ZoomRange(bottom, top));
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
  ShowRanges({x.low - dx, x.high - dx}, {y.low + dy, y.high + dy});
}

void ChartView::ZoomOut() {
  UndoZoom();
  SetZooming(false);
  band_->hide();
}

void ChartView::FollowXRangeOf(ChartView& leader) {
  xLeader_ = &leader;
  leader.xFollowers_.push_back(this);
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
  Leader().LayOutColumn();
}

// New points show all of them: the chart's own y range, and the column's
// x range of the leader's points.
void ChartView::RescaleAxes() {
  ShowRanges(Leader().PointsRange(true), PointsRange(false));
  DrawSeries();
}

AxisRange ChartView::PointsRange(bool x) const {
  bool any = false;
  long double low = 0, high = 1;
  for (ChartSeries* series : series_) {
    for (const QPointF& p : series->Points()) {
      const long double value = x ? p.x() : p.y();
      low = any ? std::min(low, value) : value;
      high = any ? std::max(high, value) : value;
      any = true;
    }
  }
  return DataRange(low, high);
}

void ChartView::ShowRanges(AxisRange x, AxisRange y) {
  Leader().xRange_ = x;
  yRange_ = y;
  Leader().LayOutColumn();
}

std::vector<ChartView*> ChartView::Column() {
  std::vector<ChartView*> column{this};
  for (ChartView* follower : xFollowers_) {
    if (follower != nullptr) column.push_back(follower);
  }
  return column;
}

// Each axis's labels take room from the other's length: the x ticks are
// chosen for the room that the y labels of the whole column leave, the y
// ticks for the room under the x labels, and the x ticks again until they
// stay the same. The plot areas are placed once, at the end: nothing that
// Qt lays out is read back, so no layout answers another. A layout asked
// for while one runs (a legend shown by it) is the same one.
void ChartView::LayOutColumn() {
  if (layingOut_) return;
  const QScopedValueRollback<bool> busy(layingOut_, true);
  const std::vector<ChartView*> column = Column();
  ChooseX(column);
  for (int round = 0; round < kLayoutRounds; ++round) {
    for (ChartView* chart : column) chart->ChooseY();
    if (!ChooseX(column)) break;
  }
  const double overhang = axisX_.LabelOverhang();
  const double right = Pixels(std::max<double>(kMargin, overhang + 1));
  for (ChartView* chart : column) chart->ClearCorner(Left(column, overhang), right);
  const double left = Left(column, overhang);
  for (ChartView* chart : column) chart->Place(left, right);
}

bool ChartView::ChooseX(const std::vector<ChartView*>& column) {
  bool changed = false;
  for (ChartView* chart : column) {
    const double width = chart->width();
    changed |= chart->axisX_.Choose(xRange_, [&](double overhang) {
      const double right = Pixels(std::max<double>(kMargin, overhang + 1));
      return std::max(width - Left(column, overhang) - right, kShortestAxis);
    });
  }
  return changed;
}

bool ChartView::ChooseY() {
  const double tall = height();
  return axisY_.Choose(yRange_,
                       [&](double) { return std::max(tall - Top() - Bottom(), kShortestAxis); });
}

// Where the first x label reaches past the plot area's left edge into the
// column of the y labels, the lowest y label, which would reach down into
// the row of the x labels, is left out.
void ChartView::ClearCorner(double left, double right) {
  const std::vector<AxisTick>& ticks = axisX_.Ticks();
  if (ticks.empty()) return;
  const AxisRange x = axisX_.Range();
  const double along = static_cast<double>((ticks.front().value - x.low) / (x.high - x.low));
  if (along * (width() - left - right) - axisX_.LabelOverhang() >= -kTickLength) return;
  axisY_.ClearLowEnd(height() - Top() - Bottom());
}

// Room for the widest y labels of the column beside the ticks, and for
// half of an x label at the plot area's left edge.
double ChartView::Left(const std::vector<ChartView*>& column, double overhang) const {
  double widest = 0;
  for (const ChartView* chart : column) widest = std::max(widest, chart->axisY_.LabelDepth());
  return Pixels(kMargin + std::max(widest + kTickLength, overhang));
}

// Room for the title, the legend and half of the top y label.
double ChartView::Top() const {
  double top = kMargin + axisY_.LabelOverhang();
  if (!chart()->title().isEmpty())
    top += std::ceil(QFontMetricsF(chart()->titleFont()).height()) + kTitleFrame;
  QLegend* legend = chart()->legend();
  if (legend->isVisible() && legend->isAttachedToChart())
    top += legend->effectiveSizeHint(Qt::PreferredSize).height();
  return Pixels(top);
}

double ChartView::Bottom() const {
  return Pixels(kMargin + kTickLength + axisX_.LabelDepth());
}

void ChartView::Place(double left, double right) {
  const double top = Top();
  // The chart lays out its title and legend only while it places the
  // plot area itself: it does so once, at once, and the plot area is then
  // fixed where the labels need it.
  chart()->setPlotArea(QRectF());
  chart()->layout()->activate();
  chart()->setPlotArea(QRectF(left, top, std::max(width() - left - right, 1.0),
                              std::max(height() - top - Bottom(), 1.0)));
  axisX_.Apply();
  axisY_.Apply();
  // Laid out now, not at the next turn of the event loop: the chart as
  // shown is the chart as grabbed, copied or drawn elsewhere at once.
  if (axisX_.Scale() != drawnScaleX_ || axisY_.Scale() != drawnScaleY_) DrawSeries();
}

void ChartView::DrawSeries() {
  drawnScaleX_ = axisX_.Scale();
  drawnScaleY_ = axisY_.Scale();
  for (ChartSeries* series : series_) series->Draw(drawnScaleX_, drawnScaleY_);
}
