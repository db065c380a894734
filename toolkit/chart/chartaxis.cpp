// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart/chartaxis.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "toolkit/controls/localedecimal.h"
#include "toolkit/controls/look.h"

namespace {

// Labels in the forms' own small font.
constexpr int kLabelPixels = 11;
// Never more ticks than this, whatever the room.
constexpr int kMostTicks = 10;
// Fewer labels side by side than this are turned upright instead.
constexpr int kFewestSideBySide = 4;
// Along the horizontal axis, the room between two labels' frames.
constexpr double kLabelGap = 10;
// The chart draws each label in a frame a pixel larger than its text on
// every side, of a whole number of pixels high.
constexpr double kTextFrame = 1;
// Stacked labels are placed on whole pixels: a pixel more between them
// keeps two frames from overlapping, which would hide one.
constexpr double kStackedGap = 1;

// The largest coordinate kept, with room for the ranges' differences.
constexpr long double kLargestCoordinate = DBL_MAX / 4;
// And the smallest reach of a range: the chart takes differences smaller
// than about 1e-12 for none.
constexpr long double kSmallestReach = 1e-6L;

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
// reach, and a tiny range up to about 1.
long double ScaleFor(AxisRange range) {
  const long double reach =
      std::max({std::fabs(range.low), std::fabs(range.high), range.high - range.low});
  if (reach > 0 && reach < kSmallestReach) return std::ldexp(1.0L, -std::ilogb(reach));
  long double scale = 1;
  while (reach * scale > kLargestCoordinate) scale /= 2;
  return scale;
}

// Where labels are stacked (the vertical axis, and upright labels), the
// room of a label: its frame's height, whose leading keeps the digits of
// two labels apart.
double LabelHeight(const QFont& font) {
  return std::ceil(QFontMetricsF(font).height()) + 2 * kTextFrame;
}

}  // namespace

ChartAxis::ChartAxis(Qt::Orientation orientation)
    : orientation_(orientation), axis_(new QCategoryAxis) {
  Style(*axis_);
}

bool ChartAxis::Choose(AxisRange range, const LengthFor& length) {
  const std::vector<AxisTick> before = std::move(ticks_);
  const bool wasUpright = upright_;
  range_ = range;
  scale_ = ScaleFor(range);
  upright_ = false;
  ticks_ = TicksFitting(length, orientation_ == Qt::Horizontal);
  if (orientation_ == Qt::Horizontal && static_cast<int>(ticks_.size()) < kFewestSideBySide) {
    upright_ = true;
    ticks_ = TicksFitting(length, false);
  }
  const auto same = [](const AxisTick& a, const AxisTick& b) {
    return a.value == b.value && a.label == b.label;
  };
  return upright_ != wasUpright ||
         !std::equal(before.begin(), before.end(), ticks_.begin(), ticks_.end(), same);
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
  return sideBySide ? LabelHeight(axis_->labelsFont()) : WidestLabel(ticks_);
}

double ChartAxis::LabelOverhang() const {
  return Overhang(ticks_, orientation_ == Qt::Horizontal && !upright_);
}

double ChartAxis::Overhang(const std::vector<AxisTick>& ticks, bool sideBySide) const {
  return (sideBySide ? WidestLabel(ticks) : LabelHeight(axis_->labelsFont())) / 2;
}

double ChartAxis::WidestLabel(const std::vector<AxisTick>& ticks) const {
  const QFontMetricsF metrics(axis_->labelsFont());
  double widest = 0;
  for (const AxisTick& tick : ticks)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
  return widest + 2 * kTextFrame;
}

void ChartAxis::ClearLowEnd(double length) {
  const double clearance = LabelHeight(axis_->labelsFont()) / 2 - kTickLength;
  const long double span = range_.high - range_.low;
  const auto tooLow = [&](const AxisTick& tick) {
    return static_cast<double>((tick.value - range_.low) / span * length) < clearance;
  };
  if (ticks_.size() > 2 && tooLow(ticks_.front())) ticks_.erase(ticks_.begin());
}

// The most ticks, up to kMostTicks, whose labels fit along the length
// they leave: each tick takes the room of its label along the axis, side
// by side with a gap or stacked.
std::vector<AxisTick> ChartAxis::TicksFitting(const LengthFor& length, bool sideBySide) const {
  std::vector<AxisTick> ticks;
  for (int count = kMostTicks; count >= 2; --count) {
    ticks = NiceTicks(range_, count, LocaleDecimalSeparator());
    if (ticks.size() < 2) break;
    const double room = sideBySide ? WidestLabel(ticks) + kLabelGap
                                   : LabelHeight(axis_->labelsFont()) + kStackedGap;
    const long double step = ticks[1].value - ticks[0].value;
    const double along = length(Overhang(ticks, sideBySide));
    const double spacing = static_cast<double>(along * step / (range_.high - range_.low));
    if (spacing >= room) return ticks;
  }
  // No room for two: the two ticks of the widest step still tell the
  // scale, labels close together rather than none.
  return ticks;
}
