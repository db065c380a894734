// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/diagnose/shapirowilk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shared/fit/distributions.h"
#include "shared/numbers/exactreal.h"

namespace {

constexpr const char* kTooFewText = "n/a: testul Shapiro-Wilk cere cel putin 3 valori";
constexpr const char* kTooManyText = "n/a: testul Shapiro-Wilk ia cel mult 5000 de valori";
constexpr const char* kAllEqualText = "n/a: toate reziduurile sunt egale";
constexpr const char* kBeyondText = "p: W este sub domeniul aproximarii lui Royston (p practic 0)";

// c[0] + c[1]·x + c[2]·x² + ...
long double Polynomial(std::initializer_list<long double> c, long double x) {
  long double value = 0;
  for (auto it = std::rbegin(c); it != std::rend(c); ++it) value = value * x + *it;
  return value;
}

// The coefficients of the [n/2] largest values, a_1 for the largest; those
// of the smallest are their negatives.
std::vector<long double> RoystonCoefficients(int32_t n) {
  const int32_t half = n / 2;
  std::vector<long double> a(half);
  if (n == 3) {
    a[0] = std::sqrt(0.5L);
    return a;
  }
  // The normal scores of the largest values, m[0] the largest.
  std::vector<long double> m(half);
  long double squares = 0;
  for (int32_t i = 0; i < half; ++i) {
    m[i] = -*NormalQuantile((i + 1 - 0.375L) / (n + 0.25L));
    squares += m[i] * m[i];
  }
  squares *= 2;
  const long double root = std::sqrt(squares);
  const long double u = 1 / std::sqrt(static_cast<long double>(n));
  a[0] = m[0] / root + Polynomial({0, 0.221157L, -0.147981L, -2.071190L, 4.434685L, -2.706056L}, u);
  int32_t scaledFrom = 1;
  long double rest = squares - 2 * m[0] * m[0];
  long double restA = 1 - 2 * a[0] * a[0];
  if (n > 5) {
    a[1] =
        m[1] / root + Polynomial({0, 0.042981L, -0.293762L, -1.752461L, 5.682633L, -3.582633L}, u);
    scaledFrom = 2;
    rest -= 2 * m[1] * m[1];
    restA -= 2 * a[1] * a[1];
  }
  const long double factor = std::sqrt(rest / restA);
  for (int32_t i = scaledFrom; i < half; ++i) a[i] = m[i] / factor;
  return a;
}

// The p-value of W, from ln(1 - W) normalised as Royston gives it.
ShapiroWilkTest PValueOf(int32_t n, long double w, long double oneMinusW) {
  ShapiroWilkTest test{w, std::nullopt, ""};
  constexpr long double pi = std::numbers::pi_v<long double>;
  if (n == 3) {
    test.PValue = std::max(0.0L, 6 / pi * (std::asin(std::sqrt(w)) - pi / 3));
    return test;
  }
  long double y = std::log(oneMinusW);
  long double mean;
  long double deviation;
  if (n <= 11) {
    const long double gamma = Polynomial({-2.273L, 0.459L}, n);
    if (y >= gamma) {
      test.Undefined = kBeyondText;
      return test;
    }
    y = -std::log(gamma - y);
    mean = Polynomial({0.5440L, -0.39978L, 0.025054L, -6.714e-4L}, n);
    deviation = std::exp(Polynomial({1.3822L, -0.77857L, 0.062767L, -0.0020322L}, n));
  } else {
    const long double logN = std::log(static_cast<long double>(n));
    mean = Polynomial({-1.5861L, -0.31082L, -0.083751L, 0.0038915L}, logN);
    deviation = std::exp(Polynomial({-0.4803L, -0.082676L, 0.0030302L}, logN));
  }
  test.PValue = UpperNormalProbability((y - mean) / deviation);
  return test;
}

}  // namespace

ShapiroWilkTest ShapiroWilk(std::vector<mpq_class> values) {
  const auto n = static_cast<int32_t>(values.size());
  if (n < kShapiroWilkLeast) return {std::nullopt, std::nullopt, kTooFewText};
  if (n > kShapiroWilkMost) return {std::nullopt, std::nullopt, kTooManyText};
  std::sort(values.begin(), values.end());
  mpq_class mean = 0;
  for (const mpq_class& v : values) mean += v;
  mean /= n;
  mpq_class squares = 0;
  for (const mpq_class& v : values) squares += (v - mean) * (v - mean);
  if (squares == 0) return {std::nullopt, std::nullopt, kAllEqualText};
  const std::vector<long double> a = RoystonCoefficients(n);
  mpq_class sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += ExactValue(a[i]) * (values[n - 1 - i] - values[i]);
  // Σ a² is 1 only to the coefficients' rounding: W = 1 stands for a
  // perfect line of the ordered values on their scores.
  const mpq_class w = std::min(mpq_class(sum * sum / squares), mpq_class(1));
  if (w == 1) return {1.0L, 1.0L, ""};
  return PValueOf(n, RoundToLongDouble(w), RoundToLongDouble(1 - w));
}
