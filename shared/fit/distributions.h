// SPDX-License-Identifier: GPL-3.0-or-later
// The Student t, F, chi-square and normal distributions of the test
// statistics, in extended precision (Boost.Math). Every function throws
// nothing: a value the arguments leave undefined is absent.
#pragma once

#include <cstdint>
#include <optional>

// The two-sided p-value of t with df degrees of freedom: P(|T| >= |t|).
std::optional<long double> TwoSidedTProbability(long double t, int32_t df);

// The quantile q with P(T <= q) = probability, 0 < probability < 1.
std::optional<long double> TQuantile(long double probability, int32_t df);

// The upper-tail p-value of f with (df1, df2) degrees of freedom: P(F >= f).
std::optional<long double> UpperFProbability(long double f, int32_t df1, int32_t df2);

// The upper-tail p-value of x with df degrees of freedom: P(X² >= x).
std::optional<long double> UpperChiSquareProbability(long double x, int32_t df);

// The standard normal quantile z with P(Z <= z) = probability, 0 < probability < 1.
std::optional<long double> NormalQuantile(long double probability);

// The upper tail of the standard normal distribution: P(Z >= z).
std::optional<long double> UpperNormalProbability(long double z);
