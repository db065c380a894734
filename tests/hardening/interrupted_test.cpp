// An arithmetic error that interrupts the writing of a report or table file
// leaves the file with the complete lines written before it, and nothing
// of the line at which it came; the file is closed, so the next run
// recreates it.
#include <string>
#include <vector>

#include "numberformats.h"
#include "runerrors.h"
#include "runs.h"
#include "scratchfolder.h"

namespace {

using InterruptedWriteTest = ScratchFolderTest;

std::string PointLineStart(long double x, long double y) {
  return FormatRealWidth(x, 16) + "     " + FormatRealWidth(y, 16) + "      ";
}

TEST_F(InterruptedWriteTest, PointTableKeepsTheLinesBeforeAZeroY) {
  WriteFile("p.txt", "1 2\n2 3.5\n3 0\n4 4\n5 7\n");
  PolyState s;
  LoadPoints(s, "p.txt");
  EXPECT_THROW(RunPolyFit(s, 2), ZeroDivideError);
  EXPECT_EQ(ReadCrLfLines(kPolyReportFile).size(), 13u);
  const std::vector<std::string> table = ReadCrLfLines(kPolyTableFile);
  ASSERT_EQ(table.size(), 2u);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(table[i - 1].substr(0, 43), PointLineStart(s.XData[i], s.YData[i]));
    EXPECT_EQ(table[i - 1].size(), 78u);
  }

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

TEST_F(InterruptedWriteTest, ComparisonTableKeepsTheRowsBeforeAZeroOutput) {
  std::string table;
  for (int j = 1; j <= 30; ++j) {
    const int y = j == 24 ? 0 : 3 * j + j % 4;
    table += std::to_string(j) + " " + std::to_string(y) + " " + std::to_string(j * j % 7) + "\n";
  }
  WriteFile("t.txt", table);
  MultiState s;
  LoadTable(s, "t.txt");
  EXPECT_THROW(RunMultiFit(s), ZeroDivideError);
  EXPECT_EQ(ReadCrLfLines(kMultiReportFile).size(), 10u);
  // Heading, rows 1 .. 22, the short rule, row 23.
  const std::vector<std::string> lines = ReadCrLfLines(kMultiTableFile);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[25], std::string(34, '*'));
  EXPECT_EQ(lines[26].substr(0, 5), "23   ");
  EXPECT_EQ(lines[26].substr(5, 14), FormatRealWidth(s.OutputColumn[23], 14));

  WriteFile("t.txt", kGoodTable);
  LoadTable(s, "t.txt");
  RunMultiFit(s);
  EXPECT_EQ(ReadCrLfLines(kMultiTableFile).size(), 9u);
}

}  // namespace
