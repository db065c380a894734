// The goodness-of-fit lines of --stats: "name value", the value in 17
// significant digits (enough to read back the same double), or "n/a" for a
// statistic the data leave undefined.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"

namespace {

void PrintStatistic(const std::string& name, const Statistic& value) {
  std::cout << name << " ";
  if (value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.17Lg", *value);
    std::cout << text;
  } else {
    std::cout << "n/a";
  }
  std::cout << "\n";
}

}  // namespace

void PrintStatistics(const Statistic& rSquared, const Statistic& adjustedRSquared,
                     const Statistic& standardError,
                     const std::vector<Statistic>& coefficientErrors) {
  PrintStatistic("R2", rSquared);
  PrintStatistic("adjusted_R2", adjustedRSquared);
  PrintStatistic("standard_error", standardError);
  for (size_t j = 0; j < coefficientErrors.size(); ++j) {
    PrintStatistic("se_a" + std::to_string(j), coefficientErrors[j]);
  }
}
