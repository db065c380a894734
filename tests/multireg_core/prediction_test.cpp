// SPDX-License-Identifier: GPL-3.0-or-later
// Forward predictions of the multiple regression with inputs near 1.7e9 (two
// timestamps with fractions of a second to 12 decimals, beyond the digits of
// a double) and a small third input. The table is read from a file the test
// writes; the predictions at typed rows are checked against the least-squares
// solution worked out here in rationals from the same digits.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/multiprediction.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"
#include "tests/support/rationalfit.h"
#include "tests/support/scratchfolder.h"

namespace {

// Column 1 the output, columns 2 to 4 the inputs.
std::vector<std::vector<std::string>> Table() {
  // The rows come from a fixed seed through unsigned 64-bit arithmetic, which wraps modulo 2^64 by
  // definition, so the same 24 rows come out on each run and platform.
  std::vector<std::vector<std::string>> rows;
  unsigned long long state = 77;
  for (int i = 0; i < 24; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const unsigned long long r = state >> 20;
    // The offset of 10^11 keeps the fraction between 100000000000 and 999999999999: 12 digits,
    // with no leading zero for to_string to drop.
    const std::string fraction = std::to_string(100000000000ULL + r % 900000000000ULL);
    const std::string x1 = std::to_string(1700000000 + 60 * i) + "." + fraction;
    // The operators group from the left, as ((i * 37) % 50) * 13. For i = 2 that is 74 % 50 = 24,
    // then 312, giving 1700000312.25. Since 37 and 50 share no factor, the 24 rows get 24
    // different values out of step with x1, so the two timestamps are not collinear.
    const std::string x2 = std::to_string(1700000000 + (i * 37) % 50 * 13) + ".25";
    const std::string x3 = std::to_string(r % 97) + ".5";
    const std::string y = std::to_string(12 + i / 3) + "." + std::to_string(1000 + r % 9000);
    rows.push_back({y, x1, x2, x3});
  }
  return rows;
}

// The state lives in the fixture because the statistics and the predictions read what Load leaves
// in it.
class MultiPrediction : public ScratchFolderTest {
 protected:
  void Load(const std::vector<std::vector<std::string>>& table) {
    std::string file;
    for (const auto& row : table)
      file += row[0] + " " + row[1] + " " + row[2] + " " + row[3] + "\n";
    WriteFile("table.txt", file);
    ReadTable("table.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
    state.OutputIndex = 1;
    state.InputCount = 3;
    // The index arrays count from 1 and column 1 is the output, so input 1 is column 2 and input 3
    // is column 4.
    for (int32_t j = 1; j <= 3; ++j) state.InputIndex[j] = j + 1;
    SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                  state.InputIndex, state.WorkMatrix, state.OutputColumn);
    FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
                state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat");
  }
  MultiState state;
};

TEST_F(MultiPrediction, InputsNearTimestampsMatchTheRationalSolution) {
  const std::vector<std::vector<std::string>> table = Table();
  Load(table);
  const FitGoodness fit = ComputeMultiStatistics(state);
  // Both values are optional; the quantile is dereferenced below, so the test has to stop here if
  // it is missing.
  ASSERT_TRUE(fit.TQuantile && fit.StandardError);
  std::vector<std::vector<mpq_class>> design;
  std::vector<mpq_class> y;
  for (const auto& row : table) {
    // The leading 1 is the column of the constant term; the asked rows below carry it too. The
    // values are taken from the decimal text, not from the parsed table.
    design.push_back({1, DecimalValue(row[1]), DecimalValue(row[2]), DecimalValue(row[3])});
    y.push_back(DecimalValue(row[0]));
  }
  const RationalFit reference(design, y);
  // Doubles near 1.7e9 lie about 2.4e-7 apart, so the final digit of 1700001380.000000000001
  // survives only if the text is not narrowed to a double.
  const std::vector<std::vector<std::string>> asked = {
      {"1700000777.123456789012", "1700000300.25", "40.5"},
      {"1700001380.000000000001", "1700000650.75", "3"},
      {"1699999000.5", "1700000000", "96.5"}};
  std::string text;
  for (const auto& row : asked) text += row[0] + " " + row[1] + " " + row[2] + "\n";
  const std::vector<ForwardRow> rows = PredictMultiple(fit, state, ReadValueRows(text, 3));
  ASSERT_EQ(rows.size(), asked.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string what = "row " + std::to_string(i + 1);
    const std::vector<mpq_class> row = {1, DecimalValue(asked[i][0]), DecimalValue(asked[i][1]),
                                        DecimalValue(asked[i][2])};
    const Prediction& p = rows[i].Result;
    ExpectRelative(p.Fitted, reference.Fitted(row).get_d(), what + ", fitted");
    ASSERT_TRUE(p.Mean && p.NewValue) << what;
    // The variance of the fitted mean is s² times the leverage h. Dividing half an interval's
    // width by t leaves its standard error, so the quantile itself is not under test. With s² = 4
    // and h = 0.25 the mean's would be 1 and the new value's, which adds s², the root of 5.
    const mpq_class meanSquare = reference.Variance() * reference.Leverage(row);
    ExpectRelative((p.Mean->Upper - p.Mean->Lower) / (2 * *fit.TQuantile), RootOf(meanSquare),
                   what + ", confidence half-width / t");
    ExpectRelative((p.NewValue->Upper - p.NewValue->Lower) / (2 * *fit.TQuantile),
                   RootOf(reference.Variance() + meanSquare), what + ", prediction half-width / t");
  }
  // The third row's first input, 1699999000.5, lies about 1000 below the smallest one in the
  // table, which is just above 1700000000.
  EXPECT_TRUE(rows[2].Extrapolation);
}

}  // namespace
