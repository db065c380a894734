// SPDX-License-Identifier: GPL-3.0-or-later
// Files that were once misread in silence, answered in words by every
// command: data after a Ctrl-Z that ends the text (files joined by DOS
// `copy a+b`), and a number of more than 64 characters, which the readers
// once took as two numbers; values files of any size, read in pieces; and
// usage errors that say what is wrong, in JSON where it is asked for.
#include <fstream>
#include <sstream>
#include <string>

#include "tests/cli/regfitcommand.h"

namespace {

std::string Repro(const std::string& name) {
  std::ifstream file(std::string(REPRO_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ReadFaultsCommand : public RegfitCommand {
 protected:
  ReadFaultsCommand() : RegfitCommand("") {}
  void SetUp() override {
    if (Repro("ctrl-z.txt").empty()) GTEST_SKIP() << "no repro files in " << REPRO_DIR;
    WriteFile("ctrl-z.txt", Repro("ctrl-z.txt"));
    WriteFile("long-number.txt", Repro("long-number.txt"));
    WriteFile("at.txt", "1\n");
  }
};

const char kCtrlZWarning[] = "Datele de dupa caracterul Ctrl-Z de pe linia 6 nu au fost citite.";

// Every command that loads a data file, on both files.
const char* const kCommands[] = {
    "poly --degree 2",
    "multi --output 2 --inputs 1",
    "predict poly --degree 2 --at-file at.txt",
    "predict multi --output 2 --inputs 1 --at-file at.txt",
};

TEST_F(ReadFaultsCommand, DataAfterACtrlZIsNamedOnStderrAndInJson) {
  for (const char* command : kCommands) {
    SCOPED_TRACE(command);
    const Outcome text = Run(std::string(command) + " ctrl-z.txt");
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, std::string(kCtrlZWarning) + "\n");
    const Outcome json = Run(std::string(command) + " ctrl-z.txt --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find(std::string("\"warnings\":[\"") + kCtrlZWarning + "\"]"),
              std::string::npos)
        << json.out;
  }
  // The points before the Ctrl-Z, as the end-of-file rule has it.
  EXPECT_EQ(Run("poly --degree 1 ctrl-z.txt").status, 0);
  std::istringstream table(ReadFile("reg2_dat.dat"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) ++rows;
  EXPECT_EQ(rows, 5);
  // The character check keeps its verdict.
  EXPECT_EQ(Run("check ctrl-z.txt").out, "valid\n");
}

TEST_F(ReadFaultsCommand, ANumberOverSixtyFourCharactersIsRefusedWithItsLine) {
  for (const char* command : kCommands) {
    SCOPED_TRACE(command);
    const Outcome r = Run(std::string(command) + " long-number.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Invalid numeric input.\nLinia 3: un numar are peste 64 de caractere.\n");
    EXPECT_FALSE(Exists("reg1_dat.dat") || Exists("regdat1.dat"));
  }
  EXPECT_EQ(Run("check long-number.txt").out, "valid\n");
}

// The values asked for: as the data files' numbers, in a file or on the line.
TEST_F(ReadFaultsCommand, ValuesAreReadAsTheDataFilesAre) {
  const std::string seventy = "11.5" + std::string(66, '0');
  WriteFile("long.txt", "1\n" + seventy + "\n");
  WriteFile("z.txt", "1\n\x1a\r\n2\n");
  const struct {
    std::string arguments;
    int status;
    std::string err;
  } cases[] = {
      {"--at-file long.txt", 1, "Linia 2: un numar are peste 64 de caractere.\n"},
      {"--at 1," + seventy, 1, "Valoarea 2: un numar are peste 64 de caractere.\n"},
      {"--at 1,,2", 1, "Valoarea 2: lipseste (doua virgule la rand sau o virgula la inceput)\n"},
      {"--at-file z.txt", 0, "Datele de dupa caracterul Ctrl-Z de pe linia 2 nu au fost citite.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    WriteFile("points.txt", "0 1\n1 3\n2 2\n3 5\n");
    const Outcome r = Run("predict poly --degree 1 points.txt " + c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
  }
}

// A values file of one long line, or of blanks, is read in pieces: the
// refusal comes at the 65th character with a short message, and blanks of
// any length cost no memory.
TEST_F(ReadFaultsCommand, ALongValuesLineIsRefusedShortly) {
  WriteFile("points.txt", "0 1\n1 3\n2 2\n3 5\n");
  {
    std::ofstream digits(Path("digits.txt"), std::ios::binary);
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 16; ++i) digits << block;
  }
  const Outcome digits = Run("predict poly --degree 1 points.txt --at-file digits.txt");
  EXPECT_EQ(digits.status, 1);
  EXPECT_EQ(digits.err, "Linia 1: un numar are peste 64 de caractere.\n");
  {
    std::ofstream blanks(Path("blanks.txt"), std::ios::binary);
    const std::string block(1 << 20, ' ');
    for (int i = 0; i < 16; ++i) blanks << block;
    blanks << "1.5\n";
  }
  const Outcome blanks = Run("predict poly --degree 1 points.txt --at-file blanks.txt --json");
  EXPECT_EQ(blanks.status, 0) << blanks.err;
  EXPECT_NE(blanks.out.find("\"predictions\""), std::string::npos);
}

// Every usage error answers in JSON where --json stands anywhere.
TEST_F(ReadFaultsCommand, UsageErrorsAnswerInJsonWhereverJsonStands) {
  const struct {
    const char* arguments;
    const char* problem;
  } cases[] = {
      {"--json poly --degree 2 ctrl-z.txt", "unknown command '--json'"},
      {"check ctrl-z.txt --json", "unknown option '--json'"},
      {"bogus --json", "unknown command 'bogus'"},
      {"- --json", "unknown command '-'"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, std::string("{\"usage_error\":\"") + c.problem + "\"}\n");
    EXPECT_EQ(r.err, std::string("regfit: ") + c.problem + "\n");
  }
  WriteFile("points.txt", "0 1\n1 3\n2 2\n3 5\n");
  const Outcome replicates =
      Run("predict poly --degree 1 points.txt --inverse 2 --replicates 2147483648");
  EXPECT_EQ(replicates.err,
            "Numarul de citiri repetate k este un numar intreg de la 1 la 2147483647.\n");
}

}  // namespace
