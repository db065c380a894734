// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/exactnumber.h"

#include <cmath>
#include <optional>

#include "shared/numbers/realtoken.h"

namespace {

// Decimal exponents beyond these are outside the extended range, where the
// reader raises its overflow error or stores 0.
constexpr long kLargestDecimalExponent = 4940;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

mpz_class PowerOfTen(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return p;
}

// The form the reader accepts: sign, digits, point, digits, and an optional
// exponent; no value for any other text or an exponent out of range.
std::optional<mpq_class> ExactDecimal(const std::string& token) {
  size_t i = 0;
  const size_t size = token.size();
  bool negative = false;
  if (i < size && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  std::string digits;
  long exponent = 0;
  for (; i < size && IsDigit(token[i]); ++i) digits += token[i];
  if (i < size && token[i] == '.') {
    for (++i; i < size && IsDigit(token[i]); ++i, --exponent) digits += token[i];
  }
  if (i < size && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (token[i] == '+' || token[i] == '-')) negativeExponent = token[i++] == '-';
    if (i == size) return std::nullopt;
    long written = 0;
    for (; i < size && IsDigit(token[i]); ++i) {
      written = written * 10 + (token[i] - '0');
      if (written > 2 * kLargestDecimalExponent) return std::nullopt;
    }
    exponent += negativeExponent ? -written : written;
  }
  if (i != size || digits.empty()) return std::nullopt;
  if (std::labs(exponent) > kLargestDecimalExponent) return std::nullopt;
  mpq_class value(mpz_class(digits, 10));
  if (exponent >= 0) {
    value *= PowerOfTen(exponent);
  } else {
    value /= PowerOfTen(-exponent);
  }
  return negative ? mpq_class(-value) : value;
}

// The token's value when the reader made stored of it.
template <class Stored>
mpq_class ExactTokenOrStored(const std::string& token, Stored stored) {
  if (stored != 0) {
    const std::optional<mpq_class> exact = ExactDecimal(token);
    long double read = 0;
    if (exact && std::isfinite(RoundToLongDouble(*exact)) && ParseRealToken(token, read) &&
        static_cast<Stored>(read) == stored) {
      return *exact;
    }
  }
  return ExactValue(stored);
}

}  // namespace

mpq_class ExactDataValue(const std::string& token, long double stored) {
  return ExactTokenOrStored(token, stored);
}

std::optional<mpq_class> ExactWrittenValue(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  return ExactDecimal(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

mpq_class ExactDataValue(const std::string& token, double stored) {
  return ExactTokenOrStored(token, stored);
}
