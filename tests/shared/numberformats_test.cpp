// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/numberformats.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "shared/numbers/decimaldigits.h"

namespace {

struct RealWidthCase {
  long double value;
  int width;
  const char* text;
};

TEST(RealFormat, Examples) {
  const RealWidthCase table[] = {
      {1.5L, 16, " 1.5000000E+0000"},
      {-0.00123L, 16, "-1.2300000E-0003"},
      {123456789.0L, 16, " 1.2345679E+0008"},
      {9.99999999L, 16, " 1.0000000E+0001"},
      {0.0L, 16, " 0.0000000E+0000"},
      {-0.0L, 16, " 0.0000000E+0000"},
      {1.5L, 5, " 1.5E+0000"},
      {1.5L, 0, " 1.5E+0000"},
      {-1.5L, 10, "-1.5E+0000"},
      {1.5L, 23, " 1.50000000000000E+0000"},
      {1.5L, 26, " 1.50000000000000000E+0000"},
      {1.5L, 30, "     1.50000000000000000E+0000"},
      {0.0L, 10, " 0.0E+0000"},
      {1e100L, 16, " 1.0000000E+0100"},
      {LDBL_MAX, 16, " 1.1897315E+4932"},
      {-LDBL_MAX, 26, "-1.18973149535723177E+4932"},
      {LDBL_TRUE_MIN, 16, " 3.6451995E-4951"},
      {LDBL_MIN, 26, " 3.36210314311209351E-4932"},
      // The second stage rounds half up: 0.125 has the exact digits 125.
      {0.125L, 10, " 1.3E-0001"},
      {-0.125L, 10, "-1.3E-0001"},
      // Just below 1.25 the first stage already gives 1.25000000000000000.
      {std::nextafter(1.25L, 0.0L), 10, " 1.3E+0000"},
      {std::nextafter(1.25L, 0.0L), 26, " 1.25000000000000000E+0000"},
      {9.96L, 10, " 1.0E+0001"},
      {9.94L, 10, " 9.9E+0000"},
      {99999.5L, 12, " 1.000E+0005"},
  };
  for (const auto& c : table) {
    std::string text = FormatRealWidth(c.value, c.width);
    EXPECT_EQ(text, c.text) << "width " << c.width;
  }
}

TEST(RealFormat, WidthSixteenIsAlwaysSixteenCharacters) {
  const long double values[] = {1, -1, 0.5L, 9.9999999999L, 1e-4000L, -3e3000L, LDBL_MAX};
  for (long double v : values) EXPECT_EQ(FormatRealWidth(v, 16).size(), 16u);
}

TEST(RealFormat, TheDefaultFormatIsWidthTwentyThree) {
  EXPECT_EQ(FormatReal(1.5L), " 1.50000000000000E+0000");
  EXPECT_EQ(FormatReal(-1.0L / 3), "-3.33333333333333E-0001");
}

struct FixedCase {
  long double value;
  int width;
  int decimals;
  const char* text;
};

TEST(FixedFormat, Examples) {
  const FixedCase table[] = {
      {12.3456L, 8, 2, "   12.35"},
      {-0.5L, 8, 2, "   -0.50"},
      {0.125L, 8, 2, "    0.13"},
      {-0.001L, 8, 2, "   -0.00"},
      {1234567.891L, 8, 2, "1234567.89"},
      {0.0L, 8, 2, "    0.00"},
      {-0.0L, 8, 2, "    0.00"},
      {-0.0L, 0, 0, "0"},
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},
      {0.4L, 3, 0, "  0"},
      {-0.4L, 3, 0, " -0"},
      {9.995L, 0, 2, "10.00"},
      {-9.9999L, 0, 3, "-10.000"},
      {0.5L, 0, 0, "1"},
      {1e-20L, 0, 2, "0.00"},
      {-1e-20L, 0, 2, "-0.00"},
      {1.0L / 3, 0, 20, "0.33333333333333333000"},
      {2.0L / 3, 0, 17, "0.66666666666666667"},
      {123456789012345678901234.0L, 0, 2, "123456789012345679000000.00"},
      {1e35L, 0, 1, "100000000000000000000000000000000000.0"},
      {1e37L, 12, 2, " 1.000E+0037"},
      {-1e300L, 0, 2, "-1.0E+0300"},
      {42.0L, 0, -3, "42"},
  };
  for (const auto& c : table)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.width << ":" << c.decimals;
}

TEST(FixedFormat, DecimalsAbove216CountAs216) {
  std::string text = FormatFixed(1.5L, 0, 300);
  EXPECT_EQ(text, FormatFixed(1.5L, 0, 216));
  EXPECT_EQ(text, "1.5" + std::string(215, '0'));
}

TEST(FixedFormat, MagnitudesFromTenToTheThirtySixAreWrittenInTheRealFormat) {
  long double a = 1e36L;
  // The two neighbours on either side of 10^36.
  long double above = ExactDecimal(a).pointPos == 37 ? a : std::nextafter(a, 1e40L);
  long double below = std::nextafter(above, 0.0L);
  EXPECT_EQ(FormatFixed(above, 10, 2), FormatRealWidth(above, 10));
  EXPECT_EQ(FormatFixed(-above, 10, 2), FormatRealWidth(-above, 10));
  EXPECT_EQ(FormatFixed(below, 0, 2), std::string("1") + std::string(36, '0') + ".00");
}

TEST(GeneralFormat, Examples) {
  const std::pair<long double, const char*> table[] = {
      {1234.5L, "1234.5"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {-2.5e-7L, "-2.5E-7"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {100.0L, "100"},
      {-1.0L, "-1"},
      {0.05L, "0.05"},
      {1e16L, "1E16"},
      {1.5e-10L, "1.5E-10"},
      {1e300L, "1E300"},
      {123456789012345.6L, "123456789012346"},
      {999999999999999.5L, "1E15"},
      {0.00099999999999999995L, "0.001"},
      {LDBL_MAX, "1.18973149535723E4932"},
      {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
  };
  for (const auto& [value, text] : table) EXPECT_EQ(FormatGeneral(value), text);
}

TEST(GeneralFormat, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(FormatGeneral(1234.5L, ','), "1234,5");
  EXPECT_EQ(FormatGeneral(0.05L, ','), "0,05");
  EXPECT_EQ(FormatGeneral(-2.5e-7L, ','), "-2,5E-7");
  EXPECT_EQ(FormatGeneral(12.0L, ','), "12");
}

TEST(IntegerFormat, PadsToTheWidthAndNeverCuts) {
  const struct {
    int value;
    int width;
    const char* text;
  } table[] = {{7, 2, " 7"},
               {-5, 2, "-5"},
               {123, 2, "123"},
               {7, 0, "7"},
               {0, 3, "  0"},
               {-12, 5, "  -12"},
               {INT_MIN, 0, "-2147483648"}};
  for (const auto& c : table) EXPECT_EQ(FormatIntegerWidth(c.value, c.width), c.text);
  EXPECT_EQ(FormatInteger(-42), "-42");
  EXPECT_EQ(FormatInteger(INT_MAX), "2147483647");
}

TEST(TextFormat, PadsToTheWidthAndNeverCuts) {
  EXPECT_EQ(FormatTextWidth("ab", 5), "   ab");
  EXPECT_EQ(FormatTextWidth("abcdef", 3), "abcdef");
  EXPECT_EQ(FormatTextWidth("ab", 0), "ab");
  EXPECT_EQ(FormatTextWidth("", 2), "  ");
}

}  // namespace
