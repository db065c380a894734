// SPDX-License-Identifier: GPL-3.0-or-later
// The number forms against a reference built on glibc's printf, which rounds
// the exact binary value correctly (ties to even): "%.17Le" gives the first
// rounding stage at 18 significant digits, "%.17Lf" the one at the 17th
// decimal. The second stage, half up, is done here on that digit string.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shared/numbers/decimaldigits.h"
#include "shared/numbers/numberformats.h"

namespace {

// An unsigned decimal integer text plus one in its last place.
std::string Increment(std::string digits) {
  int i = static_cast<int>(digits.size()) - 1;
  for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
  if (i < 0) return "1" + digits;
  ++digits[i];
  return digits;
}

// Stage one at 18 significant digits: d1.d2...d18 * 10^exponent.
std::string Stage1Significant(long double magnitude, int& exponent) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", magnitude);
  exponent = std::atoi(std::strchr(text, 'e') + 1);
  return std::string(1, text[0]) + std::string(text + 2, 17);
}

// Half up to n of the 18 digits; a carry raises the exponent.
std::string HalfUpSignificant(const std::string& digits, int n, int& exponent) {
  std::string kept = digits.substr(0, n);
  if (digits[n] >= '5') kept = Increment(kept);
  if (static_cast<int>(kept.size()) > n) {
    kept.pop_back();
    ++exponent;
  }
  return kept;
}

std::string ReferenceReal(long double v, int width) {
  const int n = std::min(18, std::max(2, width - 8));
  std::string text(1, v < 0 ? '-' : ' ');
  int exponent = 0;
  std::string digits(n, '0');
  if (v != 0) digits = HalfUpSignificant(Stage1Significant(std::fabs(v), exponent), n, exponent);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  text += digits.substr(0, 1) + "." + digits.substr(1) + tail;
  if (width > 26) text.insert(0, width - 26, ' ');
  return text;
}

// Fixed format for magnitudes below 10^36 and d up to 40.
std::string ReferenceFixed(long double v, int width, int d) {
  const long double magnitude = std::fabs(v);
  std::string whole, fraction;
  if (magnitude < 10) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lf", magnitude);
    std::string s(text);
    whole = s.substr(0, s.find('.'));
    fraction = s.substr(s.find('.') + 1);
  } else {
    int exponent = 0;
    std::string digits = Stage1Significant(magnitude, exponent);
    digits += std::string(std::max(0, exponent + 1 - 18), '0');
    whole = digits.substr(0, exponent + 1);
    fraction = digits.substr(exponent + 1);
  }
  fraction += std::string(d + 1, '0');
  std::string number = whole + fraction.substr(0, d);
  if (fraction[d] >= '5') number = Increment(number);
  std::string text = v < 0 ? "-" : "";
  std::string integerPart = number.substr(0, number.size() - d);
  while (integerPart.size() > 1 && integerPart[0] == '0') integerPart.erase(0, 1);
  text += integerPart;
  if (d > 0) text += "." + number.substr(number.size() - d);
  if (width > static_cast<int>(text.size())) text.insert(0, width - text.size(), ' ');
  return text;
}

long double Decimal(const std::string& text) {
  return std::strtold(text.c_str(), nullptr);
}

std::vector<long double> ValuesOfEveryMagnitude(int count) {
  std::mt19937_64 random(77);
  std::uniform_int_distribution<int> exponent(-16445 - 63, 16384 - 64);
  std::uniform_int_distribution<int> shift(0, 63);
  std::vector<long double> values;
  for (int i = 0; i < count; ++i) {
    uint64_t mantissa = (random() | (1ULL << 63)) >> shift(random);
    long double v = std::ldexp(static_cast<long double>(mantissa), exponent(random));
    values.push_back(random() % 2 ? -v : v);
  }
  return values;
}

// Exact binary values whose expansion has 19 significant digits, the last a
// 5: the first stage meets a tie. Integers below 2^64 and halves of integers
// below 2^63 are exact.
std::vector<long double> TiesAtTheEighteenthDigit(int count) {
  std::mt19937_64 random(18);
  std::vector<long double> values;
  for (int i = 0; i < count; ++i) {
    uint64_t big = 1000000000000000000ULL + random() % 8000000000000000000ULL;
    long double integer = static_cast<long double>(big - big % 10 + 5);
    uint64_t half = 100000000000000000ULL + random() % 900000000000000000ULL;
    long double withHalf = static_cast<long double>(half) + 0.5L;
    int scale = static_cast<int>(random() % 120) - 60;
    values.push_back(integer);
    values.push_back(withHalf);
    // Scaled by a power of two the value changes, but stays a tie whenever
    // its expansion keeps 19 digits; the reference decides either way.
    values.push_back(std::ldexp(withHalf, scale));
  }
  return values;
}

// Decimal texts at and beside the ties of the second stage, and runs of 9s
// that carry into the next power of ten.
std::vector<long double> NearTiesAndCarries() {
  std::mt19937_64 random(9);
  std::vector<long double> values;
  for (int n = 1; n <= 20; ++n) {
    for (int rep = 0; rep < 40; ++rep) {
      // Mostly the magnitudes of measured data, one in four anywhere.
      int range = rep % 4 == 0 ? 4900 : 40;
      int exponent = static_cast<int>(random() % (2 * range + 1)) - range;
      std::string nines = "9." + std::string(n, '9') + "e" + std::to_string(exponent);
      std::string tie = std::to_string(1 + random() % 9) + "." +
                        std::to_string(random() % 1000000000).substr(0, n % 9) + "5e" +
                        std::to_string(exponent);
      for (const std::string& text :
           {nines, tie,
            std::string("9." + std::string(n, '9') + "5e" + std::to_string(exponent))}) {
        long double v = Decimal(text);
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0L));
        values.push_back(std::nextafter(v, LDBL_MAX));
      }
    }
  }
  return values;
}

void ExpectRealFormatsMatch(const std::vector<long double>& values,
                            std::initializer_list<int> widths) {
  for (long double v : values) {
    for (int width : widths) {
      ASSERT_EQ(FormatRealWidth(v, width), ReferenceReal(v, width))
          << "width " << width << " value " << static_cast<double>(v);
    }
  }
}

TEST(FormatsReference, RealFormatOnValuesOfEveryMagnitude) {
  ExpectRealFormatsMatch(ValuesOfEveryMagnitude(3000), {10, 23, 27});
}

TEST(FormatsReference, RealFormatOnTiesAndCarries) {
  std::vector<long double> values = TiesAtTheEighteenthDigit(1000);
  for (long double v : NearTiesAndCarries()) values.push_back(v);
  ExpectRealFormatsMatch(values, {10, 11, 16, 23, 26, 27});
}

TEST(FormatsReference, FixedFormat) {
  std::mt19937_64 random(5);
  std::vector<long double> values;
  for (long double v : ValuesOfEveryMagnitude(6000))
    if (std::fabs(v) < 1e35L && std::fabs(v) > 1e-30L) values.push_back(v);
  std::uniform_real_distribution<double> magnitude(-25, 35);
  for (int i = 0; i < 3000; ++i) {
    long double v = std::pow(10.0L, magnitude(random)) * (random() % 2 ? -1 : 1);
    values.push_back(v);
  }
  for (long double v : TiesAtTheEighteenthDigit(500)) values.push_back(v);
  for (long double v : NearTiesAndCarries())
    if (std::fabs(v) < 1e35L) values.push_back(v);
  for (long double v : values) {
    for (int d : {0, 1, 2, 4, 8, 17, 18, 25}) {
      ASSERT_EQ(FormatFixed(v, 12, d), ReferenceFixed(v, 12, d))
          << d << " decimals, value " << static_cast<double>(v);
    }
  }
  // Exact ties at the d-th decimal (M / 2^j has j decimals, the last a 5).
  for (int i = 0; i < 3000; ++i) {
    int j = 1 + static_cast<int>(random() % 16);
    long double v = std::ldexp(static_cast<long double>(random() % (1ULL << 40) | 1), -j);
    ASSERT_EQ(FormatFixed(v, 0, j - 1), ReferenceFixed(v, 0, j - 1)) << static_cast<double>(v);
    ASSERT_EQ(FormatFixed(-v, 0, j - 1), ReferenceFixed(-v, 0, j - 1)) << static_cast<double>(v);
  }
}

// The digits and the point position (0.digits * 10^pointPos) that a text of
// the general format shows.
DecimalDigits ShownDigits(std::string text) {
  if (text[0] == '-') text.erase(0, 1);
  size_t e = text.find('E');
  int power = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  std::string mantissa = text.substr(0, e);
  size_t point = mantissa.find('.');
  DecimalDigits d;
  d.pointPos = static_cast<int>(point == std::string::npos ? mantissa.size() : point) + power;
  for (char c : mantissa)
    if (c != '.') d.digits += c;
  while (!d.digits.empty() && d.digits[0] == '0') {
    d.digits.erase(0, 1);
    --d.pointPos;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

TEST(FormatsReference, GeneralFormat) {
  std::vector<long double> values = ValuesOfEveryMagnitude(3000);
  for (long double v : TiesAtTheEighteenthDigit(1000)) values.push_back(v);
  for (long double v : NearTiesAndCarries()) values.push_back(v);
  for (long double v : values) {
    if (v == 0) continue;  // below the subnormals; zero has its own example
    int exponent = 0;
    std::string digits = HalfUpSignificant(Stage1Significant(std::fabs(v), exponent), 15, exponent);
    while (digits.back() == '0') digits.pop_back();
    const std::string text = FormatGeneral(v);
    const DecimalDigits shown = ShownDigits(text);
    ASSERT_EQ(shown.digits, digits) << text;
    ASSERT_EQ(shown.pointPos, exponent + 1) << text;
    EXPECT_EQ(text[0] == '-', v < 0) << text;
    const bool plain = exponent + 1 >= -3 && exponent + 1 <= 15;
    EXPECT_EQ(text.find('E') == std::string::npos, plain) << text;
    EXPECT_EQ(text.find('+'), std::string::npos) << text;
    std::string mantissa = text.substr(0, text.find('E'));
    if (mantissa.find('.') != std::string::npos) {
      EXPECT_NE(mantissa.back(), '0') << text;
    }
    EXPECT_NE(mantissa.back(), '.') << text;
  }
}

}  // namespace
