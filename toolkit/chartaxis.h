// SPDX-License-Identifier: GPL-3.0-or-later
// One axis of a ChartView. It shows a range with the ticks of NiceTicks,
// as many as its labels leave room for along the given length. The ticks
// are a list of its own (a category axis with a boundary at each tick), so
// that no range, however wide or narrow, has it lay out more than that
// list, not even for a moment while the range changes. Where the labels
// of a horizontal axis are too long for a readable number of ticks side
// by side, they are turned upright.
//
// The chart works in doubles; a range too wide for a double's span is
// drawn at a power of two of its size (exact, and invisible: the labels
// carry the values themselves).
#pragma once

#include <Qt>
#include <vector>

#include "axisticks.h"

class QCategoryAxis;

class ChartAxis {
 public:
  explicit ChartAxis(Qt::Orientation orientation);

  QCategoryAxis* Axis() const { return axis_; }
  // Chooses the ticks of the range along `length` pixels; Apply shows
  // them. Whether the scale of the chart's coordinates changed, so that
  // the points must be drawn anew.
  bool Choose(AxisRange range, double length);
  void Apply();
  AxisRange Range() const { return range_; }
  const std::vector<AxisTick>& Ticks() const { return ticks_; }
  bool Upright() const { return upright_; }
  // The chart's coordinate of a value: the value times the scale.
  double Coordinate(long double value) const;
  double Scale() const { return static_cast<double>(scale_); }
  // The room the labels take across the axis, and along it beyond either
  // end tick, in pixels.
  double LabelDepth() const;
  double LabelOverhang() const;

 private:
  std::vector<AxisTick> TicksFitting(double length, bool sideBySide) const;
  double WidestLabel() const;

  Qt::Orientation orientation_;
  QCategoryAxis* axis_;
  AxisRange range_;
  long double scale_ = 1;
  std::vector<AxisTick> ticks_;
  bool upright_ = false;
};
