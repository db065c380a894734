// SPDX-License-Identifier: GPL-3.0-or-later
// The exact statistics of the multiple regression on a table the test
// writes: 50 rows, 20 inputs and residuals of about 4e-8, a near-exact fit
// that is not exact, with p-values far below the range of a double. The
// values come from an independent exact rational reference with 50-digit
// p-values. Then Longley's certified values to every certified digit, and
// the selections that cannot be estimated, each with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/readtable.h"
#include "multireg/core/selectcolumns.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/certified.h"
#include "tests/support/scratchfolder.h"

namespace {

// Writes units · 10^-decimals as exact decimal text by integer arithmetic alone, so no binary
// rounding gets into the table: 1234567 with 3 decimals gives "1234.567". The reference values
// hold for these very digits.
std::string Decimal(long long units, int decimals) {
  const bool negative = units < 0;
  // The sign is printed apart from the magnitude, because the whole part may be zero: -500 with 3
  // decimals has quotient 0, and only the separate "-" makes it "-0.500".
  const unsigned long long magnitude = negative ? -units : units;
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // The width of the fraction comes from decimals, so its leading zeros stay: 1005 with 3 decimals
  // gives "1.005", not "1.5".
  char text[48];
  std::snprintf(text, sizeof text, "%s%llu.%0*llu", negative ? "-" : "", magnitude / scale,
                decimals, magnitude % scale);
  return text;
}

// y = 3.5 + Σ j x_j + a few units of 1e-9, the inputs from a linear
// congruential sequence, in thousandths.
std::string NearExactTable() {
  // A fixed seed gives the same table on each run. The expected statistics below belong to this
  // table, so a change to the seed, the constants or the order of the draws invalidates them.
  unsigned long long state = 12345;
  std::string table;
  for (long long i = 0; i < 50; ++i) {
    long long y = 3500000000;  // in units of 1e-9
    // Gathered apart from y, which stands first in the row but is known only after the last input
    // is drawn.
    std::string inputs;
    for (long long j = 0; j < 20; ++j) {
      // The state stays below 2^31, so the product stays below 2^62 and cannot overflow 64 bits.
      state = (state * 1103515245 + 12345) % 2147483648;
      // From -1000.000 to 999.999 in thousandths.
      const long long x = static_cast<long long>(state % 2000000) - 1000000;
      // A thousandth is 10^6 units of 1e-9, so y gets (j + 1) · x without rounding. The terms of a
      // row add up to at most 210 · 10^12, well within a long long.
      y += (j + 1) * x * 1000000;
      inputs += " " + Decimal(x, 3);
    }
    // The departure from the exact plane, a multiple of 5 units between -55 and 55: row 0 gets
    // -55, that is -5.5e-8, and row 1 gets (7 - 11) · 5 = -20. Without it the fit would be exact.
    y += ((i * 7919) % 23 - 11) * 5;
    table += Decimal(y, 9) + inputs + "\n";
  }
  return table;
}

// Chooses the columns of a table already read, numbered from 1. The order of inputs decides which
// one is x1, x2 and so on. Call it again after a change to DataTable, since SelectColumns works
// from the cells as they are at the call.
void Select(MultiState& state, int32_t output, const std::vector<int32_t>& inputs) {
  state.OutputIndex = output;
  state.InputCount = static_cast<int32_t>(inputs.size());
  for (int32_t j = 1; j <= state.InputCount; ++j) state.InputIndex[j] = inputs[j - 1];
  SelectColumns(state.DataTable, state.RowCount, state.InputCount, state.OutputIndex,
                state.InputIndex, state.WorkMatrix, state.OutputColumn);
}

class ExactMultiStatistics : public ScratchFolderTest {
 protected:
  void Load(const std::string& table) {
    WriteFile("table.txt", table);
    ReadTable("table.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
  }
  MultiState state;
};

// The ASSERT leaves only this helper, before an absent value is dereferenced; the calling test
// goes on. The comparison is made in long double, while the message converts to double, where a
// p-value such as 1.2e-341 shows as 0.
void ExpectRelative(const Statistic& got, long double want, long double tolerance,
                    const std::string& what) {
  ASSERT_TRUE(got) << what;
  EXPECT_LE(std::fabs(*got - want), tolerance * std::fabs(want))
      << what << ": " << static_cast<double>(*got) << " against " << static_cast<double>(want);
}

TEST_F(ExactMultiStatistics, ANearExactFitIsNotTakenForAnExactOne) {
  Load(NearExactTable());
  std::vector<int32_t> inputs;
  for (int32_t j = 2; j <= 21; ++j) inputs.push_back(j);
  // Column 1 is y and columns 2 to 21 are the inputs, so Coefficients[0] is the constant and
  // Coefficients[20] belongs to column 21.
  Select(state, 1, inputs);
  ASSERT_EQ(SelectionProblem(state), std::nullopt);
  Fit(state);
  const MultiFitStatistics fit = ComputeMultiStatistics(state);
  EXPECT_FALSE(fit.ExactFit);
  ExpectRelative(fit.Residual.SumOfSquares, 4.4930907651151913e-14L, 1e-15L, "SSE");
  // 50 rows less 21 coefficients leave 29 degrees of freedom: sqrt(4.493e-14 / 29) = 3.936e-8.
  ExpectRelative(fit.StandardError, 3.9361677341586568e-8L, 1e-15L, "s");
  ExpectRelative(fit.FStatistic, 1.2218423507340026e+24L, 1e-15L, "F");
  ExpectRelative(fit.FPValue, 1.2412398334546006e-341L, 1e-12L, "p of F");
  ExpectRelative(fit.Coefficients[0].Estimate, 3.5000000030728924L, 1e-15L, "a0");
  ExpectRelative(fit.Coefficients[0].PValue, 1.5614978819892131e-231L, 1e-12L, "p of a0");
  ExpectRelative(fit.Coefficients[20].Estimate, 19.999999999998557L, 1e-15L, "a20");
  ExpectRelative(fit.Coefficients[20].PValue, 9.3867150108641109e-333L, 1e-12L, "p of a20");
}

// Compares without any tolerance: a reused elimination must give the same bits as a new one. The
// sizes are asserted first because the loop indexes both lists by the length of a.
void ExpectSameStatistics(const MultiFitStatistics& a, const MultiFitStatistics& b) {
  ASSERT_EQ(a.Coefficients.size(), b.Coefficients.size());
  for (size_t j = 0; j < a.Coefficients.size(); ++j) {
    EXPECT_EQ(a.Coefficients[j].Estimate, b.Coefficients[j].Estimate) << j;
    EXPECT_EQ(a.Coefficients[j].StandardError, b.Coefficients[j].StandardError) << j;
    EXPECT_EQ(a.Coefficients[j].PValue, b.Coefficients[j].PValue) << j;
    EXPECT_EQ(a.Coefficients[j].LowerBound, b.Coefficients[j].LowerBound) << j;
  }
  EXPECT_EQ(a.Residual.SumOfSquares, b.Residual.SumOfSquares);
  EXPECT_EQ(a.RSquared, b.RSquared);
  EXPECT_EQ(a.FStatistic, b.FStatistic);
  EXPECT_EQ(a.Bic, b.Bic);
  EXPECT_EQ(a.VarianceInflation, b.VarianceInflation);
  EXPECT_EQ(a.Precision.CorrectDigits, b.Precision.CorrectDigits);
}

// The model choice's exact elimination is completed by the statistics of
// the same values, and never serves a table changed since: a cell edited
// after the choice gets the statistics of the edited table.
TEST_F(ExactMultiStatistics, TheChoicesEliminationServesOnlyTheSameValues) {
  const std::string table = NearExactTable();
  std::vector<int32_t> inputs;
  for (int32_t j = 2; j <= 21; ++j) inputs.push_back(j);
  // The yardstick: the same steps on a state and a file of its own, so nothing kept in the
  // fixture's state can reach it.
  const auto fresh = [&](const std::string& text) {
    MultiState other;
    WriteFile("other.txt", text);
    ReadTable("other.txt", other.RowCount, other.ParamCount, other.DataTable, other.DataText);
    Select(other, 1, inputs);
    Fit(other);
    return ComputeMultiStatistics(other);
  };
  Load(table);
  Select(state, 1, inputs);
  ASSERT_EQ(SelectionProblem(state), std::nullopt);
  Fit(state);
  const MultiFitStatistics shared = ComputeMultiStatistics(state);
  // Without this, two absent results would also pass the equality below.
  ASSERT_TRUE(shared.Exact);
  // Every later run on the same cells completes the same elimination.
  EXPECT_EQ(ComputeMultiStatistics(state).Exact, shared.Exact);
  ExpectSameStatistics(shared, fresh(table));

  // Row 3's fifth input, 0.001 larger in its text and its value.
  const std::string before = state.DataText(3, 6);
  // Rounded to whole thousandths before adding one, since the binary product may fall just below
  // the integer: "12.345" becomes 12346 and then "12.346".
  const std::string after = Decimal(std::llround(std::stod(before) * 1000) + 1, 3);
  std::string edited = table;
  // The spaces on both sides keep the search from matching the tail of a longer number, and are
  // put back by the replacement. The fifth input has a space after it, as it is not the last in
  // its row.
  edited.replace(edited.find(" " + before + " "), before.size() + 2, " " + after + " ");
  // Text and value change together, so that the state equals what reading the edited file gives.
  state.DataText(3, 6) = after;
  state.DataTable(3, 6) = std::stod(after);
  Select(state, 1, inputs);
  Fit(state);
  const MultiFitStatistics changed = ComputeMultiStatistics(state);
  ASSERT_TRUE(changed.Exact);
  EXPECT_NE(changed.Exact, shared.Exact);
  ExpectSameStatistics(changed, fresh(edited));
  // Coefficients[5] belongs to the edited column 6; its change shows that the edit is large enough
  // to tell old statistics from new.
  EXPECT_NE(changed.Coefficients[5].Estimate, shared.Coefficients[5].Estimate);
}

TEST_F(ExactMultiStatistics, LongleyMatchesEveryCertifiedDigit) {
  SKIP_WITHOUT_NIST_DATA();
  ReadTable(std::string(NIST_DIR) + "/Longley.txt", state.RowCount, state.ParamCount,
            state.DataTable, state.DataText);
  Select(state, 1, {2, 3, 4, 5, 6, 7});
  Fit(state);
  const MultiFitStatistics fit = ComputeMultiStatistics(state);
  auto expectDigits = [](const Statistic& got, long double want, const std::string& what) {
    ASSERT_TRUE(got) << what;
    // One unit in the 15th significant digit of want: for 304.85 the floor of the logarithm is 2,
    // so the unit is 1e-12. Half of it is allowed, plus a little for rounding in long double.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(want))) - 14);
    EXPECT_LE(std::fabs(*got - want), unit / 2 + 1e-18L * std::fabs(want)) << what;
  };
  const std::vector<long double> b = CertifiedValues("Longley", "parameters");
  const std::vector<long double> sd = CertifiedValues("Longley", "parameter_sd");
  for (size_t j = 0; j < b.size(); ++j) {
    expectDigits(fit.Coefficients.at(j).Estimate, b[j], "a" + std::to_string(j));
    expectDigits(fit.Coefficients.at(j).StandardError, sd[j], "sd a" + std::to_string(j));
  }
  expectDigits(fit.StandardError, CertifiedValues("Longley", "residual_sd").at(0), "s");
  expectDigits(fit.RSquared, CertifiedValues("Longley", "r_squared").at(0), "R2");
  expectDigits(fit.FStatistic, CertifiedValues("Longley", "f_statistic").at(0), "F");
}

// Selections that cannot be estimated, and the reason each one gets.
struct DegenerateSelection {
  const char* name;
  const char* table;
  int32_t output;
  // Their order sets the x numbers in the reason: {3, 2} makes column 2 x2. A case with the output
  // among its inputs must list it first, since the test looks only at inputs[0].
  std::vector<int32_t> inputs;
  const char* reason;
};

class DegenerateSelections : public ExactMultiStatistics,
                             public ::testing::WithParamInterface<DegenerateSelection> {};

TEST_P(DegenerateSelections, AreRefusedWithTheirReason) {
  const DegenerateSelection& c = GetParam();
  Load(c.table);
  Select(state, c.output, c.inputs);
  EXPECT_EQ(SelectionProblem(state), std::string(c.reason));
  // y on itself is estimable, and exact: refused by the selection alone.
  if (c.output == c.inputs[0]) return;
  // Asked for without a Fit before it: the statistics must find the degeneracy themselves and give
  // the same reason as SelectionProblem.
  const MultiFitStatistics fit = ComputeMultiStatistics(state);
  EXPECT_FALSE(fit.Estimable());
  EXPECT_TRUE(fit.Coefficients.empty());
  EXPECT_EQ(fit.DegenerateReason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateSelections,
    ::testing::Values(
        DegenerateSelection{"FewerRowsThanCoefficients",
                            "1 2 3\n4 5 7\n",
                            1,
                            {2, 3},
                            "Sunt doar 2 determinari pentru 3 coeficienti (2 intrari si termenul "
                            "liber)."},
        DegenerateSelection{"ConstantInput",
                            "1 2 5\n4 2 6\n2 2 8\n9 2 1\n",
                            1,
                            {3, 2},
                            "Intrarea x2 (parametrul 2) este constanta."},
        DegenerateSelection{"ZeroInput",
                            "1 0 5\n4 0 6\n2 0 8\n9 0 1\n",
                            1,
                            {2, 3},
                            "Intrarea x1 (parametrul 2) are numai zerouri."},
        DegenerateSelection{"TwiceAnother",
                            "1 1.5 3\n4 2.25 4.5\n2 7 14\n9 0.1 0.2\n",
                            1,
                            {2, 3},
                            "Intrarea x2 (parametrul 3) este o combinatie liniara exacta a "
                            "intrarii x1 (parametrul 2)."},
        // Exactly in the decimal digits: 0.1 + 0.2 = 0.3, which binary values miss.
        DegenerateSelection{"SumOfTwo",
                            "1 0.1 0.2 0.3 5\n4 0.7 0.1 0.8 1\n2 1.1 2.2 3.3 2\n9 0.3 0.6 0.9 7\n"
                            "3 0.5 0.4 0.9 3\n",
                            1,
                            {5, 2, 3, 4},
                            "Intrarea x4 (parametrul 4) este o combinatie liniara exacta a "
                            "intrarilor x2 (parametrul 2), x3 (parametrul 3)."},
        DegenerateSelection{"OutputAmongInputs",
                            "1 2 3\n4 5 7\n2 8 1\n6 1 1\n",
                            1,
                            {1, 2},
                            "Parametrul 1 este iesirea si nu poate fi si intrare."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputCount, AtMostTheParametersLessTheOutput) {
  // The two sides of the limit: with 7 parameters, 6 inputs pass and 7 are refused.
  EXPECT_EQ(InputCountProblem(6, 7), std::nullopt);
  EXPECT_EQ(InputCountProblem(7, 7),
            "Tabelul are 7 parametri, unul fiind iesirea: cel mult 6 pot fi intrari.");
}

}  // namespace
