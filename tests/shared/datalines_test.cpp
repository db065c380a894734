// SPDX-License-Identifier: GPL-3.0-or-later
// How the lines of a data file hold their numbers: the reader's line count,
// the blank lines it passes, the records still to come, the first line of
// another count, and the Romanian counts of the messages.
#include "shared/datafile/datalines.h"

#include <gtest/gtest.h>

#include <optional>

#include "shared/datafile/loadtexts.h"
#include "tests/support/scratchfolder.h"

namespace {

TEST(TextFileReaderLines, BlankLinesAreCountedAndPassed) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "\r\n  \r\n\r 1 2\n3 x7 4\n \n"));
  EXPECT_EQ(in.LineNumber(), 1);
  in.SkipBlankLines();
  EXPECT_EQ(in.LineNumber(), 3);
  EXPECT_EQ(in.CountTokensOnLine(), 2);
  in.SkipLine();
  long double value = 0;
  EXPECT_TRUE(in.TryReadReal(value));
  EXPECT_FALSE(in.TryReadReal(value));
  EXPECT_EQ(in.InvalidToken(), "x7");
  EXPECT_EQ(ErrorBoxMessage(in.InvalidNumberError()),
            "Invalid numeric input.\nLinia 4: 'x7' nu este un numar.");
  in.SkipLine();
  in.SkipBlankLines();
  EXPECT_TRUE(in.AtEnd());
}

// A run longer than 64 characters counts as the one token it is read as.
TEST(TextFileReaderLines, TokensAreCountedAsTheyAreRead) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", std::string(70, '1') + " 2\x1a 3\n"));
  EXPECT_EQ(in.CountTokensOnLine(), 2);
}

// Data after a Ctrl-Z that ended the text is found with the line of the
// Ctrl-Z; a Ctrl-Z at the very end, or followed by blanks alone, is none.
TEST(FindDataAfterEndOfText, NamesTheLineOfTheCtrlZ) {
  ScratchFolder scratch;
  const struct {
    std::string text;
    std::optional<int32_t> line;
  } cases[] = {{"1 2\r\n3 4\r\n\x1a\r\n5 6\r\n", 3},
               {"1 2\n\n\x1a"
                "7 8\n",
                3},
               {"1 2\n3 4\n\x1a", std::nullopt},
               {"1 2\n\x1a\r\n \n\x1a\n", std::nullopt},
               {"1 2\n3 4\n", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindDataAfterEndOfText(scratch.Write("z.dat", c.text)), c.line) << c.text;
  }
}

TEST(CountRecords, CountsWhatTheReadersWouldForm) {
  ScratchFolder scratch;
  TextFileReader in(scratch.Write("n.dat", "1 2\n\n3\n4 5\n6 7 8\n  \n"));
  EXPECT_EQ(CountRecords(in, 2), 3);
}

struct UnevenCase {
  const char* text;
  int32_t expected;
  int32_t firstLine, firstCount, line, count;  // line 0: none
};

TEST(FindUnevenLine, NamesTheFirstLineOfAnotherCount) {
  const UnevenCase cases[] = {
      {"1 2\n3 4\n", 2, 0, 0, 0, 0},         {"1 2\n\n3\n4 5\n", 2, 1, 2, 3, 1},
      {"1 2 3\n4 5 6\n", 2, 1, 3, 1, 3},     {"\n\n1 2 3\r\n4 5 6\r\n7 8\r\n\r\n", 0, 3, 3, 5, 2},
      {"1 2 3\n4 5 6\n  \n", 0, 0, 0, 0, 0},
  };
  for (const UnevenCase& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder scratch;
    const std::optional<UnevenLine> found =
        FindUnevenLine(scratch.Write("n.dat", c.text), c.expected);
    ASSERT_EQ(found.has_value(), c.line != 0);
    if (!found) continue;
    EXPECT_EQ(found->first.line, c.firstLine);
    EXPECT_EQ(found->first.count, c.firstCount);
    EXPECT_EQ(found->uneven.line, c.line);
    EXPECT_EQ(found->uneven.count, c.count);
  }
}

TEST(CountedNoun, RomanianCounts) {
  const std::pair<int64_t, const char*> cases[] = {
      {1, "1 punct"},       {2, "2 puncte"},        {19, "19 puncte"},
      {20, "20 de puncte"}, {100, "100 de puncte"}, {101, "101 puncte"},
      {119, "119 puncte"},  {120, "120 de puncte"}, {1001, "1001 puncte"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(CountedNoun(n, "punct", "puncte"), text);
  EXPECT_EQ(TooManyParamsDetail(1, 51, 50),
            "Linia 1 are 51 de numere; programul primeste cel mult 50 de parametri.");
}

}  // namespace
