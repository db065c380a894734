// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/fitpolynomial.h"

#include "polyreg/core/integerpower.h"
#include "polyreg/core/reportfiles.h"
#include "shared/base/fpcheck.h"
#include "shared/fit/solver.h"

namespace {

// S[j] = sum of x^(j-1), j = 1 .. 2m + 1 (degree 5 at most).
using PowerSums = CheckedVector<long double, 11>;
// T[j] = sum of x^(j-1) * y, j = 1 .. m + 1.
using MomentSums = CheckedVector<long double, 6>;

void FormSums(int32_t m, int32_t n, const PointArray& x, const PointArray& y, PowerSums& S,
              MomentSums& T) {
  S[1] = n;
  const int32_t lastS = CheckedAdd(CheckedMul(2, m), 1);
  for (int32_t j = 2; j <= lastS; ++j) {
    S[j] = 0;
    for (int32_t i = 1; i <= n; ++i) S[j] = FAdd(S[j], IntegerPower(x[i], j - 1));
  }
  const int32_t lastT = CheckedAdd(m, 1);
  for (int32_t j = 1; j <= lastT; ++j) {
    T[j] = 0;
    for (int32_t i = 1; i <= n; ++i) T[j] = FAdd(T[j], FMul(IntegerPower(x[i], j - 1), y[i]));
  }
}

// Solves the normal equations of degree k into state.Coef and records the
// sum of squared deviations and the coefficients of that degree.
void FitDegree(PolyState& state, int32_t k, int32_t n, const PointArray& x, const PointArray& y,
               const PowerSums& S, const MomentSums& T) {
  const int32_t order = CheckedAdd(k, 1);
  CoefMatrix A;
  CoefVector b;
  for (int32_t r = 1; r <= order; ++r) {
    for (int32_t c = 1; c <= order; ++c) A(r, c) = S[r + c - 1];
    b[r] = T[r];
  }
  SolveSystem(A, b, order, state.Coef);

  state.ResidualSum[k] = 0;
  for (int32_t i = 1; i <= n; ++i) {
    state.FitYc = PolynomialAt(state.Coef, k, x[i]);
    const long double d = FSub(y[i], state.FitYc);
    state.ResidualSum[k] = FAdd(FMul(d, d), state.ResidualSum[k]);
  }
  for (int32_t j = 1; j <= order; ++j) state.CoefTable(k, j) = state.Coef[j];
}

}  // namespace

int32_t ChooseDegree(const CoefVector& residualSum, int32_t m) {
  int32_t g = 1;
  for (int32_t k = 2; k <= m; ++k) {
    if (residualSum[k] < residualSum[g]) g = k;
  }
  return g;
}

void FitPolynomial(PolyState& state, int32_t m, int32_t n, PointArray x, PointArray y,
                   const std::string& reportFileName, const std::string& tableFileName) {
  PowerSums S;
  MomentSums T;
  FormSums(m, n, x, y, S, T);
  for (int32_t k = 1; k <= m; ++k) FitDegree(state, k, n, x, y, S, T);
  const int32_t g = ChooseDegree(state.ResidualSum, m);
  WriteReport(reportFileName, state, g, n);
  WriteTable(tableFileName, state, m, n, x, y);
}
