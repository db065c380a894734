// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/fit/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace {

// Domain errors and overflow set errno and give a NaN or infinity instead of
// throwing; the callers check their arguments first, the result after.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

using StudentT = boost::math::students_t_distribution<long double, Quiet>;
using FisherF = boost::math::fisher_f_distribution<long double, Quiet>;
using ChiSquared = boost::math::chi_squared_distribution<long double, Quiet>;
using Normal = boost::math::normal_distribution<long double, Quiet>;

std::optional<long double> Finite(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<long double> TwoSidedTProbability(long double t, int32_t df) {
  if (df <= 0 || std::isnan(t)) return std::nullopt;
  if (std::isinf(t)) return 0.0L;
  const StudentT dist(static_cast<long double>(df));
  return Finite(2 * boost::math::cdf(boost::math::complement(dist, std::fabs(t))));
}

std::optional<long double> TQuantile(long double probability, int32_t df) {
  if (df <= 0 || !(probability > 0 && probability < 1)) return std::nullopt;
  const StudentT dist(static_cast<long double>(df));
  return Finite(boost::math::quantile(dist, probability));
}

std::optional<long double> UpperFProbability(long double f, int32_t df1, int32_t df2) {
  if (df1 <= 0 || df2 <= 0 || std::isnan(f) || f < 0) return std::nullopt;
  if (std::isinf(f)) return 0.0L;
  const FisherF dist(static_cast<long double>(df1), static_cast<long double>(df2));
  return Finite(boost::math::cdf(boost::math::complement(dist, f)));
}

std::optional<long double> UpperChiSquareProbability(long double x, int32_t df) {
  if (df <= 0 || std::isnan(x) || x < 0) return std::nullopt;
  if (std::isinf(x)) return 0.0L;
  const ChiSquared dist(static_cast<long double>(df));
  return Finite(boost::math::cdf(boost::math::complement(dist, x)));
}

std::optional<long double> NormalQuantile(long double probability) {
  if (!(probability > 0 && probability < 1)) return std::nullopt;
  return Finite(boost::math::quantile(Normal(), probability));
}

std::optional<long double> UpperNormalProbability(long double z) {
  if (std::isnan(z)) return std::nullopt;
  if (std::isinf(z)) return z > 0 ? 0.0L : 1.0L;
  return Finite(boost::math::cdf(boost::math::complement(Normal(), z)));
}
