// SPDX-License-Identifier: GPL-3.0-or-later
// A calibration curve read backwards: for a measured y (the mean of k
// readings), every x in the data's range where the fitted polynomial equals
// y, each with the inverse-regression interval of x: the x around it where
// the prediction band of the mean of k new readings,
//   ŷ(x) ± t·s·√(1/k + q(x)),   q(x) = row(x)' (X'X)^-1 row(x),
// still reaches y. Its ends are the sign changes of the polynomial
//   (ŷ(x) - y)² - t²·s²·(1/k + q(x))
// nearest to x on either side (Fieller's interval, the calibration interval
// of Eisenhart and of Draper and Smith). An end that does not come before the
// data's range ends is open. Everything is decided on the exact curve of the
// exact solution and the exact y, the polynomials scaled to whole
// coefficients once.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/fit/polynomialroots.h"
#include "shared/predict/prediction.h"

struct InverseSolution {
  long double X = 0;
  // The curve is flat there: its slope is 0 where it meets y (it only
  // touches y, or passes it with a zero slope).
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

// The fit's curve and band on [low, high], made once for many readings.
class CalibrationCurve {
 public:
  CalibrationCurve(const FitGoodness& fit, long double low, long double high);
  // y shown as given, exactly as typed; the mean of `replicates` (>= 1)
  // readings.
  InverseReading Read(long double y, const mpq_class& exactY, int32_t replicates) const;

 private:
  WholePolynomial CurveLess(const mpq_class& y) const;
  WholePolynomial BandCrossing(const WholePolynomial& curveLess, const mpq_class& y,
                               int32_t replicates) const;
  void AddIntervals(const mpq_class& y, const WholePolynomial& curveLess,
                    InverseReading& reading) const;

  long double low_ = 0;
  long double high_ = 0;
  IntervalBasis basis_ = IntervalBasis::Undefined;
  WholeValues curve_;     // a0, a1, ...
  WholeValues variance_;  // q(x) = Σ [(X'X)^-1]_ij x^(i+j)
  mpq_class bandScale_;   // t²·s², s² = SSR / (n - p) exactly
};

// The same for one reading, y taken exactly as it is.
InverseReading ReadBackwards(const FitGoodness& fit, long double low, long double high,
                             long double y, int32_t replicates);
