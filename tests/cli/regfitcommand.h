// SPDX-License-Identifier: GPL-3.0-or-later
// Runs regfit in a scratch folder of its own for each test, in this process
// or as a process of its own, and collects its exit status and output; a
// run that hangs fails the test instead of stalling the suite.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "tests/cli/statsoutput.h"
#include "tests/support/regfitruns.h"
#include "tests/support/tempfolder.h"
#include "tests/support/watchdog.h"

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

  // Runs regfit SUBCOMMAND with the arguments (blanks between words, '...'
  // or "..." around a word with blanks) in the scratch folder, in this
  // process, as the program's main runs it.
  Outcome Run(const std::string& arguments) const {
    const Args args = ShellWords(subcommand_ + " " + arguments);
    const Watchdog watchdog("regfit " + subcommand_ + " " + arguments,
                            std::chrono::seconds(kRegfitWatchdogSeconds));
    const CurrentFolder here(dir_.Folder());
    std::ostringstream out, err;
    std::streambuf* const heldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const heldErr = std::cerr.rdbuf(err.rdbuf());
    int status;
    try {
      status = RunCommandLine(args);
    } catch (const std::exception& e) {
      status = ReportRunError(e);
    }
    std::cout.rdbuf(heldOut);
    std::cerr.rdbuf(heldErr);
    return {status, out.str(), err.str()};
  }

  // The same through the built program in a process of its own, with the
  // arguments in shell syntax.
  Outcome RunProcess(const std::string& arguments) const {
    return RunProgram(subcommand_ + " " + arguments);
  }
  // The built program with any arguments, another subcommand's included.
  Outcome RunProgram(const std::string& arguments) const {
    const CurrentFolder here(dir_.Folder());
    const RegfitOutcome r = RunRegfitLine("regfit " + arguments);
    EXPECT_FALSE(r.hung) << "regfit " << arguments;
    return {r.status, r.out, r.err};
  }

  static Args ShellWords(const std::string& line) {
    Args words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : line) {
      if (quote != 0 && c == quote) {
        quote = 0;
      } else if (quote != 0) {
        word += c;
      } else if (c == '\'' || c == '"') {
        quote = c;
        inWord = true;
      } else if (c == ' ') {
        if (inWord) words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    if (inWord) words.push_back(word);
    return words;
  }

  // The --stats output of the straight line through (0, 1), (1, 3), (2, 2),
  // (3, 5): SSE 2.7, SST 8.75, so R2 = 6.05 / 8.75, s^2 = 1.35 with 2
  // degrees of freedom, a0 = a1 = 1.1, se_a0 = sqrt(1.35 * 0.7),
  // se_a1 = sqrt(1.35 / 5), F = 6.05 / 1.35. With 2 degrees of freedom the
  // t distribution has closed forms: P(|T| >= t) = 1 - t / sqrt(2 + t^2),
  // and its 97.5 % point is 0.95 / sqrt(2 * 0.975 * 0.025) (tables: 4.303).
  static StatsOutput ExpectLineFitStatistics(const std::string& printed, double tolerance) {
    StatsOutput out = ReadStatsOutput(printed, {"coefficients", "anova", "degrees", "vif"});
    const std::vector<std::string> leading = {"R2", "adjusted_R2", "standard_error", "se_a0",
                                              "se_a1"};
    EXPECT_TRUE(std::equal(leading.begin(), leading.end(), out.lineOrder.begin()))
        << "the goodness-of-fit lines come first";
    auto near = [tolerance](const std::string& text, double want, const std::string& what) {
      EXPECT_NEAR(std::stod(text), want, tolerance * std::fabs(want)) << what;
    };
    auto line = [&out](const std::string& name) {
      EXPECT_EQ(out.lines.count(name), 1u) << name;
      return out.lines.count(name) ? out.lines.at(name) : std::string("0");
    };
    const double se[] = {std::sqrt(1.35 * 0.7), std::sqrt(1.35 / 5)};
    const double q = 0.95 / std::sqrt(2 * 0.975 * 0.025);
    auto p2 = [](double t) { return 1 - t / std::sqrt(2 + t * t); };
    near(line("R2"), 6.05 / 8.75, "R2");
    near(line("adjusted_R2"), 1 - (2.7 / 2) / (8.75 / 3), "adjusted R2");
    near(line("standard_error"), std::sqrt(1.35), "s");
    near(line("se_a0"), se[0], "se_a0");
    near(line("se_a1"), se[1], "se_a1");
    near(line("t_quantile"), q, "t quantile");
    near(line("F"), 6.05 / 1.35, "F");
    near(line("F_p_value"), p2(1.1 / se[1]), "p of F");
    EXPECT_EQ(line("residual_df"), "2");
    EXPECT_EQ(line("precision_warning"), "no");
    if (out.tables.count("coefficients") == 0 || out.tables.at("coefficients").size() != 2) {
      ADD_FAILURE() << "no coefficient table of two rows";
      return out;
    }
    for (int j = 0; j < 2; ++j) {
      const auto& row = out.tables.at("coefficients")[j];
      const std::string what = "a" + std::to_string(j);
      EXPECT_EQ(row.at("name"), what);
      near(row.at("estimate"), 1.1, what);
      near(row.at("std_error"), se[j], what);
      near(row.at("t"), 1.1 / se[j], what);
      near(row.at("p_value"), p2(1.1 / se[j]), what);
      near(row.at("ci_lower"), 1.1 - q * se[j], what);
      near(row.at("ci_upper"), 1.1 + q * se[j], what);
    }
    const auto& anova = out.tables.at("anova");
    EXPECT_EQ(anova.size(), 3u);
    near(anova.at(0).at("sum_of_squares"), 6.05, "regression SS");
    near(anova.at(1).at("sum_of_squares"), 2.7, "residual SS");
    near(anova.at(1).at("mean_square"), 1.35, "residual MS");
    near(anova.at(2).at("sum_of_squares"), 8.75, "total SS");
    return out;
  }

  // The cells of a fit without degrees of freedom: the goodness-of-fit lines
  // first, and every coefficient's error, t, p and interval not available.
  static StatsOutput ExpectNoDegreesOfFreedom(const std::string& printed) {
    EXPECT_TRUE(
        printed.starts_with("R2 1\nadjusted_R2 n/a\nstandard_error n/a\nse_a0 n/a\nse_a1 n/a\n"))
        << printed;
    StatsOutput out = ReadStatsOutput(printed, {"coefficients", "anova", "degrees", "vif"});
    EXPECT_EQ(out.lines.at("residual_df"), "0");
    EXPECT_EQ(out.lines.at("F"), "n/a");
    EXPECT_EQ(out.tables.at("coefficients").size(), 2u);
    for (const auto& row : out.tables.at("coefficients")) {
      for (const char* column : {"std_error", "t", "p_value", "ci_lower", "ci_upper"}) {
        EXPECT_EQ(row.at(column), "n/a") << row.at("name") << " " << column;
      }
    }
    return out;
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
