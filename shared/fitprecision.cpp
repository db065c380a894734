#include "fitprecision.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Terms below this share of the fitted values are compared at this share.
constexpr long double kNegligibleShare = 1e-6L;

long double LargestFitted(const LeastSquaresDesign& d, const std::vector<long double>& b) {
  long double largest = 0;
  for (int32_t i = 0; i < d.rows; ++i) {
    long double fitted = 0;
    for (int32_t j = 0; j < d.cols; ++j) fitted += b[j] * d.At(i, j);
    largest = std::max(largest, std::fabs(fitted));
  }
  return largest;
}

long double LargestInColumn(const LeastSquaresDesign& d, int32_t j) {
  long double largest = 0;
  for (int32_t i = 0; i < d.rows; ++i) largest = std::max(largest, std::fabs(d.At(i, j)));
  return largest;
}

}  // namespace

FitPrecision ComparePrecision(const LeastSquaresDesign& d, const std::vector<long double>& stable) {
  FitPrecision p;
  p.ReportCoefficients = d.b;
  p.StableCoefficients = stable;
  if (stable.size() != d.b.size() || stable.empty()) return p;
  const long double fitted = LargestFitted(d, stable);
  long double worst = 0;
  for (int32_t j = 0; j < d.cols; ++j) {
    const long double column = LargestInColumn(d, j);
    const long double floor = column > 0 ? kNegligibleShare * fitted / column : 0;
    const long double size = std::max(std::fabs(stable[j]), floor);
    const long double difference = std::fabs(d.b[j] - stable[j]);
    if (!std::isfinite(difference)) return p;
    if (size > 0) worst = std::max(worst, difference / size);
  }
  // Agreement to the last digit of the extended values counts as that many digits.
  p.AgreeingDigits = -std::log10(std::max(worst, LDBL_EPSILON / 2));
  return p;
}

std::vector<Statistic> VarianceInflationFactors(const LeastSquaresDesign& d,
                                                const std::vector<long double>& inverseNormal) {
  std::vector<Statistic> factors(d.cols > 0 ? d.cols - 1 : 0);
  if (inverseNormal.size() != static_cast<size_t>(d.cols) * d.cols || d.rows == 0) return factors;
  for (int32_t j = 1; j < d.cols; ++j) {
    long double mean = 0;
    for (int32_t i = 0; i < d.rows; ++i) mean += d.At(i, j);
    mean /= d.rows;
    long double squares = 0;
    for (int32_t i = 0; i < d.rows; ++i) squares += (d.At(i, j) - mean) * (d.At(i, j) - mean);
    const long double factor = inverseNormal[j * d.cols + j] * squares;
    if (std::isfinite(factor) && factor > 0) factors[j - 1] = std::max(factor, 1.0L);
  }
  return factors;
}
