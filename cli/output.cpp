// What regfit prints: report files as the windows' text boxes show them,
// the goodness-of-fit lines of --stats, and where the report files go.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "commands.h"
#include "datacheck.h"
#include "textfile.h"

namespace {

// "name value", the value in 17 significant digits (enough to read back the
// same double), or "n/a" for a statistic the data leave undefined.
void PrintStatistic(const std::string& name, const std::optional<long double>& value) {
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

std::string InDir(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : (std::filesystem::path(dir) / name).string();
}

bool RefuseInvalidDataFile(const std::string& path, int32_t& fileCheckCode) {
  CheckDataFile(path, fileCheckCode);
  if (fileCheckCode == 0) return false;
  std::cout << kInvalidDataFileMessage << "\n";
  return true;
}

void PrintTextFile(const std::string& fileName) {
  TextFileReader f(fileName);
  while (!f.AtEnd()) {
    std::cout << f.ReadLineText() << "\n";
    f.SkipLine();
  }
  CloseTextFile(f);
}

void PrintStatistics(const FitGoodness& fit) {
  PrintStatistic("R2", fit.RSquared);
  PrintStatistic("adjusted_R2", fit.AdjustedRSquared);
  PrintStatistic("standard_error", fit.StandardError);
  for (size_t j = 0; j < fit.CoefficientErrors.size(); ++j) {
    PrintStatistic("se_a" + std::to_string(j), fit.CoefficientErrors[j]);
  }
}
