// SPDX-License-Identifier: GPL-3.0-or-later
#include "precisevalue.h"

#include <boost/math/distributions/students_t.hpp>
#include <boost/multiprecision/gmp.hpp>
#include <cmath>

#include "distributions.h"
#include "exactreal.h"

PreciseReal ToPrecise(const mpq_class& v) {
  return PreciseReal(boost::multiprecision::mpq_rational(v.get_mpq_t()));
}

long double RoundPrecise(const PreciseReal& v) {
  return static_cast<long double>(v);
}

long double RoundedSquareRoot(const mpq_class& v) {
  return RoundPrecise(sqrt(ToPrecise(v)));
}

// The extended quantile refined by Newton's method on the distribution at
// 50 digits: each step doubles the correct digits.
std::optional<PreciseReal> PreciseTQuantile(const mpq_class& probability, int32_t df) {
  const std::optional<long double> start = TQuantile(RoundToLongDouble(probability), df);
  if (!start) return std::nullopt;
  const boost::math::students_t_distribution<PreciseReal> dist(df);
  const PreciseReal p = ToPrecise(probability);
  PreciseReal q(*start);
  for (int step = 0; step < 2; ++step)
    q -= (boost::math::cdf(dist, q) - p) / boost::math::pdf(dist, q);
  return q;
}
