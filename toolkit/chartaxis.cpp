// SPDX-License-Identifier: GPL-3.0-or-later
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
// Fewer labels side by side than this are turned upright instead.
constexpr int kFewestSideBySide = 4;
// Along the horizontal axis, the room between two labels.
constexpr double kLabelGap = 12;
// Where labels are stacked (the vertical axis, and upright labels), the
// room of a label: its line height, whose leading keeps the digits of two
// labels apart.
constexpr double kStackedRoom = 1.0;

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

bool ChartAxis::Choose(AxisRange range, double length) {
  const long double scale = ScaleFor(range);
  const bool rescaled = scale != scale_;
  range_ = range;
  scale_ = scale;
  upright_ = false;
  if (orientation_ == Qt::Vertical) {
    ticks_ = TicksFitting(length, false);
    return rescaled;
  }
  ticks_ = TicksFitting(length, true);
  if (static_cast<int>(ticks_.size()) < kFewestSideBySide) {
    upright_ = true;
    ticks_ = TicksFitting(length, false);
  }
  return rescaled;
}

void ChartAxis::Apply() {
  // The new ticks go in first: changing them only marks the axis for the
  // next layout, while the range change lays it out at once.
  for (const QString& label : axis_->categoriesLabels()) axis_->remove(label);
  if (!ticks_.empty()) axis_->setStartValue(Coordinate(ticks_.front().value));
  for (const AxisTick& tick : ticks_)
    axis_->append(QString::fromStdString(tick.label), Coordinate(tick.value));
  axis_->setLabelsAngle(upright_ ? -90 : 0);
  axis_->setRange(Coordinate(range_.low), Coordinate(range_.high));
}

double ChartAxis::Coordinate(long double value) const {
  return static_cast<double>(value * scale_);
}

double ChartAxis::LabelDepth() const {
  const bool sideBySide = orientation_ == Qt::Horizontal && !upright_;
  return sideBySide ? QFontMetricsF(axis_->labelsFont()).height() : WidestLabel();
}

double ChartAxis::LabelOverhang() const {
  const bool sideBySide = orientation_ == Qt::Horizontal && !upright_;
  const double across = sideBySide ? WidestLabel() : QFontMetricsF(axis_->labelsFont()).height();
  return across / 2;
}

double ChartAxis::WidestLabel() const {
  const QFontMetricsF metrics(axis_->labelsFont());
  double widest = 0;
  for (const AxisTick& tick : ticks_)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
  return widest;
}

// The most ticks, up to kMostTicks, whose labels fit along the length:
// each tick takes the room of its label along the axis, side by side with
// a gap or stacked with space between.
std::vector<AxisTick> ChartAxis::TicksFitting(double length, bool sideBySide) const {
  const QFontMetricsF metrics(axis_->labelsFont());
  std::vector<AxisTick> ticks;
  for (int count = kMostTicks; count >= 2; --count) {
    ticks = NiceTicks(range_, count, LocaleDecimalSeparator());
    if (ticks.size() < 2) break;
    double room = metrics.height() * kStackedRoom;
    if (sideBySide) {
      double widest = 0;
      for (const AxisTick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
      room = widest + kLabelGap;
    }
    const long double step = ticks[1].value - ticks[0].value;
    const double spacing = static_cast<double>(length * step / (range_.high - range_.low));
    if (spacing >= room) return ticks;
  }
  // No room for two: the two ticks of the widest step still tell the
  // scale, labels close together rather than none.
  return ticks;
}
