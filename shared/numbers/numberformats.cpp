// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/numberformats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/numbers/decimaldigits.h"

namespace {

// The first rounding stage keeps at most 18 significant digits, which the
// leading digits of the expansion decide alone.
static_assert(18 < kLeadingDigits);

// Digits of the value first rounded to 18 significant digits (ties to even),
// then half up to `significant` digits.
DecimalDigits TwoStageDigits(long double magnitude, int significant) {
  DecimalDigits d = LeadingDecimal(magnitude);
  RoundTiesToEven(d, 18);
  RoundHalfUp(d, significant);
  return d;
}

std::string PadLeft(std::string text, int width) {
  if (width > static_cast<int>(text.size())) text.insert(0, width - text.size(), ' ');
  return text;
}

// Values of this many integer digits and more (10^36 and above) are too
// large for the fixed format.
constexpr int kFixedLimitDigits = 37;
constexpr int kMaxFixedDecimals = 216;

}  // namespace

std::string FormatIntegerWidth(int value, int width) {
  return PadLeft(FormatInteger(value), width);
}

std::string FormatTextWidth(const std::string& text, int width) {
  return PadLeft(text, width);
}

std::string FormatInteger(int value) {
  return std::to_string(value);
}

std::string FormatRealWidth(long double value, int width) {
  const int n = std::clamp(width - 8, 2, 18);
  DecimalDigits d;
  int exponent = 0;
  if (value != 0) {
    d = TwoStageDigits(std::fabs(value), n);
    exponent = d.pointPos - 1;
  }
  // Written in place behind the blanks: sign, n digits with the point, "E",
  // exponent sign and four digits, enough for every long double.
  const int length = n + 8;
  std::string text(std::max(width, length), ' ');
  char* out = text.data() + text.size() - length;
  *out++ = value < 0 ? '-' : ' ';
  *out++ = DigitAt(d, 0);
  *out++ = '.';
  for (int i = 1; i < n; ++i) *out++ = DigitAt(d, i);
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  for (int unit = 1000; unit > 0; unit /= 10)
    *out++ = static_cast<char>('0' + magnitude / unit % 10);
  return text;
}

std::string FormatReal(long double value) {
  return FormatRealWidth(value, 23);
}

std::string FormatFixed(long double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  DecimalDigits d = LeadingDecimal(value);
  if (d.pointPos >= kFixedLimitDigits) return FormatRealWidth(value, width);
  // Below 10 the first rounding is at the 17th decimal, else at 18 digits.
  RoundTiesToEven(d, d.pointPos <= 1 ? d.pointPos + 17 : 18);
  RoundHalfUp(d, d.pointPos + decimals);
  std::string text = value < 0 ? "-" : "";
  if (d.pointPos <= 0) text += '0';
  for (int i = 0; i < d.pointPos; ++i) text += DigitAt(d, i);
  if (decimals > 0) {
    text += '.';
    for (int j = 0; j < decimals; ++j) text += DigitAt(d, d.pointPos + j);
  }
  return PadLeft(text, width);
}

std::string FormatGeneral(long double value, char decimalSeparator) {
  if (value == 0) return "0";
  const DecimalDigits d = TwoStageDigits(std::fabs(value), 15);
  const int e = d.pointPos;
  const int count = static_cast<int>(d.digits.size());
  std::string text = value < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      for (int i = 0; i < e; ++i) text += DigitAt(d, i);
      if (count > e) text += decimalSeparator + d.digits.substr(e);
    } else {
      text += '0';
      text += decimalSeparator;
      text += std::string(-e, '0') + d.digits;
    }
  } else {
    text += d.digits[0];
    if (count > 1) text += decimalSeparator + d.digits.substr(1);
    text += 'E';
    if (e - 1 < 0) text += '-';
    text += std::to_string(std::abs(e - 1));
  }
  return text;
}
