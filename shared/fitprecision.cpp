// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitprecision.h"

#include <algorithm>
#include <cmath>

#include "exactnumber.h"

namespace {

// An input whose mean lies further from zero than its spread: the normal
// equations lose digits to the offset, and centring it wins them back.
constexpr int32_t kOffsetRatio = 1;

// Finds the digits from the relative error, as floor(-log10(|report - exact| / |exact|)). A report
// of 2.00006 against an exact 2 has a relative error of 0.00003, whose negated logarithm is about
// 4.52, so 4 digits count as correct.
int32_t CorrectDigits(long double report, const mpq_class& exact, int32_t printed) {
  // A rational has no infinity or NaN, so such a coefficient has to be turned away before the
  // exact subtraction.
  if (!std::isfinite(report)) return 0;
  const mpq_class error = abs(ExactValue(report) - exact);
  if (error == 0) return printed;
  // A relative error against 0 would divide by zero. The report differs from 0 here, so none of
  // its digits count.
  if (exact == 0) return 0;
  const long double relative = RoundToLongDouble(error / abs(exact));
  const auto digits = static_cast<int32_t>(std::floor(-std::log10(relative)));
  // An error larger than the value itself makes the logarithm negative, which becomes 0 digits;
  // the upper end keeps the count within what the report prints.
  return std::clamp(digits, 0, printed);
}

// Σ (y - X b)² of the report's coefficients, exactly; absent when one of
// them is not finite.
std::optional<mpq_class> ReportResidualSquares(const LeastSquaresDesign& d) {
  std::vector<mpq_class> b;
  for (long double v : d.b) {
    if (!std::isfinite(v)) return std::nullopt;
    b.push_back(ExactValue(v));
  }
  mpq_class squares = 0;
  for (int32_t i = 0; i < d.rows; ++i) {
    mpq_class residual = d.exactY[i];
    for (int32_t j = 0; j < d.cols; ++j) residual -= b[j] * d.exactX[i * d.cols + j];
    squares += residual * residual;
  }
  return squares;
}

// Compares the squared mean with the variance, which needs no square root and so stays exact. For
// 10, 11, 12 the mean is 11 and the variance 365/3 - 121 = 2/3; 121 exceeds it and the column is
// listed. For -1, 0, 1 the mean is 0 and it is not.
std::vector<int32_t> OffsetColumns(const LeastSquaresDesign& d) {
  std::vector<int32_t> columns;
  for (int32_t j = 1; j < d.cols; ++j) {
    mpq_class sum = 0;
    mpq_class squares = 0;
    for (int32_t i = 0; i < d.rows; ++i) {
      sum += d.exactX[i * d.cols + j];
      squares += d.exactX[i * d.cols + j] * d.exactX[i * d.cols + j];
    }
    const mpq_class mean = sum / d.rows;
    const mpq_class variance = squares / d.rows - mean * mean;
    if (mean * mean > kOffsetRatio * kOffsetRatio * variance) columns.push_back(j);
  }
  return columns;
}

// The first cause that applies wins. Powers of one x are often nearly collinear with each other,
// so the polynomial case must come first or they would get the advice meant for separate inputs.
// Cause stays None when nothing fits.
void FindCause(FitPrecision& p, const LeastSquaresDesign& d,
               const std::vector<Statistic>& factors) {
  if (d.polynomial) {
    p.Cause = PrecisionCause::PolynomialPowers;
    return;
  }
  for (size_t j = 0; j < factors.size(); ++j) {
    // The constant term has no factor, so factors[0] belongs to design column 1.
    if (IsCollinear(factors[j])) p.CauseColumns.push_back(static_cast<int32_t>(j) + 1);
  }
  if (!p.CauseColumns.empty()) {
    p.Cause = PrecisionCause::Collinear;
    return;
  }
  p.CauseColumns = OffsetColumns(d);
  if (!p.CauseColumns.empty()) p.Cause = PrecisionCause::Offset;
}

}  // namespace

FitPrecision ComparePrecision(const LeastSquaresDesign& d, const ExactLeastSquares& exact,
                              const std::vector<Statistic>& factors) {
  FitPrecision p;
  p.ReportCoefficients = d.b;
  p.PrintedDigits = d.printedDigits;
  for (int32_t j = 0; j < d.cols; ++j) {
    p.ExactCoefficients.push_back(RoundToLongDouble(exact.Coefficients()[j]));
    p.CorrectDigits.push_back(CorrectDigits(d.b[j], exact.Coefficients()[j], d.printedDigits));
  }
  const std::optional<mpq_class> reportSquares = ReportResidualSquares(d);
  const mpq_class& least = exact.ResidualSquares();
  // The limit is relative: with a least sum of 4, a report sum of 4.000005 exceeds it by 0.000005,
  // more than the 0.000004 allowed.
  if (reportSquares) {
    p.ReportResidualSquares = RoundToLongDouble(*reportSquares);
    // Of an exact fit only the coefficients tell: any rounding in them
    // leaves some sum of squares.
    p.ResidualSquaresExceeded = least > 0 && *reportSquares - least > mpq_class(1, 1000000) * least;
  } else {
    // A coefficient that is not finite leaves no sum to compare; the sum stays absent and counts
    // as exceeded.
    p.ResidualSquaresExceeded = true;
  }
  // DigitsLost reads CorrectDigits and ResidualSquaresExceeded, so both must be filled by now.
  if (p.DigitsLost()) FindCause(p, d, factors);
  return p;
}

std::optional<int32_t> FitPrecision::WorstCoefficient() const {
  if (CorrectDigits.empty()) return std::nullopt;
  return static_cast<int32_t>(std::min_element(CorrectDigits.begin(), CorrectDigits.end()) -
                              CorrectDigits.begin());
}

std::optional<int32_t> FitPrecision::TrustedDigits() const {
  const std::optional<int32_t> worst = WorstCoefficient();
  if (!worst) return std::nullopt;
  return CorrectDigits[*worst];
}

bool FitPrecision::DigitsLost() const {
  const std::optional<int32_t> trusted = TrustedDigits();
  // CorrectDigits is capped at the printed digits, so a report printing fewer than
  // kCorrectDigitsWanted would raise the warning whatever its coefficients.
  return trusted && (*trusted < kCorrectDigitsWanted || ResidualSquaresExceeded);
}
