// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/numberfields.h"

#include <cmath>
#include <cstdlib>

#include "fuzz/fuzzsupport.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(const std::string& s, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!IsDigit(s[i])) return false;
  return from < to;
}

}  // namespace

bool IsRealField(const std::string& f, int digits) {
  const size_t n = static_cast<size_t>(digits);
  if (f.size() != n + 8) return false;
  if (f[0] != ' ' && f[0] != '-') return false;
  if (!IsDigit(f[1]) || f[2] != '.' || !AllDigits(f, 3, n + 2)) return false;
  if (f[n + 2] != 'E' || (f[n + 3] != '+' && f[n + 3] != '-') || !AllDigits(f, n + 4, n + 8))
    return false;
  if (f[1] != '0') return true;
  return f.substr(1, n + 1).find_first_not_of("0.") == std::string::npos &&
         f.compare(n + 2, 6, "E+0000") == 0;
}

bool IsFixedField(const std::string& f, int width, int decimals) {
  if (IsRealField(f, 2)) return true;
  const size_t start = f.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  const std::string text = f.substr(start);
  if (start > 0 && f.size() != static_cast<size_t>(width)) return false;
  const size_t digitsFrom = text[0] == '-' ? 1 : 0;
  const size_t point = text.find('.');
  if (point == std::string::npos) return false;
  return AllDigits(text, digitsFrom, point) && text.size() - point - 1 == size_t(decimals) &&
         AllDigits(text, point + 1, text.size()) &&
         (point == digitsFrom + 1 || text[digitsFrom] != '0');
}

long double FieldValue(const std::string& field) {
  return ParseCNumber(field);
}

bool CloseTo(long double written, long double value, int digits) {
  const long double a = std::fabs(value);
  if (a < 1e-4900L) return std::fabs(written) < 1e-4890L;
  return std::fabs(written - value) <= std::pow(10.0L, 1 - digits) * a;
}
