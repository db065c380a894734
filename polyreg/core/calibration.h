// SPDX-License-Identifier: GPL-3.0-or-later
// A calibration curve read backwards: for a measured y (the mean of k
// readings), every x in the data's range where the fitted polynomial equals
// y, each with the inverse-regression interval of x: the x around it where
// the prediction band of the mean of k new readings,
//   ŷ(x) ± t·s·√(1/k + q(x)),   q(x) = row(x)' (X'X)^-1 row(x),
// still reaches y. Its ends are the roots of the polynomial
//   (ŷ(x) - y)² - t²·s²·(1/k + q(x))
// nearest to x on either side (Fieller's interval, the calibration interval
// of Eisenhart and of Draper and Smith). An end that does not come before the
// data's range ends is open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "leastsquares.h"
#include "prediction.h"

struct InverseSolution {
  long double X = 0;
  // The curve is flat there (it only touches y): no interval is computed.
  bool Flat = false;
  // Absent when the interval has not closed by the data's range end on that
  // side: it is open there. Both absent also without an interval basis.
  std::optional<long double> Lower;
  std::optional<long double> Upper;
};

enum class InverseOutcome {
  Found,          // one x or several, listed
  NoneInRange,    // the curve does not reach y inside the data's range
  ConstantCurve,  // the fitted curve is a constant: y is met everywhere or nowhere
};

struct InverseReading {
  long double Y = 0;
  int32_t Replicates = 1;
  InverseOutcome Outcome = InverseOutcome::NoneInRange;
  std::vector<InverseSolution> Solutions;
  IntervalBasis Basis = IntervalBasis::Undefined;
  bool HasInterval() const {
    return Basis == IntervalBasis::Estimated || Basis == IntervalBasis::ExactFit;
  }
};

// The fit's polynomial a0 + a1·x + ... read backwards on [low, high], for y
// the mean of `replicates` (>= 1) readings.
InverseReading ReadBackwards(const FitGoodness& fit, long double low, long double high,
                             long double y, int32_t replicates);
