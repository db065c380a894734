// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/calibration.h"

#include <algorithm>

#include "shared/fit/exactleastsquares.h"
#include "shared/numbers/exactreal.h"
#include "shared/predict/predictionmodel.h"

namespace {

// q(x) = Σ [(X'X)^-1]_ij x^(i+j), exactly (for x far from zero its terms
// cancel to far below their size), over the denominator of (X'X)^-1.
WholeValues VariancePolynomial(const ExactModel& model) {
  const size_t p = model.Parameters();
  WholeValues q;
  q.Numerators.assign(2 * p - 1, 0);
  q.Denominator = model.InverseNormal.Denominator;
  for (size_t i = 0; i < p; ++i) {
    for (size_t j = 0; j < p; ++j) q.Numerators[i + j] += model.InverseNormal.Numerators[i * p + j];
  }
  return q;
}

WholePolynomial Square(const WholePolynomial& c) {
  WholePolynomial square(c.empty() ? 0 : 2 * c.size() - 1, 0);
  mpz_class twice;
  for (size_t i = 0; i < c.size(); ++i) {
    mpz_addmul(square[2 * i].get_mpz_t(), c[i].get_mpz_t(), c[i].get_mpz_t());
    twice = c[i] * 2;
    for (size_t j = i + 1; j < c.size(); ++j) {
      mpz_addmul(square[i + j].get_mpz_t(), twice.get_mpz_t(), c[j].get_mpz_t());
    }
  }
  return square;
}

void Trim(WholePolynomial& c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

}  // namespace

CalibrationCurve::CalibrationCurve(const FitGoodness& fit, long double low, long double high)
    : low_(low), high_(high) {
  const ExactModel model = ModelOf(fit);
  basis_ = BasisOf(fit);
  curve_ = model.Whole;
  if (basis_ == IntervalBasis::Estimated) {
    variance_ = VariancePolynomial(model);
    const mpq_class t = ExactValue(*fit.TQuantile);
    bandScale_ = t * t * fit.Exact->ResidualSquares() / fit.ResidualDegreesOfFreedom();
  }
}

// The curve less y times a positive whole number: v·(a0 - y) + v·a1·x + ...
// over the curve's denominator, for y = u / v.
WholePolynomial CalibrationCurve::CurveLess(const mpq_class& y) const {
  WholePolynomial c;
  for (const mpz_class& a : curve_.Numerators) c.push_back(a * y.get_den());
  if (!c.empty()) c[0] -= y.get_num() * curve_.Denominator;
  Trim(c);
  return c;
}

// (ŷ(x) - y)² - t²s²(1/k + q(x)) times a positive whole number. With
// ŷ - y = N / (v·D), q = Q / E and t²s² = T / U:
//   N²·U·k·E - T·(v·D)²·(E + k·Q).
WholePolynomial CalibrationCurve::BandCrossing(const WholePolynomial& curveLess, const mpq_class& y,
                                               int32_t replicates) const {
  const auto k = static_cast<unsigned long>(replicates);
  const mpz_class& e = variance_.Denominator;
  const mpz_class curveScale = bandScale_.get_den() * k * e;
  const mpz_class vd = y.get_den() * curve_.Denominator;
  const mpz_class bandFactor = bandScale_.get_num() * vd * vd;
  WholePolynomial g = Square(curveLess);
  g.resize(std::max(g.size(), variance_.Numerators.size()), 0);
  for (mpz_class& term : g) term *= curveScale;
  mpz_class band;
  for (size_t j = 0; j < variance_.Numerators.size(); ++j) {
    band = variance_.Numerators[j] * k;
    if (j == 0) band += e;
    g[j] -= bandFactor * band;
  }
  Trim(g);
  return g;
}

void CalibrationCurve::AddIntervals(const mpq_class& y, const WholePolynomial& curveLess,
                                    InverseReading& reading) const {
  if (reading.Basis == IntervalBasis::ExactFit) {
    for (InverseSolution& s : reading.Solutions) s.Lower = s.Upper = s.X;
    return;
  }
  const std::vector<long double> crossings =
      SignChangesInRange(BandCrossing(curveLess, y, reading.Replicates), low_, high_);
  for (InverseSolution& s : reading.Solutions) {
    for (long double c : crossings) {
      if (c < s.X) s.Lower = c;
      if (c > s.X && !s.Upper) s.Upper = c;
    }
  }
}

InverseReading CalibrationCurve::Read(long double y, const mpq_class& exactY,
                                      int32_t replicates) const {
  InverseReading reading;
  reading.Y = y;
  reading.Replicates = replicates;
  reading.Basis = basis_;
  if (curve_.Numerators.empty()) return reading;
  const WholePolynomial curveLess = CurveLess(exactY);
  if (curveLess.size() <= 1) {
    reading.Outcome = InverseOutcome::ConstantCurve;
    return reading;
  }
  for (const PolynomialRoot& root : RootsInRange(curveLess, low_, high_)) {
    reading.Solutions.push_back({root.X, root.Multiple, std::nullopt, std::nullopt});
  }
  reading.Outcome = reading.Solutions.empty() ? InverseOutcome::NoneInRange : InverseOutcome::Found;
  if (reading.HasInterval()) AddIntervals(exactY, curveLess, reading);
  return reading;
}

InverseReading ReadBackwards(const FitGoodness& fit, long double low, long double high,
                             long double y, int32_t replicates) {
  return CalibrationCurve(fit, low, high).Read(y, ExactValue(y), replicates);
}
