// SPDX-License-Identifier: GPL-3.0-or-later
// The Shapiro-Wilk test of normality by Royston's approximation: the
// coefficients from the normal scores, the p-value from a normalising
// transformation of W (P. Royston, "Remark AS R94: A remark on algorithm
// AS 181: the W-test for normality", Applied Statistics 44 (1995)
// 547-551). Valid for 3 to 5000 values; W is formed exactly from the
// values and the coefficients, and rounded once.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"

inline constexpr int32_t kShapiroWilkLeast = 3;
inline constexpr int32_t kShapiroWilkMost = 5000;

struct ShapiroWilkTest {
  Statistic W;
  Statistic PValue;
  // Why W or p is absent: too few or too many values, all values equal.
  std::string Undefined;
};

ShapiroWilkTest ShapiroWilk(std::vector<mpq_class> values);
