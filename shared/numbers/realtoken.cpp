// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/realtoken.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shared/base/fpcheck.h"

namespace {

// Exponents are kept well beyond any power the extended range can use.
constexpr long kExponentLimit = 100000;
constexpr long kLargestPower = 4932;  // 10^4933 exceeds the extended range

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 10^k (0 <= k <= kLargestPower): the exact integer power rounded once to
// extended. Up to 10^27 the power is exact in a 64-bit mantissa.
long double PowerOfTen(long k) {
  if (k <= 27) {
    long double p = 1;
    for (long i = 0; i < k; ++i) p *= 10;
    return p;
  }
  char text[24];  // "1e" and any long
  std::snprintf(text, sizeof text, "1e%ld", k);
  return std::strtold(text, nullptr);
}

long double Scale(long double mantissa, long k) {
  if (mantissa == 0) return 0;
  if (k > kLargestPower) throw OverflowError();
  if (k >= 0) return FMul(mantissa, PowerOfTen(k));
  // Only a result near or below the bottom of the range needs a power beyond
  // it; it is then divided in steps (underflow is no error).
  long n = -k;
  while (n > kLargestPower) {
    mantissa /= PowerOfTen(kLargestPower);
    n -= kLargestPower;
  }
  return mantissa / PowerOfTen(n);
}

}  // namespace

std::string OverlongNumberText() {
  return "un numar are peste " + std::to_string(kMaxNumberLength) + " de caractere.";
}

std::string QuotedToken(const std::string& token) {
  constexpr size_t kShown = 40;
  return token.size() <= kShown ? token : token.substr(0, kShown) + "\u2026";
}

bool ParseRealToken(const std::string& token, long double& value) {
  size_t i = 0;
  const size_t size = token.size();
  bool negative = false;
  if (i < size && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
    if (i == size) return false;  // a sign alone
  }
  long double mantissa = 0;
  long fractionDigits = 0;
  for (; i < size && IsDigit(token[i]); ++i) mantissa = mantissa * 10 + (token[i] - '0');
  if (i < size && token[i] == '.') {
    for (++i; i < size && IsDigit(token[i]); ++i) {
      mantissa = mantissa * 10 + (token[i] - '0');
      ++fractionDigits;
    }
  }
  long exponent = 0;
  if (i < size && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (token[i] == '+' || token[i] == '-')) {
      negativeExponent = token[i] == '-';
      ++i;
    }
    if (i == size || !IsDigit(token[i])) return false;
    for (; i < size && IsDigit(token[i]); ++i) {
      exponent = exponent * 10 + (token[i] - '0');
      if (exponent > kExponentLimit) exponent = kExponentLimit;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != size) return false;
  long double v = Scale(mantissa, exponent - fractionDigits);
  value = negative ? -v : v;
  return true;
}
