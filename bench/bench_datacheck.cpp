// SPDX-License-Identifier: GPL-3.0-or-later
// Times CheckDataFile alone, inside one process, on an existing file.
// Usage: bench_datacheck FILE [RUNS]   (default 5 runs)
// datacheck_vs_tools.py --keep leaves a generated data file to give it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "shared/datafile/datacheck.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_datacheck FILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  try {
    const double megabytes = static_cast<double>(std::filesystem::file_size(argv[1])) / 1e6;
    for (int run = 1; run <= runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      int verdict = -1;
      CheckDataFile(argv[1], verdict);
      const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
      std::printf("run %d: %.0f MB in %.3f s, %.0f MB/s, verdict %d\n", run, megabytes,
                  seconds.count(), megabytes / seconds.count(), verdict);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_datacheck: %s\n", e.what());
    return 1;
  }
  return 0;
}
