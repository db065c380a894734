// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/precisevalue.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/gmp.hpp>
#include <cmath>

#include "shared/fit/distributions.h"
#include "shared/numbers/exactreal.h"

PreciseReal ToPrecise(const mpq_class& v) {
  return PreciseReal(boost::multiprecision::mpq_rational(v.get_mpq_t()));
}

PreciseReal ToPrecise(mpz_class numerator, mpz_class denominator) {
  // The conversion rounds the quotient once, whatever factors the two share.
  mpq_class fraction;
  mpz_swap(fraction.get_num_mpz_t(), numerator.get_mpz_t());
  mpz_swap(fraction.get_den_mpz_t(), denominator.get_mpz_t());
  return ToPrecise(fraction);
}

long double RoundPrecise(const PreciseReal& v) {
  return static_cast<long double>(v);
}

long double RoundedSquareRoot(const mpq_class& v) {
  return RoundPrecise(sqrt(ToPrecise(v)));
}

namespace {

// Student's t distribution at one point: P(T <= t) and the density.
struct TDistributionAt {
  PreciseReal cdf;
  PreciseReal pdf;
};

// For a whole number of degrees of freedom both are finite series in the
// angle θ = atan(t / √df), summed here at 50 digits. Boost.Math's own
// distribution at this precision fills tables of coefficients when the
// program starts, which would cost every run and take more stack than a
// small one has.
TDistributionAt StudentT(const PreciseReal& t, int32_t df) {
  const PreciseReal nu = df;
  const PreciseReal& pi = boost::math::constants::pi<PreciseReal>();
  const PreciseReal hypotenuse = sqrt(nu + t * t);
  const PreciseReal sinTheta = t / hypotenuse;
  const PreciseReal cosTheta = sqrt(nu) / hypotenuse;
  const PreciseReal cos2 = cosTheta * cosTheta;
  // P(-|t| < T < |t|), with the sign of t.
  PreciseReal central;
  if (df % 2 == 0) {
    PreciseReal term = 1, sum = 1;
    for (int32_t j = 1; j <= df / 2 - 1; ++j) {
      term *= cos2 * (2 * j - 1) / (2 * j);
      sum += term;
    }
    central = sinTheta * sum;
  } else {
    PreciseReal term = cosTheta, sum = df > 1 ? cosTheta : PreciseReal(0);
    for (int32_t j = 1; j <= (df - 3) / 2; ++j) {
      term *= cos2 * (2 * j) / (2 * j + 1);
      sum += term;
    }
    central = 2 / pi * (atan(t / sqrt(nu)) + sinTheta * sum);
  }
  // Γ((df + 1) / 2) / Γ(df / 2), from its values at 1 and 2 upwards.
  PreciseReal gammaRatio = df % 2 == 1 ? 1 / sqrt(pi) : sqrt(pi) / 2;
  for (int32_t v = df % 2 == 1 ? 1 : 2; v < df; v += 2) gammaRatio = gammaRatio * (v + 1) / v;
  return {(1 + central) / 2, gammaRatio / sqrt(nu * pi) * pow(cosTheta, df + 1)};
}

}  // namespace

// The extended quantile refined by Newton's method on the distribution at
// 50 digits: each step doubles the correct digits.
std::optional<PreciseReal> PreciseTQuantile(const mpq_class& probability, int32_t df) {
  const std::optional<long double> start = TQuantile(RoundToLongDouble(probability), df);
  if (!start) return std::nullopt;
  const PreciseReal p = ToPrecise(probability);
  PreciseReal q(*start);
  for (int step = 0; step < 2; ++step) {
    const TDistributionAt at = StudentT(q, df);
    q -= (at.cdf - p) / at.pdf;
  }
  return q;
}
