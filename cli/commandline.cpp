// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of regfit: the usage text, the subcommands by name, and
// how usage and run-time errors are told.
#include <algorithm>
#include <iostream>

#include "cli/commands.h"
#include "cli/jsonreply.h"
#include "cli/options.h"
#include "shared/base/runerrors.h"
#include "shared/base/version.h"

namespace {

const char kUsage[] =
    "usage:\n"
    "  regfit check FILE\n"
    "      prints 'valid' or the refusal message for a data file\n"
    "  regfit poly --degree M FILE [--out-dir DIR] [--stats | --json] [--curve]\n"
    "              [--diagnostics] [--report FILE.html]\n"
    "      fits polynomials of degree 1 .. M (1 to 5) to the (x, y) points of FILE,\n"
    "      writes reg1_dat.dat and reg2_dat.dat into DIR (default: the current folder)\n"
    "      and prints the report; --stats then prints the statistics of the\n"
    "      reported degree and the table of every degree, --curve the 100 samples\n"
    "      of the curve\n"
    "  regfit multi --output K --inputs I1,I2,... FILE [--out-dir DIR]\n"
    "               [--stats | --json] [--diagnostics] [--report FILE.html]\n"
    "      fits the output column K of the table FILE to the input columns I1, I2, ...\n"
    "      (1 to 20), writes regdat1.dat and regdat2.dat into DIR and prints both;\n"
    "      --stats then prints the statistics and the variance inflation factors\n"
    "  regfit predict poly --degree M FILE (--at X1,X2,... | --at-file F |\n"
    "                      --inverse Y1,Y2,... [--replicates K]) [--out-dir DIR] [--json]\n"
    "  regfit predict multi --output K --inputs I1,I2,... FILE --at-file F\n"
    "                       [--out-dir DIR] [--json]\n"
    "      fits as poly or multi do (the same reports in DIR), then prints the fitted\n"
    "      value with its 95 % confidence (ci_) and prediction (pi_) intervals at each\n"
    "      x (or row of input values, one row a line of F), or with --inverse every x\n"
    "      in the data's range where the curve equals each y, the mean of K readings,\n"
    "      with its interval (x_lower, x_upper; open where it does not close there)\n"
    "--stats prints \"name value\" lines, first R2, adjusted_R2, standard_error\n"
    "(residual, n - k - 1 degrees of freedom for k inputs or degree k), se_a0,\n"
    "se_a1, ..., then the F-test, AIC, BIC and the precision check, then tables\n"
    "(coefficients with t, p and 95 % intervals; anova; degrees or vif), each a\n"
    "name line, a header line and rows, ended by an empty line; a value the data\n"
    "leave undefined is printed as n/a.\n"
    "--diagnostics (poly, multi; with or without --stats or --json) adds the three\n"
    "tests of the residuals (durbin_watson, breusch_pagan, shapiro_wilk) and the\n"
    "observations table: leverage, standardized and studentized residual, Cook's\n"
    "distance, DFFITS and the outlier, leverage and influence flags of each row.\n"
    "--report FILE.html (poly, multi) also writes the report of the run as the\n"
    "window shows it (tables, statistics, charts) into one self-contained HTML page.\n"
    "--json prints, instead of the report, one JSON document with the report's\n"
    "values, the table and every statistic (null where undefined); see regfit(1).\n"
    "FILE is a regular file, or - for standard input, which is read once in full\n"
    "(at most 64 MB).\n"
    "--lock-timeout S (poly, multi, predict) waits at most S seconds (default 30) for\n"
    "another run that holds the folder of the report files.\n"
    "--json answers refusals and errors as documents too.\n"
    "--help after a command prints this text too; -- ends the options.\n"
    "regfit --version prints the version.\n"
    "Exit status: 0 success, 1 refused input or run-time error, 2 usage error.\n";

struct Command {
  const char* name;
  int (*run)(const Args& args);
};

const Command kCommands[] = {
    {"check", RunCheck}, {"poly", RunPoly}, {"multi", RunMulti}, {"predict", RunPredict}};

}  // namespace

int UsageError(const std::string& problem, const Args& args) {
  if (std::find(args.begin(), std::find(args.begin(), args.end(), "--"), "--json") != args.end()) {
    std::cerr << "regfit: " << problem << "\n";
    return PrintJsonUsageError(problem);
  }
  return UsageError(problem);
}

int UsageError(const std::string& problem) {
  if (!problem.empty()) std::cerr << "regfit: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

int ReportRunError(const std::exception& e) {
  std::cout.flush();  // what was printed before the error comes first
  std::cerr << ErrorBoxMessage(e) << "\n";
  return 1;
}

int RunCommandLine(Args args) {
  if (args.empty()) return UsageError("");
  // Every usage error answers in JSON where --json is asked for, wherever
  // it stands, even before or without a command.
  const Args all = args;
  std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "regfit " << kProgramVersion << "\n";
    return 0;
  }
  const auto known = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const Command& c) { return command == c.name; });
  if (known == std::end(kCommands)) return UsageError("unknown command '" + command + "'", all);
  if (AsksForHelp(args)) {
    std::cout << kUsage;
    return 0;
  }
  return known->run(args);
}
