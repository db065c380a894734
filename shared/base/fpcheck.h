// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point operations that raise the arithmetic run-time errors at
// the operation that causes them. Computation is in 80-bit extended
// precision (long double); ToDouble rounds a result on store into a 64-bit
// double. Underflow and inexact results are not errors.
//
// The checks are explicit rather than read from the FPU flags, so they do
// not depend on the compiler keeping flag tests in order. Every operand is
// finite (no operation lets an infinity or a NaN through), so a NaN result
// is an invalid operation and an infinite one an overflow.
#pragma once

#include <cmath>
#include <string>

#include "shared/base/runerrors.h"

inline long double CheckFinite(long double r) {
  if (std::isnan(r)) throw InvalidOpError();
  if (std::isinf(r)) throw OverflowError();
  return r;
}

inline long double FAdd(long double a, long double b) {
  return CheckFinite(a + b);
}
inline long double FSub(long double a, long double b) {
  return CheckFinite(a - b);
}
inline long double FMul(long double a, long double b) {
  return CheckFinite(a * b);
}

inline long double FDiv(long double a, long double b) {
  if (b == 0) {
    if (a == 0) throw InvalidOpError();
    throw ZeroDivideError();
  }
  return CheckFinite(a / b);
}

// As FDiv, where the caller can say what a zero divisor means.
inline long double FDiv(long double a, long double b, const std::string& zeroDivisorDetail) {
  if (b == 0) {
    if (a == 0) throw InvalidOpError(zeroDivisorDetail);
    throw ZeroDivideError(zeroDivisorDetail);
  }
  return CheckFinite(a / b);
}

inline long double FSqrt(long double a) {
  if (a < 0) throw InvalidOpError();
  return std::sqrt(a);
}

// Rounds to nearest into a 64-bit double; a value beyond its range overflows.
inline double ToDouble(long double v) {
  double d = static_cast<double>(v);
  if (std::isinf(d)) throw OverflowError();
  return d;
}
