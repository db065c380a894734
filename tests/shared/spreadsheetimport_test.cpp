// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/import/spreadsheetimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/datafile/datacheck.h"
#include "tests/support/scratchfolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One export given as text, with what the reader must return for it. A case with a problem expects
// no rows at all, even when good rows came before the faulty line, while the lines skipped up to
// the fault are still listed.
struct ImportCase {
  const char* name;
  std::string text;
  Rows rows;
  std::vector<std::string> skipped;  // "line:what"
  std::string problem;
};

// Turns each skipped line into one string such as "2:linie goala", so that the line number and the
// reason are compared, and printed on a failure, together.
std::vector<std::string> SkippedTexts(const SpreadsheetTable& table) {
  std::vector<std::string> texts;
  texts.reserve(table.skipped.size());
  for (const SkippedLine& skipped : table.skipped)
    texts.push_back(std::to_string(skipped.line) + ":" + skipped.what);
  return texts;
}

class SpreadsheetReading : public testing::TestWithParam<ImportCase> {};

TEST_P(SpreadsheetReading, GivesTheRowsAsWrittenOrNamesTheLine) {
  const ImportCase& c = GetParam();
  const SpreadsheetTable table = ReadSpreadsheetText(c.text);
  EXPECT_EQ(table.rows, c.rows);
  // A refused text must also report 0 columns; otherwise the first row sets the count for the
  // whole table.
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
        ImportCase{
            "ExponentRefused", "1;2\n3;1E5\n", {}, {}, "Linia 2: 1E5: exponentii nu sunt permisi."},
        // A first line is a header only when it holds words: an exponent or
        // a typo there is refused with its line, not dropped.
        ImportCase{"ExponentOnTheFirstLine",
                   "1,1E5\n2,3\n",
                   {},
                   {},
                   "Linia 1: 1E5: exponentii nu sunt permisi."},
        ImportCase{
            "TypoOnTheFirstLine", "1;2x\n2;3\n", {}, {}, "Linia 1: \"2x\" nu este un numar."},
        ImportCase{"HeaderWithNumbersAmongWords",
                   "an;1990;1991\n1;2;3\n",
                   {{"1", "2", "3"}},
                   {"1:antet"},
                   ""},
        // An old Mac export ends its lines with CR alone; CR LF and LF mix.
        ImportCase{"CarriageReturnLineEnds",
                   "1,2\r3,4\r5,6\r\n7,8\n\r9,10\r",
                   {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"9", "10"}},
                   {"5:linie goala"},
                   ""},
        ImportCase{"NumberOver64Characters",
                   "1 2\n3 " + std::string(70, '4') + "\n",
                   {},
                   {},
                   "Linia 2: un numar are peste 64 de caractere."},
        ImportCase{"NumberOf64CharactersRead",
                   "1 " + std::string(64, '5') + "\n",
                   {{"1", std::string(64, '5')}},
                   {},
                   ""},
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

// Takes an export through the whole path: read, write in the strict form, then check the written
// file. The header is left out, cells are parted by one blank, lines end in CR LF, and "+3" keeps
// its sign because the cells are carried as text.
TEST(SpreadsheetImport, WritesAFileThatPassesTheCheck) {
  ScratchFolder scratch;
  const std::string source = scratch.Write("export.csv", "x;y\r\n0,5;-12,25\r\n1;+3\r\n");
  const SpreadsheetTable table = ReadSpreadsheetFile(source);
  ASSERT_EQ(table.problem, "");
  WriteStrictDataFile(table, scratch.Path("export.dat"));
  EXPECT_EQ(scratch.Read("export.dat"), "0.5 -12.25\r\n1 +3\r\n");
  // Starts at a value other than the expected 0, so the verdict has to come from the check itself.
  int verdict = -1;
  CheckDataFile(scratch.Path("export.dat"), verdict);
  EXPECT_EQ(verdict, 0);
}

}  // namespace

namespace {

// Builds count rows whose cell in row r and column c holds r * 100 + c, so a value tells where it
// came from: row 100 reads "10001;10002". This holds up to 99 columns; beyond that, values of
// neighbouring rows would meet.
std::string RowsText(int count, int columns, const std::string& end = "\n") {
  std::string text;
  for (int r = 1; r <= count; ++r) {
    for (int c = 1; c <= columns; ++c) text += (c > 1 ? ";" : "") + std::to_string(r * 100 + c);
    text += end;
  }
  return text;
}

// The reading stops past what the program takes, and says where; the rows
// before are imported.
TEST(SpreadsheetLimits, ReadingStopsPastTheProgramsRowsAndSaysSo) {
  // At most 100 rows and 50 columns; the word is the noun the limit note uses for the rows.
  const ImportLimits points{100, 50, "puncte"};
  const SpreadsheetTable table = ReadSpreadsheetText("x;y\n" + RowsText(150, 2), points);
  EXPECT_EQ(table.problem, "");
  ASSERT_EQ(table.rows.size(), 100u);
  EXPECT_EQ(table.rows.back(), (std::vector<std::string>{"10001", "10002"}));
  EXPECT_EQ(table.limitNote,
            "Citirea s-a oprit la linia 102: programul ia cel mult 100 puncte, asa ca se importa "
            "primele 100.");
  // Exactly 100 rows give no note: the limit itself is still allowed, and only a further row sets
  // it off.
  EXPECT_EQ(ReadSpreadsheetText(RowsText(100, 2), points).limitNote, "");
}

TEST(SpreadsheetLimits, MoreColumnsThanTheProgramTakesAreRefused) {
  // Unlike surplus rows, surplus columns are not cut off: with 51 cells against 50 the table is
  // refused at its first line and no row is kept.
  const SpreadsheetTable table = ReadSpreadsheetText(RowsText(3, 51), {50, 50, "determinari"});
  EXPECT_EQ(table.problem, "Linia 1: 51 coloane; programul ia cel mult 50.");
  EXPECT_TRUE(table.rows.empty());
}

// A large export is read piece by piece and only as far as needed: its
// end, far beyond the limit, is never reached (a fault there goes unseen).
TEST(SpreadsheetLimits, ALargeFileIsReadOnlyAsFarAsTheLimit) {
  ScratchFolder scratch;
  // The last line has three words where the others have two cells, so reaching it would set a
  // problem. The empty problem below therefore shows that the reading stopped before it.
  std::string text = "Timp;Valoare\r\n" + RowsText(200000, 2, "\r\n") + "x;y;z\r\n";
  const std::string file = scratch.Write("big.csv", text);
  text.clear();
  const SpreadsheetTable table = ReadSpreadsheetFile(file, {50, 50, "determinari"});
  EXPECT_EQ(table.problem, "");
  EXPECT_EQ(table.rows.size(), 50u);
  // The names from the header line are kept in the table, though that line does not count among
  // the 50 rows.
  EXPECT_EQ(table.header, (std::vector<std::string>{"Timp", "Valoare"}));
  EXPECT_FALSE(table.limitNote.empty());
}

TEST(SpreadsheetLimits, ALineOfAMegabyteIsNoRowOfATable) {
  // 2 << 20 is 2097152 characters without a line end, twice the limit. The run is also far over
  // the 64 characters allowed for a number, yet the message about the line is the one expected.
  const SpreadsheetTable table = ReadSpreadsheetText("1 2\n" + std::string(2 << 20, '7'));
  EXPECT_EQ(table.problem, "Linia 2: linia are peste 1 MB; nu este randul unui tabel.");
}

TEST(SpreadsheetColumns, TheChosenColumnsInTheirOrderWithTheirNames) {
  const SpreadsheetTable table = ReadSpreadsheetText("nr,t,v\n1,0.5,12\n2,1.5,14\n");
  ASSERT_EQ(table.problem, "");
  // Column numbers count from 1 and their order is the order of the result: {3, 2} takes v and
  // then t, so the row 1, 0.5, 12 becomes 12, 0.5. The header is rearranged in the same way, which
  // keeps names and values together.
  const SpreadsheetTable chosen = ChosenColumns(table, {3, 2});
  EXPECT_EQ(chosen.columns, 2);
  EXPECT_EQ(chosen.rows, (Rows{{"12", "0.5"}, {"14", "1.5"}}));
  EXPECT_EQ(chosen.header, (std::vector<std::string>{"v", "t"}));
}

}  // namespace
