// SPDX-License-Identifier: GPL-3.0-or-later
// One axis of a ChartView. It shows a range with the ticks of NiceTicks,
// as many as its labels leave room for along the given length. The ticks
// are a list of its own (a category axis with a boundary at each tick), so
// that no range, however wide or narrow, has it lay out more than that
// list, not even for a moment while the range changes. Where the labels
// of a horizontal axis are too long for a readable number of ticks side
// by side, they are turned upright.
//
// The chart works in doubles; a range too wide for a double's span, or so
// small that the chart would take its ends for one value, is drawn at a
// power of two of its size (exact, and invisible: the labels carry the
// values themselves).
#pragma once

#include <Qt>
#include <functional>
#include <vector>

#include "toolkit/chart/axisticks.h"

class QCategoryAxis;

class ChartAxis {
 public:
  explicit ChartAxis(Qt::Orientation orientation);

  // The length of the axis in pixels where its labels reach the given
  // overhang past either end (see LabelOverhang).
  using LengthFor = std::function<double(double overhang)>;
  // The chart draws its ticks this long, and the labels past them.
  static constexpr double kTickLength = 4;

  QCategoryAxis* Axis() const { return axis_; }
  // Chooses the ticks of the range for the length that their labels
  // leave; Apply shows them. Whether the ticks or their labels' direction
  // changed.
  bool Choose(AxisRange range, const LengthFor& length);
  void Apply();
  // Leaves out the tick at the low end where its label, centred on it,
  // would reach down more than a tick's length past that end of the axis
  // `length` pixels long (into the labels of a horizontal axis below),
  // where others remain.
  void ClearLowEnd(double length);
  AxisRange Range() const { return range_; }
  const std::vector<AxisTick>& Ticks() const { return ticks_; }
  bool Upright() const { return upright_; }
  // The chart's coordinate of a value: the value times the scale.
  double Coordinate(long double value) const;
  double Scale() const { return static_cast<double>(scale_); }
  // The room the labels take across the axis, and along it beyond either
  // end tick, in pixels, as the chart draws them (each in a frame a little
  // larger than its text).
  double LabelDepth() const;
  double LabelOverhang() const;

 private:
  std::vector<AxisTick> TicksFitting(const LengthFor& length, bool sideBySide) const;
  double WidestLabel(const std::vector<AxisTick>& ticks) const;
  double Overhang(const std::vector<AxisTick>& ticks, bool sideBySide) const;

  Qt::Orientation orientation_;
  QCategoryAxis* axis_;
  AxisRange range_;
  long double scale_ = 1;
  std::vector<AxisTick> ticks_;
  bool upright_ = false;
};
