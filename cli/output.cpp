// SPDX-License-Identifier: GPL-3.0-or-later
// What regfit prints: report files as the windows' text boxes show them,
// the refusal of a data file, the windows' warning on a file of uneven
// lines, and where the report files go.
#include <filesystem>
#include <iostream>
#include <string>

#include "commands.h"
#include "datacheck.h"
#include "datalines.h"
#include "loadtexts.h"
#include "textfile.h"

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

void WarnOfUnevenLines(const std::string& fileName, int32_t expected) {
  const std::optional<UnevenLine> uneven = FindUnevenLine(fileName, expected);
  if (!uneven) return;
  std::cerr << (expected > 0 ? UnevenPointLineWarning(uneven->uneven.line, uneven->uneven.count)
                             : UnevenTableLineWarning(uneven->uneven.line, uneven->uneven.count,
                                                      uneven->first.line, uneven->first.count))
            << "\n";
}
