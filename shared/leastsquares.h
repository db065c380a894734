// The statistics of a least-squares fit, computed in extended precision
// beside the programs' own reports (which they leave unchanged): the
// coefficient table with t, p and confidence intervals, the analysis of
// variance with its F-test, information criteria, and how far the report's
// coefficients can be trusted. Everything is computed from a Householder QR
// solution of the same problem rather than from the normal matrix, so the
// conditioning is not squared.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A statistic that the data leave undefined (no degrees of freedom left, all
// observed values equal, a rank-deficient design, an exact fit) is absent.
using Statistic = std::optional<long double>;

// The level of the confidence intervals and of the confidence band.
inline constexpr long double kConfidenceLevel = 0.95L;
// The report's coefficients are trusted when they agree with the stable
// solution to at least this many significant digits.
inline constexpr int32_t kTrustedDigitsWanted = 9;
// An input whose variance inflation factor exceeds this is nearly collinear
// with the others.
inline constexpr long double kVarianceInflationLimit = 10;
inline bool IsCollinear(const std::optional<long double>& varianceInflation) {
  return varianceInflation.value_or(0) > kVarianceInflationLimit;
}

// rows x cols design values row after row, column 0 the constant term; the
// observed values and the coefficients of the report.
struct LeastSquaresDesign {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<long double> x;
  std::vector<long double> y;
  std::vector<long double> b;
  // The unit roundoff of the type the data are kept in: a residual within a
  // few of these of its data is rounding, not a deviation.
  long double dataEpsilon = 0;
  long double At(int32_t i, int32_t j) const { return x[i * cols + j]; }
};

struct CoefficientStatistics {
  // Of the stable solution; the report's when there is none.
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

// The report's coefficients against the stable solution of the same problem.
struct FitPrecision {
  std::vector<long double> ReportCoefficients;
  std::vector<long double> StableCoefficients;  // empty without a stable solution
  // The significant digits in which the two agree, for the worst coefficient.
  Statistic AgreeingDigits;
  // The whole digits of the report's coefficients that can be trusted.
  std::optional<int32_t> TrustedDigits() const {
    if (!AgreeingDigits) return std::nullopt;
    return static_cast<int32_t>(*AgreeingDigits);
  }
  bool DigitsLost() const { return TrustedDigits() && *TrustedDigits() < kTrustedDigitsWanted; }
};

struct FitGoodness {
  int32_t Observations = 0;  // n
  int32_t Parameters = 0;    // p, the constant term included
  int32_t ResidualDegreesOfFreedom() const { return Observations - Parameters; }
  // Every residual lies within the rounding of its data: the residuals are
  // taken as exactly 0.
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
  FitPrecision Precision;
  // Of design columns 1 .. cols - 1 in order.
  std::vector<Statistic> VarianceInflation;
  // (X'X)^-1 of the stable solution, row after row; empty without one.
  std::vector<long double> InverseNormal;
};

// Throws nothing: undefined values are left absent.
FitGoodness EvaluateFit(const LeastSquaresDesign& d);

// Half the width of the confidence interval of the fitted mean at a design
// row (1, x1, ...): t · s · √(row' (X'X)^-1 row).
Statistic MeanConfidenceHalfWidth(const FitGoodness& fit, const std::vector<long double>& row);
