// SPDX-License-Identifier: GPL-3.0-or-later
// Times FitPolynomial on 100 points at degree 5, the two files included,
// in a temporary folder. Prints the mean time of one fit in microseconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "polyreg/core/fitpolynomial.h"

namespace fs = std::filesystem;

int main() try {
  std::string pattern = (fs::temp_directory_path() / "bench-polyfit-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  fs::current_path(pattern);

  PolyState state;
  state.PointCount = 100;
  for (int i = 1; i <= 100; ++i) {
    const long double x = (i - 50) / 10.0L;
    state.XData[i] = x;
    state.YData[i] = 3 - x + 0.5L * x * x + 0.01L * x * x * x * x * x + (i % 7) / 10.0L;
  }

  const int iterations = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < iterations; ++run) {
    FitPolynomial(state, 5, state.PointCount, state.XData, state.YData, kPolyReportFile,
                  kPolyTableFile);
  }
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  std::printf("FitPolynomial, 100 points, degree 5: %.2f us per fit (%d fits)\n",
              elapsed.count() / iterations, iterations);

  fs::current_path(fs::temp_directory_path());
  fs::remove_all(pattern);
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "bench_polyfit: %s\n", e.what());
  return 1;
}
