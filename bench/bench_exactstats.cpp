// SPDX-License-Identifier: GPL-3.0-or-later
// Times the exact statistics on the largest problems the windows accept,
// with numbers of 6 digits and of 64 characters (the worst a data file can
// hold): 100 points at degree 5 (EvaluateFit), and 50 rows with 2 to 20
// inputs as regfit multi --json works them out: the model choice
// (EvaluateRank, which keeps its elimination) and then the statistics
// completing that elimination, against the same two steps eliminating twice.
// The growth in the number of columns p is the exponent fitted by least
// squares to the logarithms of the times over every case, and each case's
// time over p^3 shows the constant of a cubic growth. Prints medians of
// interleaved rounds in milliseconds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "shared/fit/leastsquares.h"
#include "shared/numbers/exactnumber.h"
#include "shared/numbers/realtoken.h"

namespace {

constexpr int kRounds = 7;

// A token of the given number of digits, about 1000 in size, from a seed.
std::string Token(unsigned& seed, int digits) {
  std::string text = std::to_string(100 + seed % 900) + ".";
  for (int i = 3; i < digits; ++i) {
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>('0' + (seed >> 16) % 10);
  }
  return text;
}

mpq_class Exact(const std::string& token, long double& value) {
  ParseRealToken(token, value);
  return ExactDataValue(token, value);
}

LeastSquaresDesign Design(int rows, int inputs, int degree, int digits) {
  LeastSquaresDesign d;
  d.rows = rows;
  d.cols = degree > 0 ? degree + 1 : inputs + 1;
  d.printedDigits = 15;
  unsigned seed = 2024;
  for (int i = 0; i < rows; ++i) {
    long double value = 0;
    if (degree > 0) {
      const mpq_class x = Exact(Token(seed, digits), value);
      mpq_class power = 1;
      long double binary = 1;
      for (int j = 0; j <= degree; ++j, power *= x, binary *= value) {
        d.exactX.push_back(power);
        d.x.push_back(binary);
      }
    } else {
      d.exactX.push_back(1);
      d.x.push_back(1);
      for (int j = 0; j < inputs; ++j) {
        d.exactX.push_back(Exact(Token(seed, digits), value));
        d.x.push_back(value);
      }
    }
    d.exactY.push_back(Exact(Token(seed, digits), value));
    d.y.push_back(value);
  }
  d.b.assign(d.cols, 1);
  return d;
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The slope of log time against log p, fitted by least squares.
double GrowthExponent(const std::vector<double>& columns, const std::vector<double>& times) {
  double mx = 0;
  double my = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    mx += std::log(columns[i]) / static_cast<double>(columns.size());
    my += std::log(times[i]) / static_cast<double>(columns.size());
  }
  double sxy = 0;
  double sxx = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const double dx = std::log(columns[i]) - mx;
    sxy += dx * (std::log(times[i]) - my);
    sxx += dx * dx;
  }
  return sxy / sxx;
}

// The model choice, then the statistics: sharing the elimination, or not.
struct MultiTimes {
  double choice = 0;
  double statistics = 0;
  double twice = 0;
};

MultiTimes TimeMulti(const LeastSquaresDesign& d) {
  std::vector<double> choice;
  std::vector<double> statistics;
  std::vector<double> twice;
  choice.reserve(kRounds);
  statistics.reserve(kRounds);
  twice.reserve(kRounds);
  for (int r = 0; r < kRounds; ++r) {
    std::shared_ptr<ExactLeastSquares> elimination;
    choice.push_back(Milliseconds([&] { EvaluateRank(d, &elimination); }));
    statistics.push_back(Milliseconds([&] { EvaluateFit(d, elimination); }));
    twice.push_back(Milliseconds([&] {
      EvaluateRank(d);
      EvaluateFit(d);
    }));
  }
  return {Median(choice), Median(statistics), Median(twice)};
}

}  // namespace

int main() {
  for (int digits : {6, 64}) {
    const LeastSquaresDesign d = Design(100, 0, 5, digits);
    std::vector<double> fit;
    fit.reserve(kRounds);
    for (int r = 0; r < kRounds; ++r) fit.push_back(Milliseconds([&] { EvaluateFit(d); }));
    std::printf("100 points, degree 5, %2d digits: statistics %8.2f ms\n", digits, Median(fit));
  }
  std::printf(
      "\n50 rows | inputs | digits | model choice | statistics after it | both | both / p^3 | "
      "both, eliminating twice\n");
  for (int digits : {6, 64}) {
    std::vector<double> columns;
    std::vector<double> statistics;
    std::vector<double> totals;
    for (int k : {2, 5, 8, 11, 14, 17, 20}) {
      const MultiTimes t = TimeMulti(Design(50, k, 0, digits));
      const double p = k + 1;
      const double both = t.choice + t.statistics;
      std::printf("50 | %2d | %2d | %8.2f ms | %8.2f ms | %8.2f ms | %6.2f us | %8.2f ms\n", k,
                  digits, t.choice, t.statistics, both, 1000 * both / (p * p * p), t.twice);
      columns.push_back(p);
      statistics.push_back(t.statistics);
      totals.push_back(both);
    }
    std::printf("%2d digits, %.0f to %.0f columns: both grow as p^%.2f, the statistics as p^%.2f\n",
                digits, columns.front(), columns.back(), GrowthExponent(columns, totals),
                GrowthExponent(columns, statistics));
  }
  return 0;
}
