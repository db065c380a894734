// SPDX-License-Identifier: GPL-3.0-or-later
// Times the exact statistics (EvaluateFit) on the two largest problems the
// windows accept: 100 points at degree 5 and 50 rows with 20 inputs, once
// with numbers of 6 digits and once with numbers of 64 characters, the
// worst a data file can hold. Prints milliseconds per evaluation.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "exactnumber.h"
#include "leastsquares.h"
#include "realtoken.h"

namespace {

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

void Time(const char* name, const LeastSquaresDesign& d) {
  const int repeats = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) EvaluateFit(d);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  std::printf("%-40s %8.2f ms\n", name, elapsed.count() / repeats);
}

}  // namespace

int main() {
  Time("100 points, degree 5, 6 digits", Design(100, 0, 5, 6));
  Time("100 points, degree 5, 64 characters", Design(100, 0, 5, 64));
  Time("50 rows, 20 inputs, 6 digits", Design(50, 20, 0, 6));
  Time("50 rows, 20 inputs, 64 characters", Design(50, 20, 0, 64));
  return 0;
}
