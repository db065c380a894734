// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics (ComputeDiagnostics) of 50 rows with 20 inputs, the
// largest selection multireg takes, against the exact statistics they
// follow (EvaluateFit), with 6-digit numbers and with 64-character ones,
// in milliseconds per fit. The whole --json run with and without
// --diagnostics is compared by side_by_side.py --only diagnostics.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shared/diagnose/regressiondiagnostics.h"
#include "shared/fit/leastsquares.h"
#include "shared/numbers/exactnumber.h"
#include "shared/numbers/realtoken.h"

namespace {

constexpr int kRows = 50;
constexpr int kInputs = 20;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A number of the given count of digits, about 100 to 999, from a seed.
std::string Token(unsigned& seed, int digits) {
  seed = seed * 1103515245u + 12345u;
  std::string text = std::to_string(100 + (seed >> 16) % 900) + ".";
  for (int i = 3; i < digits; ++i) {
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>('0' + (seed >> 16) % 10);
  }
  return text;
}

// Rows of the output, then the inputs.
std::vector<std::vector<std::string>> Table(int digits) {
  unsigned seed = 2024;
  std::vector<std::vector<std::string>> rows(kRows);
  for (auto& row : rows) {
    for (int c = 0; c <= kInputs; ++c) row.push_back(Token(seed, digits));
  }
  return rows;
}

LeastSquaresDesign Design(const std::vector<std::vector<std::string>>& table) {
  LeastSquaresDesign d;
  d.rows = kRows;
  d.cols = kInputs + 1;
  d.printedDigits = 15;
  for (const auto& row : table) {
    long double value = 0;
    d.exactX.push_back(1);
    d.x.push_back(1);
    for (int c = 1; c <= kInputs; ++c) {
      ParseRealToken(row[c], value);
      d.exactX.push_back(ExactDataValue(row[c], value));
      d.x.push_back(value);
    }
    ParseRealToken(row[0], value);
    d.exactY.push_back(ExactDataValue(row[0], value));
    d.y.push_back(value);
  }
  d.b.assign(d.cols, 1);
  return d;
}

void TimeInProcess(const char* name, int digits) {
  const LeastSquaresDesign d = Design(Table(digits));
  const int repeats = 20;
  double fit = 0;
  double diagnostics = 0;
  for (int r = 0; r < repeats; ++r) {
    const auto start = Clock::now();
    const FitGoodness g = EvaluateFit(d);
    const auto middle = Clock::now();
    const FitDiagnostics result = ComputeDiagnostics(g);
    const auto end = Clock::now();
    if (result.Rows.size() != static_cast<size_t>(kRows)) std::exit(1);
    fit += Milliseconds(middle - start);
    diagnostics += Milliseconds(end - middle);
  }
  std::printf("%-34s statistics %7.2f ms, diagnostics %7.2f ms, ratio %.3f\n", name, fit / repeats,
              diagnostics / repeats, diagnostics / fit);
}

}  // namespace

int main() {
  TimeInProcess("in the process, 6 digits", 6);
  TimeInProcess("in the process, 64 characters", 64);
  return 0;
}
