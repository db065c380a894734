// SPDX-License-Identifier: GPL-3.0-or-later
// regfit: the polynomial and multiple regression cores without a window.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>

#include "commands.h"
#include "fileopen.h"
#include "jsonreply.h"
#include "options.h"
#include "ownstack.h"
#include "runerrors.h"
#include "stdoutbuffer.h"
#include "version.h"

namespace {

const char kUsage[] =
    "usage:\n"
    "  regfit check FILE\n"
    "      prints 'valid' or the refusal message for a data file\n"
    "  regfit poly --degree M FILE [--out-dir DIR] [--stats | --json] [--curve]\n"
    "              [--diagnostics]\n"
    "      fits polynomials of degree 1 .. M (1 to 5) to the (x, y) points of FILE,\n"
    "      writes reg1_dat.dat and reg2_dat.dat into DIR (default: the current folder)\n"
    "      and prints the report; --stats then prints the statistics of the\n"
    "      reported degree and the table of every degree, --curve the 100 samples\n"
    "      of the curve\n"
    "  regfit multi --output K --inputs I1,I2,... FILE [--out-dir DIR]\n"
    "               [--stats | --json] [--diagnostics]\n"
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

namespace {

int RunCommandLine(Args args) {
  if (args.empty()) return UsageError("");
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
  if (known == std::end(kCommands)) return UsageError("unknown command '" + command + "'");
  if (AsksForHelp(args)) {
    std::cout << kUsage;
    return 0;
  }
  return known->run(args);
}

// A standard descriptor that the caller left closed is held by /dev/null,
// opened in the direction that makes its use fail as on a closed one
// (EBADF). Otherwise the next file opened would take its number, and
// output meant for the closed descriptor would go into that file.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

// Every exception is caught in main, so std::terminate is reached only when
// an exception cannot even be created for want of memory. The message is
// written without allocating anything.
[[noreturn]] void ExitOutOfMemory() {
  static const char kText[] =
      "Out of memory.\nMemoria calculatorului nu ajunge pentru aceasta operatie.\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kText, sizeof kText - 1);
  ::_exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(ExitOutOfMemory);
  HoldClosedStandardDescriptors();
  IgnoreFileSizeSignal();
  StdoutBuffer out;
  int status;
  try {
    const Args args(argv + 1, argv + argc);
    status = RunWithOwnStack([&] { return RunCommandLine(args); });
  } catch (const std::exception& e) {
    status = ReportRunError(e);
  }
  if (const int err = out.Flush()) {
    const std::string detail = "Iesirea standard nu a putut fi scrisa.";
    std::cerr << ErrorBoxMessage(InputOutputError::Unlisted(err, detail)) << "\n";
    return 1;
  }
  return status;
}
