// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/calibration.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "exactleastsquares.h"
#include "exactreal.h"
#include "polynomialroots.h"

namespace {

std::vector<long double> CurveCoefficients(const FitGoodness& fit) {
  std::vector<long double> c;
  for (const CoefficientStatistics& coefficient : fit.Coefficients)
    c.push_back(coefficient.Estimate);
  return c;
}

// How far from 0 a value of the polynomial at x can be from rounding alone.
long double RoundingScale(const std::vector<long double>& c, long double x, long double y) {
  long double size = std::fabs(y);
  long double power = 1;
  for (long double coefficient : c) {
    size += std::fabs(coefficient * power);
    power *= x;
  }
  return 64 * LDBL_EPSILON * size;
}

// Over the whole range the curve stays within rounding of a0.
bool IsConstant(const std::vector<long double>& c, long double low, long double high) {
  const long double reach = std::max(std::fabs(low), std::fabs(high));
  long double variation = 0;
  long double power = 1;
  for (size_t j = 1; j < c.size(); ++j) {
    power *= reach;
    variation += std::fabs(c[j]) * power;
  }
  return variation <= 64 * LDBL_EPSILON * std::fabs(c[0]);
}

// The curve less y, exactly.
std::vector<mpq_class> ShiftedCurve(const ExactModel& model, long double y) {
  std::vector<mpq_class> shifted = model.Coefficients;
  shifted[0] -= ExactValue(y);
  return shifted;
}

// The points where the curve turns and touches y within rounding: flat
// solutions. The roots found beside one of them, with the curve within
// rounding of y all the way to it, are the same touching point.
std::vector<InverseSolution> Solutions(const ExactModel& model,
                                       const std::vector<long double>& coefficients,
                                       long double low, long double high, long double y) {
  const std::vector<mpq_class> shifted = ShiftedCurve(model, y);
  auto touches = [&](long double x) {
    return abs(ExactPolynomialValue(shifted, x)) <= ExactValue(RoundingScale(coefficients, x, y));
  };
  std::vector<long double> flats;
  for (long double turn : RootsInRange(Derivative(shifted), low, high)) {
    if (touches(turn)) flats.push_back(turn);
  }
  auto besideFlat = [&](long double root) {
    return std::any_of(flats.begin(), flats.end(),
                       [&](long double turn) { return touches(root + (turn - root) / 2); });
  };
  std::vector<InverseSolution> solutions;
  for (long double turn : flats) solutions.push_back({turn, true, std::nullopt, std::nullopt});
  for (long double root : RootsInRange(shifted, low, high)) {
    if (!besideFlat(root)) solutions.push_back({root, false, std::nullopt, std::nullopt});
  }
  std::sort(solutions.begin(), solutions.end(),
            [](const InverseSolution& a, const InverseSolution& b) { return a.X < b.X; });
  return solutions;
}

// (ŷ(x) - y)² - t²s²(1/k + q(x)) as a polynomial, q(x) = Σ C_ij x^(i+j),
// exactly from the fit's values: its coefficients cancel for x far from zero.
std::vector<mpq_class> BandCrossing(const FitGoodness& fit, const ExactModel& model, long double y,
                                    int32_t replicates) {
  const size_t p = model.Parameters();
  const std::vector<mpq_class> shifted = ShiftedCurve(model, y);
  std::vector<mpq_class> g(2 * p - 1, 0);
  for (size_t i = 0; i < p; ++i) {
    for (size_t j = 0; j < p; ++j) g[i + j] += shifted[i] * shifted[j];
  }
  const mpq_class scale = ExactValue(*fit.TQuantile) * ExactValue(*fit.StandardError);
  const mpq_class scaleSquared = scale * scale;
  for (size_t i = 0; i < p; ++i) {
    for (size_t j = 0; j < p; ++j) {
      g[i + j] -= scaleSquared *
                  model.Solution->InverseNormal(static_cast<int32_t>(i), static_cast<int32_t>(j));
    }
  }
  g[0] -= scaleSquared / static_cast<unsigned long>(replicates);
  return g;
}

void AddIntervals(const FitGoodness& fit, const ExactModel& model, long double low,
                  long double high, InverseReading& reading) {
  if (reading.Basis == IntervalBasis::ExactFit) {
    for (InverseSolution& s : reading.Solutions) {
      if (!s.Flat) s.Lower = s.Upper = s.X;
    }
    return;
  }
  const std::vector<long double> crossings =
      RootsInRange(BandCrossing(fit, model, reading.Y, reading.Replicates), low, high);
  for (InverseSolution& s : reading.Solutions) {
    if (s.Flat) continue;
    for (long double c : crossings) {
      if (c < s.X) s.Lower = c;
      if (c > s.X && !s.Upper) s.Upper = c;
    }
  }
}

}  // namespace

InverseReading ReadBackwards(const FitGoodness& fit, long double low, long double high,
                             long double y, int32_t replicates) {
  InverseReading reading;
  reading.Y = y;
  reading.Replicates = replicates;
  const ExactModel model = ModelOf(fit);
  reading.Basis = BasisOf(fit, model);
  const std::vector<long double> coefficients = CurveCoefficients(fit);
  if (coefficients.empty()) return reading;
  if (IsConstant(coefficients, low, high)) {
    reading.Outcome = InverseOutcome::ConstantCurve;
    return reading;
  }
  reading.Solutions = Solutions(model, coefficients, low, high, y);
  reading.Outcome = reading.Solutions.empty() ? InverseOutcome::NoneInRange : InverseOutcome::Found;
  if (reading.HasInterval()) AddIntervals(fit, model, low, high, reading);
  return reading;
}
