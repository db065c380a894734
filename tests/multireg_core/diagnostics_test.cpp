// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics of the multiple regression: two inputs and a point far
// out against their definitions in exact rationals (each row left out and
// the plane fitted again), and Longley against R and against its exact
// leverages, which sum to p.
#include <cmath>
#include <string>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"
#include "shared/diagnose/regressiondiagnostics.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/certified.h"
#include "tests/support/deletionfit.h"
#include "tests/support/scratchfolder.h"

namespace {

class MultiDiagnostics : public ScratchFolderTest {
 protected:
  FitGoodness FitFile(const std::string& file, int32_t output, const std::vector<int32_t>& inputs) {
    ReadTable(file, state.RowCount, state.ParamCount, state.DataTable, state.DataText);
    state.OutputIndex = output;
    state.InputCount = static_cast<int32_t>(inputs.size());
    for (int32_t j = 1; j <= state.InputCount; ++j) state.InputIndex[j] = inputs[j - 1];
    SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                  state.InputIndex, state.WorkMatrix, state.OutputColumn);
    Fit(state);
    return ComputeMultiStatistics(state);
  }
  MultiState state;
};

mpq_class Decimal(const std::string& text) {
  std::string digits = text;
  long scale = 1;
  if (const size_t point = digits.find('.'); point != std::string::npos) {
    for (size_t i = point + 1; i < digits.size(); ++i) scale *= 10;
    digits.erase(point, 1);
  }
  mpq_class v(mpz_class(digits), scale);
  v.canonicalize();
  return v;
}

// Row 7 lies far out in x1: high leverage and Cook's distance above 1.
TEST_F(MultiDiagnostics, TwoInputsWithAFarPointAsDefined) {
  const std::vector<std::vector<std::string>> table = {
      {"1", "0.5", "3.2"}, {"2", "1.5", "4.1"}, {"3", "0.5", "6.3"}, {"4", "2.5", "7.4"},
      {"5", "1.5", "9.2"}, {"6", "3", "10.1"},  {"12", "0", "20.5"}};
  std::string file;
  ExactRows x;
  std::vector<mpq_class> y;
  for (const auto& row : table) {
    file += row[0] + " " + row[1] + " " + row[2] + "\n";
    x.push_back({1, Decimal(row[0]), Decimal(row[1])});
    y.push_back(Decimal(row[2]));
  }
  WriteFile("table.txt", file);
  const FitDiagnostics d = ComputeDiagnostics(FitFile("table.txt", 3, {1, 2}));
  ExpectDiagnosticsAsDefined(d.Rows, DefinedDiagnosticsOf(x, y), 3);
  EXPECT_TRUE(d.Rows[6].HighLeverage && d.Rows[6].StronglyInfluential);
  EXPECT_NEAR(static_cast<double>(d.LeverageLimit), 6.0 / 7, 1e-18);
  EXPECT_NEAR(static_cast<double>(d.InfluenceLimit), 4.0 / 7, 1e-18);
  EXPECT_EQ(d.DurbinWatson, RoundToLongDouble(DefinedDurbinWatson(x, y)));
  EXPECT_EQ(d.BreuschPagan.ChiSquare, RoundToLongDouble(DefinedBreuschPagan(x, y)));
  // Two degrees of freedom: P(X² >= c) = exp(-c/2).
  ASSERT_TRUE(d.BreuschPagan.PValue);
  EXPECT_NEAR(static_cast<double>(*d.BreuschPagan.PValue),
              static_cast<double>(std::exp(-*d.BreuschPagan.ChiSquare / 2)), 1e-16);
}

// R 4.2.2 on Longley as NIST gives it (lm, lmtest::dwtest and bptest,
// shapiro.test); R's double QR agrees with the exact values to 13 digits.
TEST_F(MultiDiagnostics, LongleyAgreesWithRAndItsLeveragesSumToP) {
  SKIP_WITHOUT_NIST_DATA();
  const FitGoodness fit = FitFile(std::string(NIST_DIR) + "/Longley.txt", 1, {2, 3, 4, 5, 6, 7});
  const FitDiagnostics d = ComputeDiagnostics(fit);
  ASSERT_EQ(d.Rows.size(), 16u);
  mpq_class exactSum = 0;
  for (int32_t i = 0; i < 16; ++i) exactSum += fit.Exact->Leverage(i);
  EXPECT_TRUE(exactSum == 7);
  auto expect10 = [](const Statistic& got, long double want, const char* what) {
    ASSERT_TRUE(got) << what;
    EXPECT_LE(std::fabs(*got - want), 1e-10L * std::fabs(want)) << what;
  };
  expect10(d.DurbinWatson, 2.5594876892815388L, "Durbin-Watson");
  expect10(d.BreuschPagan.ChiSquare, 2.5096632076434537L, "Breusch-Pagan");
  EXPECT_EQ(d.BreuschPagan.DegreesOfFreedom, 6);
  expect10(d.BreuschPagan.PValue, 0.86738463485697681L, "Breusch-Pagan p");
  expect10(d.ShapiroWilk.W, 0.94860179770931208L, "Shapiro-Wilk W");
  expect10(d.ShapiroWilk.PValue, 0.46786639975359456L, "Shapiro-Wilk p");
  expect10(d.Rows[4].Leverage, 0.61551109417413441L, "h5");
  expect10(d.Rows[4].CooksDistance, 0.61391683819218434L, "Cook 5");
  expect10(d.Rows[9].Dffits, 1.524659204246073596L, "DFFITS 10");
  expect10(d.Rows[9].OutlierPValue, 0.98994736959375318L, "Bonferroni p 10");
}

}  // namespace
