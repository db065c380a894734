// Runs the built regfit in a scratch folder of its own for each test and
// collects its exit status and output.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "scratchfolder.h"

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class RegfitCommand : public ::testing::Test {
 protected:
  explicit RegfitCommand(std::string subcommand)
      : subcommand_(std::move(subcommand)), dir_("regfit-" + subcommand_) {}

  std::string Path(const std::string& name) const { return dir_.Path(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  void WriteFile(const std::string& name, const std::string& content) const {
    dir_.Write(name, content);
  }
  std::string ReadFile(const std::string& name) const { return dir_.Read(name); }

  // Runs regfit SUBCOMMAND with the arguments (shell syntax), in the scratch folder.
  Outcome Run(const std::string& arguments) const {
    const std::string command = "cd '" + dir_.Folder().string() + "' && '" REGFIT_PATH "' " +
                                subcommand_ + " " + arguments + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile("stdout.txt"), ReadFile("stderr.txt")};
  }

  // The --stats lines of the straight line through (0, 1), (1, 3), (2, 2),
  // (3, 5): SSE 2.7, SST 8.75, so R2 = 6.05 / 8.75, s^2 = 1.35,
  // se_a0 = sqrt(1.35 * 0.7), se_a1 = sqrt(1.35 / 5). Nothing may follow.
  static void ExpectLineFitStatistics(const std::string& printed, double relativeTolerance) {
    std::istringstream lines(printed);
    const std::pair<const char*, double> expected[] = {{"R2", 6.05 / 8.75},
                                                       {"adjusted_R2", 1 - (2.7 / 2) / (8.75 / 3)},
                                                       {"standard_error", std::sqrt(1.35)},
                                                       {"se_a0", std::sqrt(1.35 * 0.7)},
                                                       {"se_a1", std::sqrt(1.35 / 5)}};
    for (const auto& [name, value] : expected) {
      std::string got;
      double number = 0;
      ASSERT_TRUE(lines >> got >> number) << name;
      EXPECT_EQ(got, name);
      EXPECT_NEAR(number, value, relativeTolerance * value) << name;
    }
    std::string rest;
    EXPECT_FALSE(lines >> rest) << rest;
  }

  // A file's lines with the line feed that regfit prints for each.
  static std::string AsPrinted(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
  }

 private:
  std::string subcommand_;
  ScratchFolder dir_;
};
