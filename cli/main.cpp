// regfit: the polynomial and multiple regression cores without a window.
#include <cstdio>
#include <exception>
#include <iostream>

#include "commands.h"
#include "runerrors.h"

namespace {

const char kUsage[] =
    "usage:\n"
    "  regfit check FILE\n"
    "      prints 'valid' or the refusal message for a data file\n"
    "  regfit poly --degree M FILE [--out-dir DIR] [--stats] [--curve]\n"
    "      fits polynomials of degree 1 .. M (1 to 5) to the (x, y) points of FILE,\n"
    "      writes reg1_dat.dat and reg2_dat.dat into DIR (default: the current folder)\n"
    "      and prints the report; --stats then prints the goodness of fit of the\n"
    "      reported degree, --curve the 100 samples of the curve\n"
    "  regfit multi --output K --inputs I1,I2,... FILE [--out-dir DIR] [--stats]\n"
    "      fits the output column K of the table FILE to the input columns I1, I2, ...\n"
    "      (1 to 20), writes regdat1.dat and regdat2.dat into DIR and prints both;\n"
    "      --stats then prints the goodness of fit\n"
    "--stats prints one \"name value\" line each: R2 (coefficient of determination),\n"
    "adjusted_R2, standard_error (residual, n - k - 1 degrees of freedom for k\n"
    "inputs or degree k), se_a0, se_a1, ... (standard errors of the coefficients);\n"
    "a value the data leave undefined is printed as n/a.\n"
    "Exit status: 0 success, 1 refused input or run-time error, 2 usage error.\n";

}  // namespace

int UsageError(const std::string& problem) {
  if (!problem.empty()) std::cerr << "regfit: " << problem << "\n";
  std::cerr << kUsage;
  return 2;
}

int ReportRunError(const std::exception& e) {
  std::cerr << ErrorBoxText(e.what()) << "\n";
  return 1;
}

int main(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("");
  std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "check") return RunCheck(args);
  if (command == "poly") return RunPoly(args);
  if (command == "multi") return RunMulti(args);
  return UsageError("unknown command '" + command + "'");
}
