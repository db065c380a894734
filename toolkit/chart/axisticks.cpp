// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart/axisticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// The margin at each end of the data, as a part of its span.
constexpr long double kMargin = 0.03L;
// A lone value's range reaches a tenth of the value to either side; a
// lone zero (all residuals of an exact fit, say) has no size to take a
// tenth of, and gets one unit either side.
constexpr long double kLoneMargin = 0.1L;
constexpr long double kLoneZeroMargin = 1;
// The smallest span shown, relative to the values' magnitude: about 450000
// doubles wide, so that ticks a fifth of it apart fall on doubles far
// apart, and labels need 11 digits or so. The chart takes two ranges that
// agree to 12 digits for the same one and would keep showing the old.
constexpr long double kMinRelativeSpan = 1e-10L;
// And in absolute terms, for values near zero: well inside the normal
// doubles, so that positions on the chart keep their full precision.
constexpr long double kMinAbsoluteSpan = std::numeric_limits<double>::min() * 1e4L;
// Plain decimals up to this length; longer ones give way to powers of ten
// where those are shorter.
constexpr std::size_t kLongPlainLabel = 10;

long double PowerOfTen(int exponent) {
  return std::pow(10.0L, static_cast<long double>(exponent));
}

// N x 10^exponent, rounded once.
long double Scaled(std::int64_t n, int exponent) {
  const long double whole = static_cast<long double>(n);
  return exponent >= 0 ? whole * PowerOfTen(exponent) : whole / PowerOfTen(-exponent);
}

std::string Digits(std::int64_t n) {
  return std::to_string(n < 0 ? -n : n);
}

void StripTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// N x 10^exponent as a plain decimal: "-0.0025", "1700000000".
std::string PlainLabel(std::int64_t n, int exponent, char separator) {
  if (n == 0) return "0";
  std::string digits = Digits(n);
  std::string text;
  if (exponent >= 0) {
    text = digits + std::string(static_cast<std::size_t>(exponent), '0');
  } else {
    const std::size_t decimals = static_cast<std::size_t>(-exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    std::string fraction = digits.substr(digits.size() - decimals);
    text = digits.substr(0, digits.size() - decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += separator + fraction;
  }
  return (n < 0 ? "-" : "") + text;
}

// N x 10^exponent with a power of ten: "-2.5e-9", "1e300".
std::string ScientificLabel(std::int64_t n, int exponent, char separator) {
  if (n == 0) return "0";
  std::string digits = Digits(n);
  const int length = static_cast<int>(digits.size());
  StripTrailingZeros(digits);
  const int power = exponent + length - 1;
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += separator + digits.substr(1);
  return (n < 0 ? "-" : "") + text + "e" + std::to_string(power);
}

// The multiples of m x 10^exponent inside the range, as the first and the
// last multiplier k; none where k would not fit 62 bits.
struct TickRun {
  std::int64_t first;
  std::int64_t last;
  std::int64_t Count() const { return last - first + 1; }
};

TickRun RunOf(AxisRange range, int m, int exponent) {
  const long double step = m * PowerOfTen(exponent);
  const long double first = std::ceil(range.low / step);
  const long double last = std::floor(range.high / step);
  constexpr long double kWidest = 4e18L;
  if (!(std::fabs(first) < kWidest && std::fabs(last) < kWidest)) return {1, 0};
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

}  // namespace

AxisRange ZoomRange(long double low, long double high) {
  if (high < low) std::swap(low, high);
  const long double magnitude = std::max(std::fabs(low), std::fabs(high));
  const long double smallest = std::max(magnitude * kMinRelativeSpan, kMinAbsoluteSpan);
  if (high - low >= smallest) return {low, high};
  const long double centre = low / 2 + high / 2;
  return {centre - smallest / 2, centre + smallest / 2};
}

AxisRange DataRange(long double low, long double high) {
  if (high < low) std::swap(low, high);
  long double margin = (high - low) * kMargin;
  if (margin == 0) margin = low == 0 ? kLoneZeroMargin : std::fabs(low) * kLoneMargin;
  return ZoomRange(low - margin, high + margin);
}

std::vector<AxisTick> NiceTicks(AxisRange range, int count, char decimalSeparator) {
  count = std::max(count, 2);
  const long double span = range.high - range.low;
  if (!(span > 0) || !std::isfinite(span)) return {};
  // Of the candidates around the step that gives `count` ticks, the one
  // with the most ticks up to `count`, the wider step on a tie; where
  // none of them has two, the one with the fewest ticks above `count`.
  const int around = static_cast<int>(std::floor(std::log10(span / count)));
  int bestM = 0, bestExponent = 0;
  std::int64_t bestTicks = 0;
  int overM = 0, overExponent = 0;
  std::int64_t overTicks = std::numeric_limits<std::int64_t>::max();
  for (int exponent = around + 1; exponent >= around - 1; --exponent) {
    // The steps 5, 2.5, 2 and 1 times 10^exponent, widest first.
    for (const auto& [m, e] : {std::pair{5, exponent}, std::pair{25, exponent - 1},
                               std::pair{2, exponent}, std::pair{1, exponent}}) {
      const std::int64_t ticks = RunOf(range, m, e).Count();
      if (ticks > bestTicks && ticks <= count) {
        bestTicks = ticks;
        bestM = m;
        bestExponent = e;
      } else if (ticks > count && ticks < overTicks) {
        overTicks = ticks;
        overM = m;
        overExponent = e;
      }
    }
  }
  if (bestTicks < 2 && overTicks <= 2 * count + 1) {
    bestM = overM;
    bestExponent = overExponent;
  }
  if (bestM == 0) return {};
  const TickRun run = RunOf(range, bestM, bestExponent);
  if (run.Count() < 1 || run.Count() > 2 * count + 1) return {};

  std::vector<AxisTick> ticks;
  std::size_t longestPlain = 0, longestScientific = 0;
  for (std::int64_t k = run.first; k <= run.last; ++k) {
    const std::int64_t n = k * bestM;
    AxisTick tick{Scaled(n, bestExponent), PlainLabel(n, bestExponent, decimalSeparator)};
    longestPlain = std::max(longestPlain, tick.label.size());
    longestScientific =
        std::max(longestScientific, ScientificLabel(n, bestExponent, decimalSeparator).size());
    ticks.push_back(tick);
  }
  if (longestPlain > kLongPlainLabel && longestPlain > longestScientific) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const std::int64_t n = (run.first + static_cast<std::int64_t>(i)) * bestM;
      ticks[i].label = ScientificLabel(n, bestExponent, decimalSeparator);
    }
  }
  return ticks;
}
