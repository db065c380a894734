// SPDX-License-Identifier: GPL-3.0-or-later
// The stretch of values an axis shows and the ticks on it. Ranges and tick
// values are worked out in extended precision, so that a range wider than
// a double can span and a tick step finer than the doubles around it stay
// exact; only the positions drawn are rounded to doubles.
#pragma once

#include <string>
#include <vector>

struct AxisRange {
  long double low = 0;
  long double high = 1;
};

struct AxisTick {
  long double value;
  std::string label;
};

// The range shown for values from low to high: a margin of 3 % of the span
// at each end, so that points on the edge are drawn whole. One value, or
// values closer together than a double can tell apart on a chart, get a
// range around them of the smallest span shown (see ZoomRange).
AxisRange DataRange(long double low, long double high);

// A range chosen by zooming: as asked, but never narrower than the
// smallest span shown, about 1e-10 of the values' magnitude (many
// thousands of doubles between two ticks), widened around its centre.
AxisRange ZoomRange(long double low, long double high);

// Ticks at the whole multiples inside the range of a step of 1, 2, 2.5 or
// 5 times a power of ten: as many as the step allows up to `count` (2 at
// least where a step gives them, and then at most 2 * count + 1). Each
// label gives its tick's value exactly, with the digits that set it apart
// from the others and no more;
// one axis uses one notation: plain decimals, or powers of ten ("2.5e-9")
// where plain decimals would be long.
std::vector<AxisTick> NiceTicks(AxisRange range, int count, char decimalSeparator = '.');
