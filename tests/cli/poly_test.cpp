// SPDX-License-Identifier: GPL-3.0-or-later
// regfit poly end to end: the program runs in a scratch folder on the
// example point files and on small files written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/cli/regfitcommand.h"
#include "tests/support/expectedtexts.h"

namespace {

namespace fs = std::filesystem;

// Checks regfit poly from its command line to its files, with degree texts, point files and
// options as the inputs that vary. Run returns an Outcome with the status and both streams, and
// the expected output is either a literal or reg1_dat.dat passed through AsPrinted. Unlike the
// multi command, poly prints its report but not its table file reg2_dat.dat, which is therefore
// read separately. Statistics and curve samples follow the report, so those tests first confirm
// the report as a prefix and then examine what remains.
class PolyCommand : public RegfitCommand {
 protected:
  PolyCommand() : RegfitCommand("poly") {}
};

const std::string kExamples = EXAMPLES_DIR;
// Both degree messages include the final line end, so they are compared with the output as they
// stand.
const char kNotInteger[] =
    "Gradul polinomului este un numar de tip intreg. Introduceti va rog o cifra cuprinsa "
    "intre 1 si 5.\n";
const char kOutOfRange[] = "Gradul polinomului este cuprins intre 1 si 5.\n";

// End to end, through the built program.
TEST_F(PolyCommand, FitsTheCleanQuadraticAndPrintsTheReport) {
  const Outcome r = RunProcess("--degree 2 '" + kExamples + "/quadratic_clean.txt'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string report = ReadFile("reg1_dat.dat");
  EXPECT_TRUE(report.starts_with("\r\nGradul polinomului de regresie = 2\r\n\r\n"));
  EXPECT_NE(report.find("\r\n          a0 =  2.0000000E+0000\r\n"
                        "          a1 = -1.5000000E+0000\r\n"
                        "          a2 =  5.0000000E-0001\r\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(r.out, AsPrinted(report));
  const std::string table = ReadFile("reg2_dat.dat");
  EXPECT_EQ(table.size(), 19u * 80);
  EXPECT_TRUE(table.starts_with("-3.0000000E+0000      1.1000000E+0001"));
}

TEST_F(PolyCommand, WritesIntoTheOutputFolder) {
  fs::create_directory(Path("out"));
  WriteFile("line.txt", "0 1\n1 3\n2 5\n");
  const Outcome r = Run("--out-dir out line.txt --degree 1");
  ASSERT_EQ(r.status, 0) << r.err;
  // The report must go to the chosen folder instead of the working folder, not to both.
  EXPECT_FALSE(Exists("reg1_dat.dat"));
  EXPECT_EQ(ReadFile("out/reg2_dat.dat").size(), 3u * 80);
  EXPECT_EQ(r.out, AsPrinted(ReadFile("out/reg1_dat.dat")));
}

// The curve runs from the first to the last point of the file, here from
// the largest x to the smallest.
TEST_F(PolyCommand, CurveSamplesFollowTheReport) {
  const Outcome r = Run("--degree 3 --curve '" + kExamples + "/cubic_decreasing_x.txt'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string report = AsPrinted(ReadFile("reg1_dat.dat"));
  ASSERT_TRUE(r.out.starts_with(report));
  const std::string curve = r.out.substr(report.size());
  // A sample is 33 characters and a line end, which lets the test pick a line by its offset.
  ASSERT_EQ(curve.size(), 100u * 34);
  EXPECT_TRUE(curve.starts_with(" 1.0000000E+0001  1.0300000E+0002\n"));
  // Both ends are sampled, so 100 samples make 99 steps. From 10 down to 1 a step is 9 / 99 =
  // 0.0909, and the second x is 9.90909.
  EXPECT_EQ(curve.substr(34, 34), " 9.9090909E+0000  9.9404808E+0001\n");
  EXPECT_TRUE(curve.ends_with(" 1.0000000E+0000  2.2000000E+0000\n"));
}

TEST_F(PolyCommand, RefusedFileGetsTheCheckMessage) {
  // A decimal comma is outside the permitted characters, so the file is refused as a whole instead
  // of being read as 1 and 5.
  WriteFile("comma.txt", "1,5 2\n");
  const Outcome r = Run("--degree 1 comma.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kRefusedDataFileText + std::string("\n"));
  EXPECT_FALSE(Exists("reg1_dat.dat"));
}

// The degree box's check, then the run's own: an empty text asks for a
// degree, a single blank fails to convert when the run takes it.
TEST_F(PolyCommand, DegreeTexts) {
  WriteFile("line.txt", "0 1\n1 3\n2 5\n3 7\n");
  struct Case {
    const char* degree;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"6", kOutOfRange, ""},
      {"0", kOutOfRange, ""},
      {"-1", kOutOfRange, ""},
      {"a", kNotInteger, ""},
      {"-", kNotInteger, ""},
      {"'2 '", kNotInteger, ""},
      {"1.5", kNotInteger, ""},
      {"''", "Introduceti mai intai gradul polinomului de regresie.\n", ""},
      // The window's box gives the same two lines.
      {"' '", "",
       "' ' is not a valid integer value.\nGradul polinomului: ' ' nu este un numar intreg "
       "intre 1 si 5.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degree);
    const Outcome r = Run(std::string("--degree ") + c.degree + " line.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Exists("reg1_dat.dat"));
  }
  WriteFile("bumpy.txt", "0 1\n1 2\n2 5\n3 4\n4 6\n");
  for (const char* accepted : {"3", "' 3'", "'$3'", "0x3"}) {
    SCOPED_TRACE(accepted);
    const Outcome r = Run(std::string("--degree ") + accepted + " bumpy.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("\nGradul polinomului de regresie = 3\n")) << r.out;
  }
}

TEST_F(PolyCommand, RunTimeErrorsGoToStandardError) {
  std::string hundredAndOne;
  // One point more than the 100 the program takes, so the limit itself is not refused by this
  // case.
  for (int i = 1; i <= 101; ++i) hundredAndOne += std::to_string(i) + " 1\n";
  WriteFile("two.txt", "0 1\n1 3\n");
  WriteFile("empty.txt", "");
  WriteFile("long.txt", hundredAndOne);
  // The text 1.2.3 has permitted characters only, so it passes the check that stops a comma and
  // fails later as a number, with its line.
  WriteFile("bad.txt", "1 2\n3 1.2.3\n");
  struct Case {
    const char* arguments;
    const char* err;
  };
  // The error's text, then the line of the windows' error box under it.
  const Case cases[] = {
      {"--degree 1 empty.txt", "Read beyond end of file.\nFisierul este gol.\n"},
      {"--degree 1 long.txt",
       "Range check error.\nFisierul are 101 puncte; programul primeste cel mult 100.\n"},
      {"--degree 1 bad.txt", "Invalid numeric input.\nLinia 2: '1.2.3' nu este un numar.\n"},
      {"--degree 1 absent.txt", "File not found.\nFisierul sau directorul lui nu exista.\n"},
      {"--degree 1 .", "File access denied.\nEste un director, nu un fisier.\n"},
      {"--degree 1 two.txt --out-dir absent",
       "File not found.\nFisierul sau directorul lui nu exista.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome r = Run(c.arguments);
    EXPECT_EQ(r.status, 1);
    // Nothing may be printed before the failure, not even for the missing output folder, where the
    // points themselves can be fitted.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// A degree the points cannot determine is refused before the run, with
// its cause, and no report is written. The x are compared as the file
// writes them: one value written in several ways is one x, and every point
// is looked at when few are distinct.
TEST_F(PolyCommand, UndeterminedDegreesAreRefusedBeforeTheRun) {
  WriteFile("two.txt", "0 1\n1 3\n");
  WriteFile("repeated.txt", "1 2\n1 3\n2 5\n2 6\n");
  WriteFile("written.txt", "1 2\n1.0 3\n01.000 4\n-0 5\n+.0 6\n0 7\n");
  WriteFile("cycle.txt", "1 1\n2 2\n3 3\n1 4\n2 5\n3 6\n1 7\n2 8\n3 9\n1 10\n");
  const std::pair<const char*, const char*> cases[] = {
      {"--degree 2 two.txt", "Sunt doar 2 puncte, iar gradul 2 are 3 coeficienti.\n"},
      {"--degree 2 repeated.txt",
       "Punctele au doar 2 valori distincte ale lui x, iar gradul 2 are 3 coeficienti.\n"},
      {"--degree 2 written.txt",
       "Punctele au doar 2 valori distincte ale lui x, iar gradul 2 are 3 coeficienti.\n"},
      {"--degree 5 cycle.txt",
       "Punctele au doar 3 valori distincte ale lui x, iar gradul 5 are 6 coeficienti.\n"},
  };
  for (const auto& [arguments, out] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, out);
    EXPECT_FALSE(fs::exists(Path("reg1_dat.dat")));
  }
}

// A measured y of 0 is fitted: the report as for any point, "-" for its
// deviation in the table file, and the table read back.
TEST_F(PolyCommand, ZeroReadingIsFitted) {
  WriteFile("zero.txt", "0 1\n1 0\n2 5\n\n");
  const Outcome r = Run("--degree 1 zero.txt");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("\nGradul polinomului de regresie = 1\n")) << r.out;
  // The fitted line is y = 2x, giving 0, 2 and 4. The deviations are |1 - 0| / 1 = 100 % and |5 -
  // 4| / 5 = 20 %. The empty line at the end of the input adds no row.
  EXPECT_EQ(ReadFile("reg2_dat.dat"),
            " 0.0000000E+0000      1.0000000E+0000       0.0000000E+0000             100.00\r\n"
            " 1.0000000E+0000      0.0000000E+0000       2.0000000E+0000                  -\r\n"
            " 2.0000000E+0000      5.0000000E+0000       4.0000000E+0000              20.00\r\n");
  const Outcome json = Run("--degree 1 zero.txt --json");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"deviation_percent\":null"), std::string::npos) << json.out;
}

TEST_F(PolyCommand, UsageErrors) {
  // The files named here do not exist. A missing file gives status 1, so status 2 shows that the
  // arguments are judged before any file is opened.
  const char* usages[] = {"",
                          "line.txt",
                          "--degree",
                          "--degree 1",
                          "--degree 1 a.txt b.txt",
                          "--degree 1 line.txt --out-dir",
                          "--degree 1 --fast line.txt"};
  for (const char* arguments : usages) {
    SCOPED_TRACE(arguments);
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
}

// A straight line through (0, 1), (1, 3), (2, 2), (3, 5): y = 1.1 + 1.1 x,
TEST_F(PolyCommand, StatsFollowTheReport) {
  WriteFile("line.txt", "0 1\n1 3\n2 2\n3 5\n");
  const Outcome r = Run("--degree 1 --stats line.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string report = AsPrinted(ReadFile("reg1_dat.dat"));
  // The report has to be a prefix before its length is used to cut it off; otherwise the
  // statistics would be read from a wrong place.
  ASSERT_TRUE(r.out.starts_with(report)) << r.out;
  ExpectLineFitStatistics(r.out.substr(report.size()), 1e-15);
}

// Two points leave no degree of freedom; the curve samples come after.
TEST_F(PolyCommand, StatsUndefinedAreNotAvailable) {
  WriteFile("two.txt", "1 2\n3 6\n");
  // The order of the output is fixed: report, statistics, curve. It does not follow the order of
  // the options, where --curve comes first.
  const Outcome r = Run("--degree 1 two.txt --curve --stats");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string report = AsPrinted(ReadFile("reg1_dat.dat"));
  ASSERT_TRUE(r.out.starts_with(report)) << r.out;
  const StatsOutput stats = ExpectNoDegreesOfFreedom(r.out.substr(report.size()));
  // What the statistics reader leaves over is the curve, one entry for each of the 100 samples.
  EXPECT_EQ(stats.rest.size(), 100u);
}

}  // namespace
