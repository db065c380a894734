// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/decimaldigits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "shared/base/runerrors.h"

namespace {

// The exact expansion as glibc's printf writes it: with more digits than any
// long double has (at most about 11 500), the output is exact and ends in
// zeros.
DecimalDigits PrintfExpansion(long double v) {
  static std::vector<char> buffer(12000);
  std::snprintf(buffer.data(), buffer.size(), "%.11600Le", std::fabs(v));
  std::string text(buffer.data());
  size_t e = text.find('e');
  DecimalDigits d;
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

TEST(ExactDecimal, SmallValues) {
  const struct {
    long double value;
    const char* digits;
    int pointPos;
  } table[] = {{1, "1", 1},
               {0.5L, "5", 0},
               {0.125L, "125", 0},
               {1234.5L, "12345", 4},
               {-0.0625L, "625", -1},
               {1e20L, "1", 21},
               {0.1L, "1000000000000000000013552527156068805425093160010874271392822265625", 0}};
  for (const auto& c : table) {
    DecimalDigits d = ExactDecimal(c.value);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.pointPos, c.pointPos);
  }
  EXPECT_EQ(ExactDecimal(0).digits, "");
  EXPECT_EQ(ExactDecimal(-0.0L).digits, "");
}

TEST(ExactDecimal, ANonFiniteValueIsAnInvalidOperation) {
  EXPECT_THROW(ExactDecimal(INFINITY), InvalidOpError);
  EXPECT_THROW(ExactDecimal(NAN), InvalidOpError);
}

TEST(ExactDecimal, MatchesPrintfOnValuesOfEveryMagnitude) {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int> exponent(-16445 - 63, 16384 - 64);
  std::uniform_int_distribution<int> shift(0, 63);
  std::vector<long double> values = {LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 2 * LDBL_TRUE_MIN,
                                     LDBL_MIN - LDBL_TRUE_MIN};
  for (int i = 0; i < 400; ++i) {
    uint64_t mantissa = (random() | (1ULL << 63)) >> shift(random);
    values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent(random)));
  }
  for (long double v : values) {
    if (v == 0) continue;
    DecimalDigits d = ExactDecimal(v);
    DecimalDigits reference = PrintfExpansion(v);
    ASSERT_EQ(d.digits, reference.digits) << static_cast<double>(v);
    ASSERT_EQ(d.pointPos, reference.pointPos) << static_cast<double>(v);
  }
}

struct RoundCase {
  const char* digits;
  int pointPos;
  int keep;
  const char* evenDigits;
  int evenPointPos;
  const char* upDigits;
  int upPointPos;
};

TEST(RoundDigits, TiesToEvenAndHalfUp) {
  const RoundCase table[] = {
      {"125", 1, 2, "12", 1, "13", 1},   {"135", 1, 2, "14", 1, "14", 1},
      {"1251", 1, 2, "13", 1, "13", 1},  {"1249", 1, 2, "12", 1, "12", 1},
      {"995", 3, 2, "1", 4, "1", 4},     {"9951", 0, 2, "1", 1, "1", 1},
      {"105", 2, 2, "1", 2, "11", 2},    {"5", 0, 0, "", 0, "1", 1},
      {"51", -3, 0, "1", -2, "1", -2},   {"49", 0, 0, "", 0, "", 0},
      {"9", 5, -1, "", 0, "", 0},        {"123", 1, 3, "123", 1, "123", 1},
      {"123", 1, 7, "123", 1, "123", 1}, {"", 0, 5, "", 0, "", 0},
      {"15", 2, 1, "2", 2, "2", 2},      {"25", 2, 1, "2", 2, "3", 2},
  };
  for (const auto& c : table) {
    DecimalDigits even{c.digits, c.pointPos};
    RoundTiesToEven(even, c.keep);
    EXPECT_EQ(even.digits, c.evenDigits) << c.digits << " keep " << c.keep;
    EXPECT_EQ(even.pointPos, c.evenPointPos) << c.digits << " keep " << c.keep;
    DecimalDigits up{c.digits, c.pointPos};
    RoundHalfUp(up, c.keep);
    EXPECT_EQ(up.digits, c.upDigits) << c.digits << " keep " << c.keep;
    EXPECT_EQ(up.pointPos, c.upPointPos) << c.digits << " keep " << c.keep;
  }
}

}  // namespace
