// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/readtable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/base/runerrors.h"
#include "tests/support/openfilecount.h"
#include "tests/support/scratchfolder.h"

namespace {

// A marker that none of the table cases holds as a value, so a cell still equal to it was not
// written.
constexpr double kUntouched = -7;

using Rows = std::vector<std::vector<double>>;

// The content is written to disk byte for byte as given; rowCount and rows describe what must be
// stored, which can differ from the lines in the text.
struct TableCase {
  const char* name;
  std::string content;
  int paramCount;
  int rowCount;
  Rows rows;
};

// The first line that is not blank sets the number of columns. A shorter line is completed from
// the next one, whose remaining numbers are dropped: with three columns, "1 2" then "3 4 5" gives
// the row 1 2 3, and 4 5 are lost. Where the file ends first, zeros fill the row. The text with
// code 26 is split into two literals because the 5 after \x1a would otherwise be read as a further
// hexadecimal digit.
const TableCase kTableCases[] = {
    {"TwoLinesCrLf", "1 2 3\r\n4 5 6\r\n", 3, 2, {{1, 2, 3}, {4, 5, 6}}},
    {"LfAndNoFinalLineEnd", "1 2 3\n4 5 6", 3, 2, {{1, 2, 3}, {4, 5, 6}}},
    {"LongerLineExtraNumbersIgnored", "1 2\n3 4 5\n6 7\n", 2, 3, {{1, 2}, {3, 4}, {6, 7}}},
    {"ShortLineCompletedFromNextLine",
     "9 9 9\n1 2\n3 4 5\n6 7 8\n",
     3,
     3,
     {{9, 9, 9}, {1, 2, 3}, {6, 7, 8}}},
    {"ShortLastLineGivesZeros", "1 2 3\n4 5", 3, 2, {{1, 2, 3}, {4, 5, 0}}},
    {"EmptyLineBetweenIsSkipped", "1 2\n\n3 4\n", 2, 2, {{1, 2}, {3, 4}}},
    // Lines of blanks hold no determination, wherever they stand.
    {"EmptyLineAfterLastAddsNoRow", "1 2\r\n3 4\r\n\r\n", 2, 2, {{1, 2}, {3, 4}}},
    {"BlanksAfterLastAddNoRow", "1 2\n  ", 2, 1, {{1, 2}}},
    {"BlankFirstLinesAreSkipped", "\r\n  \r\n1 2 3\r\n4 5 6\r\n", 3, 2, {{1, 2, 3}, {4, 5, 6}}},
    {"BlankLineInsideAShortRow", "1 2 3\n4\n \n5 6\n", 3, 2, {{1, 2, 3}, {4, 5, 6}}},
    {"SpacesAroundNumbers", "  1   2  \n 3 4 \n", 2, 2, {{1, 2}, {3, 4}}},
    {"LonePointReadsZero", "1 .\n", 2, 1, {{1, 0}}},
    {"SignsAndDecimals", "-1.5 +2.25 .5 0.1\n", 4, 1, {{-1.5, 2.25, 0.5, 0.1}}},
    {"Code26EndsTheTable",
     "1 2\n3 4\x1a"
     "5 6\n",
     2,
     2,
     {{1, 2}, {3, 4}}},
};

class ReadTableCases : public ScratchFolderTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ReadTableCases, StoresTheBlockAndNothingElse) {
  const TableCase& c = GetParam();
  WriteFile("table.txt", c.content);
  MultiState state;
  // Marks the cells up to row 50 and column 50 beforehand, so that writes outside the expected
  // block show up.
  for (int r = 1; r <= 50; ++r) {
    for (int col = 1; col <= 50; ++col) state.DataTable(r, col) = kUntouched;
  }
  ReadTable("table.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
  EXPECT_EQ(state.ParamCount, c.paramCount);
  ASSERT_EQ(state.RowCount, c.rowCount);
  for (int r = 1; r <= c.rowCount; ++r) {
    for (int col = 1; col <= c.paramCount; ++col) {
      EXPECT_EQ(state.DataTable(r, col), c.rows[r - 1][col - 1]) << "row " << r << " col " << col;
    }
    // Checks the cell just right of the row, and after the loop the one just below the block. The
    // largest case has four columns and three rows, so both stay inside the marked area.
    EXPECT_EQ(state.DataTable(r, c.paramCount + 1), kUntouched) << "row " << r;
  }
  EXPECT_EQ(state.DataTable(c.rowCount + 1, 1), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadTableCases, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Puts a blank after each number, so last becomes a separate item: Numbers(1, 50, "51\r\n") is a
// line of 51 numbers.
std::string Numbers(int from, int to, const std::string& last) {
  std::string text;
  for (int k = from; k <= to; ++k) text += std::to_string(k) + " ";
  return text + last;
}

// Row r holds r and -r, so a value tells which row it came from. The last line is appended as it
// stands and can be a further row, a blank line or nothing.
std::string RowsOfTwo(int rows, const std::string& lastLine) {
  std::string text;
  for (int r = 1; r <= rows; ++r) text += std::to_string(r) + " " + std::to_string(-r) + "\r\n";
  return text + lastLine;
}

std::vector<double> NumbersOf(int from, int to) {
  std::vector<double> values;
  for (int k = from; k <= to; ++k) values.push_back(k);
  return values;
}

Rows RowsOfTwoValues(int rows) {
  Rows values;
  for (int r = 1; r <= rows; ++r) values.push_back({double(r), double(-r)});
  return values;
}

// What must hold after a failed read: the error with its detail, and the state as far as the read
// had got.
struct FailureCase {
  const char* name;
  std::string content;
  std::string error;
  std::string detail;  // the line under the error's text
  int paramCount;      // after the failure; 9 is the earlier table's
  Rows stored;         // the values stored before the failure, row by row
};

// The column count is stored once the first line has been counted, before the values. An error in
// that pass therefore leaves the earlier 9, while a later one leaves the new count, even 51.
// Values read before the error stay: for "5 1.2.3" in row 3 the 5 is stored, hence the short last
// row {5}.
const FailureCase kFailureCases[] = {
    {"EmptyFile", "", "Read beyond end of file", "Fisierul este gol.", 9, {}},
    {"OnlyBlankLines", " \r\n\r\n  ", "Read beyond end of file", "Fisierul este gol.", 9, {}},
    {"FiftyOneColumns",
     Numbers(1, 50, "51\r\n2 3\r\n"),
     "Range check error",
     "Linia 1 are 51 de numere; programul primeste cel mult 50 de parametri.",
     51,
     {NumbersOf(1, 50)}},
    {"FiftyOneColumnsAfterBlankLines",
     "\r\n\r\n" + Numbers(1, 50, "51\r\n"),
     "Range check error",
     "Linia 3 are 51 de numere; programul primeste cel mult 50 de parametri.",
     51,
     {NumbersOf(1, 50)}},
    // The first value of row 51 is refused for its row before its text is read.
    {"FiftyOneRows", RowsOfTwo(50, "1.2.3 4\r\n"), "Range check error",
     "Fisierul are 51 de determinari; programul primeste cel mult 50.", 2, RowsOfTwoValues(50)},
    {"SeventyRows", RowsOfTwo(70, "\r\n"), "Range check error",
     "Fisierul are 70 de determinari; programul primeste cel mult 50.", 2, RowsOfTwoValues(50)},
    // The count pass reads the first line's numbers.
    {"InvalidFiftyFirstNumberOnTheFirstLine",
     Numbers(1, 50, "+-\r\n"),
     "Invalid numeric input",
     "Linia 1: '+-' nu este un numar.",
     9,
     {}},
    {"InvalidNumberInARow",
     "1 2\n3 4\n5 1.2.3\n",
     "Invalid numeric input",
     "Linia 3: '1.2.3' nu este un numar.",
     2,
     {{1, 2}, {3, 4}, {5}}},
    {"SignsWithoutDigits",
     "1 2\n+- 4\n",
     "Invalid numeric input",
     "Linia 2: '+-' nu este un numar.",
     2,
     {{1, 2}}},
    {"InvalidNumberOnTheFirstLine",
     "\n1 +-\n",
     "Invalid numeric input",
     "Linia 2: '+-' nu este un numar.",
     9,
     {}},
};

class ReadTableFailures : public ScratchFolderTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReadTableFailures, KeepRowCountAndWhatWasStored) {
  const FailureCase& c = GetParam();
  WriteFile("table.txt", c.content);
  MultiState state;
  // Stand for an earlier table's counts; 7 and 9 differ from the counts in the failure cases, so a
  // kept value can be told from a new one.
  state.RowCount = 7;
  state.ParamCount = 9;
  // Compared again after the error, to show that the data file is closed when the exception leaves
  // ReadTable.
  const int filesBefore = OpenFileCount();
  try {
    ReadTable("table.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(std::string(e.what()), c.error);
    EXPECT_EQ(e.Detail(), c.detail);
  }
  EXPECT_EQ(OpenFileCount(), filesBefore);
  // The row count keeps its earlier value in each failure, even where rows have already been
  // overwritten, unlike the column count.
  EXPECT_EQ(state.RowCount, 7);
  EXPECT_EQ(state.ParamCount, c.paramCount);
  // The loops follow the expected rows, which may be shorter than the column count or absent; the
  // table counts from 1, the vectors from 0.
  for (size_t r = 0; r < c.stored.size(); ++r) {
    for (size_t col = 0; col < c.stored[r].size(); ++col) {
      EXPECT_EQ(state.DataTable(r + 1, col + 1), c.stored[r][col]) << "row " << r + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, ReadTableFailures, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ReadTableTest = ScratchFolderTest;

// The upper limit itself: 50 rows are accepted, where the failure cases refuse 51.
TEST_F(ReadTableTest, FiftyRowsFillTheTable) {
  WriteFile("table.txt", RowsOfTwo(50, ""));
  MultiState state;
  ReadTable("table.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
  EXPECT_EQ(state.RowCount, 50);
  EXPECT_EQ(state.DataTable(50, 2), -50);
}

// A read writes just its own block and does not clear the table first, so code using the table
// must stay within RowCount and ParamCount.
TEST_F(ReadTableTest, SmallerTableLeavesTheEarlierColumnsAndRows) {
  WriteFile("five.txt", "1 2 3 4 5\n6 7 8 9 10\n");
  WriteFile("three.txt", "11 12 13\n");
  MultiState state;
  ReadTable("five.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
  ReadTable("three.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
  EXPECT_EQ(state.ParamCount, 3);
  EXPECT_EQ(state.RowCount, 1);
  // The first three cells come from the second file, while 4 and 5 remain from the first. Row 2 is
  // wholly the first file's: column 1 holds 6, column 5 holds 10, that is col + 5.
  const double expectedRow1[] = {11, 12, 13, 4, 5};
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(state.DataTable(1, col), expectedRow1[col - 1]);
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(state.DataTable(2, col), col + 5);
}

// The file is opened before the counts are touched, so here even ParamCount keeps its value,
// unlike in the failures met while reading.
TEST_F(ReadTableTest, MissingFileChangesNothing) {
  MultiState state;
  state.RowCount = 4;
  state.ParamCount = 6;
  try {
    ReadTable("absent.txt", state.RowCount, state.ParamCount, state.DataTable, state.DataText);
    FAIL() << "no error";
  } catch (const InputOutputError& e) {
    EXPECT_EQ(e.code(), 2);
    EXPECT_EQ(std::string(e.what()), "File not found");
  }
  EXPECT_EQ(state.RowCount, 4);
  EXPECT_EQ(state.ParamCount, 6);
}

}  // namespace
