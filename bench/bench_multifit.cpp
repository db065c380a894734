// SPDX-License-Identifier: GPL-3.0-or-later
// Times FitMultiple on 50 determinations with 20 inputs, both files
// included, in a scratch folder, and the normal equations with their
// solution alone. Prints microseconds per fit.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/multistate.h"
#include "multireg/core/normalsystem.h"
#include "shared/fit/solver.h"

namespace {

// Integer inputs from a fixed pseudo-random sequence and an output that is
// close to, not exactly, linear in them.
void FillSelection(MultiState& state) {
  state.InputCount = 20;
  state.RowCount = 50;
  unsigned seed = 2024;
  for (int j = 1; j <= state.RowCount; ++j) {
    double y = 3.5 + 0.01 * (j % 7);
    for (int i = 1; i <= state.InputCount; ++i) {
      seed = seed * 1103515245u + 12345u;
      const double x = (seed >> 16) % 97 + 1;
      state.WorkMatrix(i, j) = x;
      y += 0.5 * i * x;
    }
    state.OutputColumn[j] = y;
  }
}

void FitWithFiles(MultiState& state) {
  FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
              state.Coefficients, state.ResidualSumSquares, kMultiReportFile, kMultiTableFile);
}

void SolveOnly(MultiState& state) {
  MultiMatrix A;
  MultiVector b;
  BuildNormalSystem(state.WorkMatrix, state.OutputColumn, state.InputCount, state.RowCount, A, b);
  SolveSystem(A, b, state.InputCount + 1, state.Coefficients);
}

template <class Step>
double MicrosecondsPer(Step step, MultiState& state, int runs) {
  for (int n = 0; n < runs / 10; ++n) step(state);  // warm up
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < runs; ++n) step(state);
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  return elapsed.count() / runs;
}

}  // namespace

int main() try {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-multifit-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  std::filesystem::current_path(pattern);

  MultiState state;
  FillSelection(state);
  const int runs = 2000;
  std::printf("50 determinations x 20 inputs, %d runs\n", runs);
  std::printf("  FitMultiple with both files:      %8.1f us per fit\n",
              MicrosecondsPer(FitWithFiles, state, runs));
  std::printf("  normal equations and solver only: %8.1f us per fit\n",
              MicrosecondsPer(SolveOnly, state, runs));

  std::filesystem::current_path(previous);
  std::filesystem::remove_all(pattern);
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "bench_multifit: %s\n", e.what());
  return 1;
}
