// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics of the reported polynomial: a small line with an outlier
// against its definitions worked out in exact rationals (each point left
// out and the line fitted again), and Norris against R.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/readpoints.h"
#include "shared/diagnose/regressiondiagnostics.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/certified.h"
#include "tests/support/deletionfit.h"

namespace {

class PolyDiagnostics : public FitTest {
 protected:
  FitDiagnostics Diagnose(const std::string& file, int degree) {
    ReadPoints(file, state.PointCount, state.XData, state.YData, state.XText, state.YText);
    FitPolynomial(state, degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                  "reg2_dat.dat");
    return ComputeDiagnostics(ComputePolyStatistics(state, degree));
  }
};

mpq_class Decimal(const char* text) {
  mpq_class v;
  std::string digits = text;
  long scale = 1;
  if (const size_t point = digits.find('.'); point != std::string::npos) {
    for (size_t i = point + 1; i < digits.size(); ++i) scale *= 10;
    digits.erase(point, 1);
  }
  v = mpq_class(mpz_class(digits), scale);
  v.canonicalize();
  return v;
}

TEST_F(PolyDiagnostics, ALineWithAnOutlierAsDefined) {
  const std::vector<std::pair<const char*, const char*>> points = {
      {"1", "1.1"}, {"2", "1.9"}, {"3", "3.05"}, {"4", "6.2"}, {"5", "5.1"}, {"6", "5.95"}};
  std::string file;
  ExactRows x;
  std::vector<mpq_class> y;
  for (const auto& [px, py] : points) {
    file += std::string(px) + " " + py + "\n";
    x.push_back({1, Decimal(px)});
    y.push_back(Decimal(py));
  }
  WriteFile("points.txt", file);
  const FitDiagnostics d = Diagnose("points.txt", 1);
  ExpectDiagnosticsAsDefined(d.Rows, DefinedDiagnosticsOf(x, y), 2);

  // Point 4 alone: t = 18.97 with 3 degrees of freedom, whose two-sided
  // tail is 1 - 2/π (u/(1 + u²) + atan u) at u = t/√3.
  for (const ObservationDiagnostics& row : d.Rows) EXPECT_EQ(row.Outlier, row.Row == 4);
  const long double u = *d.Rows[3].StudentizedResidual / std::sqrt(3.0L);
  const long double tail =
      1 - 2 / std::numbers::pi_v<long double> * (u / (1 + u * u) + std::atan(u));
  ASSERT_TRUE(d.Rows[3].OutlierPValue);
  EXPECT_NEAR(static_cast<double>(*d.Rows[3].OutlierPValue / (6 * tail)), 1.0, 1e-10);
  EXPECT_EQ(d.Rows[0].OutlierPValue, 1.0L);

  EXPECT_EQ(d.DurbinWatson, RoundToLongDouble(DefinedDurbinWatson(x, y)));
  EXPECT_EQ(d.BreuschPagan.ChiSquare, RoundToLongDouble(DefinedBreuschPagan(x, y)));
  EXPECT_EQ(d.BreuschPagan.DegreesOfFreedom, 1);
  // One degree of freedom: P(X² >= c) = erfc(√(c/2)).
  ASSERT_TRUE(d.BreuschPagan.PValue);
  EXPECT_NEAR(static_cast<double>(*d.BreuschPagan.PValue),
              static_cast<double>(std::erfc(std::sqrt(*d.BreuschPagan.ChiSquare / 2))), 1e-16);
}

// R 4.2.2: lm(y ~ x), hatvalues, rstandard, rstudent, cooks.distance,
// dffits; lmtest::dwtest and bptest; shapiro.test of the residuals. R's
// QR in double agrees with the exact values to 13 digits here.
TEST_F(PolyDiagnostics, NorrisAgreesWithR) {
  SKIP_WITHOUT_NIST_DATA();
  const FitDiagnostics d = Diagnose(std::string(NIST_DIR) + "/Norris.txt", 1);
  ASSERT_EQ(d.Rows.size(), 36u);
  auto expect10 = [](const Statistic& got, long double want, const char* what) {
    ASSERT_TRUE(got) << what;
    EXPECT_LE(std::fabs(*got - want), 1e-10L * std::fabs(want)) << what;
  };
  expect10(d.DurbinWatson, 1.2715089712592409L, "Durbin-Watson");
  expect10(d.BreuschPagan.ChiSquare, 7.4268883603392641L, "Breusch-Pagan");
  expect10(d.BreuschPagan.PValue, 0.0064256357498698484L, "Breusch-Pagan p");
  expect10(d.ShapiroWilk.W, 0.97563062294604275L, "Shapiro-Wilk W");
  expect10(d.ShapiroWilk.PValue, 0.59751134157593011L, "Shapiro-Wilk p");
  const ObservationDiagnostics& row29 = d.Rows[28];
  expect10(row29.Leverage, 0.107106320231684496L, "h29");
  expect10(row29.StandardizedResidual, -2.813610094153617514L, "r29");
  expect10(row29.StudentizedResidual, -3.164733412330364093L, "t29");
  long double leverages = 0;
  for (const ObservationDiagnostics& row : d.Rows) leverages += *row.Leverage;
  EXPECT_NEAR(static_cast<double>(leverages), 2.0, 1e-17);
}

}  // namespace
