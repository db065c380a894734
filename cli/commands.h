// The subcommands of regfit. Each takes the arguments after its name and
// returns the exit status: 0 success, 1 refused input or run-time error,
// 2 usage error.
#pragma once

#include <optional>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

int RunCheck(const Args& args);
int RunPoly(const Args& args);
int RunMulti(const Args& args);

// Prints the usage text to stderr and returns the usage exit status.
int UsageError(const std::string& problem);
// Prints the error-box text of a run-time error to stderr; returns 1.
int ReportRunError(const std::exception& e);

using Statistic = std::optional<long double>;
// Prints the --stats lines: R2, adjusted_R2, standard_error, se_a0, se_a1, ...
void PrintStatistics(const Statistic& rSquared, const Statistic& adjustedRSquared,
                     const Statistic& standardError,
                     const std::vector<Statistic>& coefficientErrors);
