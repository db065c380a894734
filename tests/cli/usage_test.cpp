// SPDX-License-Identifier: GPL-3.0-or-later
// regfit's arguments: --help after any command, and an option given twice
// refused as a usage error rather than silently taking the last value.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/regfitcommand.h"

namespace {

class UsageCommand : public RegfitCommand {
 protected:
  UsageCommand() : RegfitCommand("") {}
};

// End to end, through the built program.
TEST_F(UsageCommand, HelpAfterAnyCommandPrintsTheUsage) {
  const char* asks[] = {"--help",
                        "-h",
                        "check --help",
                        "check absent.txt -h",
                        "poly --help",
                        "poly --degree 2 absent.txt --help",
                        "multi --output 2 --help --inputs 1"};
  for (const char* arguments : asks) {
    SCOPED_TRACE(arguments);
    const Outcome r = RunProcess(arguments);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("usage:\n")) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(UsageCommand, RepeatedOptionsAreUsageErrors) {
  WriteFile("line.txt", "0 1\n1 3\n2 5\n");
  const char* repeats[] = {"poly --degree 9 --degree 2 line.txt",
                           "poly --degree 2 --stats line.txt --stats",
                           "poly --degree 2 --out-dir . --out-dir .. line.txt",
                           "multi --output 2 --inputs 1 --output 1 line.txt",
                           "multi --output 2 --inputs 1 --inputs 1 line.txt"};
  for (const char* arguments : repeats) {
    SCOPED_TRACE(arguments);
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("given twice"), std::string::npos) << r.err;
    EXPECT_FALSE(Exists("reg1_dat.dat") || Exists("regdat1.dat"));
  }
}

TEST_F(UsageCommand, CheckTakesOneFileAndNoOptions) {
  WriteFile("line.txt", "0 1\n");
  for (const char* arguments : {"check", "check line.txt line.txt", "check --stats line.txt"}) {
    SCOPED_TRACE(arguments);
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
}

}  // namespace
