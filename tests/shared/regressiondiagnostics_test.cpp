// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the data leave undefined, case by case: each absent with
// its reason, never a NaN or an infinity, the others still given.
#include "shared/diagnose/regressiondiagnostics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shared/numbers/exactreal.h"

namespace {

// Rows (1, x) of small whole numbers, exact as binary values.
FitGoodness Fit(const std::vector<std::vector<long double>>& rows,
                const std::vector<long double>& y) {
  // Needs at least one row, because the column count is read from the first, and rows of equal
  // length, because x holds them one after another.
  LeastSquaresDesign d;
  d.rows = static_cast<int32_t>(rows.size());
  d.cols = static_cast<int32_t>(rows.front().size());
  for (const auto& row : rows) d.x.insert(d.x.end(), row.begin(), row.end());
  d.y = y;
  // One zero per column gives b its size; the tests supply no coefficients.
  d.b.assign(d.cols, 0);
  return EvaluateFit(d);
}

// The column of ones is the constant term, so these fits have p = 2 and n - p is the number of
// points less 2.
std::vector<std::vector<long double>> Line(const std::vector<long double>& x) {
  std::vector<std::vector<long double>> rows;
  rows.reserve(x.size());
  for (long double v : x) rows.push_back({1, v});
  return rows;
}

void ExpectFiniteOrAbsent(const FitDiagnostics& d) {
  for (const ObservationDiagnostics& row : d.Rows) {
    for (const Statistic& v : {row.Leverage, row.StandardizedResidual, row.StudentizedResidual,
                               row.CooksDistance, row.Dffits, row.OutlierPValue}) {
      // An absent value passes; only a value that is present and not finite fails.
      EXPECT_TRUE(!v || std::isfinite(*v)) << "row " << row.Row;
    }
  }
}

constexpr const char* kOneDf =
    "n - p = 1: reziduul studentizat, DFFITS si testul valorilor aberante cer n - p >= 2.";

TEST(UndefinedDiagnostics, NoResidualFreedom) {
  // Two points fix both coefficients, so n - p = 0. Each leverage is 1/2 + (x - 2)² / 2 = 1.
  const FitDiagnostics d = ComputeDiagnostics(Fit(Line({1, 3}), {2, 7}));
  ASSERT_EQ(d.Rows.size(), 2u);
  EXPECT_EQ(d.Undefined,
            "n = p: nu raman grade de libertate reziduale; reziduurile sunt 0 prin constructie, "
            "iar valorile standardizate si studentizate, distanta Cook si DFFITS nu sunt "
            "definite.");
  for (const ObservationDiagnostics& row : d.Rows) {
    EXPECT_EQ(row.Leverage, 1.0L);
    // The chain of || is false only if every one of the values is absent.
    EXPECT_FALSE(row.StandardizedResidual || row.CooksDistance || row.StudentizedResidual);
    EXPECT_FALSE(row.Outlier || row.Influential);
  }
  EXPECT_FALSE(d.DurbinWatson);
  EXPECT_EQ(d.DurbinWatsonUndefined, "n/a: toate reziduurile sunt 0");
  EXPECT_FALSE(d.BreuschPagan.ChiSquare);
  EXPECT_EQ(d.BreuschPagan.Undefined, "n/a: patratele reziduurilor sunt toate egale");
  EXPECT_EQ(d.ShapiroWilk.Undefined, "n/a: testul Shapiro-Wilk cere cel putin 3 valori");
}

TEST(UndefinedDiagnostics, ExactFitKeepsTheLeverages) {
  // The points lie on y = 1 + 2x, so the residuals are 0 while n - p is still 2. Leverages depend
  // on x alone and therefore remain defined.
  const FitDiagnostics d = ComputeDiagnostics(Fit(Line({0, 1, 2, 3}), {1, 3, 5, 7}));
  EXPECT_EQ(d.Undefined,
            "Potrivire exacta (s = 0): valorile standardizate si studentizate, distanta Cook si "
            "DFFITS nu sunt definite.");
  // h = 1/4 + (x - 3/2)² / 5
  const std::vector<long double> h = {0.7L, 0.3L, 0.3L, 0.7L};
  for (size_t i = 0; i < h.size(); ++i) {
    ASSERT_TRUE(d.Rows[i].Leverage);
    // Neighbouring doubles near 0.3 and 0.7 are more than 1e-18 apart, so after the casts the two
    // sides must be the same double.
    EXPECT_NEAR(static_cast<double>(*d.Rows[i].Leverage), static_cast<double>(h[i]), 1e-18);
    EXPECT_FALSE(d.Rows[i].StandardizedResidual);
  }
  EXPECT_FALSE(d.DurbinWatson);
  EXPECT_FALSE(d.BreuschPagan.ChiSquare);
  // Four residuals are enough for the test's minimum of 3, so the reason given is that they are
  // equal.
  EXPECT_EQ(d.ShapiroWilk.Undefined, "n/a: toate reziduurile sunt egale");
}

TEST(UndefinedDiagnostics, OneResidualDegreeOfFreedomLeavesOutTheStudentized) {
  // The fitted line is 0.5 + 0.5x with residuals -0.5, 1 and -0.5, so s is not 0. Leaving out a
  // row would leave two points for two coefficients and no freedom to estimate the error from.
  const FitDiagnostics d = ComputeDiagnostics(Fit(Line({0, 1, 2}), {0, 2, 1}));
  // The reason stands on each row here, not on the whole fit.
  EXPECT_TRUE(d.Undefined.empty());
  for (const ObservationDiagnostics& row : d.Rows) {
    EXPECT_TRUE(row.StandardizedResidual && row.CooksDistance) << row.Row;
    EXPECT_FALSE(row.StudentizedResidual || row.Dffits || row.OutlierPValue) << row.Row;
    EXPECT_EQ(row.Undefined, kOneDf);
  }
  ExpectFiniteOrAbsent(d);
}

// The last row alone sets the second coefficient: h = 1 and e = 0 there.
TEST(UndefinedDiagnostics, FullLeverageOnOneRow) {
  // The first four rows are fitted by their mean, 2.5, and have h = 1/4. The last row gets its 7
  // exactly, and scaling its residual would divide by 1 - h = 0.
  const FitDiagnostics d =
      ComputeDiagnostics(Fit({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}}, {1, 2, 4, 3, 7}));
  EXPECT_TRUE(d.Undefined.empty());
  const ObservationDiagnostics& last = d.Rows.back();
  EXPECT_EQ(last.Leverage, 1.0L);
  EXPECT_TRUE(last.HighLeverage);
  EXPECT_FALSE(last.StandardizedResidual || last.CooksDistance || last.Dffits);
  EXPECT_EQ(last.Undefined,
            "h = 1: observatia isi fixeaza singura valoarea calculata; reziduul ei este 0, iar "
            "valorile standardizate, distanta Cook si DFFITS nu sunt definite.");
  // One undefined row must not take the values away from the others.
  EXPECT_TRUE(d.Rows[0].StudentizedResidual && d.Rows[0].Dffits);
  ExpectFiniteOrAbsent(d);
}

// Without the last point the others lie on y = x: its studentized
// residual would be infinite.
TEST(UndefinedDiagnostics, ExactFitWithoutOneRow) {
  // The fit is -0.4 + 1.6x with residuals 0.4, -0.2, -0.8 and 0.6, whose squares sum to 1.2. The
  // last row has h = 0.7, and leaving it out brings the sum to 1.2 - 0.36 / 0.3 = 0, the divisor
  // that makes its studentized residual infinite.
  const FitDiagnostics d = ComputeDiagnostics(Fit(Line({0, 1, 2, 3}), {0, 1, 2, 5}));
  const ObservationDiagnostics& last = d.Rows.back();
  EXPECT_TRUE(last.StandardizedResidual && last.CooksDistance);
  EXPECT_FALSE(last.StudentizedResidual || last.Dffits || last.OutlierPValue);
  EXPECT_EQ(last.Undefined,
            "Fara aceasta observatie potrivirea este exacta: reziduul studentizat si DFFITS sunt "
            "infinite.");
  // Without the first row the sum is 1.2 - 0.16 / 0.3, about 0.67, so its studentized residual
  // exists.
  EXPECT_TRUE(d.Rows[0].StudentizedResidual);
  ExpectFiniteOrAbsent(d);
}

}  // namespace
