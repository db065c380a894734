// SPDX-License-Identifier: GPL-3.0-or-later
// The table of faulty inputs through regfit poly, predict poly, multi and
// predict multi: each front end gives the row's words, a refusal on
// standard output (and as "refused" in --json) with nothing written, a
// warning on standard error with the run going on, a run-time error's two
// lines on standard error.
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/regfitcommand.h"
#include "tests/support/parityfaults.h"

namespace {

class ParityCommand : public RegfitCommand {
 protected:
  ParityCommand() : RegfitCommand("") {}

  void Expect(const std::string& command, Told told, const std::string& words,
              const std::string& report) {
    SCOPED_TRACE(command);
    std::filesystem::remove(Path(report));
    const Outcome o = Run(command);
    EXPECT_EQ(o.status, told == Told::Warning ? 0 : 1) << o.err;
    EXPECT_EQ(Exists(report), told == Told::Warning);
    if (told == Told::Refusal) {
      EXPECT_EQ(o.out, words + "\n");
      EXPECT_EQ(o.err, "");
      const Outcome j = Run(command + " --json");
      EXPECT_EQ(nlohmann::json::parse(j.out)["refused"], words);
    } else {
      EXPECT_EQ(o.err, words + "\n");
    }
  }
};

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

TEST_F(ParityCommand, PointFaultsMeetTheSameWordsInPolyAndPredictPoly) {
  for (const PointFault& f : kPointFaults) {
    SCOPED_TRACE(f.name);
    WriteFile("points.txt", f.file);
    const std::string request = "--degree " + Quoted(f.degree) + " points.txt";
    Expect("poly " + request, f.told, f.words, "reg1_dat.dat");
    Expect("predict poly " + request + " --at 1", f.told, f.words, "reg1_dat.dat");
  }
}

TEST_F(ParityCommand, TableFaultsMeetTheSameWordsInMultiAndPredictMulti) {
  for (const TableFault& f : kTableFaults) {
    SCOPED_TRACE(f.name);
    WriteFile("table.txt", f.file);
    std::string inputs, values;
    for (int input : f.inputs) {
      inputs += (inputs.empty() ? "" : ",") + std::to_string(input);
      values += "1 ";
    }
    WriteFile("values.txt", values + "\n");
    const std::string request =
        "--output " + std::to_string(f.output) + " --inputs " + inputs + " table.txt";
    Expect("multi " + request, f.told, f.words, "regdat1.dat");
    Expect("predict multi " + request + " --at-file values.txt", f.told, f.words, "regdat1.dat");
  }
}

}  // namespace
