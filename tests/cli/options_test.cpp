// SPDX-License-Identifier: GPL-3.0-or-later
// The options of regfit's commands, taken apart in-process: each option once,
// with or without its value, operands anywhere and after "--", and the
// options that poly, multi and predict share with their problems.
#include "cli/options.h"

#include <gtest/gtest.h>

namespace {

// Runs argument lists through the two steps a command uses: ParseOptions sorts the words into
// options and operands, then TakeCommonOptions reads the shared settings out of that result. A
// refusal from either step is compared by its exact words, and the settings are compared when
// there is none. The search for a help request is tested apart, on the raw arguments.
struct OptionCase {
  Args args;
  std::string problem;  // empty: accepted
  std::string file = {};
  std::string outDir = {};
  double lockTimeout = kDefaultLockTimeout;
  bool json = false;
  bool stats = false;
};

TEST(CommonOptions, EachCommandSharesTheSameRules) {
  const OptionCase cases[] = {
      {{"line.txt"}, "", "line.txt", "", kDefaultLockTimeout, false, false},
      {{"--json", "--out-dir", "out", "-", "--lock-timeout", "2.5"},
       "",
       "-",
       "out",
       2.5,
       true,
       false},
      {{"--stats", "--", "--json"}, "", "--json", "", kDefaultLockTimeout, false, true},
      {{}, "poly needs a FILE"},
      {{"a.txt", "b.txt"}, "poly takes one FILE"},
      {{"--stats", "--json", "a.txt"}, "--stats and --json exclude each other"},
      {{"a.txt", "--lock-timeout", "soon"}, "--lock-timeout needs a number of seconds"},
      {{"a.txt", "--lock-timeout", "-1"}, "--lock-timeout needs a number of seconds"},
      {{"a.txt", "--out-dir"}, "--out-dir needs a value"},
      {{"a.txt", "--json", "--json"}, "--json given twice"},
      {{"a.txt", "--jsn"}, "unknown option '--jsn'"},
  };
  // Both results are made anew for each row, so no option carries over from one list to the next.
  for (const OptionCase& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    ParsedOptions parsed;
    CommonOptions common;
    std::optional<std::string> problem =
        ParseOptions(c.args, OptionsOf({}, {kCommonOptions, kStatisticsOptions}), parsed);
    // The second step runs only if the first found no problem; whichever refuses leaves its words
    // in the same variable.
    if (!problem) problem = TakeCommonOptions("poly", parsed, common);
    EXPECT_EQ(problem.value_or(""), c.problem);
    // A refused row stops here, which is why those rows can leave out the expected settings.
    if (problem) continue;
    EXPECT_EQ(common.file, c.file);
    EXPECT_EQ(common.outDir, c.outDir);
    EXPECT_EQ(common.lockTimeout, c.lockTimeout);
    EXPECT_EQ(common.json, c.json);
    EXPECT_EQ(common.stats, c.stats);
  }
}

TEST(CommonOptions, HelpIsAskedOnlyBeforeTheOperandsEnd) {
  EXPECT_TRUE(AsksForHelp({"--degree", "2", "-h"}));
  EXPECT_TRUE(AsksForHelp({"a.txt", "--help"}));
  EXPECT_FALSE(AsksForHelp({"--", "--help"}));
  // The whole word must match; beginning with --help is not enough.
  EXPECT_FALSE(AsksForHelp({"--helpful"}));
}

}  // namespace
