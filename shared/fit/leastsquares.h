// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a least-squares fit, computed beside the programs' own
// reports (which they leave unchanged): the coefficient table with t, p and
// confidence intervals, the analysis of variance with its F-test,
// information criteria, and how far the report's coefficients can be
// trusted. The fit itself is solved in exact rational arithmetic from the
// values the data file holds; only the values shown are rounded.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/fit/exactleastsquares.h"

// A statistic that the data leave undefined (no degrees of freedom left, all
// observed values equal, an exact fit) is absent.
using Statistic = std::optional<long double>;

// The level of the confidence intervals and of the confidence band.
inline constexpr long double kConfidenceLevel = 0.95L;
// A report coefficient with fewer correct significant digits than this
// raises the precision warning.
inline constexpr int32_t kCorrectDigitsWanted = 7;
// A report sum of squares above the least one by less than this part of the
// total sum of squares changes R² by less than it: no loss worth a warning.
inline constexpr long double kSumOfSquaresFloor = 1e-12L;
// An input whose variance inflation factor exceeds this is nearly collinear
// with the others.
inline constexpr long double kVarianceInflationLimit = 10;
inline bool IsCollinear(const std::optional<long double>& varianceInflation) {
  return varianceInflation.value_or(0) > kVarianceInflationLimit;
}

// rows x cols design values row after row, column 0 the constant term, and
// the observed values: as the report used them (x, y) and as the file holds
// them (exactX, exactY; when left empty, the exact values of x and y); the
// coefficients of the report (none: no comparison with a report), how many
// significant digits of them it prints, and their exact values as printed
// (when left empty, those of b).
struct LeastSquaresDesign {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<long double> x;
  std::vector<long double> y;
  std::vector<mpq_class> exactX;
  std::vector<mpq_class> exactY;
  std::vector<long double> b;
  int32_t printedDigits = 0;
  std::vector<mpq_class> printedB;
  // Columns 1 .. cols - 1 are the powers x, x², ... of one x.
  bool polynomial = false;
  long double At(int32_t i, int32_t j) const { return x[i * cols + j]; }
};

struct CoefficientStatistics {
  // Of the exact solution, rounded.
  long double Estimate = 0;
  Statistic StandardError;
  Statistic TValue;
  Statistic PValue;  // two-sided, Student t with the residual degrees of freedom
  Statistic LowerBound;
  Statistic UpperBound;
};

// One line of the analysis of variance.
struct VarianceSource {
  Statistic SumOfSquares;
  int32_t DegreesOfFreedom = 0;
  Statistic MeanSquare;
};

// What makes the report lose digits, for the advice of the warning.
enum class PrecisionCause {
  None,
  // The powers of x in a polynomial: centring and scaling x helps.
  PolynomialPowers,
  // Inputs far from zero against their spread: centring them helps.
  Offset,
  // Nearly collinear inputs: only other inputs help.
  Collinear,
  // None of those: inputs of very different sizes, which scaling helps.
  Scale,
};

// The report's coefficients against the exact solution of the same problem.
struct FitPrecision {
  std::vector<long double> ReportCoefficients;
  std::vector<long double> ExactCoefficients;  // empty without an exact solution
  // The correct significant digits of each report coefficient as printed,
  // at most the digits the report prints, each judged against the larger of
  // its exact value and its scale (the spread of y over the largest size of
  // its design column), so that an exact 0 printed as 1e-20 loses nothing;
  // empty without an exact solution.
  std::vector<int32_t> CorrectDigits;
  int32_t PrintedDigits = 0;
  // Σ (y - X b)² of the report's coefficients, and whether it exceeds the
  // least sum of squares by more than a millionth of it and by more than
  // kSumOfSquaresFloor of the total sum of squares.
  Statistic ReportResidualSquares;
  bool ResidualSquaresExceeded = false;
  PrecisionCause Cause = PrecisionCause::None;
  // The inputs (design columns) the advice names: far from zero or collinear.
  std::vector<int32_t> CauseColumns;
  // The coefficient with the fewest correct digits (the first among equals).
  std::optional<int32_t> WorstCoefficient() const;
  std::optional<int32_t> TrustedDigits() const;
  bool DigitsLost() const;
};

struct FitGoodness {
  int32_t Observations = 0;  // n
  int32_t Parameters = 0;    // p, the constant term included
  // The rank of the design, exact; p for an estimable model.
  int32_t Rank = 0;
  // For a model that cannot be estimated: the first column that is an
  // exact combination of the ones before it (none when there are fewer
  // observations than parameters), and the reason the statistics show.
  std::optional<ExactDependency> Dependency;
  std::string DegenerateReason;
  bool Estimable() const { return Observations >= Parameters && Rank == Parameters; }
  int32_t ResidualDegreesOfFreedom() const { return Observations - Parameters; }
  // The residuals are exactly 0.
  bool ExactFit = false;
  Statistic RSquared;
  Statistic AdjustedRSquared;
  // The residual standard error, √(SSR / (n - p)); the report's standard
  // deviation divides by n - 1 instead.
  Statistic StandardError;
  // Of a0, a1, ... in design column order.
  std::vector<CoefficientStatistics> Coefficients;
  // The Student t quantile of the intervals.
  Statistic TQuantile;
  VarianceSource Regression;
  VarianceSource Residual;
  VarianceSource Total;
  // The overall F-test: all coefficients but a0 zero.
  Statistic FStatistic;
  Statistic FPValue;
  // From the Gaussian log-likelihood, counting the variance as a parameter.
  Statistic Aic;
  Statistic Bic;
  // AIC corrected for a small sample: 2k(k + 1) / (n - k - 1) more, with
  // k = p + 1; absent unless n > p + 2.
  Statistic CorrectedAic;
  FitPrecision Precision;
  // Of design columns 1 .. cols - 1 in order.
  std::vector<Statistic> VarianceInflation;
  // The exact solution, for the band and the exact curve; absent for a
  // model that cannot be estimated.
  std::shared_ptr<const ExactLeastSquares> Exact;
};

// Throws nothing: undefined values are left absent. A model that cannot be
// estimated gets its rank and dependency and no statistics. elimination:
// the one that EvaluateRank made of the same exact values, completed here
// instead of eliminating again; none to make one.
FitGoodness EvaluateFit(const LeastSquaresDesign& d,
                        std::shared_ptr<ExactLeastSquares> elimination = nullptr);

// Only the counts, the exact rank and the first dependent column: whether
// the model can be estimated and why not, without working out its
// statistics. The exact elimination they came from goes to elimination
// when it is given (none for a design without rows).
FitGoodness EvaluateRank(const LeastSquaresDesign& d,
                         std::shared_ptr<ExactLeastSquares>* elimination = nullptr);

// Half the width of the confidence interval of the fitted mean at a design
// row (1, x1, ...): t · s · √(row' (X'X)^-1 row), the quadratic form exact
// from the fit's solution and the row's binary values; absent without them.
Statistic MeanConfidenceHalfWidth(const FitGoodness& fit, const std::vector<long double>& row);
// The same at a row of exact values, such as the powers of an x formed
// exactly.
Statistic ExactRowConfidenceHalfWidth(const FitGoodness& fit, const std::vector<mpq_class>& row);
