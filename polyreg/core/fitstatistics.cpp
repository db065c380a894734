// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/fitstatistics.h"

#include <algorithm>
#include <cmath>

#include "polyreg/core/fitpolynomial.h"
#include "shared/numbers/exactnumber.h"
#include "shared/numbers/numberformats.h"

namespace {

// The significant digits of the report's coefficients (real format of
// width 16).
constexpr int32_t kReportDigits = 8;
constexpr int kReportWidth = 16;

std::vector<mpq_class> ExactX(const PolyState& state) {
  std::vector<mpq_class> x;
  for (int32_t i = 1; i <= state.PointCount; ++i) {
    x.push_back(ExactDataValue(state.XText[i], state.XData[i]));
  }
  return x;
}

// The coefficients as the report prints them; none when one is not finite.
std::vector<mpq_class> PrintedValues(const std::vector<long double>& coefficients) {
  std::vector<mpq_class> printed;
  for (long double c : coefficients) {
    if (!std::isfinite(c)) return {};
    printed.push_back(ExactWrittenValue(FormatRealWidth(c, kReportWidth)).value());
  }
  return printed;
}

// The number of different x among points 1 .. PointCount, compared exactly,
// counted only up to enough: the degree check needs no more than its
// coefficients, so that a file of many points makes only a few of its x
// exact.
int32_t DistinctXCount(const PolyState& state, int32_t enough) {
  std::vector<mpq_class> distinct;
  for (int32_t i = 1; i <= state.PointCount && std::ssize(distinct) < enough; ++i) {
    mpq_class x = ExactDataValue(state.XText[i], state.XData[i]);
    if (std::find(distinct.begin(), distinct.end(), x) == distinct.end()) {
      distinct.push_back(std::move(x));
    }
  }
  return static_cast<int32_t>(distinct.size());
}

}  // namespace

LeastSquaresDesign PolynomialDesign(const PolyState& state, int32_t k,
                                    const std::vector<long double>& reportCoefficients) {
  LeastSquaresDesign d;
  d.rows = state.PointCount;
  d.cols = k + 1;
  d.printedDigits = kReportDigits;
  d.polynomial = true;
  const std::vector<mpq_class> exactX = ExactX(state);
  for (int32_t i = 1; i <= d.rows; ++i) {
    long double power = 1;
    mpq_class exactPower = 1;
    for (int32_t j = 0; j <= k; ++j, power *= state.XData[i], exactPower *= exactX[i - 1]) {
      d.x.push_back(power);
      d.exactX.push_back(exactPower);
    }
    d.y.push_back(state.YData[i]);
    d.exactY.push_back(ExactDataValue(state.YText[i], state.YData[i]));
  }
  d.b = reportCoefficients;
  d.printedB = PrintedValues(reportCoefficients);
  return d;
}

std::optional<std::string> DegreeProblem(const PolyState& state, int32_t k) {
  const int32_t coefficients = k + 1;
  const std::string wanted =
      "gradul " + std::to_string(k) + " are " + std::to_string(coefficients) + " coeficienti.";
  if (state.PointCount < coefficients) {
    return "Sunt doar " + std::to_string(state.PointCount) + " puncte, iar " + wanted;
  }
  const int32_t distinct = DistinctXCount(state, coefficients);
  if (distinct < coefficients) {
    return "Punctele au doar " + std::to_string(distinct) + " valori distincte ale lui x, iar " +
           wanted;
  }
  return std::nullopt;
}

PolyFitStatistics ComputeDegreeStatistics(const PolyState& state, int32_t k) {
  PolyFitStatistics stats;
  stats.Degree = k;
  std::vector<long double> report;
  for (int32_t j = 1; j <= k + 1; ++j) report.push_back(state.CoefTable(k, j));
  static_cast<FitGoodness&>(stats) = EvaluateFit(PolynomialDesign(state, k, report));
  if (!stats.Estimable()) stats.DegenerateReason = DegreeProblem(state, k).value_or("");
  return stats;
}

PolyFitStatistics ComputePolyStatistics(const PolyState& state, int32_t m) {
  return ComputeDegreeStatistics(state, ChooseDegree(state.ResidualSum, m));
}
