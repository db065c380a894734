// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/models.h"

namespace {

bool IsAllowed(unsigned char c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '.';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ExpectedCheckValid(const std::string& text) {
  bool atLineStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (atLineStart && c == 26) return true;
    atLineStart = c == '\n';
    if (c != '\n' && c != '\r' && !IsAllowed(c)) return false;
  }
  return true;
}

std::optional<int32_t> ExpectedInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::string rest = text.substr(i);
  size_t digitsAt = 0;
  bool hex = false;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hex = true;
    digitsAt = 2;
  } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    hex = true;
    digitsAt = 1;
  } else if (rest.starts_with("+") || rest.starts_with("-")) {
    digitsAt = 1;
  }
  if (digitsAt == rest.size()) return std::nullopt;
  const int base = hex ? 16 : 10;
  const int64_t limit = hex ? 0xFFFFFFFFLL : (rest[0] == '-' ? 2147483648LL : 2147483647LL);
  int64_t value = 0;
  for (size_t k = digitsAt; k < rest.size(); ++k) {
    const int digit = HexValue(rest[k]);
    if (digit < 0 || digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  if (rest[0] == '-') value = -value;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}
