// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/leastsquares.h"

#include <cmath>
#include <optional>
#include <utility>

#include "shared/fit/distributions.h"
#include "shared/fit/fitprecision.h"
#include "shared/fit/precisevalue.h"
#include "shared/numbers/exactnumber.h"

namespace {

Statistic Finite(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

Statistic Rounded(const mpq_class& v) {
  return Finite(RoundToLongDouble(v));
}

Statistic SquareRoot(const mpq_class& v) {
  return Finite(RoundedSquareRoot(v));
}

// The probability of the upper quantile of the two-sided intervals, from
// the level as the percentage it is.
mpq_class UpperProbability() {
  const mpq_class level(static_cast<long>(std::lround(kConfidenceLevel * 100)), 100);
  return (1 + level) / 2;
}

// Estimate -/+ t·SE and t = estimate / SE from the exact estimate, the
// squared error and the quantile at 50 digits, each rounded once: the
// bounds of an estimate near t·SE cancel most of their digits.
void FillCoefficient(CoefficientStatistics& c, const mpq_class& b, const PreciseReal& errorSquared,
                     const std::optional<PreciseReal>& t, int32_t df) {
  const PreciseReal error = sqrt(errorSquared);
  c.StandardError = Finite(RoundPrecise(error));
  if (!c.StandardError) return;
  const PreciseReal estimate = ToPrecise(b);
  if (errorSquared > 0) {
    c.TValue = Finite(RoundPrecise(estimate / error));
    if (c.TValue) c.PValue = TwoSidedTProbability(*c.TValue, df);
  }
  if (t) {
    c.LowerBound = Finite(RoundPrecise(estimate - *t * error));
    c.UpperBound = Finite(RoundPrecise(estimate + *t * error));
  }
}

void FillCoefficients(FitGoodness& g, const ExactLeastSquares& exact, const mpq_class& variance) {
  const int32_t df = g.ResidualDegreesOfFreedom();
  const std::optional<PreciseReal> t = PreciseTQuantile(UpperProbability(), df);
  if (t) g.TQuantile = Finite(RoundPrecise(*t));
  g.Coefficients.resize(g.Parameters);
  for (int32_t j = 0; j < g.Parameters; ++j) {
    const mpq_class& b = exact.Coefficients()[j];
    g.Coefficients[j].Estimate = RoundToLongDouble(b);
    if (df > 0) {
      auto [numerator, denominator] = exact.InverseNormalFraction(j, variance);
      FillCoefficient(g.Coefficients[j], b, ToPrecise(std::move(numerator), std::move(denominator)),
                      t, df);
    }
  }
}

void FillVarianceTable(FitGoodness& g, const mpq_class& ssr, const mpq_class& sse,
                       const mpq_class& sst) {
  const int32_t df = g.ResidualDegreesOfFreedom();
  const int32_t regressionDf = g.Parameters - 1;
  g.Regression = {Rounded(ssr), regressionDf, std::nullopt};
  g.Residual = {Rounded(sse), df, std::nullopt};
  g.Total = {Rounded(sst), g.Observations - 1, std::nullopt};
  if (regressionDf > 0) g.Regression.MeanSquare = Rounded(ssr / regressionDf);
  if (df > 0) g.Residual.MeanSquare = Rounded(sse / df);
  if (g.Total.DegreesOfFreedom > 0) g.Total.MeanSquare = Rounded(sst / g.Total.DegreesOfFreedom);
  if (regressionDf > 0 && df > 0 && sse > 0) {
    g.FStatistic = Rounded((ssr / regressionDf) / (sse / df));
    if (g.FStatistic) g.FPValue = UpperFProbability(*g.FStatistic, regressionDf, df);
  }
}

// -2 ln L + penalty · (p + 1), with ln L the Gaussian log-likelihood at the
// maximum-likelihood variance SSR / n.
void FillInformationCriteria(FitGoodness& g, const mpq_class& sse) {
  if (!(sse > 0)) return;
  const PreciseReal n = g.Observations;
  const PreciseReal minusTwoLogLikelihood =
      n * (log(2 * boost::math::constants::pi<PreciseReal>()) +
           log(ToPrecise(sse / g.Observations)) + 1);
  const int32_t parameters = g.Parameters + 1;
  g.Aic = Finite(RoundPrecise(minusTwoLogLikelihood + 2 * parameters));
  g.Bic = Finite(RoundPrecise(minusTwoLogLikelihood + log(n) * parameters));
  if (const int32_t room = g.Observations - parameters - 1; room > 0) {
    g.CorrectedAic = Finite(RoundPrecise(minusTwoLogLikelihood + 2 * parameters +
                                         PreciseReal(2 * parameters * (parameters + 1)) / room));
  }
}

// VIF_j = 1 / (1 - R_j²) = [(X'X)^-1]_jj · Σ (x_j - mean of x_j)².
std::vector<Statistic> VarianceInflationFactors(const ExactLeastSquares& exact) {
  std::vector<Statistic> factors(exact.Columns() > 0 ? exact.Columns() - 1 : 0);
  for (int32_t j = 1; j < exact.Columns(); ++j) {
    factors[j - 1] = Finite(exact.RoundedVarianceInflation(j));
  }
  return factors;
}

// The design itself when it has its exact values (none filled); else a
// copy in filled that takes those of its binary ones.
const LeastSquaresDesign* WithExactValues(const LeastSquaresDesign& given,
                                          std::optional<LeastSquaresDesign>& filled) {
  if (given.exactX.size() == given.x.size() && given.exactY.size() == given.y.size()) {
    return &given;
  }
  LeastSquaresDesign& d = filled.emplace(given);
  if (d.exactX.size() != d.x.size()) {
    d.exactX.clear();
    for (long double v : d.x) d.exactX.push_back(ExactValue(v));
  }
  if (d.exactY.size() != d.y.size()) {
    d.exactY.clear();
    for (long double v : d.y) d.exactY.push_back(ExactValue(v));
  }
  return &d;
}

// The counts, rank and dependency of a design with its exact values into g;
// returns the exact elimination they came from (the one given, when it is
// there), none for a design without rows.
std::shared_ptr<ExactLeastSquares> EvaluateRankInto(const LeastSquaresDesign& d, FitGoodness& g,
                                                    std::shared_ptr<ExactLeastSquares> given,
                                                    ExactWork work) {
  g.Observations = d.rows;
  g.Parameters = d.cols;
  if (d.rows == 0) return nullptr;
  std::shared_ptr<ExactLeastSquares> exact =
      given ? std::move(given)
            : std::make_shared<ExactLeastSquares>(d.rows, d.cols, d.exactX, d.exactY, work);
  g.Rank = exact->Rank();
  g.Dependency = exact->Dependency();
  return exact;
}

}  // namespace

FitGoodness EvaluateRank(const LeastSquaresDesign& d,
                         std::shared_ptr<ExactLeastSquares>* elimination) {
  FitGoodness g;
  std::optional<LeastSquaresDesign> filled;
  auto exact = EvaluateRankInto(*WithExactValues(d, filled), g, nullptr, ExactWork::Rank);
  if (elimination) *elimination = std::move(exact);
  return g;
}

FitGoodness EvaluateFit(const LeastSquaresDesign& given,
                        std::shared_ptr<ExactLeastSquares> elimination) {
  std::optional<LeastSquaresDesign> filled;
  const LeastSquaresDesign& d = *WithExactValues(given, filled);
  FitGoodness g;
  g.Precision.ReportCoefficients = d.b;
  g.Precision.PrintedDigits = d.printedDigits;
  const std::shared_ptr<ExactLeastSquares> exact =
      EvaluateRankInto(d, g, std::move(elimination), ExactWork::Solution);
  if (!exact || !g.Estimable()) return g;
  exact->Solve();
  g.Exact = exact;

  const mpq_class& sse = exact->ResidualSquares();
  const mpq_class& sst = exact->TotalSquares();
  const mpq_class ssr = sst - sse;
  const int32_t df = g.ResidualDegreesOfFreedom();
  g.ExactFit = sse == 0;
  if (sst > 0) g.RSquared = Rounded(ssr / sst);
  mpq_class variance = 0;
  if (df > 0) {
    variance = sse / df;
    g.StandardError = SquareRoot(variance);
    if (sst > 0) g.AdjustedRSquared = Rounded(1 - variance / (sst / (d.rows - 1)));
  }
  FillCoefficients(g, *exact, variance);
  FillVarianceTable(g, ssr, sse, sst);
  FillInformationCriteria(g, sse);
  g.VarianceInflation = VarianceInflationFactors(*exact);
  // Without the report's coefficients (a report not yet computed, or one
  // its arithmetic failed) there is nothing to compare.
  if (!d.b.empty()) g.Precision = ComparePrecision(d, *exact, g.VarianceInflation);
  return g;
}

Statistic MeanConfidenceHalfWidth(const FitGoodness& fit, const std::vector<long double>& row) {
  std::vector<mpq_class> exactRow;
  exactRow.reserve(row.size());
  for (long double v : row) exactRow.push_back(ExactValue(v));
  return ExactRowConfidenceHalfWidth(fit, exactRow);
}

Statistic ExactRowConfidenceHalfWidth(const FitGoodness& fit, const std::vector<mpq_class>& row) {
  if (!fit.StandardError || !fit.TQuantile) return std::nullopt;
  if (!fit.Exact || row.size() != static_cast<size_t>(fit.Exact->Columns())) return std::nullopt;
  const mpq_class quadratic = fit.Exact->QuadraticForm(row);
  return Finite(*fit.TQuantile * *fit.StandardError * std::sqrt(RoundToLongDouble(quadratic)));
}
