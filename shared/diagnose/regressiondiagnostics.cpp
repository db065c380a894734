// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/diagnose/regressiondiagnostics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared/fit/distributions.h"
#include "shared/numbers/exactreal.h"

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

// Every value below is a ratio of whole numbers over the fit's shared
// denominators, rounded once without reducing it first (a gcd of numbers of
// thousands of digits for each value would cost more than the rest):
// residual e_i = R_i / Q, h_ii = H_i / D, SSE = S / Q² with S = Σ R_i².
Statistic Ratio(const mpz_class& numerator, const mpz_class& denominator) {
  const long double rounded = RoundToLongDouble(mpq_class(numerator, denominator));
  if (!std::isfinite(rounded)) return std::nullopt;
  return rounded;
}

// ±√(numerator / denominator), with the sign of the residual.
Statistic SignedRoot(const mpz_class& numerator, const mpz_class& denominator,
                     const mpz_class& residual) {
  const Statistic square = Ratio(numerator, denominator);
  if (!square) return std::nullopt;
  const long double root = std::sqrt(*square);
  return residual < 0 ? -root : root;
}

struct Shared {
  int32_t n;
  int32_t p;
  mpz_class D;  // the determinant of the scaled X'X
  mpz_class S;  // Σ R_i²
};

// The values that scale the residual by s, for 0 < h < 1 and s > 0:
// r² = R² df D / (S (D - H)), Cook = r² H / (p (D - H)), and with
// V = S (D - H) - R² D, t² = R² D (df - 1) / V and DFFITS² = t² H / (D - H).
void Scale(ObservationDiagnostics& row, const mpz_class& R, const mpz_class& H, const Shared& c) {
  const int32_t df = c.n - c.p;
  const mpz_class rest = c.D - H;
  const mpz_class squareD = R * R * c.D;
  const mpz_class restS = c.S * rest;
  row.StandardizedResidual = SignedRoot(squareD * df, restS, R);
  const mpz_class cookNumerator = squareD * df * H;
  const mpz_class cookDenominator = restS * rest * c.p;
  row.CooksDistance = Ratio(cookNumerator, cookDenominator);
  row.Influential = cookNumerator * c.n > cookDenominator * kInfluenceFactor;
  row.StronglyInfluential = cookNumerator > cookDenominator * kStrongInfluence;
  if (df < 2) {
    row.Undefined = kOneDfText;
    return;
  }
  const mpz_class v = restS - squareD;
  if (v == 0) {
    row.Undefined = kExactWithoutText;
    return;
  }
  row.StudentizedResidual = SignedRoot(squareD * (df - 1), v, R);
  row.Dffits = SignedRoot(squareD * (df - 1) * H, v * rest, R);
  if (!row.StudentizedResidual) return;
  if (const Statistic two = TwoSidedTProbability(*row.StudentizedResidual, df - 1)) {
    row.OutlierPValue = std::min(1.0L, c.n * *two);
    row.Outlier = *row.OutlierPValue < kOutlierLevel;
  }
}

void FillRows(FitDiagnostics& d, const ExactLeastSquares& exact, const Shared& c) {
  const mpz_class q = exact.ResidualDenominator();
  for (int32_t i = 0; i < c.n; ++i) {
    ObservationDiagnostics row;
    row.Row = i + 1;
    const mpz_class& R = exact.ResidualWhole(i);
    row.Fitted = RoundToLongDouble(mpq_class(exact.FittedWhole(i), q));
    row.Observed = RoundToLongDouble(mpq_class(exact.ObservedWhole(i), q));
    row.Residual = RoundToLongDouble(mpq_class(R, q));
    const mpz_class H = exact.LeverageWhole(i);
    row.Leverage = Ratio(H, c.D);
    row.HighLeverage = H * c.n > c.D * (kLeverageFactor * c.p);
    // Without s (no residual freedom, an exact fit) nothing scales e.
    if (d.Undefined.empty()) {
      if (H == c.D) {
        row.Undefined = kFullLeverageText;
      } else {
        Scale(row, R, H, c);
      }
    }
    d.Rows.push_back(row);
  }
}

void FillDurbinWatson(FitDiagnostics& d, const ExactLeastSquares& exact, const Shared& c) {
  if (c.S == 0) {
    d.DurbinWatsonUndefined = kDurbinWatsonText;
    return;
  }
  mpz_class sum = 0;
  mpz_class step;
  for (int32_t i = 1; i < c.n; ++i) {
    step = exact.ResidualWhole(i) - exact.ResidualWhole(i - 1);
    mpz_addmul(sum.get_mpz_t(), step.get_mpz_t(), step.get_mpz_t());
  }
  d.DurbinWatson = Ratio(sum, c.S);
}

// For u = e² (whole numbers W_i = R_i²) and H the fit's projection, Koenker's
// n R² is n · (u'Hu - n ū²) / Σ (u - ū)²: the design has the constant
// column, so the regression of u on it has the centred sum u'Hu - n ū².
// Over whole numbers, with P = D · W'HW:
// n (n P - D (Σ W)²) / (D (n Σ W² - (Σ W)²)).
void FillBreuschPagan(FitDiagnostics& d, const ExactLeastSquares& exact, const Shared& c) {
  BreuschPaganTest& test = d.BreuschPagan;
  test.DegreesOfFreedom = c.p - 1;
  std::vector<mpz_class> w(c.n);
  mpz_class sum = 0;
  mpz_class squares = 0;
  for (int32_t i = 0; i < c.n; ++i) {
    w[i] = exact.ResidualWhole(i) * exact.ResidualWhole(i);
    sum += w[i];
    mpz_addmul(squares.get_mpz_t(), w[i].get_mpz_t(), w[i].get_mpz_t());
  }
  const mpz_class total = c.n * squares - sum * sum;
  if (total == 0 || test.DegreesOfFreedom < 1) {
    test.Undefined = kBreuschPaganText;
    return;
  }
  const mpz_class explained = c.n * exact.ProjectedSquaresWhole(w) - c.D * sum * sum;
  test.ChiSquare = Ratio(explained * c.n, c.D * total);
  if (test.ChiSquare) {
    test.PValue = UpperChiSquareProbability(*test.ChiSquare, test.DegreesOfFreedom);
  }
}

}  // namespace

FitDiagnostics ComputeDiagnostics(const FitGoodness& fit) {
  FitDiagnostics d;
  if (!fit.Exact) return d;
  const ExactLeastSquares& exact = *fit.Exact;
  Shared c{exact.Rows(), exact.Columns(), exact.Determinant(), 0};
  std::vector<mpq_class> residuals;  // as whole numbers: the test is scale-free
  for (int32_t i = 0; i < c.n; ++i) {
    const mpz_class& R = exact.ResidualWhole(i);
    mpz_addmul(c.S.get_mpz_t(), R.get_mpz_t(), R.get_mpz_t());
    residuals.emplace_back(R);
  }
  d.Observations = c.n;
  d.Parameters = c.p;
  d.LeverageLimit = static_cast<long double>(kLeverageFactor) * c.p / c.n;
  d.InfluenceLimit = static_cast<long double>(kInfluenceFactor) / c.n;
  if (c.n == c.p) {
    d.Undefined = kNoResidualDfText;
  } else if (c.S == 0) {
    d.Undefined = kExactFitText;
  }
  FillRows(d, exact, c);
  FillDurbinWatson(d, exact, c);
  FillBreuschPagan(d, exact, c);
  d.ShapiroWilk = ShapiroWilk(std::move(residuals));
  return d;
}
