// SPDX-License-Identifier: GPL-3.0-or-later
// Predictions from a least-squares fit: the fitted mean at a design row
// (1, x1, ...) with the confidence interval of that mean and the prediction
// interval of new observations, both at the level of the statistics
// (kConfidenceLevel). They use the solution, the residual standard error,
// the t quantile and (X'X)^-1 that EvaluateFit found.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/predict/predictionmodel.h"

// What the intervals of a fit rest on.
enum class IntervalBasis {
  Estimated,          // s > 0 from n - p > 0 residual degrees of freedom
  ExactFit,           // the residuals are 0: every interval has zero width
  NoResidualFreedom,  // n <= p: no s, no interval
  Undefined,          // a rank-deficient design: no (X'X)^-1, no interval
};
IntervalBasis BasisOf(const FitGoodness& fit);
// The line that says why the intervals are missing or have zero width;
// empty for estimated intervals.
std::string IntervalBasisText(IntervalBasis basis);
// Its one-word name for regfit: "estimated", "exact_fit", ...
const char* IntervalBasisName(IntervalBasis basis);

struct Interval {
  long double Lower = 0;
  long double Upper = 0;
};

struct Prediction {
  long double Fitted = 0;            // the fitted mean ŷ
  std::optional<Interval> Mean;      // ŷ ± t·s·√q
  std::optional<Interval> NewValue;  // ŷ ± t·s·√(1/k + q), k new observations averaged
};

// row' (X'X)^-1 row, formed exactly and rounded once; absent where the
// model has no (X'X)^-1 for a row of that length.
Statistic QuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row);

// The prediction at a design row (1, x, ..: exact values) for the mean of
// `replicates` (>= 1) new observations; the intervals are absent unless the
// basis is Estimated or ExactFit. The model is the fit's, made once for
// many rows.
Prediction PredictAt(const FitGoodness& fit, const ExactModel& model,
                     const std::vector<mpq_class>& row, int32_t replicates = 1);
// The same at a row of extended values, taken exactly as they are.
Prediction PredictAt(const FitGoodness& fit, const std::vector<long double>& row,
                     int32_t replicates = 1);

// The span of one input in the data the fit was made from.
struct InputRange {
  long double Low = 0;
  long double High = 0;
  bool Holds(long double v) const { return v >= Low && v <= High; }
};

// One row of a forward prediction: the input values asked for, the
// prediction there, and whether any input lies outside the data's span.
struct ForwardRow {
  std::vector<long double> Inputs;
  Prediction Result;
  bool Extrapolation = false;
};

// Told after each row of many: rows done, rows in all.
using RowProgress = std::function<void(size_t done, size_t total)>;

// inputs[j] is checked against ranges[j]; designRow is the fit's row for
// them, exactly.
ForwardRow PredictForward(const FitGoodness& fit, const ExactModel& model,
                          const std::vector<long double>& inputs,
                          const std::vector<mpq_class>& designRow,
                          const std::vector<InputRange>& ranges);
