#include "chartaxis.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "localedecimal.h"
#include "look.h"

namespace {

// Labels in the forms' own small font.
constexpr int kLabelPixels = 11;
// Never more ticks than this, whatever the room.
constexpr int kMostTicks = 10;
// Along the horizontal axis, the room between two labels.
constexpr double kLabelGap = 12;
// Along the vertical axis, the room of a label: this many of its heights.
constexpr double kLabelRows = 2;

// The largest coordinate kept, with room for the ranges' differences.
constexpr long double kLargestCoordinate = DBL_MAX / 4;

void Style(QCategoryAxis& axis) {
  axis.setLinePen(QPen(Qt::black));
  axis.setGridLinePen(QPen(Qt::black, 1, Qt::DotLine));
  axis.setLabelsColor(Qt::black);
  axis.setLabelsFont(PixelFont(QApplication::font(), kLabelPixels, false, FormFontFamilies()));
  axis.setMinorGridLineVisible(false);
  axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Ticks are chosen so that their labels fit; a cut label hides digits.
  axis.setTruncateLabels(false);
}

// A power of two that brings the range's ends and span within a double's
// reach.
long double ScaleFor(AxisRange range) {
  const long double reach =
      std::max({std::fabs(range.low), std::fabs(range.high), range.high - range.low});
  long double scale = 1;
  while (reach * scale > kLargestCoordinate) scale /= 2;
  return scale;
}

}  // namespace

ChartAxis::ChartAxis(Qt::Orientation orientation)
    : orientation_(orientation), axis_(new QCategoryAxis) {
  Style(*axis_);
}

bool ChartAxis::Show(AxisRange range, double length) {
  const long double scale = ScaleFor(range);
  const bool rescaled = scale != scale_;
  range_ = range;
  scale_ = scale;
  ticks_ = TicksFitting(length);
  // The new ticks go in first: changing them only marks the axis for the
  // next layout, while the range change lays it out at once.
  for (const QString& label : axis_->categoriesLabels()) axis_->remove(label);
  if (!ticks_.empty()) axis_->setStartValue(Coordinate(ticks_.front().value));
  for (const AxisTick& tick : ticks_)
    axis_->append(QString::fromStdString(tick.label), Coordinate(tick.value));
  axis_->setRange(Coordinate(range.low), Coordinate(range.high));
  return rescaled;
}

double ChartAxis::Coordinate(long double value) const {
  return static_cast<double>(value * scale_);
}

double ChartAxis::LabelWidth() const {
  const QFontMetricsF metrics(axis_->labelsFont());
  double widest = 0;
  for (const AxisTick& tick : ticks_)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
  return widest;
}

// The most ticks, up to kMostTicks, whose labels fit along the length.
std::vector<AxisTick> ChartAxis::TicksFitting(double length) const {
  const QFontMetricsF metrics(axis_->labelsFont());
  const char separator = LocaleDecimalSeparator();
  if (orientation_ == Qt::Vertical) {
    const int count = static_cast<int>(length / (kLabelRows * metrics.height()));
    return NiceTicks(range_, std::clamp(count, 2, kMostTicks), separator);
  }
  std::vector<AxisTick> ticks;
  for (int count = kMostTicks; count >= 2; --count) {
    ticks = NiceTicks(range_, count, separator);
    if (ticks.size() < 2) break;
    double widest = 0;
    for (const AxisTick& tick : ticks)
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
    const long double step = ticks[1].value - ticks[0].value;
    const double spacing = static_cast<double>(length * step / (range_.high - range_.low));
    if (spacing >= widest + kLabelGap) break;
  }
  return ticks;
}
