// SPDX-License-Identifier: GPL-3.0-or-later
// Times the calibration (x read back from measured y, with the interval of
// x) on 100 points of 64-character numbers at degree 5, the worst a point
// file can hold, against its anchor: the former reading, which bisected
// every root and every root of each derivative to the last bit with an exact
// rational Horner sum at each step. Both read the same values from the same
// exact fit, in turns, over several rounds; prints each side's min and
// median per calibrated value and the median of the rounds' ratios.
//
//   bench_calibration [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "polyreg/core/calibration.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/core/readpoints.h"
#include "shared/fit/exactleastsquares.h"
#include "shared/numbers/exactreal.h"
#include "shared/predict/predictionmodel.h"

namespace anchor {

using Exact = std::vector<mpq_class>;

mpq_class ValueAt(const Exact& c, long double x) {
  const mpq_class exactX = ExactValue(x);
  mpq_class value = 0;
  for (auto it = c.rbegin(); it != c.rend(); ++it) value = value * exactX + *it;
  return value;
}

Exact Derivative(const Exact& c) {
  Exact d;
  for (size_t j = 1; j < c.size(); ++j) d.push_back(c[j] * static_cast<unsigned long>(j));
  return d;
}

long double Bisect(const Exact& c, long double a, long double b) {
  const int signA = sgn(ValueAt(c, a));
  for (;;) {
    const long double mid = a + (b - a) / 2;
    if (mid <= a || mid >= b) break;
    const int signMid = sgn(ValueAt(c, mid));
    if (signMid == 0) return mid;
    (signMid == signA ? a : b) = mid;
  }
  return abs(ValueAt(c, a)) <= abs(ValueAt(c, b)) ? a : b;
}

std::vector<long double> Roots(Exact c, long double low, long double high) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
  std::vector<long double> roots;
  if (c.size() <= 1) return roots;
  std::vector<long double> ends = {low};
  for (long double turn : Roots(Derivative(c), low, high)) {
    if (turn > ends.back() && turn < high) ends.push_back(turn);
  }
  ends.push_back(high);
  auto add = [&](long double x) {
    if (roots.empty() || roots.back() != x) roots.push_back(x);
  };
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    const int signA = sgn(ValueAt(c, ends[i])), signB = sgn(ValueAt(c, ends[i + 1]));
    if (signA == 0) add(ends[i]);
    if (signA != 0 && signB != 0 && signA != signB) add(Bisect(c, ends[i], ends[i + 1]));
    if (signB == 0) add(ends[i + 1]);
  }
  return roots;
}

// The former reading of one y: the roots of the exact curve less y, then
// the crossings of the band, each bisected to the last bit.
size_t Read(const FitGoodness& fit, long double low, long double high, long double y) {
  const ExactModel model = ModelOf(fit);
  Exact shifted = model.Coefficients;
  shifted[0] -= ExactValue(y);
  const std::vector<long double> roots = Roots(shifted, low, high);
  const size_t p = model.Parameters();
  Exact g(2 * p - 1, 0);
  for (size_t i = 0; i < p; ++i) {
    for (size_t j = 0; j < p; ++j) g[i + j] += shifted[i] * shifted[j];
  }
  const mpq_class scale = ExactValue(*fit.TQuantile) * ExactValue(*fit.StandardError);
  for (size_t i = 0; i < p; ++i) {
    for (size_t j = 0; j < p; ++j) {
      g[i + j] -= scale * scale *
                  fit.Exact->InverseNormal(static_cast<int32_t>(i), static_cast<int32_t>(j));
    }
  }
  g[0] -= scale * scale;
  return roots.size() + Roots(g, low, high).size();
}

}  // namespace anchor

namespace {

using Clock = std::chrono::steady_clock;

// A number of exactly 64 characters near value, its last digits from seed.
std::string LongNumber(long double value, unsigned& seed) {
  char text[80];
  std::snprintf(text, sizeof text, "%.20Lf", value);
  std::string digits = text;
  while (digits.size() < 64) {
    seed = seed * 1103515245u + 12345u;
    digits += static_cast<char>('0' + (seed >> 16) % 10);
  }
  return digits.substr(0, 64);
}

// 100 points of a noisy curve through x = 0 .. 10, both numbers 64
// characters long, fitted at degree 5.
FitGoodness LongNumberFit(PolyState& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string file = (folder / "bench_calibration.dat").string();
  std::ofstream out(file);
  unsigned seed = 5;
  for (int i = 0; i < 100; ++i) {
    const long double x = i * 0.1L;
    const long double noise = static_cast<long double>((seed >> 8) % 1000) / 10000 - 0.05L;
    const long double y = 2 + 0.8L * x - 0.05L * x * x + 1e-4L * x * x * x + noise;
    out << LongNumber(x, seed) << " " << LongNumber(y, seed) << "\r\n";
  }
  out.close();
  ReadPoints(file, state.PointCount, state.XData, state.YData, state.XText, state.YText);
  const std::string report = (folder / "bench_calibration_reg1.dat").string();
  const std::string table = (folder / "bench_calibration_reg2.dat").string();
  FitPolynomial(state, 5, state.PointCount, state.XData, state.YData, report, table);
  for (const std::string& name : {file, report, table}) std::filesystem::remove(name);
  return ComputeDegreeStatistics(state, 5);
}

double MillisecondsPerValue(const std::function<void()>& read, size_t values) {
  const auto start = Clock::now();
  read();
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  return elapsed.count() / static_cast<double>(values);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
  const auto state = std::make_unique<PolyState>();
  const FitGoodness fit = LongNumberFit(*state);
  const InputRange range = PointRange(*state);
  // Inside the curve's span (one x each), beyond it (none) and near its ends.
  const std::string list = "2.5,3.5,4.5,5.5,6.5,7.5,2.05,9.75,10,1.5";
  const ValueRows ys = ReadValueList(list);
  const size_t values = ys.Rows.size();
  std::vector<double> current, former, ratios;
  for (int r = 0; r < rounds; ++r) {
    auto now = [&] { ReadCalibration(fit, range, ys, 1); };
    auto before = [&] {
      for (const auto& y : ys.Rows) anchor::Read(fit, range.Low, range.High, y.front());
    };
    double a = 0, b = 0;
    if (r % 2 == 0) {
      a = MillisecondsPerValue(now, values);
      b = MillisecondsPerValue(before, values);
    } else {
      b = MillisecondsPerValue(before, values);
      a = MillisecondsPerValue(now, values);
    }
    current.push_back(a);
    former.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("calibration, 100 points of 64-character numbers, degree 5, %zu values, %d rounds\n",
              values, rounds);
  std::printf("| reading | min per value | median per value |\n|---|---:|---:|\n");
  std::printf("| CalibrationCurve | %.3f ms | %.3f ms |\n",
              *std::min_element(current.begin(), current.end()), Median(current));
  std::printf("| anchor: the former bisection | %.1f ms | %.1f ms |\n",
              *std::min_element(former.begin(), former.end()), Median(former));
  std::printf("median ratio current / anchor: %.4f\n", Median(ratios));
  return 0;
}
