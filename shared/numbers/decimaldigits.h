// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal digits of binary floating-point values, and rounding of
// such digit strings. Every finite long double is mantissa * 2^e and so has
// a finite decimal expansion; the number forms round that expansion.
#pragma once

#include <string>

// A non-negative value 0.d1d2...dk * 10^pointPos. digits has no leading and
// no trailing zeros; it is empty (and pointPos 0) for zero.
struct DecimalDigits {
  std::string digits;
  int pointPos = 0;
};

// The exact expansion of a finite value's magnitude; a value that is not
// finite raises the invalid-operation error.
DecimalDigits ExactDecimal(long double value);

// How many leading digits LeadingDecimal keeps exact.
constexpr int kLeadingDigits = 19;

// The start of the exact expansion, for rounding it to fewer than
// kLeadingDigits significant digits: at least kLeadingDigits exact digits
// (all of them when there are no more), then a single "1" standing for any
// nonzero digits left off.
// Rounding the result to fewer than kLeadingDigits digits gives exactly what
// rounding ExactDecimal(value) gives, and much faster for most values.
DecimalDigits LeadingDecimal(long double value);

// Keep the first `keep` significant digits, rounding the rest away to
// nearest. keep may be 0 or negative (a position above the first digit):
// the value then becomes 0 or one unit of that position. A carry past the
// first digit raises pointPos.
void RoundTiesToEven(DecimalDigits& d, int keep);
void RoundHalfUp(DecimalDigits& d, int keep);

// The significant digit at index i (0 is the first), "0" beyond the digits
// held or before the first.
inline char DigitAt(const DecimalDigits& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}
