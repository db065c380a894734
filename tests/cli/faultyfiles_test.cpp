// SPDX-License-Identifier: GPL-3.0-or-later
// regfit on the files that once gave a wrong result as if it were right:
// the reference data with a blank line after the last (the same reports as
// without it) and with one measured value set to 0 (fitted, "-" for its
// deviation), a row of another count (named on stderr, the output as it
// was), and unsorted points (the curve over all of them).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/regfitcommand.h"

namespace {

std::string Nist(const std::string& name) {
  std::ifstream file(std::string(NIST_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text with the first number of its line `index` (from 0) replaced.
std::string WithFirstNumber(const std::string& text, size_t index, const std::string& number) {
  std::vector<std::string> lines = Lines(text);
  lines[index] = number + lines[index].substr(lines[index].find(' '));
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

// The text with the y (second number) of its line `index` set to 0.
std::string WithZeroY(const std::string& text, size_t index) {
  std::vector<std::string> lines = Lines(text);
  lines[index] = lines[index].substr(0, lines[index].find(' ')) + " 0";
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

class FaultyFilesCommand : public RegfitCommand {
 protected:
  FaultyFilesCommand() : RegfitCommand("poly") {}
  void SetUp() override {
    if (Nist("Norris.txt").empty()) GTEST_SKIP() << "no reference data in " << NIST_DIR;
  }
};

class FaultyTablesCommand : public RegfitCommand {
 protected:
  FaultyTablesCommand() : RegfitCommand("multi") {}
  void SetUp() override {
    if (Nist("Longley.txt").empty()) GTEST_SKIP() << "no reference data in " << NIST_DIR;
  }
};

TEST_F(FaultyFilesCommand, ReferencePointsWithABlankLineAndAZeroReading) {
  for (const char* name : {"Norris.txt", "Pontius.txt"}) {
    SCOPED_TRACE(name);
    const std::string plain = Nist(name);
    WriteFile("plain.txt", plain);
    const Outcome before = Run("--degree 2 plain.txt");
    ASSERT_EQ(before.status, 0) << before.err;
    const std::string table = ReadFile("reg2_dat.dat");
    WriteFile("blank.txt", plain + "\n \r\n");
    const Outcome blank = Run("--degree 2 blank.txt");
    EXPECT_EQ(blank.status, 0);
    EXPECT_EQ(blank.out, before.out);
    EXPECT_EQ(blank.err, "");
    EXPECT_EQ(ReadFile("reg2_dat.dat"), table);

    WriteFile("zero.txt", WithZeroY(plain, 4) + "\n");
    const Outcome zero = Run("--degree 2 zero.txt");
    EXPECT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(zero.err, "");
    const std::vector<std::string> rows = Lines(ReadFile("reg2_dat.dat"));
    EXPECT_EQ(rows.size(), Lines(plain).size());
    EXPECT_EQ(rows[4], rows[4].substr(0, 70) + "       -\r");
    EXPECT_NE(rows[5].back(), '-');
  }
}

// Norris's x run from 0.2 to 999 with the first point at 0.2 and the last
// at 0.5: the 100 samples of --curve cover them all.
TEST_F(FaultyFilesCommand, CurveSpansUnsortedPoints) {
  WriteFile("norris.txt", Nist("Norris.txt"));
  const Outcome r = Run("--degree 1 norris.txt --curve");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 100u);
  EXPECT_EQ(lines[lines.size() - 100].substr(0, 16), " 2.0000000E-0001");
  EXPECT_EQ(lines.back().substr(0, 16), " 9.9900000E+0002");
}

TEST_F(FaultyFilesCommand, ShortRowIsNamedAndReadAsSpecified) {
  WriteFile("short.txt", "0 1\n1\n3\n2 5\n3 7\n");
  const Outcome r = Run("--degree 1 short.txt");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.rfind("Atentie: linia 2 are 1 numar, nu 2 (x si y).", 0), 0u) << r.err;
  EXPECT_EQ(Lines(ReadFile("reg2_dat.dat")).size(), 4u);  // (0, 1), (1, 3), (2, 5), (3, 7)
}

TEST_F(FaultyTablesCommand, LongleyWithABlankLineAndAZeroOutput) {
  const std::string longley = Nist("Longley.txt");
  const std::string inputs = "--output 1 --inputs 2,3,4,5,6,7 ";
  WriteFile("plain.txt", longley);
  const Outcome before = Run(inputs + "plain.txt");
  ASSERT_EQ(before.status, 0) << before.err;
  WriteFile("blank.txt", longley + "\r\n");
  const Outcome blank = Run(inputs + "blank.txt");
  EXPECT_EQ(blank.status, 0);
  EXPECT_EQ(blank.out, before.out);
  EXPECT_NE(blank.out.find("a0 = -3.48225863"), std::string::npos) << blank.out;

  WriteFile("zero.txt", WithFirstNumber(longley, 2, "0") + "\n");
  const Outcome zero = Run(inputs + "zero.txt");
  EXPECT_EQ(zero.status, 0) << zero.err;
  EXPECT_NE(zero.out.find("\n3    0.00000E+0000"), std::string::npos) << zero.out;
  const std::vector<std::string> rows = Lines(ReadFile("regdat2.dat"));
  EXPECT_EQ(rows[5].substr(rows[5].size() - 7), "     -\r");
}

}  // namespace
