#include "leastsquares.h"

#include <cmath>
#include <numbers>

#include "distributions.h"
#include "fitprecision.h"
#include "qrsolve.h"

namespace {

// Turns an infinity or a NaN into an absent value, so that later steps need to test for presence
// alone.
Statistic Finite(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::vector<long double> Residuals(const LeastSquaresDesign& d, const std::vector<long double>& b) {
  std::vector<long double> r(d.rows);
  for (int32_t i = 0; i < d.rows; ++i) {
    long double fitted = 0;
    for (int32_t j = 0; j < d.cols; ++j) fitted += b[j] * d.At(i, j);
    r[i] = d.y[i] - fitted;
  }
  return r;
}

// The residuals, taken together, within a few units of rounding of the
// values they are formed from: the data lie on the model to within their own
// precision. Rounding in the coefficients spreads over every point, so the
// comparison is of the whole vectors, not point by point.
bool WithinRounding(const LeastSquaresDesign& d, const std::vector<long double>& b,
                    const std::vector<long double>& r) {
  long double residualSquares = 0;
  long double sizeSquares = 0;
  for (int32_t i = 0; i < d.rows; ++i) {
    long double size = std::fabs(d.y[i]);
    for (int32_t j = 0; j < d.cols; ++j) size += std::fabs(b[j] * d.At(i, j));
    residualSquares += r[i] * r[i];
    sizeSquares += size * size;
  }
  const long double tolerance = 8 * d.cols * d.dataEpsilon;
  return std::sqrt(residualSquares) <= tolerance * std::sqrt(sizeSquares);
}

long double Mean(const std::vector<long double>& v) {
  long double sum = 0;
  for (long double e : v) sum += e;
  return sum / static_cast<long double>(v.size());
}

// About the mean, with the second pass's correction for the rounding of the mean.
long double TotalSumOfSquares(const std::vector<long double>& y) {
  const long double mean = Mean(y);
  long double squares = 0;
  long double drift = 0;
  for (long double v : y) {
    squares += (v - mean) * (v - mean);
    drift += v - mean;
  }
  return squares - drift * drift / static_cast<long double>(y.size());
}

// Σ (fitted - mean of y)², the part of the variation the model explains.
long double RegressionSumOfSquares(const LeastSquaresDesign& d, const std::vector<long double>& r) {
  const long double mean = Mean(d.y);
  long double sum = 0;
  for (int32_t i = 0; i < d.rows; ++i) {
    const long double e = d.y[i] - r[i] - mean;
    sum += e * e;
  }
  return sum;
}

void FillCoefficients(FitGoodness& g, const std::vector<long double>& estimates) {
  const int32_t df = g.ResidualDegreesOfFreedom();
  g.TQuantile = TQuantile(1 - (1 - kConfidenceLevel) / 2, df);
  g.Coefficients.resize(estimates.size());
  for (size_t j = 0; j < estimates.size(); ++j) {
    CoefficientStatistics& c = g.Coefficients[j];
    c.Estimate = estimates[j];
    if (!g.StandardError || g.InverseNormal.empty()) continue;
    const long double variance = *g.StandardError * *g.StandardError;
    c.StandardError = Finite(std::sqrt(variance * g.InverseNormal[j * estimates.size() + j]));
    if (!c.StandardError) continue;
    if (*c.StandardError > 0) {
      c.TValue = Finite(c.Estimate / *c.StandardError);
      if (c.TValue) c.PValue = TwoSidedTProbability(*c.TValue, df);
    }
    if (g.TQuantile) {
      c.LowerBound = Finite(c.Estimate - *g.TQuantile * *c.StandardError);
      c.UpperBound = Finite(c.Estimate + *g.TQuantile * *c.StandardError);
    }
  }
}

// The mean squares and F only for a design of full rank.
void FillVarianceTable(FitGoodness& g, long double ssr, long double sse, long double sst,
                       bool fullRank) {
  const int32_t df = g.ResidualDegreesOfFreedom();
  g.Regression = {Finite(ssr), g.Parameters - 1, std::nullopt};
  g.Residual = {Finite(sse), df, std::nullopt};
  g.Total = {Finite(sst), g.Observations - 1, std::nullopt};
  if (!fullRank) return;
  if (g.Regression.DegreesOfFreedom > 0) {
    g.Regression.MeanSquare = Finite(ssr / g.Regression.DegreesOfFreedom);
  }
  if (df > 0) g.Residual.MeanSquare = Finite(sse / df);
  if (g.Total.DegreesOfFreedom > 0) g.Total.MeanSquare = Finite(sst / g.Total.DegreesOfFreedom);
  if (g.Regression.MeanSquare && g.Residual.MeanSquare && *g.Residual.MeanSquare > 0 && sst > 0) {
    g.FStatistic = Finite(*g.Regression.MeanSquare / *g.Residual.MeanSquare);
    if (g.FStatistic) {
      g.FPValue = UpperFProbability(*g.FStatistic, g.Regression.DegreesOfFreedom, df);
    }
  }
}

// -2 ln L + penalty · (p + 1), with ln L the Gaussian log-likelihood at the
// maximum-likelihood variance SSR / n.
void FillInformationCriteria(FitGoodness& g, long double sse) {
  if (!(sse > 0) || g.Observations <= 0) return;
  const long double n = g.Observations;
  const long double minusTwoLogLikelihood =
      n * (std::log(2 * std::numbers::pi_v<long double>) + std::log(sse / n) + 1);
  const long double parameters = g.Parameters + 1;
  g.Aic = Finite(minusTwoLogLikelihood + 2 * parameters);
  g.Bic = Finite(minusTwoLogLikelihood + std::log(n) * parameters);
}

}  // namespace

FitGoodness EvaluateFit(const LeastSquaresDesign& d) {
  FitGoodness g;
  g.Observations = d.rows;
  g.Parameters = d.cols;
  const std::optional<QrSolution> stable = SolveByQr(d.rows, d.cols, d.x, d.y);
  const std::vector<long double>& estimates = stable ? stable->Coefficients : d.b;
  if (stable) g.InverseNormal = stable->InverseNormal;
  g.Precision = ComparePrecision(d, stable ? stable->Coefficients : std::vector<long double>{});
  g.VarianceInflation = VarianceInflationFactors(d, g.InverseNormal);
  if (d.rows == 0) {
    g.Coefficients.resize(d.cols);
    return g;
  }

  std::vector<long double> r = Residuals(d, estimates);
  g.ExactFit = WithinRounding(d, estimates, r);
  if (g.ExactFit) r.assign(r.size(), 0);
  long double sse = 0;
  for (long double e : r) sse += e * e;
  const long double sst = TotalSumOfSquares(d.y);
  const long double ssr = g.ExactFit ? sst : RegressionSumOfSquares(d, r);

  if (sst > 0) g.RSquared = Finite(1 - sse / sst);
  // Without a stable solution the design is rank-deficient: its degrees of
  // freedom, and everything built on them, are unknown.
  const int32_t df = stable ? g.ResidualDegreesOfFreedom() : 0;
  if (df > 0) {
    g.StandardError = Finite(std::sqrt(sse / df));
    if (g.RSquared) g.AdjustedRSquared = Finite(1 - (1 - *g.RSquared) * (d.rows - 1) / df);
  }
  FillCoefficients(g, estimates);
  FillVarianceTable(g, ssr, sse, sst, stable.has_value());
  if (stable) FillInformationCriteria(g, sse);
  return g;
}

Statistic MeanConfidenceHalfWidth(const FitGoodness& fit, const std::vector<long double>& row) {
  const size_t p = row.size();
  if (!fit.StandardError || !fit.TQuantile || fit.InverseNormal.size() != p * p) {
    return std::nullopt;
  }
  long double quadratic = 0;
  for (size_t i = 0; i < p; ++i) {
    for (size_t k = 0; k < p; ++k) quadratic += row[i] * fit.InverseNormal[i * p + k] * row[k];
  }
  if (quadratic < 0) quadratic = 0;
  return Finite(*fit.TQuantile * *fit.StandardError * std::sqrt(quadratic));
}
