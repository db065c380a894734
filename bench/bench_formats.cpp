// SPDX-License-Identifier: GPL-3.0-or-later
// Times the number forms on values like those of the report files (full
// 64-bit mantissas between 1e-6 and 1e6), on small ones and on values of
// every magnitude. Prints nanoseconds per formatted value, the best of
// five passes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "shared/numbers/numberformats.h"

namespace {

// Values of 10^low to 10^high, with full mantissas as computed results have.
std::vector<long double> Quotients(int low, int high) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> exponent(low, high);
  std::vector<long double> values;
  for (int i = 0; i < 1000; ++i) {
    long double v = std::pow(10.0L, exponent(random)) / 3;
    values.push_back(i % 2 ? -v : v);
  }
  return values;
}

std::vector<long double> EveryMagnitude() {
  std::mt19937_64 random(2);
  std::uniform_int_distribution<int> exponent(-16400, 16300);
  std::vector<long double> values;
  values.reserve(1000);
  for (int i = 0; i < 1000; ++i)
    values.push_back(std::ldexp(static_cast<long double>(random() | 1ULL << 63), exponent(random)));
  return values;
}

// The best of five passes: other work on the machine only ever adds time.
// The text lengths are summed so that the calls are not optimised away.
template <class Format>
void Time(const char* name, const std::vector<long double>& values, int rounds, Format format) {
  size_t length = 0;
  double best = 0;
  for (int pass = 0; pass < 5; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
      for (long double v : values) length += format(v).size();
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    const double perValue = elapsed.count() / (rounds * static_cast<double>(values.size()));
    if (pass == 0 || perValue < best) best = perValue;
  }
  std::printf("  %-22s %8.1f ns per value (%zu characters)\n", name, best, length / 5);
}

void TimeAll(const char* title, const std::vector<long double>& values, int rounds) {
  std::printf("%s\n", title);
  Time("FormatRealWidth(v, 16)", values, rounds,
       [](long double v) { return FormatRealWidth(v, 16); });
  Time("FormatReal(v)", values, rounds, [](long double v) { return FormatReal(v); });
  Time("FormatFixed(v, 8, 2)", values, rounds, [](long double v) { return FormatFixed(v, 8, 2); });
  Time("FormatGeneral(v)", values, rounds, [](long double v) { return FormatGeneral(v); });
}

}  // namespace

int main() {
  TimeAll("Values between 1e-6 and 1e6:", Quotients(-6, 6), 40);
  TimeAll("Values between 1e-30 and 1e-10:", Quotients(-30, -10), 10);
  TimeAll("Values of every magnitude:", EveryMagnitude(), 2);
  return 0;
}
