// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/fitmultiple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shared/numbers/numberformats.h"
#include "tests/multireg_core/fitdata.h"
#include "tests/support/scratchfolder.h"

namespace {

using FitMultipleTest = ScratchFolderTest;

TEST_F(FitMultipleTest, ExactLineGivesTheReportAndTableToTheByte) {
  MultiState state;
  Fit(state, {{1, 2, 3}}, {2, 4, 6});
  EXPECT_EQ(state.Coefficients[1], 0);
  EXPECT_EQ(state.Coefficients[2], 2);
  EXPECT_EQ(state.ResidualSumSquares, 0);
  EXPECT_EQ(ReadFile("regdat1.dat"),
            " CALCULUL POLINOMULUI DE REGRESIE  \r\n"
            "\r\n"
            "Abaterea standard =  0.00000000000000E+0000\r\n" +
                kReportRule +
                "\r\n"
                "             Coeficientii polinomului de regresie\r\n"
                "\r\n"
                "          a0 =  0.00000000000000E+0000\r\n"
                "          a1 =  2.00000000000000E+0000\r\n" +
                kReportRule + "\r\n");
  EXPECT_EQ(ReadFile("regdat2.dat"), kTableHeading +
                                         "\r\n"
                                         "crt.\r\n" +
                                         kTableRule +
                                         "\r\n"
                                         "1    2.00000E+0000     2.00000E+0000      0.00\r\n"
                                         "2    4.00000E+0000     4.00000E+0000      0.00\r\n"
                                         "3    6.00000E+0000     6.00000E+0000      0.00\r\n" +
                                         kTableRule + "\r\n");
}

// The divisor of the standard deviation is N - 1 whatever the number of
// inputs: here sqrt(1.8 / 3), not sqrt(1.8 / 2).
TEST_F(FitMultipleTest, InexactFitReportsDeviationsInPercent) {
  MultiState state;
  Fit(state, {{1, 2, 3, 4}}, {1, 3, 2, 4});
  EXPECT_NEAR(state.Coefficients[1], 0.5, 1e-15);
  EXPECT_NEAR(state.Coefficients[2], 0.8, 1e-15);
  EXPECT_NEAR(state.ResidualSumSquares, 1.8, 1e-14);
  const std::vector<std::string> report = ReadCrLfLines("regdat1.dat");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report[2], "Abaterea standard =  7.74596669241483E-0001");
  const std::vector<std::string> table = ReadCrLfLines("regdat2.dat");
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[3], "1    1.00000E+0000     1.30000E+0000    -30.00");
  EXPECT_EQ(table[4], "2    3.00000E+0000     2.10000E+0000     30.00");
  EXPECT_EQ(table[5], "3    2.00000E+0000     2.90000E+0000    -45.00");
  EXPECT_EQ(table[6], "4    4.00000E+0000     3.70000E+0000      7.50");
}

// y = 2 x is solved exactly, so every row reads y, y, 0.00.
std::string ExactRow(int j) {
  return std::to_string(j) + "   " + FormatRealWidth(2 * j, 14) + "    " +
         FormatRealWidth(2 * j, 14) + "      0.00";
}

struct GroupCase {
  int rows;
  std::vector<int> rulesAfter;  // rows followed by the 34-asterisk line
};

class TableGroups : public ScratchFolderTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(TableGroups, ShortRuleAfterEveryTwentySecondRow) {
  const GroupCase& c = GetParam();
  Column x, y;
  for (int j = 1; j <= c.rows; ++j) {
    x.push_back(j);
    y.push_back(2 * j);
  }
  MultiState state;
  Fit(state, {x}, y);
  std::vector<std::string> expected = {kTableHeading, "crt.", kTableRule};
  size_t rule = 0;
  for (int j = 1; j <= c.rows; ++j) {
    expected.push_back(ExactRow(j));
    if (rule < c.rulesAfter.size() && c.rulesAfter[rule] == j) {
      expected.push_back(kGroupRule);
      ++rule;
    }
  }
  expected.push_back(kTableRule);
  EXPECT_EQ(ReadCrLfLines("regdat2.dat"), expected);
}

INSTANTIATE_TEST_SUITE_P(RowCounts, TableGroups,
                         ::testing::Values(GroupCase{21, {}}, GroupCase{22, {22}},
                                           GroupCase{23, {22}}, GroupCase{44, {22, 44}},
                                           GroupCase{50, {22, 44}}),
                         [](const auto& info) { return std::to_string(info.param.rows); });

// The row number has no width: from row 10 on each later field stands one
// column further right.
TEST_F(FitMultipleTest, RowNumbersAreNotPadded) {
  Column x, y;
  for (int j = 1; j <= 12; ++j) {
    x.push_back(j);
    y.push_back(2 * j);
  }
  MultiState state;
  Fit(state, {x}, y);
  const std::vector<std::string> table = ReadCrLfLines("regdat2.dat");
  EXPECT_EQ(table[3 + 8], "9    1.80000E+0001     1.80000E+0001      0.00");
  EXPECT_EQ(table[3 + 9], "10    2.00000E+0001     2.00000E+0001      0.00");
  EXPECT_EQ(table[3 + 9].size(), 47u);
}

// Twenty inputs with integer values and an exact linear output: the 210
// cross-product sums all enter the system, and a0 .. a20 are reported.
TEST_F(FitMultipleTest, TwentyInputsOverFiftyRows) {
  std::vector<Column> inputs(20);
  Column y(50, 1);
  unsigned seed = 12345;
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 50; ++j) {
      seed = seed * 1103515245u + 12345u;
      const double value = (seed >> 16) % 19 + 1;
      inputs[i].push_back(value);
      y[j] += (i + 1) * value;
    }
  }
  MultiState state;
  Fit(state, inputs, y);
  EXPECT_NEAR(state.Coefficients[1], 1, 1e-9);
  for (int i = 1; i <= 20; ++i) EXPECT_NEAR(state.Coefficients[i + 1], i, 1e-10) << "a" << i;

  const std::vector<std::string> report = ReadCrLfLines("regdat1.dat");
  ASSERT_EQ(report.size(), 28u);
  for (int k = 0; k <= 20; ++k) {
    EXPECT_EQ(report[6 + k].substr(0, 15 + (k >= 10)), "          a" + std::to_string(k) + " = ");
    EXPECT_EQ(report[6 + k].size(), 15u + (k >= 10) + 23u);
  }
  EXPECT_EQ(report[27], kReportRule);
  EXPECT_EQ(ReadCrLfLines("regdat2.dat").size(), 3u + 50u + 2u + 1u);
}

// Every sum is rounded to double as it is stored: 1 + 2^-53 + 2^-53 sums to
// 1, where a sum kept in extended precision would be 1 + 2^-52 and make a0
// non-zero.
TEST_F(FitMultipleTest, SumsAreRoundedToDoubleAtEachStep) {
  const double tiny = std::ldexp(1.0, -53);
  MultiState state;
  Fit(state, {{1, 0, 0}}, {1, tiny, tiny});
  EXPECT_EQ(state.Coefficients[1], 0);
  EXPECT_EQ(state.Coefficients[2], 1);
  EXPECT_EQ(ReadCrLfLines("regdat2.dat")[4], "2    1.11022E-0016     0.00000E+0000    100.00");
}

TEST_F(FitMultipleTest, FewerInputsLeaveTheEarlierCoefficientsAbove) {
  MultiState state;
  Fit(state, {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, {1, 1, 2, 3, 5}}, {3, 5, 4, 8, 9});
  const double a2 = state.Coefficients[3];
  const double a3 = state.Coefficients[4];
  Fit(state, {{1, 2, 3}}, {2, 4, 6});
  EXPECT_EQ(state.Coefficients[3], a2);
  EXPECT_EQ(state.Coefficients[4], a3);
  const std::vector<std::string> report = ReadCrLfLines("regdat1.dat");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report[7], "          a1 =  2.00000000000000E+0000");
  EXPECT_EQ(ReadCrLfLines("regdat2.dat").size(), 7u);
}

}  // namespace
