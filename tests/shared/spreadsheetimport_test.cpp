#include "spreadsheetimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacheck.h"
#include "scratchfolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ImportCase {
  const char* name;
  std::string text;
  Rows rows;
  std::vector<std::string> skipped;  // "line:what"
  std::string problem;
};

std::vector<std::string> SkippedTexts(const SpreadsheetTable& table) {
  std::vector<std::string> texts;
  for (const SkippedLine& skipped : table.skipped)
    texts.push_back(std::to_string(skipped.line) + ":" + skipped.what);
  return texts;
}

class SpreadsheetReading : public testing::TestWithParam<ImportCase> {};

TEST_P(SpreadsheetReading, GivesTheRowsAsWrittenOrNamesTheLine) {
  const ImportCase& c = GetParam();
  const SpreadsheetTable table = ReadSpreadsheetText(c.text);
  EXPECT_EQ(table.rows, c.rows);
  EXPECT_EQ(table.columns, c.rows.empty() ? 0 : static_cast<int>(c.rows[0].size()));
  EXPECT_EQ(SkippedTexts(table), c.skipped);
  EXPECT_EQ(table.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SpreadsheetReading,
    testing::Values(
        ImportCase{"Comma",
                   "x,y\r\n1.5,2\r\n-3,+4.25\r\n",
                   {{"1.5", "2"}, {"-3", "+4.25"}},
                   {"1:antet"},
                   ""},
        ImportCase{"SemicolonDecimalComma",
                   "Timp;Temperatura\n0,5;12,25\n1,0;-13,5\n",
                   {{"0.5", "12.25"}, {"1.0", "-13.5"}},
                   {"1:antet"},
                   ""},
        ImportCase{"TabWithQuotedHeader",
                   "\"a\"\t\"b\"\t\"c\"\n1\t2\t3\n4,5\t6\t7\n",
                   {{"1", "2", "3"}, {"4.5", "6", "7"}},
                   {"1:antet"},
                   ""},
        ImportCase{
            "BlanksDecimalComma", "  1,5   2,5\n3 4\n", {{"1.5", "2.5"}, {"3", "4"}}, {}, ""},
        // The digits stay as written: no value passes through a binary number.
        ImportCase{"DigitsKept",
                   "0.1000000000000000055511151231257827;12345678901234567890\n",
                   {{"0.1000000000000000055511151231257827", "12345678901234567890"}},
                   {},
                   ""},
        ImportCase{"CommentsAndBlankLines",
                   "# masuratori\n\nx;y\n1;2\n   \n# sfarsit\n3;4",
                   {{"1", "2"}, {"3", "4"}},
                   {"1:comentariu", "2:linie goala", "3:antet", "5:linie goala", "6:comentariu"},
                   ""},
        ImportCase{"ByteOrderMarkBeforeData",
                   "\xEF\xBB\xBF"
                   "1;2\n3;4\n",
                   {{"1", "2"}, {"3", "4"}},
                   {},
                   ""},
        ImportCase{"SingleColumn", "y\n1\n2\n", {{"1"}, {"2"}}, {"1:antet"}, ""},
        ImportCase{"WrongColumnCount",
                   "x;y\n1;2\n3;4;5\n",
                   {},
                   {"1:antet"},
                   "Linia 3: 3 valori in loc de 2."},
        ImportCase{"CellNotANumber",
                   "x,y\n1,2\n3,abc\n",
                   {},
                   {"1:antet"},
                   "Linia 3: \"abc\" nu este un numar."},
        ImportCase{"SecondHeaderRefused",
                   "x;y\nu;v\n1;2\n",
                   {},
                   {"1:antet"},
                   "Linia 2: \"u\" nu este un numar."},
        ImportCase{"ExponentRefused", "1;2\n3;1E5\n", {}, {}, "Linia 2: \"1E5\" nu este un numar."},
        ImportCase{"EmptyCell", "1;2\n3;\n", {}, {}, "Linia 2: \"\" nu este un numar."},
        ImportCase{"DecimalCommaWithCommaSeparator",
                   "1,5,2\n3,4\n",
                   {},
                   {},
                   "Linia 2: 2 valori in loc de 3."},
        ImportCase{
            "HeaderOnly", "x;y\n", {}, {"1:antet"}, "Fisierul nu contine niciun rand de numere."},
        ImportCase{"Empty", "", {}, {}, "Fisierul nu contine niciun rand de numere."}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST(SpreadsheetImport, WritesAFileThatPassesTheCheck) {
  ScratchFolder scratch;
  const std::string source = scratch.Write("export.csv", "x;y\r\n0,5;-12,25\r\n1;+3\r\n");
  const SpreadsheetTable table = ReadSpreadsheetFile(source);
  ASSERT_EQ(table.problem, "");
  WriteStrictDataFile(table, scratch.Path("export.dat"));
  EXPECT_EQ(scratch.Read("export.dat"), "0.5 -12.25\r\n1 +3\r\n");
  int verdict = -1;
  CheckDataFile(scratch.Path("export.dat"), verdict);
  EXPECT_EQ(verdict, 0);
}

}  // namespace
