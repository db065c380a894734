// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/fitprecision.h"

#include <algorithm>
#include <cmath>

#include "shared/numbers/exactnumber.h"

namespace {

// An input whose mean lies further from zero than its spread: the normal
// equations lose digits to the offset, and centring it wins them back.
constexpr int32_t kOffsetRatio = 1;

// The spread of the observed values: their standard deviation, or their
// largest size when they are all equal.
long double Spread(const LeastSquaresDesign& d, const ExactLeastSquares& exact) {
  const mpq_class& totalSquares = exact.TotalSquares();
  if (totalSquares > 0 && d.rows > 1) {
    return std::sqrt(RoundToLongDouble(totalSquares / (d.rows - 1)));
  }
  return RoundToLongDouble(exact.LargestObserved());
}

// The size below which a coefficient's error is judged against this
// instead of its own value: its standard error, or for an exact fit, which
// has none, the spread of y over the largest size of its column, the least
// coefficient that moves a fitted value by the spread. An exact 0 printed
// as 1e-20 then loses nothing, and a coefficient the data determine keeps
// its own significant digits.
long double CoefficientScale(const LeastSquaresDesign& d, const ExactLeastSquares& exact, int32_t j,
                             long double spread) {
  const int32_t df = d.rows - d.cols;
  if (df > 0 && exact.ResidualSquares() > 0) {
    return std::sqrt(exact.RoundedInverseNormal(j, j, exact.ResidualSquares() / df));
  }
  const mpq_class largest = exact.LargestInColumn(j);
  if (largest == 0) return 0;
  return spread / RoundToLongDouble(largest);
}

// The leading digits of the printed value that are right: k of them when it
// lies within half a unit of its k-th significant digit of the exact value,
// the digits counted from the first digit of the larger of the printed
// value and the coefficient's scale.
int32_t CorrectDigits(const mpq_class& printed, const mpq_class& exact, long double scale,
                      int32_t digits) {
  const mpq_class error = abs(printed - exact);
  if (error == 0) return digits;
  const long double size = std::max(RoundToLongDouble(abs(printed)), scale);
  if (!(size > 0)) return 0;
  const long double leading = std::floor(std::log10(size));
  const long double correct = leading + 1 - std::log10(2 * RoundToLongDouble(error));
  if (!std::isfinite(correct)) return correct > 0 ? digits : 0;
  return std::clamp(static_cast<int32_t>(std::floor(correct)), 0, digits);
}

// The report's coefficients as it prints them, exactly; absent when one of
// them is not finite.
std::optional<std::vector<mpq_class>> PrintedCoefficients(const LeastSquaresDesign& d) {
  for (long double v : d.b) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  if (d.printedB.size() == d.b.size()) return d.printedB;
  std::vector<mpq_class> printed;
  printed.reserve(d.b.size());
  for (long double v : d.b) printed.push_back(ExactValue(v));
  return printed;
}

// Σ (y - X b)² of the report's coefficients, exactly; absent when one of
// them is not finite.
std::optional<mpq_class> ReportResidualSquares(const LeastSquaresDesign& d,
                                               const ExactLeastSquares& exact) {
  std::vector<mpq_class> b;
  for (long double v : d.b) {
    if (!std::isfinite(v)) return std::nullopt;
    b.push_back(ExactValue(v));
  }
  return exact.ResidualSquaresOf(b);
}

std::vector<int32_t> OffsetColumns(const ExactLeastSquares& exact) {
  std::vector<int32_t> columns;
  for (int32_t j = 1; j < exact.Columns(); ++j) {
    if (exact.FarFromZero(j, kOffsetRatio)) columns.push_back(j);
  }
  return columns;
}

void FindCause(FitPrecision& p, const LeastSquaresDesign& d, const ExactLeastSquares& exact,
               const std::vector<Statistic>& factors) {
  if (d.polynomial) {
    p.Cause = PrecisionCause::PolynomialPowers;
    return;
  }
  for (size_t j = 0; j < factors.size(); ++j) {
    if (IsCollinear(factors[j])) p.CauseColumns.push_back(static_cast<int32_t>(j) + 1);
  }
  if (!p.CauseColumns.empty()) {
    p.Cause = PrecisionCause::Collinear;
    return;
  }
  p.CauseColumns = OffsetColumns(exact);
  p.Cause = p.CauseColumns.empty() ? PrecisionCause::Scale : PrecisionCause::Offset;
}

}  // namespace

FitPrecision ComparePrecision(const LeastSquaresDesign& d, const ExactLeastSquares& exact,
                              const std::vector<Statistic>& factors) {
  FitPrecision p;
  p.ReportCoefficients = d.b;
  p.PrintedDigits = d.printedDigits;
  const std::optional<std::vector<mpq_class>> printed = PrintedCoefficients(d);
  const long double spread = Spread(d, exact);
  for (int32_t j = 0; j < d.cols; ++j) {
    const mpq_class& b = exact.Coefficients()[j];
    p.ExactCoefficients.push_back(RoundToLongDouble(b));
    p.CorrectDigits.push_back(printed ? CorrectDigits((*printed)[j], b,
                                                      CoefficientScale(d, exact, j, spread),
                                                      d.printedDigits)
                                      : 0);
  }
  const std::optional<mpq_class> reportSquares = ReportResidualSquares(d, exact);
  const mpq_class& least = exact.ResidualSquares();
  if (reportSquares) {
    p.ReportResidualSquares = RoundToLongDouble(*reportSquares);
    // Of an exact fit only the coefficients tell: any rounding in them
    // leaves some sum of squares.
    const mpq_class excess = *reportSquares - least;
    p.ResidualSquaresExceeded = least > 0 && excess > mpq_class(1, 1000000) * least &&
                                excess > ExactValue(kSumOfSquaresFloor) * exact.TotalSquares();
  } else {
    p.ResidualSquaresExceeded = true;
  }
  if (p.DigitsLost()) FindCause(p, d, exact, factors);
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
  return trusted && (*trusted < kCorrectDigitsWanted || ResidualSquaresExceeded);
}
