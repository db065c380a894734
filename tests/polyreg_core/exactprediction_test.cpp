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
#include "shared/numbers/exactreal.h"
#include "tests/support/rationalfit.h"
#include "tests/support/scratchfolder.h"

namespace {

// 30 readings of an S-shaped signal, 5.04 - 0.02·t + 0.4·(t - 0.5)³ for t
// from 0 to 1 (a small hump and dip in the middle), with noise of a few
// units in the fourth decimal from a fixed linear congruential sequence,
// written with four decimals.
std::vector<std::string> Readings() {
  std::vector<std::string> ys;
  unsigned long long state = 2024;
  for (int i = 0; i < 30; ++i) {
    state = (state * 6364136223846793005ULL + 1442695040888963407ULL);
    const long double t = i / 29.0L;
    const long double noise = static_cast<long double>((state >> 40) % 11) - 5;
    const long double y =
        5.04L - 0.02L * t + 0.4L * (t - 0.5L) * (t - 0.5L) * (t - 0.5L) + noise / 20000;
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
    rows.reserve(xs.size());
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

// The band of the rational solution less y, squared, against its width:
// (ŷ(x) - y)² - t²s²(1/k + q(x)), negative inside the interval of x.
mpq_class BandCrossing(const RationalFit& reference, int degree, long double t, const mpq_class& y,
                       int k, const mpq_class& x) {
  const std::vector<mpq_class> row = RationalPowers(x, degree);
  const mpq_class off = reference.Fitted(row) - y;
  const mpq_class exactT = ExactValue(t);
  return off * off -
         exactT * exactT * reference.Variance() * (mpq_class(1, k) + reference.Leverage(row));
}

// Every x in [low, high] where the rational curve equals y: a sign change
// on a grid of 600 steps, narrowed by bisection on the exact signs.
std::vector<mpq_class> RationalRoots(const RationalFit& reference, int degree, const mpq_class& y,
                                     const mpq_class& low, const mpq_class& high) {
  auto sign = [&](const mpq_class& x) {
    return sgn(mpq_class(reference.Fitted(RationalPowers(x, degree)) - y));
  };
  std::vector<mpq_class> roots;
  const int steps = 600;
  for (int i = 0; i < steps; ++i) {
    mpq_class a = low + (high - low) * i / steps, b = low + (high - low) * (i + 1) / steps;
    const int signA = sign(a);
    if (signA == sign(b)) continue;
    for (int step = 0; step < 70; ++step) {
      const mpq_class mid = (a + b) / 2;
      (sign(mid) == signA ? a : b) = mid;
    }
    roots.push_back(a);
  }
  return roots;
}

// Read back in the S: 5.02 below the hump and 5.05 above the dip meet the
// curve once, 5.03 three times, 5.08 nowhere in the range.
TEST_F(ExactPrediction, CalibrationReadsEveryXOfTheExactCurveWithItsFiellerInterval) {
  const std::vector<const char*> readings = {"5.02", "5.05", "5.08", "5.03"};
  const std::vector<size_t> counts = {1, 1, 0, 3};
  for (const Series& s : {kSeries[0], kSeries[1]}) {
    const FitGoodness fit = FitSeries(s);
    const RationalFit reference = Reference(s.degree);
    const long double t = *fit.TQuantile;
    for (int k : {1, 3}) {
      const std::vector<InverseReading> got =
          ReadCalibration(fit, PointRange(state), ReadValueList("5.02,5.05,5.08,5.03"), k);
      ASSERT_EQ(got.size(), readings.size());
      for (size_t i = 0; i < got.size(); ++i) {
        const std::string what =
            std::string(s.name) + ", y = " + readings[i] + ", k = " + std::to_string(k);
        const mpq_class y = DecimalValue(readings[i]);
        const std::vector<mpq_class> roots =
            RationalRoots(reference, s.degree, y, xs.front(), xs.back());
        ASSERT_EQ(roots.size(), counts[i]) << what;
        ASSERT_EQ(got[i].Solutions.size(), roots.size()) << what;
        EXPECT_EQ(got[i].Outcome,
                  roots.empty() ? InverseOutcome::NoneInRange : InverseOutcome::Found)
            << what;
        for (size_t r = 0; r < roots.size(); ++r) {
          const InverseSolution& x = got[i].Solutions[r];
          const mpq_class exactX = ExactValue(x.X);
          EXPECT_FALSE(x.Flat) << what;
          ExpectRelative(x.X, roots[r].get_d(), what + ", x");
          // Within a few units in the last place of an extended x.
          EXPECT_LE(std::fabs(mpq_class(exactX - roots[r]).get_d()), 1e-9) << what;
          // The band holds y from x to each end; a closed end is where the
          // rational band crosses y, an open one is the range's end.
          for (const auto& [end, rangeEnd] :
               {std::pair{x.Lower, xs.front()}, std::pair{x.Upper, xs.back()}}) {
            const mpq_class e = end ? ExactValue(*end) : rangeEnd;
            for (int j = 1; j < 20; ++j) {
              const mpq_class inside = exactX + (e - exactX) * j / 20;
              EXPECT_LT(sgn(BandCrossing(reference, s.degree, t, y, k, inside)), 0) << what;
            }
            if (!end) continue;
            const mpq_class nudge = (e - exactX) / 1000000;
            EXPECT_LT(sgn(BandCrossing(reference, s.degree, t, y, k, e - nudge)), 0) << what;
            EXPECT_GT(sgn(BandCrossing(reference, s.degree, t, y, k, e + nudge)), 0) << what;
          }
        }
      }
    }
  }
}
