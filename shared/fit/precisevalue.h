// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics that no rational holds exactly (square roots, logarithms, the
// Student t quantile and the values formed from them) to 50 significant
// digits, from the exact rationals, and rounded once to extended: a shown
// value is then the nearest to the true one, also where terms cancel.
#pragma once

#include <gmpxx.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>
#include <optional>

using PreciseReal = boost::multiprecision::cpp_bin_float_50;

PreciseReal ToPrecise(const mpq_class& v);
// numerator / denominator (positive), not reduced first.
PreciseReal ToPrecise(mpz_class numerator, mpz_class denominator);
// The nearest extended value; beyond the extended range, the infinity of
// its sign.
long double RoundPrecise(const PreciseReal& v);
// √v of a rational v >= 0, rounded once.
long double RoundedSquareRoot(const mpq_class& v);
// The Student t quantile q with P(T <= q) = probability, 0 < probability <
// 1, for df > 0 degrees of freedom.
std::optional<PreciseReal> PreciseTQuantile(const mpq_class& probability, int32_t df);
