// SPDX-License-Identifier: GPL-3.0-or-later
// regfit multi end to end: the program runs in a scratch folder on the
// example table and on small tables written by the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/cli/regfitcommand.h"
#include "tests/support/expectedtexts.h"

namespace {

namespace fs = std::filesystem;

class MultiCommand : public RegfitCommand {
 protected:
  MultiCommand() : RegfitCommand("multi") {}
};

const std::string kExample = std::string(EXAMPLES_DIR) + "/process_3inputs.txt";

// End to end, through the built program.
TEST_F(MultiCommand, FitsTheExampleAndPrintsBothFiles) {
  const Outcome r = RunProcess("--output 4 --inputs 1,2,3 '" + kExample + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string report = ReadFile("regdat1.dat");
  const std::string table = ReadFile("regdat2.dat");
  EXPECT_TRUE(report.starts_with(" CALCULUL POLINOMULUI DE REGRESIE  \r\n\r\n"));
  EXPECT_NE(report.find("\r\n          a3 = "), std::string::npos);
  EXPECT_NE(table.find("\r\n15   "), std::string::npos);
  EXPECT_EQ(r.out, AsPrinted(report) + AsPrinted(table));
}

TEST_F(MultiCommand, WritesIntoTheOutputFolder) {
  fs::create_directory(Path("out"));
  WriteFile("line.txt", "1 2\n2 4\n3 6\n");
  const Outcome r = Run("--inputs 1 --output 2 line.txt --out-dir out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
  EXPECT_NE(ReadFile("out/regdat1.dat").find("          a1 =  2.00000000000000E+0000\r\n"),
            std::string::npos);
  EXPECT_NE(
      ReadFile("out/regdat2.dat").find("\r\n1    2.00000E+0000     2.00000E+0000      0.00\r\n"),
      std::string::npos);
}

struct RefusalCase {
  const char* name;
  const char* arguments;  // on a 4-parameter table
  const char* message;
};

const RefusalCase kRefusals[] = {
    {"OutputIndexAboveParamCount", "--output 5 --inputs 1,2",
     "Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si 4."},
    {"OutputIndexZero", "--output 0 --inputs 1,2",
     "Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si 4."},
    {"OutputIndexNotInteger", "--output x --inputs 1,2",
     "Indexul iesirii este un numar de tip intreg pozitiv. Introduceti va rog un numar cuprins "
     "intre 1 si 4."},
    {"MoreInputsThanParameters", "--output 1 --inputs 1,2,3,4,1",
     "Numarul de intrari este de tip intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
     "si 4."},
    {"InputIndexOutOfRange", "--output 4 --inputs 1,7",
     "Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si 4."},
    {"OutputIndexEmpty", "--output '' --inputs 1,2", "Specificati mai intai numarul iesirii."},
    {"InputListEmpty", "--output 4 --inputs ''", "Specificati mai intai numarul de intrari."},
    {"InputIndexEmpty", "--output 4 --inputs 1,,2", "Introduceti valoarea index-ului intrarii 2."},
    {"InputIndexNotInteger", "--output 4 --inputs 1,2x",
     "Indexul intrarii este un numar intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
     "si 4."},
    {"HexadecimalIndexIsTheWindowsInteger", "--output 4 --inputs '2,$2'",
     "A-ti introdus doi sau mai multi indexi egali si nu aveti voie. Verificati valorile "
     "introduse.\nx1 (parametrul 2) si x2 (parametrul 2) sunt acelasi parametru."},
    {"DuplicateInputs", "--output 4 --inputs 2,3,2",
     "A-ti introdus doi sau mai multi indexi egali si nu aveti voie. Verificati valorile "
     "introduse.\nx1 (parametrul 2) si x3 (parametrul 2) sunt acelasi parametru."},
};

class MultiRefusals : public MultiCommand, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MultiRefusals, PrintTheWindowMessageAndWriteNothing) {
  WriteFile("table.txt", "1 2 3 4\n2 1 4 3\n3 5 2 6\n4 2 2 9\n5 7 1 1\n");
  const Outcome r = Run(std::string(GetParam().arguments) + " table.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(GetParam().message) + "\n");
  EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
}

INSTANTIATE_TEST_SUITE_P(Selections, MultiRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiCommand, MoreThanTwentyInputsAreRefused) {
  std::string line;
  for (int k = 1; k <= 25; ++k) line += std::to_string(k) + " ";
  WriteFile("wide.txt", line + "\n" + line + "\n");
  std::string inputs = "1";
  for (int k = 2; k <= 21; ++k) inputs += "," + std::to_string(k);
  const Outcome r = Run("--output 25 --inputs " + inputs + " wide.txt");
  EXPECT_EQ(r.status, 1);
  // Nothing is cut down as in the window, so its message would mislead.
  EXPECT_EQ(r.out, "regfit fits at most 20 inputs; --inputs lists 21.\n");
  EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
}

// Selections that no fit can estimate are refused before the run, with
// their cause, and no report is written.
TEST_F(MultiCommand, UnestimableSelectionsAreRefusedBeforeTheRun) {
  WriteFile("table.txt", "1 2 3\n2 1 4\n3 5 2\n4 2 2\n");
  WriteFile("zeros.txt", "1 0 3\n2 0 4\n3 0 7\n");
  WriteFile("twice.txt", "1 2 4\n2 1 2\n3 5 10\n4 2 4\n");
  WriteFile("same.txt", "1 2 2\n2 1 1\n3 5 5\n4 2 2\n");
  const std::pair<const char*, const char*> cases[] = {
      {"--output 3 --inputs 3,1 table.txt",
       "Parametrul 3 este iesirea si nu poate fi si intrare.\n"},
      {"--output 1 --inputs 2,3,1 table.txt",
       "Tabelul are 3 parametri, unul fiind iesirea: cel mult 2 pot fi intrari.\n"},
      {"--output 1 --inputs 2 zeros.txt", "Intrarea x1 (parametrul 2) are numai zerouri.\n"},
      {"--output 1 --inputs 2,3 twice.txt",
       "Intrarea x2 (parametrul 3) este o combinatie liniara exacta a intrarii x1 (parametrul "
       "2).\n"},
      {"--output 1 --inputs 2,3 same.txt", "x1 (parametrul 2) si x2 (parametrul 3) sunt egale.\n"},
  };
  for (const auto& [arguments, out] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, out);
    EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
  }
}

TEST_F(MultiCommand, InvalidCharactersAreRefused) {
  WriteFile("table.txt", "1 2\n3 x\n");
  const Outcome r = Run("--output 2 --inputs 1 table.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kRefusedDataFileText + std::string("\n"));
}

// A measured output of zero is fitted, with "-" for its deviation.
TEST_F(MultiCommand, ZeroOutputIsFitted) {
  WriteFile("table.txt", "1 2\n2 0\n3 6\n");  // a measured output of zero in row 2
  const Outcome r = Run("--output 2 --inputs 1 table.txt");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\n2    0.00000E+0000     2.66667E+0000         -\n"), std::string::npos)
      << r.out;
  const Outcome json = Run("--output 2 --inputs 1 table.txt --json");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"deviation_percent\":null"), std::string::npos) << json.out;
}

// The error's text, then the line of the windows' error box under it.
TEST_F(MultiCommand, RunTimeErrorGoesToStandardErrorWithThePeriodAndItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Read beyond end of file.\nFisierul este gol.\n"},
      {"1 2\n3 4 5\n1.5.2 1\n", "Invalid numeric input.\nLinia 3: '1.5.2' nu este un numar.\n"},
  };
  for (const auto& [text, err] : cases) {
    SCOPED_TRACE(text);
    WriteFile("table.txt", text);
    const Outcome r = Run("--output 1 --inputs 2 table.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(MultiCommand, SingularSystemLeavesNoFiles) {
  WriteFile("table.txt", "4 1\n4 2\n4 3\n");
  const Outcome r = Run("--output 2 --inputs 1 table.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Intrarea x1 (parametrul 1) este constanta.\n");
  EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
  EXPECT_FALSE(fs::exists(Path("regdat2.dat")));
}

TEST_F(MultiCommand, UsageErrorsExitWithTwo) {
  for (const char* arguments : {"--inputs 1 table.txt", "--output 2 table.txt",
                                "--output 2 --inputs 1", "--output 2 --inputs 1 a.txt b.txt",
                                "--output 2 --inputs 1 --bogus table.txt", "--output"}) {
    const Outcome r = Run(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << arguments;
  }
}

// The output column 1 against the input column 2: the same straight line.
TEST_F(MultiCommand, StatsFollowBothFiles) {
  WriteFile("line.txt", "1 0\n3 1\n2 2\n5 3\n");
  const Outcome r = Run("--output 1 --inputs 2 --stats line.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string files = AsPrinted(ReadFile("regdat1.dat")) + AsPrinted(ReadFile("regdat2.dat"));
  ASSERT_TRUE(r.out.starts_with(files)) << r.out;
  ExpectLineFitStatistics(r.out.substr(files.size()), 1e-14);
}

// Two rows for one input leave no degree of freedom.
TEST_F(MultiCommand, StatsUndefinedAreNotAvailable) {
  WriteFile("two.txt", "2 1\n6 3\n");
  const Outcome r = Run("--output 1 --inputs 2 --stats two.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string files = AsPrinted(ReadFile("regdat1.dat")) + AsPrinted(ReadFile("regdat2.dat"));
  ASSERT_TRUE(r.out.starts_with(files)) << r.out;
  ExpectNoDegreesOfFreedom(r.out.substr(files.size()));
}

// Column 3 is 2 × column 2 but for 1e-15 in one row, which the doubles
// drop: the selection passes, the report's solution fails with the inputs
// named (not "the data do not determine all the coefficients"), nothing is
// written, and the exact statistics come all the same, with the warning.
TEST_F(MultiCommand, NearCollinearInputsGetTheExactStatisticsAndANamedError) {
  const std::string file = "'" REPRO_DIR "/near-collinear.txt'";
  const std::string error =
      "Invalid floating point operation.\nx2 (parametrul 3) este aproape 2 · x1: rotunjite la "
      "double pentru raport, intrarile devin exact dependente si ecuatiile lui normale nu au "
      "solutie unica. Statisticile exacte raman valabile.\n";
  const std::string warning =
      "Intrari aproape colineare (VIF > 10): x1 (parametrul 2), x2 (parametrul 3).";

  const Outcome text = Run("--output 1 --inputs 2,3 --stats " + file);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, error);
  EXPECT_NE(text.out.find("\nrank 3\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\ncollinearity " + warning + "\n"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("CALCULUL"), std::string::npos);

  const Outcome json = Run("--output 1 --inputs 2,3 --json " + file);
  EXPECT_EQ(json.status, 1);
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["error"], "Invalid floating point operation.");
  EXPECT_EQ(document["detail"].get<std::string>() + "\n", error.substr(error.find('\n') + 1));
  EXPECT_EQ(document["collinearity"], warning);
  // Worked out in rationals from the file's digits.
  EXPECT_NEAR(document["statistics"]["r_squared"].get<double>(), 0.0909171180217778, 1e-15);
  EXPECT_NEAR(document["inputs"][1]["vif"].get<double>() / 1.2069869092924255e35, 1, 1e-14);
  EXPECT_FALSE(fs::exists(Path("regdat1.dat")));
  EXPECT_FALSE(fs::exists(Path("regdat2.dat")));
}

}  // namespace
