// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/decimaldigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "shared/base/runerrors.h"

namespace {

// A finite value's magnitude as mantissa * 2^exponent with an odd mantissa
// (mantissa 0 for zero).
struct BinaryValue {
  uint64_t mantissa = 0;
  int exponent = 0;
};

// The x87 extended format in memory: the 64-bit significand, integer bit
// included, then the sign and the exponent biased by 16383. Reading it
// directly is several times faster than frexp and a conversion.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::endian::native == std::endian::little,
              "x87 extended format expected");

BinaryValue Decompose(long double value) {
  if (!std::isfinite(value)) throw InvalidOpError();
  uint64_t significand = 0;
  uint16_t signAndExponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
  BinaryValue b;
  if (significand == 0) return b;
  // Subnormals have the exponent field 0 but the scale of field 1.
  const int biased = std::max(signAndExponent & 0x7fff, 1);
  const int zeros = std::countr_zero(significand);
  b.mantissa = significand >> zeros;
  b.exponent = biased - 16383 - 63 + zeros;
  return b;
}

constexpr uint32_t kLimbBase = 1000000000;  // nine decimal digits a limb

// "00" to "99": digits are written two at a time, which halves the chain of
// dependent divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes v < 10^9 as exactly nine digits, ending just before `end`; returns
// the first of them.
char* WriteNineDigits(uint32_t v, char* end) {
  for (int k = 0; k < 4; ++k, v /= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (v % 100)], 2);
  }
  *--end = static_cast<char>('0' + v);
  return end;
}

// A factor of up to 16 limbs keeps every column sum of a product below 2^64:
// 16 * (10^9 - 1)^2 plus the carry is less than 1.84 * 10^19.
constexpr size_t kMaxFactorLimbs = 16;
// Powers of 2 and 5 that still fit in 16 limbs (144 digits): 2^k has
// floor(k log10 2) + 1 digits, and 0.30103 and 0.69898 are just above
// log10 2 and log10 5.
constexpr int kTwoChunk = 470;
constexpr int kFiveChunk = 200;
static_assert(kTwoChunk * 30103 / 100000 + 1 <= 9 * kMaxFactorLimbs);
static_assert(kFiveChunk * 69898 / 100000 + 1 <= 9 * kMaxFactorLimbs);
// The largest powers of 2 and 5 below 2^32: a limb times one of them, plus
// a carry, stays below 2^64.
constexpr int kTwoStep = 31;
constexpr int kFiveStep = 13;

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(uint64_t v) {
    do {
      limbs_.push_back(static_cast<uint32_t>(v % kLimbBase));
      v /= kLimbBase;
    } while (v != 0);
  }

  void MultiplyByPowerOfTwo(int exponent) {
    static const BigDecimal chunk = Power(2, kTwoChunk);
    MultiplyByPower(chunk, kTwoChunk, 2, kTwoStep, exponent);
  }

  void MultiplyByPowerOfFive(int exponent) {
    static const BigDecimal chunk = Power(5, kFiveChunk);
    MultiplyByPower(chunk, kFiveChunk, 5, kFiveStep, exponent);
  }

  std::string ToString() const {
    std::string text(9 * limbs_.size(), '0');
    char* end = text.data() + text.size();
    for (uint32_t limb : limbs_) end = WriteNineDigits(limb, end);
    text.erase(0, text.find_first_not_of('0'));
    return text;
  }

 private:
  static BigDecimal Power(uint32_t base, int exponent) {
    BigDecimal p(1);
    for (; exponent > 0; --exponent) p.MultiplySmall(base);
    return p;
  }

  // this *= base^exponent: whole chunks (chunk = base^chunkExponent) by
  // limb products, the rest by factors below 2^32 (base^step at most).
  void MultiplyByPower(const BigDecimal& chunk, int chunkExponent, uint32_t base, int step,
                       int exponent) {
    for (; exponent >= chunkExponent; exponent -= chunkExponent) Multiply(chunk);
    for (; exponent > 0; exponent -= step) {
      uint32_t factor = 1;
      for (int k = std::min(step, exponent); k > 0; --k) factor *= base;
      MultiplySmall(factor);
    }
  }

  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      uint64_t t = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(t % kLimbBase);
      carry = t / kLimbBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<uint32_t>(carry % kLimbBase));
      carry /= kLimbBase;
    }
  }

  // Schoolbook product with a factor of at most kMaxFactorLimbs limbs; the
  // result goes to scratch_ and is swapped in, so its storage is reused.
  void Multiply(const BigDecimal& factor) {
    const std::vector<uint32_t>& f = factor.limbs_;
    scratch_.resize(limbs_.size() + f.size());
    uint64_t carry = 0;
    for (size_t i = 0; i < scratch_.size(); ++i) {
      uint64_t t = carry;
      const size_t first = i >= limbs_.size() ? i - limbs_.size() + 1 : 0;
      const size_t last = std::min(i, f.size() - 1);
      for (size_t m = first; m <= last; ++m) t += static_cast<uint64_t>(limbs_[i - m]) * f[m];
      scratch_[i] = static_cast<uint32_t>(t % kLimbBase);
      carry = t / kLimbBase;
    }
    while (scratch_.size() > 1 && scratch_.back() == 0) scratch_.pop_back();
    limbs_.swap(scratch_);
  }

  std::vector<uint32_t> limbs_;
  std::vector<uint32_t> scratch_;
};

DecimalDigits ExpandExactly(BinaryValue b) {
  BigDecimal n(b.mantissa);
  int decimalShift = 0;  // value = n / 10^decimalShift
  if (b.exponent > 0) {
    n.MultiplyByPowerOfTwo(b.exponent);
  } else {
    // mantissa * 2^-k = mantissa * 5^k / 10^k
    n.MultiplyByPowerOfFive(-b.exponent);
    decimalShift = -b.exponent;
  }
  DecimalDigits d;
  d.digits = n.ToString();
  d.pointPos = static_cast<int>(d.digits.size()) - decimalShift;
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

using Uint128 = unsigned __int128;

// 5^k up to the largest power below 2^64: a 64-bit mantissa times any of
// them fits in 128 bits.
constexpr int kMaxFivePower = 27;
constexpr std::array<uint64_t, kMaxFivePower + 1> kPowersOfFive = [] {
  std::array<uint64_t, kMaxFivePower + 1> p{};
  p[0] = 1;
  for (int k = 1; k <= kMaxFivePower; ++k) p[k] = p[k - 1] * 5;
  return p;
}();
constexpr uint64_t kTenTo18 = 1000000000000000000ULL;
static_assert(kLeadingDigits == 19, "an integer part of 10^18 or more has kLeadingDigits digits");

// Writes the digits of n > 0, ending just before `end`, in nine-digit
// groups (up to 45 characters); returns the first digit. 128-bit divisions
// are slow: at most two of them split n into 64-bit parts.
char* WriteDigits(Uint128 n, char* end) {
  while (n > UINT64_MAX) {
    const uint64_t part = static_cast<uint64_t>(n % kTenTo18);
    n /= kTenTo18;
    end = WriteNineDigits(static_cast<uint32_t>(part % kLimbBase), end);
    end = WriteNineDigits(static_cast<uint32_t>(part / kLimbBase), end);
  }
  for (uint64_t rest = static_cast<uint64_t>(n); rest != 0; rest /= kLimbBase)
    end = WriteNineDigits(static_cast<uint32_t>(rest % kLimbBase), end);
  while (*end == '0') ++end;
  return end;
}

// LeadingDecimal in 128-bit integers. value * 10^decimals (decimals 0 for
// integers, else up to kMaxFivePower) is mantissa * 5^decimals / 2^shift,
// which splits exactly into an integer part and a fraction. Fails, leaving
// the big-integer path to decide, when the integer part would not fit, or
// when the fraction is not zero and the integer part has too few digits to
// be the kLeadingDigits exact ones.
bool FastLeadingDecimal(BinaryValue b, DecimalDigits& d) {
  Uint128 whole = 0;
  int decimals = 0;
  bool fraction = false;
  if (b.exponent >= 0) {
    if (std::bit_width(b.mantissa) + b.exponent > 128) return false;
    whole = static_cast<Uint128>(b.mantissa) << b.exponent;
  } else {
    decimals = std::min(-b.exponent, kMaxFivePower);
    const int shift = -b.exponent - decimals;
    if (shift >= 128) return false;
    const Uint128 scaled = static_cast<Uint128>(b.mantissa) * kPowersOfFive[decimals];
    whole = scaled >> shift;
    fraction = (scaled & ((static_cast<Uint128>(1) << shift) - 1)) != 0;
    if (fraction && whole < kTenTo18) return false;
  }
  char buffer[46];  // five nine-digit groups, then the "1" for the fraction
  char* end = buffer + 45;
  char* begin = WriteDigits(whole, end);
  d.pointPos = static_cast<int>(end - begin) - decimals;
  if (fraction) {
    *end++ = '1';
  } else {
    while (end[-1] == '0') --end;
  }
  d.digits.assign(begin, end);
  return true;
}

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
  const BinaryValue b = Decompose(value);
  return b.mantissa == 0 ? DecimalDigits{} : ExpandExactly(b);
}

DecimalDigits LeadingDecimal(long double value) {
  const BinaryValue b = Decompose(value);
  DecimalDigits d;
  if (b.mantissa == 0 || FastLeadingDecimal(b, d)) return d;
  // The whole expansion starts with the digits asked for.
  return ExpandExactly(b);
}

void RoundTiesToEven(DecimalDigits& d, int keep) {
  Round(d, keep, true);
}

void RoundHalfUp(DecimalDigits& d, int keep) {
  Round(d, keep, false);
}
