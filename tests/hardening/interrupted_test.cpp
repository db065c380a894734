// SPDX-License-Identifier: GPL-3.0-or-later
// An arithmetic error that interrupts the writing of a report or table file
// leaves the file with the complete lines written before it, and nothing
// of the line at which it came; the file is closed, so the next run
// recreates it.
#include <string>
#include <vector>

#include "multireg/core/comparisontable.h"
#include "polyreg/core/reportfiles.h"
#include "shared/base/runerrors.h"
#include "shared/numbers/numberformats.h"
#include "tests/hardening/runs.h"
#include "tests/support/scratchfolder.h"

namespace {

using InterruptedWriteTest = ScratchFolderTest;

std::string PointLineStart(long double x, long double y) {
  return FormatRealWidth(x, 16) + "     " + FormatRealWidth(y, 16) + "      ";
}

// A computed value beyond the double range at the third point: the line
// (x = 1e400 on y = x) cannot be formed. A measured y of 0, which once
// stopped the table, is written like any other point.
TEST_F(InterruptedWriteTest, PointTableKeepsTheLinesBeforeAFailingPoint) {
  PolyState s;
  s.Coef[1] = 0;
  s.Coef[2] = 1;
  const long double xs[] = {1, 2, 1e400L, 4};
  const long double ys[] = {2, 0, 3, 4};
  for (int i = 1; i <= 4; ++i) {
    s.XData[i] = xs[i - 1];
    s.YData[i] = ys[i - 1];
  }
  EXPECT_THROW(WriteTable(kPolyTableFile, s, 1, 4, s.XData, s.YData), OverflowError);
  const std::vector<std::string> table = ReadCrLfLines(kPolyTableFile);
  ASSERT_EQ(table.size(), 2u);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(table[i - 1].substr(0, 43), PointLineStart(s.XData[i], s.YData[i]));
    EXPECT_EQ(table[i - 1].size(), 78u);
  }
  EXPECT_TRUE(table[1].ends_with("       -"));

  WriteFile("p.txt", kGoodPoints);
  LoadPoints(s, "p.txt");
  RunPolyFit(s, 2);
  EXPECT_EQ(ReadCrLfLines(kPolyTableFile).size(), 5u);
}

// One point far from 1 gets past the solver (the double multiplier leaves a
// tiny pivot); the standard deviation then divides by n - 1 = 0 after the
// report's first three lines. The table of the earlier run stays as it was.
TEST_F(InterruptedWriteTest, ReportOfASinglePointKeepsItsFirstThreeLines) {
  WriteFile(kPolyTableFile, "earlier table\r\n");
  WriteFile("p.txt", "3 5\n");
  PolyState s;
  LoadPoints(s, "p.txt");
  try {
    RunPolyFit(s, 1);
    FAIL() << "a single point was fitted";
  } catch (const RunError& e) {
    const std::string text = e.what();
    EXPECT_TRUE(text == "Floating point division by zero" ||
                text == "Invalid floating point operation")
        << text;
  }
  const std::vector<std::string> report = ReadCrLfLines(kPolyReportFile);
  EXPECT_EQ(report, (std::vector<std::string>{"", "Gradul polinomului de regresie = 1", ""}));
  EXPECT_EQ(ReadFile(kPolyTableFile), "earlier table\r\n");
}

// A computed output beyond the double range at row 24 (an input of 1e300
// with a coefficient of 1e10); row 2 has a measured output of 0, which once
// stopped the table and is now written with "-".
TEST_F(InterruptedWriteTest, ComparisonTableKeepsTheRowsBeforeAFailingRow) {
  MultiState s;
  s.Coefficients[1] = 1;
  s.Coefficients[2] = 1e10;
  for (int j = 1; j <= 30; ++j) {
    s.WorkMatrix(1, j) = j == 24 ? 1e300 : j;
    s.OutputColumn[j] = j == 2 ? 0 : 3 * j + j % 4;
  }
  EXPECT_THROW(
      WriteComparisonTable(kMultiTableFile, s.WorkMatrix, s.OutputColumn, s.Coefficients, 1, 30),
      OverflowError);
  // Heading, rows 1 .. 22, the short rule, row 23.
  const std::vector<std::string> lines = ReadCrLfLines(kMultiTableFile);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[25], std::string(34, '*'));
  EXPECT_EQ(lines[26].substr(0, 5), "23   ");
  EXPECT_EQ(lines[26].substr(5, 14), FormatRealWidth(s.OutputColumn[23], 14));
  EXPECT_TRUE(lines[4].ends_with("         -")) << lines[4];

  WriteFile("t.txt", kGoodTable);
  LoadTable(s, "t.txt");
  RunMultiFit(s);
  EXPECT_EQ(ReadCrLfLines(kMultiTableFile).size(), 9u);
}

}  // namespace
