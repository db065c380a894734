#include "decimaldigits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "runerrors.h"

namespace {

constexpr uint32_t kLimbBase = 1000000000;  // nine decimal digits a limb
// A factor of up to 16 limbs keeps every column sum of a product below 2^64:
// 16 * (10^9 - 1)^2 plus the carry is less than 1.84 * 10^19.
constexpr size_t kMaxFactorLimbs = 16;
// Powers of 2 and 5 that still fit in 16 limbs (144 digits).
constexpr int kTwoChunk = 470;
constexpr int kFiveChunk = 200;

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(uint64_t v) {
    do {
      limbs_.push_back(static_cast<uint32_t>(v % kLimbBase));
      v /= kLimbBase;
    } while (v != 0);
  }

  // this *= base^exponent, in steps of at most kMaxFactorLimbs limbs.
  void MultiplyByPower(uint32_t base, int chunk, int exponent) {
    if (exponent >= chunk) {
      const BigDecimal step = Power(base, chunk);
      for (; exponent >= chunk; exponent -= chunk) Multiply(step);
    }
    Multiply(Power(base, exponent));
  }

  std::string ToString() const {
    std::string text = std::to_string(limbs_.back());
    char part[10];
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      std::snprintf(part, sizeof part, "%09u", static_cast<unsigned>(limbs_[i]));
      text += part;
    }
    return text;
  }

 private:
  static BigDecimal Power(uint32_t base, int exponent) {
    BigDecimal p(1);
    for (; exponent > 0; --exponent) p.MultiplySmall(base);
    return p;
  }

  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      uint64_t t = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(t % kLimbBase);
      carry = t / kLimbBase;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }

  // Schoolbook product with a factor of at most kMaxFactorLimbs limbs.
  void Multiply(const BigDecimal& factor) {
    const std::vector<uint32_t>& f = factor.limbs_;
    std::vector<uint32_t> result(limbs_.size() + f.size());
    uint64_t carry = 0;
    for (size_t i = 0; i < result.size(); ++i) {
      uint64_t t = carry;
      const size_t first = i >= limbs_.size() ? i - limbs_.size() + 1 : 0;
      const size_t last = std::min(i, f.size() - 1);
      for (size_t m = first; m <= last; ++m) t += static_cast<uint64_t>(limbs_[i - m]) * f[m];
      result[i] = static_cast<uint32_t>(t % kLimbBase);
      carry = t / kLimbBase;
    }
    while (result.size() > 1 && result.back() == 0) result.pop_back();
    limbs_ = std::move(result);
  }

  std::vector<uint32_t> limbs_;
};

void Round(DecimalDigits& d, int keep, bool tiesToEven) {
  const int size = static_cast<int>(d.digits.size());
  if (keep >= size) return;
  if (keep < 0) {
    d = DecimalDigits{};
    return;
  }
  const char next = d.digits[keep];
  bool up = next > '5';
  if (next == '5') {
    // Without trailing zeros, anything after the 5 makes it more than half.
    bool exactHalf = size == keep + 1;
    bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    up = !tiesToEven || !exactHalf || lastOdd;
  }
  d.digits.resize(keep);
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits.push_back('1');
      ++d.pointPos;
    } else {
      ++d.digits.back();
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
}

}  // namespace

DecimalDigits ExactDecimal(long double value) {
  if (!std::isfinite(value)) throw InvalidOpError();
  DecimalDigits d;
  if (value == 0) return d;
  int binaryExponent = 0;
  long double fraction = std::frexp(std::fabs(value), &binaryExponent);
  // The 64-bit mantissa as an integer: value = mantissa * 2^binaryExponent.
  uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
  binaryExponent -= 64;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++binaryExponent;
  }
  BigDecimal n(mantissa);
  int decimalShift = 0;  // value = n / 10^decimalShift
  if (binaryExponent > 0) {
    n.MultiplyByPower(2, kTwoChunk, binaryExponent);
  } else {
    // mantissa * 2^-k = mantissa * 5^k / 10^k
    n.MultiplyByPower(5, kFiveChunk, -binaryExponent);
    decimalShift = -binaryExponent;
  }
  d.digits = n.ToString();
  d.pointPos = static_cast<int>(d.digits.size()) - decimalShift;
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

void RoundTiesToEven(DecimalDigits& d, int keep) {
  Round(d, keep, true);
}

void RoundHalfUp(DecimalDigits& d, int keep) {
  Round(d, keep, false);
}
