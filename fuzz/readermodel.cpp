// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readermodel.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "fuzz/fuzzsupport.h"

namespace {

constexpr int kEndOfText = 26;
constexpr size_t kMaxToken = 64;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}

// Only values this far inside the extended range are compared closely;
// near the edges the reader may round into underflow or overflow.
constexpr long double kTiny = 1e-4900L;
constexpr long double kHuge = 1e4931L;

}  // namespace

int ReaderModel::PeekText() const {
  if (pos_ >= text_.size()) return -1;
  const int c = static_cast<unsigned char>(text_[pos_]);
  return c == kEndOfText ? -1 : c;
}

ModelNumber ReaderModel::ReadReal() {
  while (PeekText() >= 0 && PeekText() <= 32) ++pos_;
  std::string token;
  while (PeekText() > 32 && token.size() < kMaxToken) token.push_back(text_[pos_++]);
  if (token.empty()) return {};
  // A longer run is no number at all, and is passed over whole.
  if (PeekText() > 32) {
    while (PeekText() > 32) ++pos_;
    return {ModelNumber::Invalid};
  }
  return TokenValue(token);
}

void ReaderModel::SkipLine() {
  while (PeekText() >= 0) {
    if (text_[pos_++] == '\n') return;
  }
}

std::string ReaderModel::ReadLineText() {
  std::string line;
  for (; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    if (c == '\n') break;
    if (c == '\r') {
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') break;
      continue;  // a lone CR is dropped
    }
    line.push_back(c);
  }
  return line;
}

bool ReaderModel::AtLineEnd() {
  for (;;) {
    const int c = PeekText();
    if (c < 0 || c == '\r' || c == '\n') return true;
    if (c > 32) return false;
    ++pos_;
  }
}

ModelNumber TokenValue(const std::string& token) {
  size_t i = 0;
  const size_t n = token.size();
  std::string mantissa;
  if (IsSign(token[i])) {
    mantissa.push_back(token[i++]);
    if (i == n) return {ModelNumber::Invalid};
  }
  size_t digits = 0;
  for (; i < n && IsDigit(token[i]); ++i, ++digits) mantissa.push_back(token[i]);
  if (i < n && token[i] == '.') {
    mantissa.push_back(token[i++]);
    for (; i < n && IsDigit(token[i]); ++i, ++digits) mantissa.push_back(token[i]);
  }
  std::string exponent;
  if (i < n && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < n && IsSign(token[i])) exponent.push_back(token[i++]);
    if (i == n || !IsDigit(token[i])) return {ModelNumber::Invalid};
    for (; i < n && IsDigit(token[i]); ++i) exponent.push_back(token[i]);
  }
  if (i != n) return {ModelNumber::Invalid};
  if (digits == 0) return {ModelNumber::Value, 0};
  const std::string text = mantissa + (exponent.empty() ? "" : "e" + exponent);
  const long double v = ParseCNumber(text);
  if (std::fabs(v) >= kHuge) return {ModelNumber::OutOfRange, v};
  return {ModelNumber::Value, v};
}

bool SameNumber(long double got, long double expected) {
  if (std::isnan(got) || std::isinf(got)) return false;
  if (std::fabs(expected) < kTiny) return std::fabs(got) < 1e-4890L;
  return std::fabs(got - expected) <= 1e-16L * std::fabs(expected);
}
