// SPDX-License-Identifier: GPL-3.0-or-later
#include "regressiondiagnostics.h"

#include <algorithm>
#include <cmath>

#include "distributions.h"
#include "exactreal.h"

namespace {

constexpr const char* kNoResidualDfText =
    "n = p: nu raman grade de libertate reziduale; reziduurile sunt 0 prin constructie, iar "
    "valorile standardizate si studentizate, distanta Cook si DFFITS nu sunt definite.";
constexpr const char* kExactFitText =
    "Potrivire exacta (s = 0): valorile standardizate si studentizate, distanta Cook si DFFITS "
    "nu sunt definite.";
constexpr const char* kOneDfText =
    "n - p = 1: reziduul studentizat, DFFITS si testul valorilor aberante cer n - p >= 2.";
constexpr const char* kFullLeverageText =
    "h = 1: observatia isi fixeaza singura valoarea calculata; reziduul ei este 0, iar "
    "valorile standardizate, distanta Cook si DFFITS nu sunt definite.";
constexpr const char* kExactWithoutText =
    "Fara aceasta observatie potrivirea este exacta: reziduul studentizat si DFFITS sunt "
    "infinite.";
constexpr const char* kDurbinWatsonText = "n/a: toate reziduurile sunt 0";
constexpr const char* kBreuschPaganText = "n/a: patratele reziduurilor sunt toate egale";

Statistic Rounded(const mpq_class& v) {
  const long double rounded = RoundToLongDouble(v);
  if (!std::isfinite(rounded)) return std::nullopt;
  return rounded;
}

// ±√square, with the sign of the residual.
Statistic SignedRoot(const mpq_class& square, const mpq_class& residual) {
  const Statistic rounded = Rounded(square);
  if (!rounded) return std::nullopt;
  const long double root = std::sqrt(*rounded);
  return residual < 0 ? -root : root;
}

// The values that scale the residual by s: defined for 0 < h < 1, s > 0.
void Scale(ObservationDiagnostics& row, const mpq_class& e, const mpq_class& h,
           const mpq_class& sse, int32_t n, int32_t p) {
  const int32_t df = n - p;
  const mpq_class r2 = e * e * df / (sse * (1 - h));
  row.StandardizedResidual = SignedRoot(r2, e);
  const mpq_class cook = r2 * h / (p * (1 - h));
  row.CooksDistance = Rounded(cook);
  row.Influential = cook > mpq_class(kInfluenceFactor, n);
  row.StronglyInfluential = cook > kStrongInfluence;
  if (df < 2) {
    row.Undefined = kOneDfText;
    return;
  }
  const mpq_class rest = df - r2;
  if (rest == 0) {
    row.Undefined = kExactWithoutText;
    return;
  }
  const mpq_class t2 = r2 * (df - 1) / rest;
  row.StudentizedResidual = SignedRoot(t2, e);
  row.Dffits = SignedRoot(t2 * h / (1 - h), e);
  if (!row.StudentizedResidual) return;
  if (const Statistic two = TwoSidedTProbability(*row.StudentizedResidual, df - 1)) {
    row.OutlierPValue = std::min(1.0L, n * *two);
    row.Outlier = *row.OutlierPValue < kOutlierLevel;
  }
}

void FillRows(FitDiagnostics& d, const ExactLeastSquares& exact) {
  const int32_t n = d.Observations;
  const int32_t p = d.Parameters;
  const mpq_class& sse = exact.ResidualSquares();
  const mpq_class leverageLimit(kLeverageFactor * p, n);
  for (int32_t i = 0; i < n; ++i) {
    ObservationDiagnostics row;
    row.Row = i + 1;
    const mpq_class& e = exact.Residuals()[i];
    const mpq_class fitted = exact.FittedValue(i);
    row.Fitted = RoundToLongDouble(fitted);
    row.Observed = RoundToLongDouble(fitted + e);
    row.Residual = RoundToLongDouble(e);
    const mpq_class h = exact.Leverage(i);
    row.Leverage = Rounded(h);
    row.HighLeverage = h > leverageLimit;
    // Without s (no residual freedom, an exact fit) nothing scales e.
    if (d.Undefined.empty()) {
      if (h == 1) {
        row.Undefined = kFullLeverageText;
      } else {
        Scale(row, e, h, sse, n, p);
      }
    }
    d.Rows.push_back(row);
  }
}

void FillDurbinWatson(FitDiagnostics& d, const ExactLeastSquares& exact) {
  const mpq_class& sse = exact.ResidualSquares();
  if (sse == 0) {
    d.DurbinWatsonUndefined = kDurbinWatsonText;
    return;
  }
  const std::vector<mpq_class>& e = exact.Residuals();
  mpq_class sum = 0;
  for (size_t i = 1; i < e.size(); ++i) sum += (e[i] - e[i - 1]) * (e[i] - e[i - 1]);
  d.DurbinWatson = Rounded(sum / sse);
}

// n · (u'Hu - n ū²) / Σ (u - ū)² for u = e², H the fit's projection: the
// design has the constant column, so the regression of u on it has the
// centred sum of squares u'Hu - n ū².
void FillBreuschPagan(FitDiagnostics& d, const ExactLeastSquares& exact) {
  const int32_t n = d.Observations;
  BreuschPaganTest& test = d.BreuschPagan;
  test.DegreesOfFreedom = d.Parameters - 1;
  std::vector<mpq_class> u;
  mpq_class mean = 0;
  for (const mpq_class& e : exact.Residuals()) {
    u.push_back(e * e);
    mean += u.back();
  }
  mean /= n;
  mpq_class total = 0;
  for (const mpq_class& v : u) total += (v - mean) * (v - mean);
  if (total == 0 || test.DegreesOfFreedom < 1) {
    test.Undefined = kBreuschPaganText;
    return;
  }
  const mpq_class explained = exact.ProjectedSquares(u) - n * mean * mean;
  test.ChiSquare = Rounded(n * explained / total);
  if (test.ChiSquare) {
    test.PValue = UpperChiSquareProbability(*test.ChiSquare, test.DegreesOfFreedom);
  }
}

}  // namespace

FitDiagnostics ComputeDiagnostics(const FitGoodness& fit) {
  FitDiagnostics d;
  if (!fit.Exact) return d;
  const ExactLeastSquares& exact = *fit.Exact;
  d.Observations = exact.Rows();
  d.Parameters = exact.Columns();
  d.LeverageLimit = static_cast<long double>(kLeverageFactor) * d.Parameters / d.Observations;
  d.InfluenceLimit = static_cast<long double>(kInfluenceFactor) / d.Observations;
  if (d.Observations == d.Parameters) {
    d.Undefined = kNoResidualDfText;
  } else if (exact.ResidualSquares() == 0) {
    d.Undefined = kExactFitText;
  }
  FillRows(d, exact);
  FillDurbinWatson(d, exact);
  FillBreuschPagan(d, exact);
  d.ShapiroWilk = ShapiroWilk(exact.Residuals());
  return d;
}
