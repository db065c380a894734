// SPDX-License-Identifier: GPL-3.0-or-later
// LeadingDecimal against the exact expansion of the big-integer path, on
// the values where its 128-bit path gives way to that one and on ties.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "shared/base/runerrors.h"
#include "shared/numbers/decimaldigits.h"

namespace {

std::string Describe(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Le", v);
  return text;
}

// Either the whole expansion, or at least kLeadingDigits of its digits and
// a "1" for the nonzero rest; and rounding either to fewer digits agrees.
void ExpectLeadingDigitsOfExpansion(long double v) {
  const DecimalDigits exact = ExactDecimal(v);
  const DecimalDigits leading = LeadingDecimal(v);
  ASSERT_EQ(leading.pointPos, exact.pointPos) << Describe(v);
  if (leading.digits != exact.digits) {
    const size_t kept = leading.digits.size() - 1;
    ASSERT_GE(kept, static_cast<size_t>(kLeadingDigits)) << Describe(v);
    ASSERT_EQ(leading.digits.back(), '1') << Describe(v);
    ASSERT_GT(exact.digits.size(), kept) << Describe(v);
    ASSERT_EQ(leading.digits.substr(0, kept), exact.digits.substr(0, kept)) << Describe(v);
  }
  for (int keep = -1; keep < kLeadingDigits; ++keep) {
    DecimalDigits a = exact, b = leading;
    RoundTiesToEven(a, keep);
    RoundTiesToEven(b, keep);
    ASSERT_EQ(b.digits, a.digits) << Describe(v) << " keep " << keep;
    ASSERT_EQ(b.pointPos, a.pointPos) << Describe(v) << " keep " << keep;
    a = exact, b = leading;
    RoundHalfUp(a, keep);
    RoundHalfUp(b, keep);
    ASSERT_EQ(b.digits, a.digits) << Describe(v) << " keep " << keep;
    ASSERT_EQ(b.pointPos, a.pointPos) << Describe(v) << " keep " << keep;
  }
}

void ExpectAll(const std::vector<long double>& values) {
  for (long double v : values) {
    ExpectLeadingDigitsOfExpansion(v);
    ExpectLeadingDigitsOfExpansion(-v);
    ExpectLeadingDigitsOfExpansion(std::nextafter(v, 0.0L));
    ExpectLeadingDigitsOfExpansion(std::nextafter(v, LDBL_MAX));
  }
}

// An odd 64-bit mantissa with its top bit set, or one of `bits` bits.
uint64_t OddMantissa(std::mt19937_64& random, int bits = 64) {
  return (random() | 1ULL << 63 | 1) >> (64 - bits);
}

TEST(LeadingDecimal, ZeroAndNonFiniteValues) {
  EXPECT_EQ(LeadingDecimal(0).digits, "");
  EXPECT_EQ(LeadingDecimal(-0.0L).pointPos, 0);
  EXPECT_THROW(LeadingDecimal(INFINITY), InvalidOpError);
  EXPECT_THROW(LeadingDecimal(-INFINITY), InvalidOpError);
  EXPECT_THROW(LeadingDecimal(NAN), InvalidOpError);
}

TEST(LeadingDecimal, ShortExpansionsAreWhole) {
  const long double values[] = {1, 0.5L, 1234.5L, 1e27L, 0x1p-27L, 0x1p127L, 3 * 0x1p-20L};
  for (long double v : values) EXPECT_EQ(LeadingDecimal(v).digits, ExactDecimal(v).digits);
  const DecimalDigits third = LeadingDecimal(1.0L / 3);
  EXPECT_EQ(third.digits.back(), '1');
  EXPECT_EQ(third.digits.substr(0, kLeadingDigits), std::string(kLeadingDigits, '3'));
}

// Integers up to 2^128 and scales of 2^-27 and 2^-28 (the last exact one and
// the first with a fraction), full and short mantissas.
TEST(LeadingDecimal, AtTheLimitsOfTheIntegerPath) {
  std::mt19937_64 random(128);
  std::vector<long double> values = {0x1p127L, 0x1p128L, 0x1p64L, 0x1p-27L, 0x1p-28L};
  for (int i = 0; i < 200; ++i) {
    const int bits = 1 + static_cast<int>(random() % 64);
    const long double m = static_cast<long double>(OddMantissa(random, bits));
    for (int e : {128 - bits, 129 - bits, -26, -27, -28, -29}) values.push_back(std::ldexp(m, e));
  }
  ExpectAll(values);
}

// The integer part of value * 10^27 needs kLeadingDigits digits: the path
// gives way just below 1e-9. Powers of ten also have all-zero tails.
TEST(LeadingDecimal, AroundPowersOfTen) {
  std::vector<long double> values;
  for (int k = -40; k <= 40; ++k) {
    long double p = std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
    values.push_back(p);
    for (int step = 0; step < 3; ++step) p = std::nextafter(p, 0.0L);
    values.push_back(p);
  }
  std::mt19937_64 random(9);
  long double below = 1e-9L, above = 1e-9L;
  for (int i = 0; i < 200; ++i) {
    values.push_back(below = std::nextafter(below, 0.0L));
    values.push_back(above = std::nextafter(above, 1.0L));
    values.push_back(std::ldexp(static_cast<long double>(OddMantissa(random)), -93));
  }
  ExpectAll(values);
}

// Exact ties at the 19th digit (expansions of exactly 19 digits ending in
// 5) and decimal texts of 19 digits ending in 5, whose nearest values lie
// just beside the tie.
TEST(LeadingDecimal, TiesAndNearTiesAtTheNineteenthDigit) {
  std::mt19937_64 random(19);
  std::vector<long double> values;
  while (values.size() < 300) {
    const int bits = 30 + static_cast<int>(random() % 35);
    const int scale = -static_cast<int>(random() % 28) - 1;
    const long double v = std::ldexp(static_cast<long double>(OddMantissa(random, bits)), scale);
    if (ExactDecimal(v).digits.size() == 19) values.push_back(v);
  }
  for (int i = 0; i < 600; ++i) {
    std::string text = std::to_string(1 + random() % 9) + ".";
    for (int d = 0; d < 17; ++d) text += static_cast<char>('0' + random() % 10);
    text += "5e" + std::to_string(static_cast<int>(random() % 50) - 12);
    values.push_back(std::strtold(text.c_str(), nullptr));
  }
  ExpectAll(values);
}

TEST(LeadingDecimal, RandomValuesAcrossBothPaths) {
  std::mt19937_64 random(2);
  std::vector<long double> values;
  for (int i = 0; i < 6000; ++i) {
    const int bits = 1 + static_cast<int>(random() % 64);
    const int e = static_cast<int>(random() % 400) - 200;
    values.push_back(std::ldexp(static_cast<long double>(OddMantissa(random, bits)), e));
  }
  values.insert(values.end(), {LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MIN - LDBL_TRUE_MIN});
  ExpectAll(values);
}

}  // namespace
