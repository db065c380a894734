// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "shared/base/runerrors.h"
#include "shared/numbers/numberformats.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hexadecimal digits from i to the end, taken as a 32-bit pattern.
std::optional<int> ParseHex(const std::string& text, size_t i) {
  if (i == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int> ParseDecimal(const std::string& text, size_t i, bool negative) {
  if (i == text.size()) return std::nullopt;
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::optional<int> ParseInteger(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  const char c = text[i];
  if (c == '+' || c == '-') return ParseDecimal(text, i + 1, c == '-');
  if (c == '$' || c == 'x' || c == 'X') return ParseHex(text, i + 1);
  if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
    return ParseHex(text, i + 2);
  return ParseDecimal(text, i, false);
}

int TakeInteger(const std::string& text, const std::string& detail) {
  std::optional<int> value = ParseInteger(text);
  if (!value) throw ConvertError(text, detail);
  return *value;
}
