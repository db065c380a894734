// SPDX-License-Identifier: GPL-3.0-or-later
// Predictions where x is far from zero against its spread (Unix timestamps a
// minute apart, years), at the degrees where the powers of x outgrow the
// extended format: 1700000000³ needs 69 bits. Each fit is read from a file
// the test writes, and its predictions at typed x values are checked against
// the least-squares solution worked out here in rationals from the same
// digits.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/core/readpoints.h"
#include "rationalfit.h"
#include "scratchfolder.h"

namespace {

// 30 readings of a slowly bending signal, 5 + 0.08·t - 0.12·t² + 0.09·t³
// for t from 0 to 1, with noise of a few units in the fourth decimal from a
// fixed linear congruential sequence, written with four decimals.
std::vector<std::string> Readings() {
  std::vector<std::string> ys;
  unsigned long long state = 2024;
  for (int i = 0; i < 30; ++i) {
    state = (state * 6364136223846793005ULL + 1442695040888963407ULL);
    const long double t = i / 29.0L;
    const long double noise = static_cast<long double>((state >> 40) % 11) - 5;
    const long double y = 5 + 0.08L * t - 0.12L * t * t + 0.09L * t * t * t + noise / 10000;
    char text[32];
    std::snprintf(text, sizeof text, "%.4Lf", y);
    ys.push_back(text);
  }
  return ys;
}

struct Series {
  const char* name;
  long long first, step;  // x = first + step·i
  int degree;
  std::vector<const char*> at;  // the x values typed
};

const std::vector<Series> kSeries = {
    {"timestamps a minute apart, degree 3",
     1700000000,
     60,
     3,
     {"1700000330", "1700001740", "1700002100.5", "1700000123.456789012345678"}},
    {"timestamps a minute apart, degree 5",
     1700000000,
     60,
     5,
     {"1700000330", "1700000000", "1700001000", "1700000917.25"}},
    {"timestamps a minute apart, degree 2", 1700000000, 60, 2, {"1700000330", "1700000700"}},
    {"timestamps a minute apart, degree 4", 1700000000, 60, 4, {"1700000450", "1700001800"}},
    {"years, degree 5", 1990, 1, 5, {"1995.5", "2019", "2025.25"}},
};

class ExactPrediction : public ScratchFolderTest {
 protected:
  // Writes the series' points and fits them as the program does.
  FitGoodness FitSeries(const Series& s) {
    std::string file;
    xs.clear();
    y.clear();
    const std::vector<std::string> ys = Readings();
    for (int i = 0; i < 30; ++i) {
      const std::string x = std::to_string(s.first + s.step * i);
      file += x + " " + ys[i] + "\n";
      xs.push_back(DecimalValue(x));
      y.push_back(DecimalValue(ys[i]));
    }
    WriteFile("points.txt", file);
    ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
    FitPolynomial(state, s.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                  "reg2_dat.dat");
    return ComputeDegreeStatistics(state, s.degree);
  }
  RationalFit Reference(int degree) const {
    std::vector<std::vector<mpq_class>> rows;
    for (const mpq_class& x : xs) rows.push_back(RationalPowers(x, degree));
    return RationalFit(rows, y);
  }

  PolyState state;
  std::vector<mpq_class> xs, y;
};

TEST_F(ExactPrediction, FittedValuesAndIntervalsMatchTheRationalSolution) {
  for (const Series& s : kSeries) {
    const FitGoodness fit = FitSeries(s);
    ASSERT_TRUE(fit.TQuantile && fit.StandardError) << s.name;
    const RationalFit reference = Reference(s.degree);
    std::string list;
    for (const char* x : s.at) list += std::string(list.empty() ? "" : ",") + x;
    const std::vector<ForwardRow> rows =
        PredictPolynomial(fit, PointRange(state), ReadValueList(list));
    ASSERT_EQ(rows.size(), s.at.size()) << s.name;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string what = std::string(s.name) + ", x = " + s.at[i];
      const std::vector<mpq_class> row = RationalPowers(DecimalValue(s.at[i]), s.degree);
      const Prediction& p = rows[i].Result;
      ExpectRelative(p.Fitted, reference.Fitted(row).get_d(), what + ", fitted");
      ASSERT_TRUE(p.Mean && p.NewValue) << what;
      // t·s·√q and t·s·√(1 + q) from s² and q in rationals.
      const long double t = *fit.TQuantile;
      const mpq_class meanSquare = reference.Variance() * reference.Leverage(row);
      const mpq_class newSquare = reference.Variance() + meanSquare;
      ExpectRelative((p.Mean->Upper - p.Mean->Lower) / (2 * t), RootOf(meanSquare),
                     what + ", confidence half-width / t");
      ExpectRelative((p.NewValue->Upper - p.NewValue->Lower) / (2 * t), RootOf(newSquare),
                     what + ", prediction half-width / t");
    }
  }
}

}  // namespace
